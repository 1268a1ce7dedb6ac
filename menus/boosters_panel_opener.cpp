/*
 * Shows and hides one panel through two named operations, hiding it at start whatever its state
 * was; with no panel set, both do nothing.
 */
#include "menus/boosters_panel_opener.h"

#include "engine/object.h"

void BoostersPanelOpener::Declare(Fields& fields) {
  fields.Add("boosters_panel", boosters_panel);
  fields.Op("OpenBoostersPanel", [this] { OpenBoostersPanel(); }).Op("CloseBoostersPanel", [this] {
    CloseBoostersPanel();
  });
}

void BoostersPanelOpener::Start() { CloseBoostersPanel(); }

void BoostersPanelOpener::OpenBoostersPanel() {
  if (boosters_panel) boosters_panel->Show();
}

void BoostersPanelOpener::CloseBoostersPanel() {
  if (boosters_panel) boosters_panel->Hide();
}
