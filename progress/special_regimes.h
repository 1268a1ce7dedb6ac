#pragma once

#include <cstdint>
#include <string_view>

class Store;
struct Regime;

// A skill's special regimes (their rows in progress/regimes.h say which): the chooser offers
// them from level 15 of that skill, or for every skill while an open-all-trainings pass runs.
// The others are always offered.

// The level of a skill from which the chooser offers its special regimes without a pass.
inline constexpr std::int32_t kSpecialRegimesLevel = 15;

// Whether the skill whose level is kept under `level_key` has its special regimes offered now;
// the pass is read only when the level alone does not offer them.
bool SpecialRegimesOffered(const Store& store, std::string_view level_key);

// Whether the chooser offers this regime now.
bool RegimeOffered(const Store& store, const Regime& regime);
// The same for the regime of this screen; false for a screen that is no regime.
bool RegimeOffered(const Store& store, std::string_view screen);
