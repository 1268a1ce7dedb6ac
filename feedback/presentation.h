#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/object.h"
#include "feedback/cue.h"
#include "feedback/cue_kinds.h"
#include "feedback/effect_views.h"
#include "feedback/settings.h"
#include "feedback/sounds.h"

// Who notes what the presentation did, by the cue's word (only a runner's record does): each
// effect started and each sound played.
class PresentationNotes {
 public:
  virtual ~PresentationNotes() = default;
  virtual void Effect(std::string_view word) = 0;
  virtual void Sound(std::string_view word) = 0;
};

// The answer to the game's cues, seen, heard and felt: effects drawn above the screen,
// sounds, vibration, each as its kind's row says. It reads what happened and never changes
// the game: nothing of it is an object of the screen, and it draws no random numbers.
class Presentation : public CueSink {
 public:
  explicit Presentation(const Settings& settings);

  void SetSoundOut(SoundOut* out) { sound_out_ = out; }
  void SetBuzzer(Buzzer* buzzer) { buzzer_ = buzzer; }
  // The effects started and the sounds played are noted there too (only a runner attaches).
  void Attach(PresentationNotes* notes) { notes_ = notes; }

  void Heard(const Cue& cue) override;

  // The effects' shapes at real time `now` on the screen numbered `screen` (the engine's
  // screen serial); those that have ended, or belong to another screen, are dropped.
  // With colour-safe cues on, the balls of `order` (the engine's drawing order) whose colour
  // is a signal get its shape first.
  const std::vector<EffectView>& Views(double now, std::uint64_t screen,
                                       const std::vector<const Object*>& order);
  std::size_t running() const { return effects_.size(); }

 private:
  struct Effect {
    Cue cue;
    double ends;  // real time; an anticipation mark lasts as long as its screen
  };
  void Play(const CueKindRow& row, double time);
  void AppendViews(const Effect& effect, double now, bool still);
  void AppendColourMarks(const std::vector<const Object*>& order);

  const Settings& settings_;
  SoundOut* sound_out_ = nullptr;
  Buzzer* buzzer_ = nullptr;
  PresentationNotes* notes_ = nullptr;
  std::vector<Effect> effects_;
  std::vector<EffectView> views_;
  // For each kind heard once a moment, the moment it was last heard.
  std::vector<double> last_heard_;
};
