/*
 * Takes a screen name from a button and, after a short delay, clears the pass flag and loads that
 * screen.
 */
#include "menus/choose_regime.h"

#include "progress/saved_keys.h"
#include "storage/store.h"

void ChooseRegime::Declare(Fields& fields) {
  fields.Add("scene_name", scene_name_);
  fields.Op("OnPlayButton", [this](const std::string& name) { OnPlayButton(name); });
}

void ChooseRegime::OnPlayButton(const std::string& name) {
  // The delayed call reads this field, so a later press within the delay replaces the target.
  scene_name_ = name;
  After(0.3f, [this] {
    store().SetString(keys::kAllBoostAct, "no");
    LoadScreen(scene_name_);
  });
}
