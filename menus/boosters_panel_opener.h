#pragma once

#include "engine/component.h"

// Opens and closes the chooser's boosters panel; the chooser always opens with it closed.
class BoostersPanelOpener : public Behaviour<BoostersPanelOpener> {
 public:
  static constexpr const char* kClassName = "BoostersPanelOpener";

  void Declare(Fields& fields) override;
  void Start() override;
  void OpenBoostersPanel();
  void CloseBoostersPanel();

  Object* boosters_panel = nullptr;
};
