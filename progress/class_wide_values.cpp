/*
 * Offers a fixed table pairing a class name with its DeclareShared function, as a span over static
 * storage.
 */
#include "progress/class_wide_values.h"

#include <array>

#include "progress/stats_controller.h"

namespace {

const std::array kClasses = {
    ClassWideValues{StatsController::kClassName, &StatsController::DeclareShared},
};

}  // namespace

std::span<const ClassWideValues> ProgressClassWideValues() { return kClasses; }
