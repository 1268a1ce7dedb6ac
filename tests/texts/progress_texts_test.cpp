// The progress screen's lines about a regime: its best with its unit, and its trend, the last
// 10 against the 10 before, with the amount's unit or counted noun.

#include "texts/progress_texts.h"

#include <gtest/gtest.h>

#include <optional>

#include "progress/saved_keys.h"
#include "storage/memory_store.h"
#include "tests/support/progress_summary.h"

namespace {

// Covers the wording for too few trainings, for a change either way and for no visible change. A
// positive trend means slower for times but more for points, so the same sign is bad news in one
// regime and good news in the other.
TEST(ProgressTexts, TheTrendSaysHowMuchAndOfWhat) {
  struct Case {
    const char* language;
    bool time;  // a time (lower is better), or points
    std::size_t count;
    // Empty in the cases with fewer than 20 trainings, where the text gives the count so far
    // instead.
    std::optional<float> trend;
    const char* text;
  };
  // Amounts are rounded before the words are chosen: times to three decimals (0.0571 gives 0.057),
  // points to one (7.44 gives 7.4). What rounds to zero, such as 0.0004 s or 0.04 points, reads as
  // no change, whatever its sign.
  const Case kCases[] = {
      {"ru", true, 5, std::nullopt, "Тренд появится после 20 тренировок (пройдено 5)"},
      {"en", false, 19, std::nullopt, "The trend appears after 20 trainings (19 so far)"},
      {"ru", true, 20, 0.0571f, "Последние 10 в среднем на 0.057\u00A0с медленнее прежних"},
      {"ru", true, 20, -12.3466f, "Последние 10 в среднем на 12.347\u00A0с быстрее прежних"},
      {"en", true, 20, -0.25f, "Last 10: 0.25\u00A0s faster on average than the 10 before"},
      {"en", true, 20, 0.0004f, "Last 10: the same on average as the 10 before"},
      {"ru", true, 25, -0.0004f, "Последние 10 в среднем не отличаются от прежних"},
      {"ru", false, 20, 7.44f, "Последние 10 в среднем на 7.4 очка больше прежних"},
      {"ru", false, 20, -1.0f, "Последние 10 в среднем на 1 очко меньше прежних"},
      {"ru", false, 20, 2.0f, "Последние 10 в среднем на 2 очка больше прежних"},
      {"ru", false, 20, 5.0f, "Последние 10 в среднем на 5 очков больше прежних"},
      {"ru", false, 20, -11.0f, "Последние 10 в среднем на 11 очков меньше прежних"},
      {"ru", false, 20, 21.0f, "Последние 10 в среднем на 21 очко больше прежних"},
      // The noun follows the amount as printed: 0.96 is printed "1".
      {"ru", false, 20, 0.96f, "Последние 10 в среднем на 1 очко больше прежних"},
      {"en", false, 20, 0.96f, "Last 10: 1 more point on average than the 10 before"},
      {"en", false, 20, -7.4f, "Last 10: 7.4 fewer points on average than the 10 before"},
      {"en", false, 20, 0.04f, "Last 10: the same on average as the 10 before"},
  };
  for (const Case& c : kCases) {
    MemoryStore store;
    store.SetString(keys::kLang, c.language);
    // The best of 1.0 is only a filler: no expected trend text mentions it.
    EXPECT_EQ(TrendText(store, SummaryOf(c.time, c.count, c.trend, 1.0f)), c.text)
        << c.language << " " << c.count << " " << c.trend.value_or(0.0f);
  }
}

TEST(ProgressTexts, TheBestHasAColonAndItsUnit) {
  struct Case {
    const char* language;
    const char* screen;
    bool time;
    float best;
    const char* text;
  };
  const Case kCases[] = {
      {"ru", "Attention_1", true, 10.0164f, "Рекорд: 10.016\u00A0с"},
      {"ru", "Speed_1", false, 36.0f, "Рекорд: 36 очков"},
      {"ru", "Speed_2", false, 21.0f, "Рекорд: 21 очко"},
      // A reaction regime's is its best average, to four places as the result panel prints it.
      {"ru", "Reaction_2", true, 0.18334f, "Лучшее среднее: 0.1833\u00A0с"},
      {"en", "Attention_6", true, 0.027f, "Best: 0.027\u00A0s"},
      {"en", "Speed_6", false, 36.27f, "Best: 36.3 points"},
      {"en", "Reaction_1", true, 0.25f, "Best average: 0.25\u00A0s"},
      // A screen that a history file names but that is no regime: to the millisecond.
      {"en", "Reaction_9", true, 0.18334f, "Best: 0.183\u00A0s"},
  };
  for (const Case& c : kCases) {
    MemoryStore store;
    store.SetString(keys::kLang, c.language);
    EXPECT_EQ(BestText(store, c.screen, SummaryOf(c.time, 3, std::nullopt, c.best)), c.text)
        << c.language << " " << c.screen;
  }
}

}  // namespace
