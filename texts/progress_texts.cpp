#include "texts/progress_texts.h"

#include <cmath>
#include <cstdint>

#include "numbers/numbers.h"
#include "progress/form.h"
#include "progress/records.h"
#include "progress/regimes.h"
#include "texts/daily_texts.h"
#include "texts/guide_texts.h"
#include "texts/language.h"
#include "texts/slots.h"

namespace {

// The trend's texts name its runs in words; they follow the chart's figures.
static_assert(ProgressSummary::kTrendRun == 10, "the trend's texts say \"10\" and \"20\"");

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
  // Named as its chooser's card is: the player sees no regime's number anywhere.
  if (regime) return SkillName(store, regime) + " · " + TextOf(store, *regime, RegimePart::kName);
  // A history file may name a screen that is no regime: what follows its first underscore.
  const std::size_t underscore = screen.find('_');
  return SkillName(store, nullptr) + " · " +
         std::string(underscore == std::string_view::npos ? screen : screen.substr(underscore + 1));
}

std::string BetterText(const Store& store, bool lower_is_better) {
  return TextOf(store, lower_is_better ? TextId::kLowerIsBetter : TextId::kHigherIsBetter);
}

std::string CountText(const Store& store, std::size_t count) {
  return TextOf(store, TextId::kTrainingsCount) + FormatNumber(static_cast<std::int32_t>(count));
}

std::string EmptyText(const Store& store) { return TextOf(store, TextId::kNoResultsYet); }

std::string BestText(const Store& store, std::string_view screen, const ProgressSummary& summary) {
  const Regime* regime = FindRegime(screen);
  const TextId caption = regime ? RecordCaptionOf(regime->record) : TextId::kBestCaption;
  if (!summary.lower_is_better) {
    return TextOf(store, caption) +
           CountedText(store, Rounded(summary.best, false), NounId::kPoints);
  }
  // A record reads as our other texts print it; a screen that is no regime to the millisecond.
  const std::string number =
      regime ? RecordNumberText(regime->record, summary.best) : ChartNumberText(summary.best, true);
  return TextOf(store, caption) + SecondsText(store, number);
}

std::string TrendText(const Store& store, const ProgressSummary& summary) {
  if (!summary.trend) {
    return Filled(TextOf(store, TextId::kTrendWaits),
                  {{"count", FormatNumber(static_cast<std::int32_t>(summary.count))}});
  }
  const bool time = summary.lower_is_better;
  const float change = *summary.trend;
  // The noun follows the amount as printed: "1 point", "7.4 очка".
  const float printed = Rounded(std::fabs(change), time);
  const std::string amount = FormatNumber(printed);
  if (TrendDirection(summary) == 0) return TextOf(store, TextId::kTrendSame);
  const bool lower = change < 0.0f;
  if (time) {
    return Filled(TextOf(store, lower ? TextId::kTrendFaster : TextId::kTrendSlower),
                  {{"amount", SecondsText(store, amount)}});
  }
  return Filled(TextOf(store, lower ? TextId::kTrendFewer : TextId::kTrendMore),
                {{"number", NumberText(store, amount)},
                 {"noun", CountedNoun(store, printed, NounId::kPoints)}});
}

std::optional<int> TrendDirection(const ProgressSummary& summary) {
  if (!summary.trend) return std::nullopt;
  if (Rounded(std::fabs(*summary.trend), summary.lower_is_better) == 0.0f) return 0;
  // Better means that the change goes the way the regime wants. A time down by 0.02 is true ==
  // true, so 1; points up by 3 are false == false, also 1; points down by 3 are true == false, so
  // -1.
  return (*summary.trend < 0.0f) == summary.lower_is_better ? 1 : -1;
}

std::string FormPercentText(const Store& store, std::optional<double> form) {
  if (!form) return "—";
  return NumberText(store, FormatNumber(FormPercent(*form))) +
         std::string(LanguageOf(store).number.percent_space) + "%";
}

std::string RegimeFormText(const Store& store, double form, std::optional<int> trend) {
  std::string text = TextOf(store, TextId::kFormCaption) + FormPercentText(store, form) +
                     TextOf(store, TextId::kOfYourBest);
  if (trend) text += " " + std::string(Arrow(*trend));
  return text;
}

std::string SkillFormsText(const Store& store, const std::array<std::optional<double>, 3>& forms) {
  std::string text = TextOf(store, TextId::kFormCaption);
  for (std::size_t skill = 0; skill < forms.size(); ++skill) {
    if (skill > 0) text += " · ";
    text += TextOf(store, kSkillCaptions[skill]) + " " + FormPercentText(store, forms[skill]);
  }
  return text;
}
