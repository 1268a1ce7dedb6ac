#pragma once

#include <cstdint>

#include "engine/component.h"

// Owns the points of the running speed training. Every speed screen carries one, so that
// every load of a speed screen, a restart included, begins at 0 before any ball shows it.
class SpeedPointsController : public Behaviour<SpeedPointsController> {
 public:
  static constexpr const char* kClassName = "SpeedPointsController";
  // May become negative: an evil ball costs more than an ordinary one gives.
  static std::int32_t points;

  static void DeclareShared(Fields& fields) { fields.Shared("points", points); }
  void Declare(Fields& fields) override { DeclareShared(fields); }
  void Wake() override { points = 0; }
};
