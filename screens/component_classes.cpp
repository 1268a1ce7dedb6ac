#include "screens/component_classes.h"

#include <array>

#include "progress/stats_controller.h"
#include "reaction/countdown.h"

namespace {

const std::array kClasses = {
    ClassWideValues{StatsController::kClassName, &StatsController::DeclareShared},
    ClassWideValues{StartTextController::kClassName, &StartTextController::DeclareShared},
    ClassWideValues{StartTextControllerSpeed::kClassName, &StartTextControllerSpeed::DeclareShared},
    ClassWideValues{StartTextControllerForReaction_5::kClassName,
                    &StartTextControllerForReaction_5::DeclareShared},
};

}  // namespace

std::span<const ClassWideValues> ComponentClassesWithSharedValues() { return kClasses; }
