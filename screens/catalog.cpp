/*
 * Fills a screen's root by the screen's name. The name is looked up first in a fixed table of
 * menus, then among the regimes, whose screens register builders of their own. Building, testing
 * and listing go through these same two sources, so a menu's row in the table serves all three.
 */
#include "screens/catalog.h"

#include <array>

#include "progress/regimes.h"
#include "screens/builders.h"
#include "screens/regime_screens.h"

namespace {

struct MenuEntry {
  std::string_view name;
  void (*build)(Object& root);
};

// The count must match the rows: with fewer rows than it says, the entries left over would have an
// empty name and a null builder.
constexpr std::array<MenuEntry, 6> kMenus{{
    {"MainMenu", BuildMainMenu},
    {"ChooseGame", BuildChooseGame},
    {"Statistics", BuildStatistics},
    {"Achievements", BuildAchievements},
    {"Progress", BuildProgress},
    {"Settings", BuildSettings},
}};

const MenuEntry* FindMenu(std::string_view name) {
  for (const MenuEntry& entry : kMenus) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

// The screen registered for a regime; null for none.
const RegimeScreenEntry* FindRegimeScreen(const Regime* regime) {
  return regime ? FindRegimeScreen(*regime) : nullptr;
}

}  // namespace

bool GameScreens::Build(std::string_view name, Engine&, Object& root) const {
  if (const MenuEntry* menu = FindMenu(name)) {
    menu->build(root);
    return true;
  }
  const Regime* regime = FindRegime(name);
  const RegimeScreenEntry* screen = FindRegimeScreen(regime);
  // A null regime gives a null screen, so past this line `regime` can be dereferenced. An unknown
  // name leaves the root untouched.
  if (!screen) return false;
  screen->build(root, *regime);
  return true;
}

bool GameScreens::Has(std::string_view name) const {
  return FindMenu(name) != nullptr || FindRegimeScreen(FindRegime(name)) != nullptr;
}

// The menus, then the regimes in the registry's order.
std::vector<std::string> GameScreens::Names() const {
  std::vector<std::string> names;
  for (const MenuEntry& entry : kMenus) names.emplace_back(entry.name);
  for (const Regime& regime : Regimes()) {
    if (FindRegimeScreen(regime)) names.emplace_back(regime.screen);
  }
  return names;
}
