#pragma once

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <vector>

#include "engine/colour.h"
#include "progress/regimes.h"

class Object;

// A regime's screen and its chooser card's pictogram, registered by the screen's own file
// under the regime's row of progress/regimes.h (its skill and number): the catalog builds the
// screen, and the chooser draws the pictogram, of every row without a list that names them.
// A file that only registers is still linked in: every object of this folder is
// (screens/CMakeLists.txt).

// One ball of a pictogram: its middle and radius in the picture's square, from -0.5 to 0.5.
struct PictureDot {
  float x;
  float y;
  float radius;
  Colour colour;
};

struct RegimeScreenEntry {
  std::size_t skill;
  int number;
  void (*build)(Object& root, const Regime& regime);
  std::vector<PictureDot> picture;  // what the player waits for and presses, at a glance
};

// Registers its entries as the program starts; a screen's file holds one, at namespace scope:
// `const RegimeScreenRegistration kRegistered{{kReactionSkill, 7, Build, {...}}};`.
class RegimeScreenRegistration {
 public:
  RegimeScreenRegistration(std::initializer_list<RegimeScreenEntry> entries);
};

// The screen registered for a regime's row; null for a row without one.
const RegimeScreenEntry* FindRegimeScreen(const Regime& regime);
// Every registration, in the order the program made them.
const std::deque<RegimeScreenEntry>& RegisteredRegimeScreens();
