/*
 * Pairs the name of each listed class with the static function that declares its class-wide
 * fields, so these can be declared without an instance.
 */
#include "reaction/class_wide_values.h"

#include <array>

#include "reaction/countdown.h"
#include "reaction/reaction_game_4.h"
#include "reaction/reaction_game_5.h"

namespace {

const std::array kClasses = {
    ClassWideValues{StartTextController::kClassName, &StartTextController::DeclareShared},
    ClassWideValues{StartTextControllerSpeed::kClassName, &StartTextControllerSpeed::DeclareShared},
    ClassWideValues{StartTextControllerForReaction_5::kClassName,
                    &StartTextControllerForReaction_5::DeclareShared},
    ClassWideValues{ReactionGame_5::kClassName, &ReactionGame_5::DeclareShared},
    ClassWideValues{SpecialReactionGame::kClassName, &SpecialReactionGame::DeclareShared},
    ClassWideValues{ReactionGame_4::kClassName, &ReactionGame_4::DeclareShared},
};

}  // namespace

// The span only views the array above, which has static storage, so a caller may keep the span
// without copying the rows.
std::span<const ClassWideValues> ReactionClassWideValues() { return kClasses; }
