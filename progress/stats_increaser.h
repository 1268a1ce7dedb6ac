#pragma once

#include "engine/component.h"

// Counts completed trainings per skill; the training screens call it when a training ends.
class StatsIncreaser : public Behaviour<StatsIncreaser> {
 public:
  static constexpr const char* kClassName = "StatsIncreaser";

  void Declare(Fields& fields) override;
  void IncreaseReactionGamesPlayed();
  void IncreaseSpeedGamesPlayed();
  void IncreaseAttentionGamesPlayed();
};

// Grants the triple-experience reward when its screen starts and the three skills' completed
// trainings add up to 75 or more. The reward is never taken back.
class IncreaseExpBoost : public Behaviour<IncreaseExpBoost> {
 public:
  static constexpr const char* kClassName = "IncreaseExpBoost";

  void Start() override;
};
