/*
 * Arranges the regime chooser for the screen's shape, measuring from where its two corner buttons
 * are seen. Upright, the skills' columns lie over one another under a shared row of tabs and
 * headings; sideways they stand side by side, and the title moves down if the whole is too high.
 * Each branch places the same objects, hidden ones included, as a layout's arrangements must.
 */
#include "screens/chooser_columns.h"

#include <algorithm>

#include "screens/skill_tabs.h"

using namespace layout;

namespace {

// The chooser is full sideways: its cards close together and its title at the safe area's top
// edge (its line's leading is its margin).
constexpr float kCardGap = 0.03f;
constexpr float kUprightCardGap = 0.2f;
constexpr float kColumnsGap = 0.2f;

ScreenRect Corner(const Screen& screen, const Object& button) {
  const Vec3 at = button.position();
  return BoxOnScreen(screen.view, {at.x, at.y}, button.size());
}

// Cards gather at the top, so a skill with fewer of them has its spare room below, not shared out
// above and below.
Item CardsColumn(const ChooserParts& parts, std::size_t skill, float gap) {
  return Column(parts.cards[skill], gap).Justify(Stand::kStart);
}

}  // namespace

std::vector<Area> ArrangeChooser(const ChooserParts& parts, const Screen& screen) {
  const ScreenRect back = Corner(screen, *parts.back);
  const ScreenRect boosters = Corner(screen, *parts.boosters);
  const float above_corners = std::max(back.top, boosters.top);
  // The strip between the two buttons, a gap short of each. In the field's own coordinates Back
  // ends at -7.2 + 1.3 = -5.9 and Boosters starts at 5.9, so it runs from -5.65 to 5.65.
  const ScreenRect between{back.right + kItemGap, std::min(back.bottom, boosters.bottom),
                           boosters.left - kItemGap, above_corners};
  if (screen.upright()) {
    std::vector<Item> columns;
    for (std::size_t s = 0; s < parts.cards.size(); ++s) {
      columns.push_back(CardsColumn(parts, s, kUprightCardGap).Fill());
    }
    // Tabs and headings share one box as high as the highest of them, so the cards below start at
    // the same height whichever are shown.
    std::vector<Item> over_tabs = {SkillTabsRow(parts.tabs, screen.inside.width())};
    for (Object* heading : parts.headings) over_tabs.push_back(Words(*heading));
    Item column = Column({Words(*parts.title), Stack(over_tabs).Fill(), Stack(columns).Fill()});
    const ScreenRect room{screen.inside.left, above_corners + kItemGap, screen.inside.right,
                          screen.inside.top};
    return {{column.Fill(), room, Stand::kStart}};
  }
  std::vector<Item> columns;
  for (std::size_t s = 0; s < parts.cards.size(); ++s) {
    columns.push_back(
        Column({Words(*parts.headings[s]), CardsColumn(parts, s, kCardGap)}, kCardGap));
  }
  const Item row = Row(columns, kColumnsGap);
  const ScreenRect room{screen.inside.left, above_corners, screen.inside.right, screen.safe.top};
  const Item tabs = SkillTabsRow(parts.tabs, between.width());
  const Item whole = Column({Words(*parts.title), row}, 0.0f);
  // The title is tried above the columns first; only when that is too high does it give up its
  // line to them.
  if (Fits(whole, room)) {
    return {{whole, room}, {tabs, between}};
  }
  // The title between Back and Boosters, the columns from the top.
  const ScreenRect from_top{room.left, above_corners, room.right, screen.safe.top};
  return {{row, from_top}, {Words(*parts.title), between}, {tabs, between}};
}
