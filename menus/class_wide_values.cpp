/*
 * Lists the menu classes with class-wide values in a static array, so the returned span stays
 * valid.
 */
#include "menus/class_wide_values.h"

#include <array>

#include "menus/boosters_guide.h"

namespace {

const std::array kClasses = {
    ClassWideValues{RewardNotice::kClassName, &RewardNotice::DeclareShared},
};

}  // namespace

std::span<const ClassWideValues> MenusClassWideValues() { return kClasses; }
