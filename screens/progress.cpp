#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "menus/scene_url_controller.h"
#include "progress/regimes.h"
#include "screens/builders.h"
#include "screens/layout.h"
#include "screens/navigation.h"
#include "screens/skill_tabs.h"
#include "statistics/progress_controller.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// A regime's chip, a finger high, named in the small type; the chips a little apart.
constexpr Point2 kChipSize{2.0f, kFingerHigh};
constexpr float kChipGap = 0.12f;
// Sideways the tabs take this much of the title's line.
constexpr float kTabsWidth = 8.4f;
// The chart's scale at its left, a number each at its top and bottom, right-aligned.
constexpr float kScaleWidth = 1.3f;
constexpr float kBoardGap = 0.12f;
// The chart's heights to try, the highest first: what the screen's height leaves the board.
constexpr float kChartHeights[] = {6.0f, 5.2f, 4.4f, 4.0f, 3.6f, 3.2f, 2.8f, 2.4f, 2.0f};

struct ProgressParts {
  Object* title = nullptr;
  Object* back = nullptr;
  std::vector<Object*> tabs;
  std::vector<Object*> chips;  // every skill's, in order; only the chosen skill's show
  std::vector<std::size_t> skill_of_chip;
  Object* board = nullptr;
  Object* regime = nullptr;
  Object* chart = nullptr;
  Object* high = nullptr;
  Object* low = nullptr;
  Object* best = nullptr;
  Object* empty = nullptr;
  Object* recent = nullptr;
  Object* better = nullptr;
  Object* count = nullptr;
  Object* form = nullptr;
  Object* trend = nullptr;
  Object* skill_forms = nullptr;
};

// The board: the regime's title, the chart with its scale at the left (the best at its line,
// or, without results, what to do instead), then what runs across it and which way is better,
// the count and the form (on a line each where the board is narrow), the trend.
Item BoardItem(const ProgressParts& parts, float chart_high, bool narrow) {
  const Item scale =
      Column({Words(*parts.high, kScaleWidth), Space().Grow(), Words(*parts.low, kScaleWidth)},
             0.0f)
          .Fill();
  const Item chart = Stack({Fixed(*parts.chart, {4.0f, chart_high}).Fill(), Words(*parts.best),
                            Words(*parts.empty)})
                         .Grow();
  return Framed(*parts.board,
                Column({Words(*parts.regime), Row({scale, chart}),
                        Row({Words(*parts.recent).Grow(), Words(*parts.better)}),
                        narrow ? Column({Words(*parts.count), Words(*parts.form)}, kBoardGap).Fill()
                               : Row({Words(*parts.count).Grow(), Words(*parts.form)}),
                        Words(*parts.trend)},
                       kBoardGap))
      .Fill();
}

// Every skill's chips in `columns` a row, `width` wide, over one another: only the chosen
// skill's show.
Item ChipsItem(const ProgressParts& parts, std::size_t columns, float width) {
  const float count = static_cast<float>(columns);
  const float each = (width - kChipGap * (count - 1.0f)) / count;
  std::vector<Item> skills;
  for (std::size_t s = 0; s < parts.tabs.size(); ++s) {
    std::vector<Item> chips;
    for (std::size_t i = 0; i < parts.chips.size(); ++i) {
      if (parts.skill_of_chip[i] == s) {
        chips.push_back(Fitted(*parts.chips[i]).AtLeast(each).Fill());
      }
    }
    // One a row, each as wide as the widest of every skill's.
    Item grid = columns == 1 ? Column(chips, kChipGap) : Grid(columns, chips, {kChipGap, kChipGap});
    skills.push_back(grid.Standing(Stand::kFill));
  }
  return Stack(skills);
}

// Every skill's form beside Back, on its line.
Item FormsBesideBack(const ProgressParts& parts, const Screen& screen) {
  const Vec3 at = parts.back->position();
  const ScreenRect back = BoxOnScreen(screen.view, {at.x, at.y}, parts.back->size());
  return Row({Space(back.width()), Words(*parts.skill_forms).Grow()}).AtLeast(0.0f, back.height());
}

// Upright: one column from the top, the title, the tabs, the chips (three a row, or two where
// three do not fit), the board the screen's width; every skill's form under it, beside Back.
std::vector<Area> ArrangeUpright(const ProgressParts& parts, const Screen& screen) {
  const ScreenRect& inside = screen.inside;
  // The forms' line a finger high, or higher where its words take more lines.
  const Item forms = FormsBesideBack(parts, screen).Fill();
  const auto line_of = [&inside](float high) {
    return ScreenRect{inside.left, inside.bottom, inside.right, inside.bottom + high};
  };
  const ScreenRect bottom = RoomFor(forms, {line_of(kFingerHigh), line_of(kFingerHigh + kBody),
                                            line_of(kFingerHigh + 2.0f * kBody)});
  const ScreenRect room{inside.left, bottom.top + kItemGap, inside.right, inside.top};
  const ScreenRect across{room.left, -1e4f, room.right, 1e4f};
  const Item three = ChipsItem(parts, 3, room.width());
  const Item chips = Fits(three, across) ? three : ChipsItem(parts, 2, room.width());
  Item column = Column({});
  for (const float high : kChartHeights) {
    column = Column({Words(*parts.title), SkillTabsRow(parts.tabs, room.width()), chips,
                     BoardItem(parts, high, true)});
    if (Fits(column, room)) break;
  }
  return {{column.Fill(), room, Stand::kStart}, {forms, bottom, Stand::kEnd}};
}

