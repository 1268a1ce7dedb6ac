#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/object.h"
#include "feedback/cue.h"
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

// A shape of an effect as it stands at one moment, in world units, drawn above the screen's
// objects. Colours are 0 to 255 with alpha 0 to 1, as the game writes them.
struct EffectView {
  enum class Shape { kDisc, kRing, kText, kFrame };
  Shape shape = Shape::kDisc;
  Point2 centre;
  float radius = 0.0f;  // disc, ring
  float width = 0.0f;   // ring and frame: line width
  Point2 size;          // frame
  float text_height = 0.0f;
  Align align = Align::kCentre;
  std::string text;
  Colour colour;
};

// The answer to the game's cues, seen, heard and felt: effects drawn above the screen,
// sounds, vibration. It reads what happened and never changes the game: nothing of it is an
// object of the screen, and it draws no random numbers.
class Presentation : public CueSink {
 public:
  explicit Presentation(const Settings& settings) : settings_(settings) {}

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
  void Play(Sound sound, double time);
  void Draw(const Effect& effect, double now, bool still);
  void MarkColours(const std::vector<const Object*>& order);

  const Settings& settings_;
  SoundOut* sound_out_ = nullptr;
  Buzzer* buzzer_ = nullptr;
  PresentationNotes* notes_ = nullptr;
  std::vector<Effect> effects_;
  std::vector<EffectView> views_;
  double last_record_sound_ = -1.0;
};
