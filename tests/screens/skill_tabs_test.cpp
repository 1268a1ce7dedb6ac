// The skills' tabs on the chooser: held upright, the tabs under the title and the chosen
// skill's cards alone, the keyboard going from the tabs to those cards and then to Back and
// Boosters; a tab chosen stays chosen when the chooser opens again in the same run; sideways,
// the three columns under their headings and no tabs. And on the progress screen, upright as
// sideways: the keyboard goes from the tabs to the chosen skill's chips, each named by its
// regime's card name, and then to Back; the chart is drawn for its box on the screen, and the
// best stands at the same height of it, right of its axis, whatever the turn.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/focus.h"
#include "sim/session.h"
#include "tests/support/class_wide_values.h"

namespace {

View UprightPhone() {
  View view;
  view.half_size = {kFieldHalfHeight, kFieldHalfHeight * 19.5f / 9.0f};
  view.turned = true;
  return view;
}

std::vector<std::string> Paths(const std::vector<Object*>& objects) {
  std::vector<std::string> paths;
  for (const Object* object : objects) paths.push_back(object->Path());
  return paths;
}

bool Shown(const Engine& engine, const char* path) {
  const Object* object = engine.FindPath(path);
  return object && object->shown();
}

TEST(SkillTabs, UprightTheChosenSkillsCardsAloneUnderTheTabsChosenForTheRun) {
  KeepClassWideValues kept;
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  engine.SetView(UprightPhone());
  ASSERT_TRUE(engine.LoadNow("ChooseGame"));
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(Shown(engine, "/Tabs/Reaction"));
  EXPECT_TRUE(Shown(engine, "/Reaction/Reaction_1"));
  EXPECT_FALSE(Shown(engine, "/Speed/Speed_1"));
  EXPECT_FALSE(Shown(engine, "/Reaction/Heading"));
  EXPECT_EQ(engine.FindPath("/Tabs/Speed")->label()->text,
            engine.FindPath("/Speed/Heading")->label()->text);
  const std::vector<std::string> order = Paths(FocusableButtons(engine));
  const std::vector<std::string> expected = {"/Tabs/Reaction",
                                             "/Tabs/Speed",
                                             "/Tabs/Attention",
                                             "/Reaction/Reaction_1",
                                             "/Reaction/Reaction_2",
                                             "/Reaction/Reaction_3",
                                             "/Reaction/Reaction_4",
                                             "/Back",
                                             "/Boosters"};
  EXPECT_EQ(order, expected);

  ASSERT_TRUE(engine.Click(*engine.FindPath("/Tabs/Attention")));
  EXPECT_TRUE(Shown(engine, "/Attention/Attention_1"));
  EXPECT_FALSE(Shown(engine, "/Reaction/Reaction_1"));
  // Open again: the tab chosen last.
  ASSERT_TRUE(engine.LoadNow("ChooseGame"));
  engine.Step(1.0f / 60.0f);
  EXPECT_TRUE(Shown(engine, "/Attention/Attention_1"));
  EXPECT_FALSE(Shown(engine, "/Reaction/Reaction_1"));
  // Sideways, every column and no tab.
  engine.SetView(View{});
  for (const char* path :
       {"/Reaction/Reaction_1", "/Speed/Speed_1", "/Attention/Attention_1", "/Reaction/Heading"}) {
    EXPECT_TRUE(Shown(engine, path)) << path;
  }
  EXPECT_FALSE(Shown(engine, "/Tabs/Attention"));
}

ScreenRect Seen(const Engine& engine, const char* path) {
  const Object& object = *engine.FindPath(path);
  const Vec3 at = object.position();
  return BoxOnScreen(engine.view(), {at.x, at.y}, object.size());
}

TEST(ProgressLayout, TabsThenChipsThenBackAndTheBestAtItsLineEitherWay) {
  KeepClassWideValues kept;
  std::ostringstream messages;
  Session session({}, messages);
  Engine& engine = session.game().engine();
  engine.store().SetString("Lang", "en");
  for (int i = 0; i < 6; ++i) engine.history().Append("Reaction_1", 0.31f, 0, 0);
  for (int i = 0; i < 6; ++i) engine.history().Append("Reaction_1", 0.27f, 0, 0);
  ASSERT_TRUE(engine.LoadNow("Progress"));
  engine.Step(1.0f / 60.0f);
  // The best, the lowest result, stands above its line, which is the chart's lowest.
  const auto best_height = [&engine] {
    const ScreenRect chart = Seen(engine, "/Board/Chart");
    const ScreenRect best = Seen(engine, "/Board/Best");
    return (best.centre().y - 0.25f - chart.centre().y) / chart.height();
  };
  const float sideways = best_height();
  EXPECT_LT(sideways, -0.3f);
  engine.SetView(UprightPhone());
  EXPECT_NEAR(best_height(), sideways, 1e-4f);
  const ScreenRect chart = Seen(engine, "/Board/Chart");
  const Object& best = *engine.FindPath("/Board/Best");
  const float best_left = ToScreen(engine.view(), {best.position().x, best.position().y}).x;
  EXPECT_GT(best_left, chart.left);
  EXPECT_LT(best_left, chart.left + 1.0f);
  EXPECT_GT(chart.width(), chart.height()) << "the chart's long side across the upright screen";

  std::vector<std::string> order;
  for (const Object* button : FocusableButtons(engine)) order.push_back(button->Path());
  const std::vector<std::string> expected = {"/Tabs/Reaction",       "/Tabs/Speed",
                                             "/Tabs/Attention",      "/Reaction/Reaction_1",
                                             "/Reaction/Reaction_2", "/Reaction/Reaction_3",
                                             "/Reaction/Reaction_4", "/Reaction/Reaction_5",
                                             "/Reaction/Reaction_6", "/Back"};
  EXPECT_EQ(order, expected);
  EXPECT_EQ(engine.FindPath("/Reaction/Reaction_2")->label()->text, "Yellow or blue");
}

}  // namespace
