// The chooser's arrangement with a seventh regime in every skill: sideways three columns of
// cards side by side, upright one column under the skills' tabs; either way every card a finger
// high at least, apart from the next, above Back and Boosters and on the screen, and nothing
// said not to fit.

#include "screens/chooser_columns.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/test_world.h"

using namespace layout;

namespace {

constexpr std::size_t kCards = 7;

struct Shape {
  const char* name;
  View view;
};

// The field fitted whole: its short side across the screen's short one where the screen is
// longer than the field, else its long side along the screen's long one.
Point2 HalfOfScreen(float long_per_short) {
  if (long_per_short >= kFieldHalfWidth / kFieldHalfHeight) {
    return {kFieldHalfHeight * long_per_short, kFieldHalfHeight};
  }
  return {kFieldHalfWidth, kFieldHalfWidth / long_per_short};
}

View Sideways(float width_per_height, Insets safe = {}) {
  View view;
  view.half_size = HalfOfScreen(width_per_height);
  view.safe = safe;
  return view;
}

View Upright(float height_per_width, Insets safe = {}) {
  View view;
  const Point2 half = HalfOfScreen(height_per_width);
  view.half_size = {half.y, half.x};
  view.safe = safe;
  view.turned = true;
  return view;
}

ScreenRect Seen(const Engine& engine, const Object& object) {
  const Vec3 at = object.position();
  return BoxOnScreen(engine.view(), {at.x, at.y}, object.size());
}

TEST(ChooserColumns, SevenCardsASkillFitSidewaysAndUpright) {
  TestWorld world;
  ChooserParts parts;
  std::vector<std::vector<Object*>> cards(3);
  world.screens.Add("S", [&parts, &cards](Engine&, Object& root) {
    parts.title = &Text(root, "Title", {}, 0.64f, "Choose a training");
    parts.back = &PlacedButton(root, "Back", kChooserBack, "Back");
    parts.boosters = &PlacedButton(root, "Boosters", kChooserBoosters, "Boosters");
    Object& tabs = Holder(root, "Tabs");
    for (std::size_t s = 0; s < 3; ++s) {
      const std::string skill = "Skill" + std::to_string(s);
      parts.tabs.push_back(&ButtonBox(tabs, skill, {}, {2.6f, kFingerHigh}, "Attention"));
      Object& column = Holder(root, skill);
      parts.headings.push_back(&Text(column, "Heading", {}, kBody, "Attention"));
      std::vector<Item> items;
      for (std::size_t i = 0; i < kCards; ++i) {
        Object& card = ButtonBox(column, "Card" + std::to_string(i), {}, {kCardWidth, kFingerHigh});
        cards[s].push_back(&card);
        items.push_back(Fixed(card).Fill());
      }
      parts.cards.push_back(items);
    }
    KeepLaidOut(root, [&parts](const Screen& screen) { return ArrangeChooser(parts, screen); });
  });
  ASSERT_TRUE(world.engine->LoadNow("S"));
  const Shape shapes[] = {
      {"16:9", Sideways(16.0f / 9.0f)},
      {"19.5:9", Sideways(19.5f / 9.0f)},
      {"4:3", Sideways(4.0f / 3.0f)},
      {"21:9", Sideways(21.0f / 9.0f)},
      {"9:16", Upright(16.0f / 9.0f)},
      {"9:19.5", Upright(19.5f / 9.0f)},
      {"9:19.5 with a notch and a bar", Upright(19.5f / 9.0f, {0.0f, 1.2f, 0.0f, 0.87f})},
      {"3:4", Upright(4.0f / 3.0f)},
  };
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    Engine& engine = *world.engine;
    const std::size_t said = world.log.lines.size();
    engine.SetView(shape.view);
    for (std::size_t i = said; i < world.log.lines.size(); ++i) ADD_FAILURE() << world.log.lines[i];
    const Screen screen(engine.view());
    const float corners =
        std::max(Seen(engine, *parts.back).top, Seen(engine, *parts.boosters).top);
    for (std::size_t s = 0; s < cards.size(); ++s) {
      for (std::size_t i = 0; i < kCards; ++i) {
        const ScreenRect card = Seen(engine, *cards[s][i]);
        EXPECT_GE(card.height(), kFingerHigh - 1e-4f) << s << " " << i;
        EXPECT_GE(card.width(), kCardWidth - 1e-4f) << s << " " << i;
        EXPECT_GT(card.bottom, corners) << s << " " << i;
        EXPECT_LE(card.top, screen.safe.top + 1e-4f) << s << " " << i;
        EXPECT_GE(card.left, screen.inside.left - 1e-4f);
        EXPECT_LE(card.right, screen.inside.right + 1e-4f);
        if (i > 0) {
          EXPECT_LT(card.top, Seen(engine, *cards[s][i - 1]).bottom) << s << " " << i;
        }
        // Sideways the skills stand side by side; upright each takes the width under the tabs.
        if (s > 0 && !screen.upright()) {
          EXPECT_GT(card.left, Seen(engine, *cards[s - 1][i]).right) << s << " " << i;
        }
        if (screen.upright()) {
          EXPECT_LT(card.top, Seen(engine, *parts.tabs[s]).bottom);
          EXPECT_NEAR(card.width(), screen.inside.width(), 1e-4f);
        }
      }
    }
  }
}

}  // namespace
