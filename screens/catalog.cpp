#include "screens/catalog.h"

#include <array>

#include "screens/builders.h"

namespace {

struct ScreenEntry {
  std::string_view name;
  void (*build)(Object& root, std::string_view name);
};

template <void (*kBuild)(Object&)>
void Built(Object& root, std::string_view) {
  kBuild(root);
}
void NotReadyMenu(Object& root, std::string_view name) { BuildNotReady(root, name, "MainMenu"); }
void NotReadyRegime(Object& root, std::string_view name) { BuildNotReady(root, name, "ChooseGame"); }

constexpr std::array kScreens = {
    ScreenEntry{"MainMenu", Built<BuildMainMenu>},
    ScreenEntry{"ChooseGame", Built<BuildChooseGame>},
    ScreenEntry{"Statistics", NotReadyMenu},
    ScreenEntry{"Achievements", NotReadyMenu},
    ScreenEntry{"Reaction_1", Built<BuildReaction1>},
    ScreenEntry{"Reaction_2", NotReadyRegime},
    ScreenEntry{"Reaction_3", NotReadyRegime},
    ScreenEntry{"Reaction_4", NotReadyRegime},
    ScreenEntry{"Reaction_5", NotReadyRegime},
    ScreenEntry{"Reaction_6", NotReadyRegime},
    ScreenEntry{"Speed_1", NotReadyRegime},
    ScreenEntry{"Speed_2", NotReadyRegime},
    ScreenEntry{"Speed_3", NotReadyRegime},
    ScreenEntry{"Speed_4", NotReadyRegime},
    ScreenEntry{"Speed_5", NotReadyRegime},
    ScreenEntry{"Speed_6", NotReadyRegime},
    ScreenEntry{"Attention_1", NotReadyRegime},
    ScreenEntry{"Attention_2", NotReadyRegime},
    ScreenEntry{"Attention_3", NotReadyRegime},
    ScreenEntry{"Attention_4", NotReadyRegime},
    ScreenEntry{"Attention_5", NotReadyRegime},
    ScreenEntry{"Attention_6", NotReadyRegime},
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
