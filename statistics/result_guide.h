#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/component.h"
#include "progress/regimes.h"

// Marks each record of the screen's regime that this training improved: it reads the records
// as the screen starts and again once the result panel is shown, and shows a record's mark
// only when it got better (a lower time, more points; an equal result is no new record).
class NewRecordMark : public Behaviour<NewRecordMark> {
 public:
  static constexpr const char* kClassName = "NewRecordMark";

  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  // Whether this training improved the regime's record (reaction: the best average), decided
  // now if the panel is shown and it was not yet: what a shared picture says.
  bool Improved();

  Object* result_panel = nullptr;
  Object* mark = nullptr;   // beside the regime's record (reaction: the best average)
  Object* mark2 = nullptr;  // beside reaction's best single time

 private:
  void Decide();
  const Regime* regime_ = nullptr;
  bool improved_ = false;
  std::optional<float> before_;
  std::optional<float> before2_;
  bool decided_ = false;
};

// The skill's level and experience under a result, after this training's award: "Level 3",
// a bar filled by the experience towards the next level, its numbers ("7/10"), never more than
// the level holds. Once the experience covers the level's cost: the level it leads to, by the
// main menu's own rule ("Level 3 → 4"), the bar full ("10/10"), the news that the new level
// waits on the main menu, and a moment later the new level's cue on the bar. The stored level
// changes only when the main menu starts.
class ExperienceBar : public Behaviour<ExperienceBar> {
 public:
  static constexpr const char* kClassName = "ExperienceBar";

  void Declare(Fields& fields) override;
  void Update() override;

  Object* result_panel = nullptr;
  Object* level_text = nullptr;
  Object* numbers_text = nullptr;
  Object* bar = nullptr;   // the bar's full length
  Object* fill = nullptr;  // its filled part, from the bar's left end: share() of its length
  Object* level_waits_text = nullptr;
  std::string level_key;  // set by the screen
  std::string experience_key;

  // How long after the panel shows the new level's cue comes: after a record's fanfare.
  static constexpr float kLevelUpDelay = 0.9f;

  // How much of the level's experience is held, 0 to 1, once the panel has shown; the screen's
  // layout makes the fill that long.
  float share() const { return share_; }

 private:
  bool shown_ = false;
  float share_ = 0.0f;
};

// Writes the unit of seconds beside each time of a result panel.
class SecondsUnits : public Behaviour<SecondsUnits> {
 public:
  static constexpr const char* kClassName = "SecondsUnits";

  void Declare(Fields& fields) override;
  void Start() override;

  std::vector<Object*> units;
};
