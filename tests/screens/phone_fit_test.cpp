// On a landscape phone of 844 x 390 CSS pixels the 16:9 field is 390 pixels high, 39 pixels
// a world unit: every button of every screen, and of the ad card above them, is at least 44
// CSS pixels high there, the smallest target a finger hits surely.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "sim/session.h"
#include "tests/support/object_tree.h"

namespace {

constexpr float kPhoneWidth = 844.0f;
constexpr float kPhoneHeight = 390.0f;
constexpr float kSmallestButton = 44.0f;

TEST(PhoneFit, EveryButtonIsAFingerHigh) {
  const float pixels_per_unit = std::min(kPhoneWidth / 17.8f, kPhoneHeight / 10.0f);
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  for (const std::string& name : engine.screens().Names()) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(engine.LoadNow(name));
    std::vector<const Object*> objects;
    CollectObjects(engine.root(), &objects);
    CollectObjects(engine.overlay(), &objects);
    int buttons = 0;
    for (const Object* object : objects) {
      if (!object->button()) continue;
      ++buttons;
      EXPECT_GE(object->size().y * pixels_per_unit, kSmallestButton) << object->Path();
      EXPECT_GE(object->size().x * pixels_per_unit, kSmallestButton) << object->Path();
    }
    if (name != "Reaction_1") continue;
    EXPECT_GT(buttons, 0);
  }
}

}  // namespace
