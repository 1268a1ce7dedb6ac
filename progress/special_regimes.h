#pragma once

#include <cstdint>
#include <string_view>

class Store;

// Each skill's regimes 5 and 6 are its special ones: the chooser offers them from level 15 of
// that skill, or for every skill while an open-all-trainings pass runs. The others are always
// offered.
inline constexpr int kFirstSpecialRegime = 5;
// The level of a skill from which the chooser offers its special regimes without a pass.
inline constexpr std::int32_t kSpecialRegimesLevel = 15;

// Whether the skill whose level is kept under `level_key` has its special regimes offered now;
// the pass is read only when the level alone does not offer them.
bool SpecialRegimesOffered(const Store& store, std::string_view level_key);

// Whether the chooser offers the regime of this screen ("Speed_5") now; false for a screen
// that is no regime.
bool RegimeOffered(const Store& store, std::string_view screen);
