#include "screens/result_layout.h"

#include <algorithm>

#include "screens/layout.h"

using namespace layout;

namespace {

// The lines of a section stand close under their heading, the sections farther apart; closer
// still where the screen is too low for that (a phone's notch and bar sideways).
struct Gaps {
  float line;
  float section;
  float padding;
};
constexpr Gaps kRoomy{0.1f, 0.2f, kFramePadding};
constexpr Gaps kTight{0.05f, 0.12f, kFramePadding};
// The records' lines a little farther apart, so that their frames do (feedback/effect_views.h).
constexpr float kRecordsApart = 0.05f;
constexpr float kSideInset = 0.2f;
// A time's unit just after its value.
constexpr float kUnitGap = 0.1f;
constexpr float kButtonGap = 0.35f;

// The value and its unit, or the unit's room on a line without one, so that every value ends
// at the same edge. As high as its line, which a record's frame goes round (feedback/).
Item ValueOf(const ResultLine& line, float unit_room) {
  if (line.unit) return Row({Words(*line.value), Words(*line.unit)}, kUnitGap).Fill();
  if (unit_room <= 0.0f) return Words(*line.value);
  return Row({Words(*line.value), Space(unit_room)}, kUnitGap).Fill();
}

Item LineOf(const ResultLine& line, float unit_room) {
  std::vector<Item> items = {Words(*line.caption).Grow()};
  if (line.mark) items.push_back(Words(*line.mark));
  items.push_back(ValueOf(line, unit_room));
  return Row(items);
}

Item Section(Object* heading, const std::vector<ResultLine>& lines, const ResultLine* last,
             float unit_room, float gap) {
  std::vector<Item> items = {Words(*heading)};
  for (const ResultLine& line : lines) items.push_back(LineOf(line, unit_room));
  if (last) items.push_back(LineOf(*last, unit_room));
  return Column(items, gap);
}

// The level, its bar filled by the share of the level's experience held, and the numbers.
Item LevelOf(const ResultGuide& guide, float gap) {
  const float share = guide.level->share();
  const Item filled = Row(
      {Fixed(*guide.fill, {0.0f, ResultGuide::kBarHigh}).Grow(share), Space().Grow(1.0f - share)},
      0.0f);
  std::vector<Item> items = {
      Row({Words(*guide.level_text), Framed(*guide.bar, filled, 0.0f).Grow().AtLeast(2.0f),
           Words(*guide.numbers)})};
  items.push_back(Words(*guide.level_waits));
  for (Object* line : guide.moments) items.push_back(Words(*line));
  return Column(items, gap);
}

// Menu, Restart and Share in a row, or Share under the other two where the row does not fit.
Item ButtonsOf(const ResultButtons& buttons, float width) {
  const Item row =
      Row({Fitted(*buttons.menu), Fitted(*buttons.restart), Fixed(*buttons.share)}, kButtonGap);
  // By its width alone: before the layout gives the buttons the sizes they were made with, an
  // item holds its object's size in the world, which the turn swaps.
  if (Fits(row, {0.0f, 0.0f, width, 1e3f})) return row;
  return Column(
      {Row({Fitted(*buttons.menu), Fitted(*buttons.restart)}, kButtonGap), Fixed(*buttons.share)},
      kItemGap);
}

Item PanelOf(const ResultPanelParts& parts, const Screen& screen, const Gaps& gaps) {
  float unit_room = 0.0f;
  for (const Object* unit : parts.guide.units) {
    unit_room = std::max(unit_room, TextRoom(unit->label()->text, unit->label()->height));
  }
  std::vector<Item> header = {Words(*parts.title)};
  if (parts.note) header.push_back(Words(*parts.note));
  const float inner = screen.inside.width() - 2.0f * (gaps.padding + kSideInset);
  const Item column = Column(
      {Column(header, gaps.line).Fill(),
       Section(parts.guide.this_training, parts.this_training, nullptr, unit_room, gaps.line)
           .Fill(),
       Section(parts.guide.records, parts.records, &parts.experience, unit_room,
               gaps.line + kRecordsApart)
           .Fill(),
       LevelOf(parts.guide, gaps.line).Fill(),
       Column({ButtonsOf(parts.buttons, inner), Words(*parts.buttons.share_line)}, gaps.line * 2.0f)
           .Fill()},
      gaps.section);
  // Farther in at the sides, where a record's frame runs past its line's ends.
  const Item inset = Row({Space(kSideInset), Item(column).Grow(), Space(kSideInset)}, 0.0f);
  Item panel = Framed(*parts.panel, inset, gaps.padding);
  if (screen.upright()) return panel.Fill();
  return panel.AtLeast(parts.width);
}

}  // namespace

void KeepResultPanelLaidOut(const ResultPanelParts& parts) {
  KeepLaidOut(*parts.panel, [parts](const Screen& screen) {
    const Item roomy = PanelOf(parts, screen, kRoomy);
    const Item panel = Fits(roomy, screen.inside) ? roomy : PanelOf(parts, screen, kTight);
    return std::vector<Area>{{panel, screen.inside}};
  });
}
