/*
 * Maps each screen's name to the function that builds it, through one constant table that
 * building, checking and listing all read. Adding a row is therefore enough to make a screen
 * buildable, known and listed. Names are compared exactly, and an unknown one yields false with
 * the root left untouched.
 */
#include "screens/catalog.h"

#include <array>

#include "screens/builders.h"

namespace {

struct ScreenEntry {
  std::string_view name;
  void (*build)(Object& root, std::string_view name);
};

// Fits a builder that takes only the root to the table's signature by dropping the name. The
// builder is a template argument, so each use is a plain function whose address can stand in a
// constexpr table.
template <void (*kBuild)(Object&)>
void Built(Object& root, std::string_view) {
  kBuild(root);
}

// Rows that share BuildSpeed or BuildAttention differ only in the name handed on to it. Names()
// returns this order.
constexpr std::array kScreens = {
    ScreenEntry{"MainMenu", Built<BuildMainMenu>},
    ScreenEntry{"ChooseGame", Built<BuildChooseGame>},
    ScreenEntry{"Statistics", Built<BuildStatistics>},
    ScreenEntry{"Achievements", Built<BuildAchievements>},
    ScreenEntry{"Progress", Built<BuildProgress>},
    ScreenEntry{"Settings", Built<BuildSettings>},
    ScreenEntry{"Reaction_1", Built<BuildReaction1>},
    ScreenEntry{"Reaction_2", Built<BuildReaction2>},
    ScreenEntry{"Reaction_3", Built<BuildReaction3>},
    ScreenEntry{"Reaction_4", Built<BuildReaction4>},
    ScreenEntry{"Reaction_5", Built<BuildReaction5>},
    ScreenEntry{"Reaction_6", Built<BuildReaction6>},
    ScreenEntry{"Speed_1", BuildSpeed},
    ScreenEntry{"Speed_2", BuildSpeed},
    ScreenEntry{"Speed_3", BuildSpeed},
    ScreenEntry{"Speed_4", BuildSpeed},
    ScreenEntry{"Speed_5", BuildSpeed},
    ScreenEntry{"Speed_6", Built<BuildSpeed6>},
    ScreenEntry{"Attention_1", BuildAttention},
    ScreenEntry{"Attention_2", BuildAttention},
    ScreenEntry{"Attention_3", BuildAttention},
    ScreenEntry{"Attention_4", BuildAttention},
    ScreenEntry{"Attention_5", BuildAttention},
    ScreenEntry{"Attention_6", Built<BuildAttention6>},
};

const ScreenEntry* Find(std::string_view name) {
  for (const ScreenEntry& entry : kScreens) {
    if (entry.name == name) return &entry;
  }
  return nullptr;
}

}  // namespace

bool GameScreens::Build(std::string_view name, Engine&, Object& root) const {
  const ScreenEntry* entry = Find(name);
  if (!entry) return false;
  // Passes the table's name, which views a literal, so it outlives the caller's string.
  entry->build(root, entry->name);
  return true;
}

bool GameScreens::Has(std::string_view name) const { return Find(name) != nullptr; }

std::vector<std::string> GameScreens::Names() const {
  std::vector<std::string> names;
  for (const ScreenEntry& entry : kScreens) names.emplace_back(entry.name);
  return names;
}
