#include "reaction/class_wide_values.h"

#include <array>

#include "reaction/countdown.h"

namespace {

const std::array kClasses = {
    ClassWideValues{StartTextController::kClassName, &StartTextController::DeclareShared},
    ClassWideValues{StartTextControllerSpeed::kClassName, &StartTextControllerSpeed::DeclareShared},
    ClassWideValues{StartTextControllerForReaction_5::kClassName,
                    &StartTextControllerForReaction_5::DeclareShared},
};

}  // namespace

std::span<const ClassWideValues> ReactionClassWideValues() { return kClasses; }
