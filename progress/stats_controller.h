#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/component.h"
#include "progress/levels.h"

// On the main menu: at every start, creates the missing saved keys and turns experience into
// levels; offers the developer shortcuts D, R and S (developer mode only) and CheatButton.
class StatsController : public Behaviour<StatsController> {
 public:
  static constexpr const char* kClassName = "StatsController";

  static std::vector<std::int32_t> needed_points;
  static std::int32_t last_level;

  static void DeclareShared(Fields& fields);
  void Declare(Fields& fields) override;
  void Start() override;
  void Update() override;

  void CheatButton();

  // What this start's level-up pass did to each skill, reaction first: what the main menu's
  // moment of a new level shows.
  const std::array<LevelRise, 3>& last_pass() const { return last_pass_; }

 private:
  std::array<LevelRise, 3> last_pass_{};
};
