// The words a press floats up, in either language.

#include "texts/feedback_texts.h"

#include <gtest/gtest.h>

#include "progress/saved_keys.h"
#include "storage/memory_store.h"

namespace {

TEST(FeedbackTexts, PenaltiesInBothLanguages) {
  struct Case {
    const char* language;
    float seconds;
    const char* text;
  };
  const Case kCases[] = {
      // The unit stays with its number: a no-break space between them.
      {"ru", 2.0f, "+2\u00A0с"},   {"en", 2.0f, "+2\u00A0s"}, {"ru", 10.0f, "+10\u00A0с"},
      {"en", 10.0f, "+10\u00A0s"}, {"ru", 4.0f, "+4\u00A0с"}, {"en", 4.0f, "+4\u00A0s"},
  };
  for (const Case& c : kCases) {
    // A new store for each case, so that the language comes from that case alone.
    MemoryStore store;
    store.SetString(keys::kLang, c.language);
    EXPECT_EQ(PenaltySecondsText(store, c.seconds), c.text) << c.language << " " << c.seconds;
  }
}

TEST(FeedbackTexts, TooEarlyInBothLanguages) {
  MemoryStore store;
  store.SetString(keys::kLang, "ru");
  EXPECT_EQ(TooEarlyText(store), "Рано!");
  // The same store changes language between the calls: the text has to follow the value stored
  // now, not the one found first.
  store.SetString(keys::kLang, "en");
  EXPECT_EQ(TooEarlyText(store), "Too early!");
}

TEST(FeedbackTexts, PointsCarryTheirSignAndATrueMinus) {
  EXPECT_EQ(PointsText(1), "+1");
  EXPECT_EQ(PointsText(-3), "\u22123");
}

}  // namespace
