/*
 * Handles the menu's moves to other screens and links, which wait a moment before they happen, and
 * its exit and language buttons, which act at once.
 */
#include "menus/scene_url_controller.h"

#include "engine/engine.h"
#include "progress/saved_keys.h"
#include "storage/store.h"
#include "texts/language.h"

void SceneUrlController::Declare(Fields& fields) {
  fields.Add("scene_name", scene_name_).Add("perehod_1", perehod_1).Add("perehod_2", perehod_2);
  fields.Op("OpenScene", [this](const std::string& name) { OpenScene(name); })
      .Op("OpenUrl", [this](const std::string& name) { OpenUrl(name); })
      .Op("Exit", [this] { Exit(); })
      .Op("ChangeLangButton", [this] { ChangeLangButton(); });
}

void SceneUrlController::Wake() {
  if (perehod_1) perehod_1->Show();
  if (perehod_2) perehod_2->Hide();
}

void SceneUrlController::OpenScene(const std::string& name) {
  // Kept in the member because the delayed call captures only `this` and runs after `name` may be
  // gone.
  scene_name_ = name;
  if (perehod_2) perehod_2->Show();
  After(0.8f, [this] { LoadScreen(scene_name_); });
}

void SceneUrlController::OpenUrl(const std::string& name) {
  scene_name_ = name;
  After(0.32f, [this] { engine().host().OpenUrl(scene_name_); });
}

void SceneUrlController::Exit() { engine().host().Quit(); }

void SceneUrlController::ChangeLangButton() {
  // Stored before the menu is loaded again, so that the new screen finds the new language when it
  // reads its texts.
  store().SetString(keys::kLang, std::string(NextLanguageCode(store())));
  LoadScreen("MainMenu");
}
