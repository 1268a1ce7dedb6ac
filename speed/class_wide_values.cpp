/*
 * Defines the shared speed points and lists the class whose static DeclareShared declares them
 * without an instance.
 */
#include "speed/class_wide_values.h"

#include <array>

#include "speed/speed_points_controller.h"

std::int32_t SpeedPointsController::points = 0;

namespace {

const std::array kClasses = {
    ClassWideValues{SpeedPointsController::kClassName, &SpeedPointsController::DeclareShared},
};

}  // namespace

std::span<const ClassWideValues> SpeedClassWideValues() { return kClasses; }
