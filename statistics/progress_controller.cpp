/*
 * Shows one regime's history at a time. Start writes the skills' forms and the button names, then
 * opens a regime through ShowRegime, which sets colours, texts and visibility and ends in
 * DrawChart. The summary and range stay in members so that DrawChart can be repeated without a new
 * choice, and charted_ tells whether they belong to the regime now shown.
 */
#include "statistics/progress_controller.h"

#include <array>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "engine/view.h"
#include "feedback/chosen_colour.h"
#include "progress/form.h"
#include "progress/progress_chart.h"
#include "progress/regimes.h"
#include "storage/history.h"
#include "texts/language.h"
#include "texts/progress_texts.h"

namespace {

// The skill of the regime played on this screen, as its tab is named; empty for a screen that
// is no regime.
// How far the best's text starts right of the chart's axis.
constexpr float kBestPastAxis = 0.18f;

// Tabs and regime buttons meet through this name: a tab is compared by its own name, a button by
// the skill of the regime it is named after.
std::string_view SkillOf(std::string_view screen) {
  const Regime* regime = FindRegime(screen);
  return regime ? kSkillNames[regime->skill] : std::string_view();
}

}  // namespace

void ProgressController::Declare(Fields& fields) {
  fields.Add("regime", regime)
      .Add("chart", chart)
      .Add("title_text", title_text)
      .Add("empty_text", empty_text)
      .Add("high_text", high_text)
      .Add("low_text", low_text)
      .Add("best_text", best_text)
      .Add("better_text", better_text)
      .Add("count_text", count_text)
      .Add("trend_text", trend_text)
      .Add("recent_text", recent_text)
      .Add("form_text", form_text)
      .Add("skill_forms_text", skill_forms_text)
      .Add("skill_tabs", skill_tabs)
      .Add("regime_buttons", regime_buttons);
  fields.Op("ShowRegime", [this](const std::string& screen) { ShowRegime(screen); });
}

void ProgressController::Start() {
  std::array<std::optional<double>, kSkillNames.size()> forms;
  for (std::size_t skill = 0; skill < forms.size(); ++skill) {
    forms[skill] = SkillForm(engine().history(), skill);
  }
  SetText(skill_forms_text, SkillFormsText(store(), forms));
  for (Object* button : regime_buttons) {
    // A null button, or one whose name is no regime, is passed over and keeps the text it has.
    const Regime* shown = button ? FindRegime(button->name()) : nullptr;
    if (shown) SetText(button, TextOf(store(), *shown, RegimePart::kName));
  }
  // The regime played last, else the first.
  const std::string& newest = engine().history().newest_screen();
  if (!newest.empty()) {
    ShowRegime(newest);
  } else if (!regime_buttons.empty() && regime_buttons.front()) {
    ShowRegime(regime_buttons.front()->name());
  }
}

// The lookup throws for an object that was never stored, so this may be called only after the
// first loop of ShowRegime, and only for a tab or button with a sprite.
Colour ProgressController::Own(const Object& button) const { return own_colours_.at(&button); }

void ProgressController::ShowRegime(const std::string& screen) {
  // Before the first choice changes any of them.
  for (const std::vector<Object*>* buttons : {&skill_tabs, &regime_buttons}) {
    for (const Object* button : *buttons) {
      // try_emplace keeps the first colour stored. On later calls the chosen button already wears
      // kChosen, and overwriting the entry would lose its own colour for good.
      if (button && button->sprite()) own_colours_.try_emplace(button, button->sprite()->colour);
    }
  }
  regime = screen;
  const std::string_view skill = SkillOf(screen);
  for (Object* tab : skill_tabs) {
    if (tab && tab->sprite()) tab->sprite()->colour = tab->name() == skill ? kChosen : Own(*tab);
  }
  for (Object* button : regime_buttons) {
    if (!button) continue;
    button->SetShown(SkillOf(button->name()) == skill);
    if (button->sprite()) {
      button->sprite()->colour = button->name() == screen ? kChosen : Own(*button);
    }
  }
  const Store& texts = store();
  const ProgressSummary summary = Summarize(screen, engine().history().Of(screen));
  SetText(title_text, RegimeTitleText(texts, screen));
  SetText(better_text, BetterText(texts, summary.lower_is_better));
  SetText(count_text, CountText(texts, summary.count));
  const bool empty = summary.count == 0;
  // Cleared before the early return for a regime without results. Otherwise a later DrawChart,
  // called after a layout change, would draw the previous regime's summary again.
  charted_ = false;
  for (Object* part :
       {chart, high_text, low_text, best_text, recent_text, count_text, trend_text, form_text}) {
    if (part) part->SetShown(!empty);
  }
  if (empty_text) empty_text->SetShown(empty);
  SetText(empty_text, EmptyText(texts));
  if (empty) return;

  const bool time = summary.lower_is_better;
  const ChartRange range = RangeOf(summary);
  SetText(high_text, ChartNumberText(range.high, time));
  SetText(low_text, ChartNumberText(range.low, time));
  SetText(trend_text, TrendText(texts, summary));
  SetText(best_text, BestText(texts, screen, summary));
  const std::optional<double> form = RegimeForm(screen, engine().history().Of(screen));
  // The loop above has just shown this text with the other parts, but a regime can have results
  // and still no form, so it is decided again here.
  if (form_text) form_text->SetShown(form.has_value());
  if (form) SetText(form_text, RegimeFormText(texts, *form, TrendDirection(summary)));
  // DrawChart reads these members and not the locals, so they must be set before charted_ and the
  // call.
  summary_ = summary;
  range_ = range;
  charted_ = true;
  DrawChart();
}

void ProgressController::DrawChart() {
  if (!charted_ || !chart) return;
  const View& view = engine().view();
  const Point2 size = OnScreen(view, chart->size());
  chart_picture_ = ChartPicture(summary_, range_, size);
  // The image is given the address of a member, not of a local, so the picture outlives this call.
  // The next redraw overwrites it in place.
  if (chart->image()) chart->image()->picture = &chart_picture_;
  // Beside its line, on the side with more room, a little right of the axis.
  if (!best_text) return;
  // An offset from the chart's middle, in screen units: positive in the upper half, negative in
  // the lower.
  const float line = ChartHeightOf(summary_.best, range_) * size.y;
  const Vec3 middle = chart->position();
  const Point2 seen = ToScreen(view, {middle.x, middle.y});
  const float across = seen.x - size.x * 0.5f + ChartAxisInset(size.x) + kBestPastAxis;
  // The text moves from the line towards the middle. With the middle at 0, a line at 1.2 puts it
  // at 0.95 and a line at -1.2 puts it at -0.95.
  const float up = seen.y + line + (line > 0.0f ? -0.25f : 0.25f);
  const Point2 at = ToWorld(view, {across, up});
  const Vec3 best = best_text->position();
  // Only x and y are computed; z is carried over so that the text keeps its depth.
  best_text->SetPosition({at.x, at.y, best.z});
}
