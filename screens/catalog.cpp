#include "screens/catalog.h"

#include <array>
#include <functional>

#include "screens/builders.h"

namespace {

struct ScreenEntry {
  std::string_view name;
  void (*build)(Object& root, std::string_view name);
};

void NotReady(Object& root, std::string_view name) { BuildNotReady(root, name); }

constexpr std::array kScreens = {
    ScreenEntry{"MainMenu", [](Object& root, std::string_view) { BuildMainMenu(root); }},
    ScreenEntry{"ChooseGame", NotReady},
    ScreenEntry{"Statistics", NotReady},
    ScreenEntry{"Achievements", NotReady},
    ScreenEntry{"Reaction_1", NotReady},
    ScreenEntry{"Reaction_2", NotReady},
    ScreenEntry{"Reaction_3", NotReady},
    ScreenEntry{"Reaction_4", NotReady},
    ScreenEntry{"Reaction_5", NotReady},
    ScreenEntry{"Reaction_6", NotReady},
    ScreenEntry{"Speed_1", NotReady},
    ScreenEntry{"Speed_2", NotReady},
    ScreenEntry{"Speed_3", NotReady},
    ScreenEntry{"Speed_4", NotReady},
    ScreenEntry{"Speed_5", NotReady},
    ScreenEntry{"Speed_6", NotReady},
    ScreenEntry{"Attention_1", NotReady},
    ScreenEntry{"Attention_2", NotReady},
    ScreenEntry{"Attention_3", NotReady},
    ScreenEntry{"Attention_4", NotReady},
    ScreenEntry{"Attention_5", NotReady},
    ScreenEntry{"Attention_6", NotReady},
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
  entry->build(root, entry->name);
  return true;
}

bool GameScreens::Has(std::string_view name) const { return Find(name) != nullptr; }

std::vector<std::string> GameScreens::Names() const {
  std::vector<std::string> names;
  for (const ScreenEntry& entry : kScreens) names.emplace_back(entry.name);
  return names;
}
