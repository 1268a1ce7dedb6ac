/*
 * Pairs each listed class's name with its DeclareShared in a constant table, returned as a view
 * that needs no copy.
 */
#include "menus/class_wide_values.h"

#include <array>

#include "menus/boosters_guide.h"
#include "menus/skill_tab_choice.h"

namespace {

const std::array kClasses = {
    ClassWideValues{RewardNotice::kClassName, &RewardNotice::DeclareShared},
    ClassWideValues{SkillTabChoice::kClassName, &SkillTabChoice::DeclareShared},
};

}  // namespace

std::span<const ClassWideValues> MenusClassWideValues() { return kClasses; }
