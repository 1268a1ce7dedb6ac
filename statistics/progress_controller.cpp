#include "statistics/progress_controller.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>

#include "engine/engine.h"
#include "numbers/numbers.h"
#include "progress/form.h"
#include "progress/progress_chart.h"
#include "progress/regimes.h"
#include "storage/history.h"
#include "texts/daily_texts.h"
#include "texts/language.h"

namespace {

constexpr Colour kChosen{214.0f, 128.0f, 40.0f, 1.0f};
constexpr Colour kNotChosen{72.0f, 116.0f, 186.0f, 1.0f};

// Times to the millisecond, points to a tenth.
std::string Shown(float value, bool time) {
  return FormatNumber(RoundToPlaces(value, time ? 3 : 1));
}

// "Speed" of "Speed_2".
std::string_view SkillOf(std::string_view screen) { return screen.substr(0, screen.find('_')); }

std::string SkillName(const Store& store, const std::string& screen) {
  const std::optional<RegimeName> regime = ParseRegime(screen);
  const TextRow& name = kSkillCaptions[regime ? regime->skill : kSkillCaptions.size() - 1];
  return std::string(InLanguage(store, name.russian, name.english));
}

// Which way the last 10 went against the 10 before, as shown: 1 better, 0 the same (the change
// rounds to nothing), -1 worse; none under 20 trainings.
std::optional<int> TrendDirection(const ProgressSummary& summary) {
  if (!summary.trend) return std::nullopt;
  if (Shown(std::abs(*summary.trend), summary.lower_is_better) == "0") return 0;
  return (*summary.trend < 0.0f) == summary.lower_is_better ? 1 : -1;
}

std::string TrendText(const Store& store, const ProgressSummary& summary) {
  if (!summary.trend) {
    return std::string(InLanguage(store, "Тренд появится после 20 тренировок (пока ",
                                  "The trend shows after 20 trainings (so far ")) +
           FormatNumber(static_cast<std::int32_t>(summary.count)) + ")";
  }
  const bool time = summary.lower_is_better;
  const float change = *summary.trend;
  const std::string amount = Shown(std::abs(change), time);
  if (TrendDirection(summary) == 0) {
    return std::string(InLanguage(store, "Последние 10: в среднем так же, как 10 до них",
                                  "Last 10: the same on average as the 10 before"));
  }
  const bool lower = change < 0.0f;
  if (time) {
    return std::string(InLanguage(store, "Последние 10: в среднем на ", "Last 10: ")) + amount +
           std::string(InLanguage(
               store, lower ? " с быстрее, чем 10 до них" : " с медленнее, чем 10 до них",
               lower ? " s faster on average than the 10 before"
                     : " s slower on average than the 10 before"));
  }
  return std::string(InLanguage(store, "Последние 10: в среднем на ", "Last 10: ")) + amount +
         std::string(InLanguage(store, lower ? " меньше, чем 10 до них" : " больше, чем 10 до них",
                                lower ? " fewer points on average than the 10 before"
                                      : " more points on average than the 10 before"));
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
  std::array<std::optional<double>, 3> forms;
  for (std::size_t skill = 0; skill < forms.size(); ++skill) {
    forms[skill] = SkillForm(engine().history(), skill);
  }
  SetText(skill_forms_text, SkillFormsText(store(), forms));
  // The regime played last, else the first.
  const std::string& newest = engine().history().newest_screen();
  if (!newest.empty()) {
    ShowRegime(newest);
  } else if (!regime_buttons.empty() && regime_buttons.front()) {
    ShowRegime(regime_buttons.front()->name());
  }
}

void ProgressController::ShowRegime(const std::string& screen) {
  regime = screen;
  const std::string_view skill = SkillOf(screen);
  for (Object* tab : skill_tabs) {
    if (tab && tab->sprite()) tab->sprite()->colour = tab->name() == skill ? kChosen : kNotChosen;
  }
  for (Object* button : regime_buttons) {
    if (!button) continue;
    button->SetShown(SkillOf(button->name()) == skill);
    if (button->sprite()) {
      button->sprite()->colour = button->name() == screen ? kChosen : kNotChosen;
    }
  }
  const Store& texts = store();
  const ProgressSummary summary = Summarize(screen, engine().history().Of(screen));
  const std::size_t underscore = screen.find('_');
  SetText(title_text,
          SkillName(texts, screen) + " · " +
              (underscore == std::string::npos ? screen : screen.substr(underscore + 1)));
  SetText(better_text,
          std::string(summary.lower_is_better
                          ? InLanguage(texts, "Чем меньше, тем лучше", "Lower is better")
                          : InLanguage(texts, "Чем больше, тем лучше", "Higher is better")));
  SetText(count_text, std::string(InLanguage(texts, "Тренировок: ", "Trainings: ")) +
                          FormatNumber(static_cast<std::int32_t>(summary.count)));
  const bool empty = summary.count == 0;
  for (Object* part :
       {chart, high_text, low_text, best_text, recent_text, count_text, trend_text, form_text}) {
    if (part) part->SetShown(!empty);
  }
  if (empty_text) empty_text->SetShown(empty);
  SetText(empty_text,
          std::string(InLanguage(
              texts, "Здесь пока нет тренировок.\nСыграйте одну — и результаты появятся здесь.",
              "No trainings here yet.\nPlay one and your results will show up here.")));
  if (empty) return;

  const bool time = summary.lower_is_better;
  const ChartRange range = RangeOf(summary);
  SetText(high_text, Shown(range.high, time));
  SetText(low_text, Shown(range.low, time));
  SetText(trend_text, TrendText(texts, summary));
  SetText(best_text,
          std::string(InLanguage(texts, "Рекорд ", "Best ")) + Shown(summary.best, time));
  const std::optional<double> form = RegimeForm(screen, engine().history().Of(screen));
  if (form_text) form_text->SetShown(form.has_value());
  if (form) SetText(form_text, RegimeFormText(texts, *form, TrendDirection(summary)));
  if (chart) {
    chart_picture_ = ChartPicture(summary, range, chart->size());
    if (chart->image()) chart->image()->picture = &chart_picture_;
    // Beside its line, on the side with more room.
    if (best_text) {
      const float line = ChartHeightOf(summary.best, range) * chart->size().y;
      best_text->SetPosition({best_text->position().x,
                              chart->position().y + line + (line > 0.0f ? -0.25f : 0.25f),
                              best_text->position().z});
    }
  }
}
