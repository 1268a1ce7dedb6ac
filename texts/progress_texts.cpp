#include "texts/progress_texts.h"

#include <cmath>
#include <cstdint>

#include "numbers/numbers.h"
#include "progress/form.h"
#include "progress/regimes.h"
#include "texts/daily_texts.h"
#include "texts/guide_texts.h"
#include "texts/language.h"

namespace {

// The trend's texts name its runs in words; they follow the chart's figures.
static_assert(ProgressSummary::kTrendRun == 10, "the trend's texts say \"10\" and \"20\"");

std::string Say(const Store& store, std::string_view russian, std::string_view english) {
  return std::string(InLanguage(store, russian, english));
}

// The skill's caption of a regime; the last skill's for a screen that is no regime.
std::string SkillName(const Store& store, const Regime* regime) {
  return TextOf(store, kSkillCaptions[regime ? regime->skill : kSkillCaptions.size() - 1]);
}

// Better, the same, worse.
std::string_view Arrow(int trend) { return trend > 0 ? "↑" : trend < 0 ? "↓" : "→"; }

// Times to the millisecond, points to a tenth.
float Rounded(float value, bool time) { return RoundToPlaces(value, time ? 3 : 1); }

}  // namespace

std::string ChartNumberText(float value, bool time) { return FormatNumber(Rounded(value, time)); }

std::string RegimeTitleText(const Store& store, std::string_view screen) {
  const Regime* regime = FindRegime(screen);
  if (regime) return SkillName(store, regime) + " · " + FormatNumber(regime->number);
  // A history file may name a screen that is no regime: what follows its first underscore.
  const std::size_t underscore = screen.find('_');
  return SkillName(store, nullptr) + " · " +
         std::string(underscore == std::string_view::npos ? screen : screen.substr(underscore + 1));
}

std::string BetterText(const Store& store, bool lower_is_better) {
  return lower_is_better ? Say(store, "Чем меньше, тем лучше", "Lower is better")
                         : Say(store, "Чем больше, тем лучше", "Higher is better");
}

std::string CountText(const Store& store, std::size_t count) {
  return Say(store, "Тренировок: ", "Trainings: ") + FormatNumber(static_cast<std::int32_t>(count));
}

std::string EmptyText(const Store& store) {
  return Say(store, "Результатов пока нет.\nПройдите эту тренировку — и они появятся здесь.",
             "No results yet.\nComplete this training and they will show up here.");
}

std::string BestText(const Store& store, const ProgressSummary& summary) {
  const bool time = summary.lower_is_better;
  const std::string number = ChartNumberText(summary.best, time);
  return TextOf(store, kBestCaption) +
         (time ? SecondsText(store, number)
               : CountedText(store, Rounded(summary.best, false), kPointsName));
}

std::string TrendText(const Store& store, const ProgressSummary& summary) {
  if (!summary.trend) {
    return Say(store, "Тренд появится после 20 тренировок (пройдено ",
               "The trend appears after 20 trainings (") +
           FormatNumber(static_cast<std::int32_t>(summary.count)) + Say(store, ")", " so far)");
  }
  const bool time = summary.lower_is_better;
  const float change = *summary.trend;
  // The noun follows the amount as printed: "1 point", "7.4 очка".
  const float printed = Rounded(std::fabs(change), time);
  const std::string amount = FormatNumber(printed);
  if (TrendDirection(summary) == 0) {
    return Say(store, "Последние 10 в среднем не отличаются от прежних",
               "Last 10: the same on average as the 10 before");
  }
  const bool lower = change < 0.0f;
  if (time) {
    return Say(store, "Последние 10 в среднем на ", "Last 10: ") + SecondsText(store, amount) +
           Say(store, lower ? " быстрее прежних" : " медленнее прежних",
               lower ? " faster on average than the 10 before"
                     : " slower on average than the 10 before");
  }
  if (IsRussian(store)) {
    return "Последние 10 в среднем на " + CountedText(store, printed, kPointsName) +
           (lower ? " меньше прежних" : " больше прежних");
  }
  return "Last 10: " + amount + (lower ? " fewer " : " more ") +
         std::string(CountedNoun(store, printed, kPointsName)) + " on average than the 10 before";
}

std::optional<int> TrendDirection(const ProgressSummary& summary) {
  if (!summary.trend) return std::nullopt;
  if (Rounded(std::fabs(*summary.trend), summary.lower_is_better) == 0.0f) return 0;
  return (*summary.trend < 0.0f) == summary.lower_is_better ? 1 : -1;
}

std::string FormPercentText(std::optional<double> form) {
  return form ? FormatNumber(FormPercent(*form)) + std::string(kNumberSpace) + "%" : "—";
}

std::string RegimeFormText(const Store& store, double form, std::optional<int> trend) {
  std::string text = Say(store, "Форма: ", "Form: ") + FormPercentText(form) +
                     Say(store, " от лучшего", " of your best");
  if (trend) text += " " + std::string(Arrow(*trend));
  return text;
}

std::string SkillFormsText(const Store& store, const std::array<std::optional<double>, 3>& forms) {
  std::string text = Say(store, "Форма: ", "Form: ");
  for (std::size_t skill = 0; skill < forms.size(); ++skill) {
    if (skill > 0) text += " · ";
    text += TextOf(store, kSkillCaptions[skill]) + " " + FormPercentText(forms[skill]);
  }
  return text;
}
