#pragma once

#include <array>
#include <cstdint>
#include <string_view>

class Store;

// The level table: entry n is the experience that a skill at level n pays to reach n + 1.
inline constexpr std::array<std::int32_t, 21> kNeededPoints = {
    0, 5, 10, 15, 20, 25, 30, 35, 40, 45, 50, 75, 80, 100, 110, 125, 175, 300, 310, 330, 400};
inline constexpr std::int32_t kLastLevel = 20;

// The experience that a level costs to leave; 0 outside the table.
std::int32_t NeededPoints(std::int32_t level);

struct LevelAndExperience {
  std::int32_t level;
  std::int32_t experience;
  friend bool operator==(const LevelAndExperience&, const LevelAndExperience&) = default;
};

// What experience makes of a level: while the experience covers the current level's cost, the
// cost is paid and the level rises, up to the cap. A skill that reaches the cap still pays
// the last entry once more if it can (the level is then set back to the cap); a skill at the
// cap or above pays nothing. The level is taken as it is stored, from 1 up.
LevelAndExperience LevelsPaid(LevelAndExperience from);

// What a level-up pass did to a skill: its level before (as stored, brought into range) and
// after.
struct LevelRise {
  std::int32_t from = 1;
  std::int32_t to = 1;
  bool Rose() const { return to > from; }
  friend bool operator==(const LevelRise&, const LevelRise&) = default;
};

// The level-up pass of the main menu: turns a skill's stored experience into levels, as
// LevelsPaid does, writes back what changed, and says what it did.
LevelRise LevelUpPass(Store& store, std::string_view level_key, std::string_view experience_key);