// Sideways: the title and the tabs on the top line; under them the chips one a row down the
// right side, and at their left the board, with every skill's form beside Back below it.
std::vector<Area> ArrangeSideways(const ProgressParts& parts, const Screen& screen) {
  const ScreenRect& room = screen.inside;
  const Item top = Row({Words(*parts.title).Grow(), SkillTabsRow(parts.tabs, kTabsWidth)});
  const Item forms = FormsBesideBack(parts, screen);
  Item column = Column({});
  for (const float high : kChartHeights) {
    const Item left = Column({BoardItem(parts, high, false).Grow(), forms}).Grow().Fill();
    column = Column({top, Row({left, ChipsItem(parts, 1, 0.0f).Standing(Stand::kStart)}).Grow()});
    if (Fits(column, room)) break;
  }
  // The whole room's height, so that the forms' line stands on Back's.
  return {{column.Fill().AtLeast(0.0f, room.height()), room}};
}

}  // namespace

void BuildProgress(Object& root) {
  Backdrop(root);
  SceneUrlController& navigation = Navigation(root);
  ProgressLang& captions = Holder(root, "Texts").Add<ProgressLang>();
  ProgressController& progress = Holder(root, "Values").Add<ProgressController>();

  ProgressParts parts;
  parts.title = &Text(root, "Title", {}, kTitle);
  Bind(captions, "title_text", *parts.title);
  parts.back = &BackButton(root, navigation, "Statistics");
  Bind(captions, "back_text", *parts.back);

  // A tab per skill, and the chosen skill's regimes as chips, each named by the screen it
  // shows and by its card's name.
  parts.tabs = AddSkillTabs(root, &captions);
  for (std::size_t s = 0; s < kSkillNames.size(); ++s) {
    const std::span<const Regime> regimes = RegimesOf(s);
    OnClick(*parts.tabs[s], progress, "ShowRegime",
            Arg::String(std::string(regimes.front().screen)));
    Object& row = Holder(root, std::string(kSkillNames[s]));
    for (const Regime& regime : regimes) {
      const std::string screen(regime.screen);
      Object& chip = ButtonBox(row, screen, {}, kChipSize, "", kSmall);
      OnClick(chip, progress, "ShowRegime", Arg::String(screen));
      parts.chips.push_back(&chip);
      parts.skill_of_chip.push_back(s);
    }
  }
  Bind(progress, "skill_tabs", parts.tabs);
  Bind(progress, "regime_buttons", parts.chips);

  // The chart of the chosen regime on a board: its scale at the left, its best at its line,
  // its count and trend below.
  Object& board = Panel(root, "Board", {}, {12.2f, 7.6f});
  parts.board = &board;
  parts.regime = &Text(board, "Regime", {}, kHeading, "", Align::kLeft);
  Bind(progress, "title_text", *parts.regime);
  parts.chart = &Holder(board, "Chart");
  parts.chart->SetSize({10.4f, 4.6f});
  parts.chart->image() = Image{};
  Bind(progress, "chart", *parts.chart);
  parts.high = &Text(board, "High", {}, kSmall, "", Align::kRight, kMutedText);
  parts.low = &Text(board, "Low", {}, kSmall, "", Align::kRight, kMutedText);
  parts.best = &Text(board, "Best", {}, kSmall, "", Align::kLeft);
  Bind(progress, "high_text", *parts.high);
  Bind(progress, "low_text", *parts.low);
  Bind(progress, "best_text", *parts.best);
  // Under the chart, what runs across it (the trainings, newest on the right) and which way is
  // better up it.
  parts.recent = &Text(board, "Recent", {}, kSmall, "", Align::kLeft, kMutedText);
  parts.better = &Text(board, "Better", {}, kSmall, "", Align::kRight, kMutedText);
  Bind(captions, "recent_text", *parts.recent);
  Bind(progress, "recent_text", *parts.recent);
  Bind(progress, "better_text", *parts.better);
  parts.empty = &Text(board, "Empty", {}, kBody);
  Bind(progress, "empty_text", *parts.empty);
  parts.count = &Text(board, "Count", {}, kBody, "", Align::kLeft);
  parts.trend = &Text(board, "Trend", {}, kBody, "", Align::kLeft);
  parts.form = &Text(board, "Form", {}, kBody, "", Align::kRight);
  Bind(progress, "count_text", *parts.count);
  Bind(progress, "trend_text", *parts.trend);
  Bind(progress, "form_text", *parts.form);
  // Every skill's form, under the board.
  parts.skill_forms = &Text(root, "SkillForms", {}, kBody, "", Align::kCentre, kMutedText);
  Bind(progress, "skill_forms_text", *parts.skill_forms);

  KeepLaidOut(
      root,
      [parts](const Screen& screen) {
        return screen.upright() ? ArrangeUpright(parts, screen) : ArrangeSideways(parts, screen);
      },
      [&progress] { progress.DrawChart(); });
}
