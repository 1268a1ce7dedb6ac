// Counted nouns take the form their number asks for, through one function: in Russian one,
// a few (2 to 4) or many (5 and up, and 11 to 14 of every hundred), a fraction the genitive
// singular; in English one or many.

#include "texts/amounts.h"

#include <gtest/gtest.h>

#include "progress/saved_keys.h"
#include "storage/memory_store.h"

namespace {

TEST(Amounts, CountedNounsTakeTheFormOfTheirNumber) {
  struct Case {
    const char* language;
    float amount;
    NounId name;
    const char* text;
  };
  const Case kCases[] = {
      {"ru", 1.0f, NounId::kPoints, "1 очко"},
      {"ru", 2.0f, NounId::kPoints, "2 очка"},
      {"ru", 4.0f, NounId::kPoints, "4 очка"},
      {"ru", 5.0f, NounId::kPoints, "5 очков"},
      {"ru", 0.0f, NounId::kPoints, "0 очков"},
      {"ru", 11.0f, NounId::kPoints, "11 очков"},
      {"ru", 12.0f, NounId::kPoints, "12 очков"},
      {"ru", 14.0f, NounId::kPoints, "14 очков"},
      {"ru", 21.0f, NounId::kPoints, "21 очко"},
      {"ru", 22.0f, NounId::kPoints, "22 очка"},
      {"ru", 25.0f, NounId::kPoints, "25 очков"},
      {"ru", 101.0f, NounId::kPoints, "101 очко"},
      {"ru", 111.0f, NounId::kPoints, "111 очков"},
      {"ru", 112.0f, NounId::kPoints, "112 очков"},
      {"ru", 1021.0f, NounId::kPoints, "1021 очко"},
      // A fraction takes the genitive singular, whatever its digits.
      {"ru", 7.4f, NounId::kPoints, "7.4 очка"},
      {"ru", 1.5f, NounId::kPoints, "1.5 очка"},
      {"ru", 0.1f, NounId::kPoints, "0.1 очка"},
      {"ru", 11.5f, NounId::kPoints, "11.5 очка"},
      // The sign leaves the form alone, and is a true minus.
      {"ru", -1.0f, NounId::kPoints, "\u22121 очко"},
      {"ru", -3.0f, NounId::kPoints, "\u22123 очка"},
      {"ru", 3.0f, NounId::kAllBoosters, "3 открывалки всех режимов"},
      {"ru", 5.0f, NounId::kAllBoosters, "5 открывалок всех режимов"},
      {"ru", 1.0f, NounId::kExpBoosters, "1 множитель опыта"},
      {"ru", 13.0f, NounId::kExpBoosters, "13 множителей опыта"},
      {"en", 1.0f, NounId::kPoints, "1 point"},
      {"en", 0.0f, NounId::kPoints, "0 points"},
      {"en", 2.0f, NounId::kPoints, "2 points"},
      {"en", 21.0f, NounId::kPoints, "21 points"},
      {"en", 7.4f, NounId::kPoints, "7.4 points"},
      {"en", 0.5f, NounId::kPoints, "0.5 points"},
      {"en", -1.0f, NounId::kPoints, "\u22121 point"},
      {"en", 1.0f, NounId::kExpBoosters, "1 experience multiplier"},
      {"en", 3.0f, NounId::kAllBoosters, "3 open-all passes"},
      // Any language but "ru" is English.
      {"RU", 2.0f, NounId::kPoints, "2 points"},
  };
  for (const Case& c : kCases) {
    MemoryStore store;
    store.SetString(keys::kLang, c.language);
    EXPECT_EQ(CountedText(store, c.amount, c.name), c.text) << c.language << " " << c.amount;
  }
  // Whole counts past a float's exact range keep their last digits.
  MemoryStore store;
  store.SetString(keys::kLang, "ru");
  EXPECT_EQ(CountedText(store, 2147483641, NounId::kPoints), "2147483641 очко");
  EXPECT_EQ(CountedText(store, 16777223, NounId::kPoints), "16777223 очка");
}

TEST(Amounts, SecondsStayWithTheirNumber) {
  MemoryStore store;
  store.SetString(keys::kLang, "ru");
  EXPECT_EQ(SecondsText(store, "0.2834"), "0.2834\u00A0с");
  store.SetString(keys::kLang, "en");
  EXPECT_EQ(SecondsText(store, "12"), "12\u00A0s");
}

}  // namespace
