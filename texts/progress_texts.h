#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "progress/progress_chart.h"
#include "texts/amounts.h"

class Store;

// The progress screen's lines about one regime, in the player's language.

// A value of the chart as the board prints it: times to the millisecond, points to a tenth.
std::string ChartNumberText(float value, bool time);
// "Внимание · 60 шаров" / "Attention · 60 balls": the skill and the regime's card name.
std::string RegimeTitleText(const Store& store, std::string_view screen);
// Which way is better: "Lower is better" / "Higher is better".
std::string BetterText(const Store& store, bool lower_is_better);
// "Тренировок: 25" / "Trainings: 25".
std::string CountText(const Store& store, std::size_t count);
// Two lines, for a regime without trainings.
std::string EmptyText(const Store& store);
// The regime's best with its unit, as the chooser's card prints its record: "Рекорд: 10.016 с",
// "Лучшее среднее: 0.1833 с" / "Best: 36 points".
std::string BestText(const Store& store, std::string_view screen, const ProgressSummary& summary);
// The last 10 against the 10 before, or how many trainings the trend still waits for.
std::string TrendText(const Store& store, const ProgressSummary& summary);
// Which way that went, as printed: 1 better, 0 the same (the change rounds to nothing), -1
// worse; none under 20 trainings.
std::optional<int> TrendDirection(const ProgressSummary& summary);

// A form (progress/form.h) as a percentage of the best: "94 %" / "94%", "—" for none.
std::string FormPercentText(const Store& store, std::optional<double> form);
// "Форма: 94 % от лучшего ↑" / "Form: 94% of your best ↑", with the trend's arrow (↑ better,
// → the same, ↓ worse) where there is a trend.
std::string RegimeFormText(const Store& store, double form, std::optional<int> trend);
// Every skill's, in kSkillNames' order: "Form: Reaction 94% · Speed — · Attention 88%".
std::string SkillFormsText(const Store& store, const std::array<std::optional<double>, 3>& forms);
