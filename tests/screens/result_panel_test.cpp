// The result panel's experience bar on every shape: its fill starts at the bar's left end on
// the screen and is the level's share of it long, whether the field is turned or not, and
// after the screen turns with the panel up.

#include <gtest/gtest.h>

#include <cmath>
#include <sstream>
#include <string>

#include "engine/engine.h"
#include "engine/view.h"
#include "script/script.h"
#include "sim/session.h"

namespace {

// A view of `width` by `height` units, turned when taller than wide.
View ViewOf(float width, float height) {
  View view;
  view.turned = height > width;
  view.half_size = {width * 0.5f, height * 0.5f};
  return view;
}

ScreenRect SeenBox(const Engine& engine, const char* path) {
  const Object* object = engine.FindPath(path);
  EXPECT_NE(object, nullptr) << path;
  const Vec3 at = object->position();
  return BoxOnScreen(engine.view(), {at.x, at.y}, object->size());
}

TEST(ResultPanel, TheLevelsFillIsItsShareOfTheBarOnEveryShape) {
  struct Case {
    const char* name;
    View first;  // the shape when the panel comes up
    View then;   // and after a turn of the screen
  };
  const Case cases[] = {
      {"sideways", ViewOf(17.78f, 10.0f), ViewOf(10.0f, 17.78f)},
      {"upright", ViewOf(10.0f, 19.5f), ViewOf(21.0f, 10.0f)},
  };
  for (const Case& each : cases) {
    SCOPED_TRACE(each.name);
    std::ostringstream messages;
    Session session({}, messages);
    Engine& engine = session.game().engine();
    engine.SetView(each.first);
    std::ostringstream out, errors;
    Script script(session.World(), out, errors);
    // Two of the first level's five points: a share of 0.4.
    for (const char* line : {"load MainMenu", "frame", "store set SpeedExp int 2", "dt 0.25",
                             "load Speed_1", "wait 40", "frame"}) {
      ASSERT_TRUE(script.RunLine(line)) << line << ": " << errors.str();
    }
    ASSERT_TRUE(engine.FindPath("/ResultPanel")->shown());
    const std::string numbers = engine.FindPath("/ResultPanel/LevelNumbers")->label()->text;
    const std::size_t slash = numbers.find('/');
    ASSERT_NE(slash, std::string::npos) << numbers;
    const float share = std::stof(numbers.substr(0, slash)) / std::stof(numbers.substr(slash + 1));
    ASSERT_GT(share, 0.0f);
    ASSERT_LT(share, 1.0f);
    for (const View& view : {each.first, each.then}) {
      engine.SetView(view);
      const ScreenRect bar = SeenBox(engine, "/ResultPanel/LevelBar");
      const ScreenRect fill = SeenBox(engine, "/ResultPanel/LevelBar/Fill");
      EXPECT_GT(bar.width(), bar.height() * 4.0f) << "the bar runs across the screen";
      EXPECT_NEAR(fill.left, bar.left, 1e-3f);
      EXPECT_NEAR(fill.width(), bar.width() * share, 1e-3f);
      EXPECT_NEAR(fill.height(), bar.height(), 1e-3f);
      EXPECT_NEAR(fill.centre().y, bar.centre().y, 1e-3f);
    }
  }
}

}  // namespace
