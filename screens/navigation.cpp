#include "screens/navigation.h"

#include "engine/fade.h"
#include "menus/scene_url_controller.h"
#include "screens/layout.h"

using namespace layout;

namespace {

Object& Overlay(Object& root, const char* name, float from, float to, float seconds) {
  Object& overlay = Holder(root, name);
  overlay.SetPosition({0.0f, 0.0f, -90.0f});
  overlay.SetAnchor(Anchor::kCover);
  overlay.sprite() =
      Sprite{SpriteShape::kRect, {kBackground.r, kBackground.g, kBackground.b, from}};
  Fade& fade = overlay.Add<Fade>();
  fade.from = from;
  fade.to = to;
  fade.seconds = seconds;
  return overlay;
}

}  // namespace

SceneUrlController& Navigation(Object& root) {
  // The entry overlay lets presses through and goes once it has faded.
  Object& entry = Overlay(root, "EntryOverlay", 1.0f, 0.0f, 0.35f);
  entry.Get<Fade>()->hide_at_end = true;
  // The exit overlay covers the screen while it changes: presses stop there.
  Object& exit = Overlay(root, "ExitOverlay", 0.0f, 1.0f, 0.8f);
  exit.collider() = Collider{Collider::Shape::kBox, kInterfaceLayer};
  exit.Hide();

  Object& holder = Holder(root, "Navigation");
  SceneUrlController& controller = holder.Add<SceneUrlController>();
  Bind(controller, "perehod_1", entry);
  Bind(controller, "perehod_2", exit);
  return controller;
}
