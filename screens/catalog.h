#pragma once

#include "engine/engine.h"

// Every screen of the game, by name.
class GameScreens : public ScreenCatalog {
 public:
  bool Build(std::string_view name, Engine& engine, Object& root) const override;
  bool Has(std::string_view name) const override;
  std::vector<std::string> Names() const override;
};
