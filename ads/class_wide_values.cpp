/*
 * Lists the ad classes that have class-wide fields, each with the function that declares them.
 */
#include "ads/class_wide_values.h"

#include <array>

#include "ads/interstitial_pacing.h"

namespace {

const std::array kClasses = {
    ClassWideValues{InterstitialPacing::kClassName, &InterstitialPacing::DeclareShared},
};

}  // namespace

std::span<const ClassWideValues> AdsClassWideValues() { return kClasses; }
