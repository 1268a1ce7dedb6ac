/*
 * Searches the draw order from the last object to the first, so a button drawn on top wins; null
 * means none matched.
 */
#include "screens/way_back.h"

#include "engine/engine.h"

const Object* FindWayBack(const Engine& engine) {
  const std::vector<const Object*> order = engine.DrawOrder();
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Object& object = **it;
    if (object.button() && object.button()->enabled &&
        (object.name() == "Back" || object.name() == "Menu")) {
      return &object;
    }
  }
  return nullptr;
}
