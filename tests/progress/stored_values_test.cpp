// Saved values read into range, counts that add without overflowing, and the first-run
// defaults over keys whose stored values cannot be read.

#include "progress/stored_values.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "numbers/numbers.h"
#include "progress/experience.h"
#include "progress/first_run.h"
#include "progress/saved_keys.h"
#include "storage/memory_store.h"
#include "storage/value_text.h"

namespace {

constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

}  // namespace

TEST(StoredValues, LevelsAndCountsReadInRange) {
  struct Case {
    std::int32_t stored, level, count;
  };
  // Levels are held to 1 to 20, while counts have only a floor of 0. So a stored 0 reads as level
  // 1 but count 0, and 21 reads as level 20 but count 21.
  for (const Case& c : {Case{kMin, 1, 0}, Case{-5, 1, 0}, Case{0, 1, 0}, Case{1, 1, 1},
                        Case{20, 20, 20}, Case{21, 20, 21}, Case{kMax, 20, kMax}}) {
    MemoryStore store;
    store.SetInt("Key", c.stored);
    EXPECT_EQ(ReadLevel(store, "Key"), c.level) << c.stored;
    EXPECT_EQ(ReadCount(store, "Key"), c.count) << c.stored;
  }
}

TEST(StoredValues, ATimeRecordIsAFiniteTimeOfZeroOrMore) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Case {
    Store::Value stored;
    std::optional<float> record;
  };
  // kNoTimeRecord is itself a readable record and comes back unchanged. An empty optional means
  // something else: the value is negative, not finite or of another kind. The integer 3 is not
  // converted and the text "0.25" is not parsed.
  const Case cases[] = {{0.25f, 0.25f},
                        {0.0f, 0.0f},
                        {kNoTimeRecord, kNoTimeRecord},
                        {-0.5f, std::nullopt},
                        {inf, std::nullopt},
                        {-inf, std::nullopt},
                        {std::nanf(""), std::nullopt},
                        {std::int32_t{3}, std::nullopt},
                        {std::string("0.25"), std::nullopt}};
  for (const Case& c : cases) {
    MemoryStore store;
    store.Set("R1Best", c.stored);
    EXPECT_EQ(ReadTimeRecord(store, "R1Best"), c.record) << EncodeValueText(c.stored);
  }
  MemoryStore empty;
  // A missing key reads like an unusable value, not as kNoTimeRecord.
  EXPECT_EQ(ReadTimeRecord(empty, "R1Best"), std::nullopt);
}

TEST(StoredValues, AdditionsStopAtTheLargestValue) {
  struct Case {
    std::int32_t a, b, sum, product;
  };
  // kMin times -1 is 2147483648, one more than kMax, so it stops at kMax, while kMax times -1 fits
  // as -kMax. 70000 squared is 4900000000, also too large. A sum stops at whichever end it would
  // pass: kMin plus -1 stays kMin.
  for (const Case& c : {Case{2, 3, 5, 6}, Case{kMax, 1, kMax, kMax},
                        Case{kMax - 1, kMax, kMax, kMax}, Case{kMin, -1, kMin, kMax},
                        Case{kMax, -1, kMax - 1, -kMax}, Case{70000, 70000, 140000, kMax}}) {
    EXPECT_EQ(SaturatingAdd(c.a, c.b), c.sum) << c.a << " + " << c.b;
    EXPECT_EQ(SaturatingMultiply(c.a, c.b), c.product) << c.a << " * " << c.b;
  }
  MemoryStore store;
  store.SetInt("ReactGames", kMax - 1);
  AddToCount(store, "ReactGames", 10);
  EXPECT_EQ(store.GetInt("ReactGames"), kMax);
}

TEST(StoredValues, TheExperienceAwardStopsAtTheLargestValue) {
  struct Case {
    std::int32_t experience, achievement, multiplier, points, added, after;
  };
  // The award and the new total are limited separately. With only 10 left below kMax, an award of
  // 11 is still reported as 11 while the total stops at kMax. A factor of kMax + 2 is limited as
  // well and does not wrap round to a negative one. A negative factor awards 0, and the stored -7
  // becomes 0.
  for (const Case& c : {Case{kMax - 10, 1, 0, 10, 10, kMax}, Case{kMax - 10, 1, 0, 11, 11, kMax},
                        Case{0, kMax, 2, 10, kMax, kMax}, Case{5, 3, 2, kMax, kMax, kMax},
                        Case{-7, -3, 0, 10, 0, 0}}) {
    MemoryStore store;
    store.SetInt(keys::kReactExp, c.experience);
    store.SetInt(keys::kExpBoostAchiev, c.achievement);
    store.SetInt(keys::kExpBoostMult, c.multiplier);
    EXPECT_EQ(AwardExperience(store, keys::kReactExp, c.points), c.added);
    EXPECT_EQ(store.GetInt(keys::kReactExp), c.after);
  }
}

TEST(FirstRunDefaults, OnlyAnUnreadableKeyStartsAgain) {
  struct Case {
    const char* what;
    std::function<void(MemoryStore&)> damage;
  };
  // A float under an integer key counts as unreadable too, even though the store itself can return
  // it.
  const Case cases[] = {
      {"unreadable", [](MemoryStore& store) { store.SetUnreadable(keys::kReactLevel); }},
      {"another kind", [](MemoryStore& store) { store.SetFloat(keys::kReactLevel, 9.0f); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MemoryStore store;
    WriteFirstRunDefaults(store);
    // These stand for progress already made. The second pass of defaults must leave them alone and
    // replace only the damaged level.
    store.SetInt(keys::kSpeedLevel, 9);
    store.SetFloat(keys::kR1Best, 0.25f);
    store.SetInt(keys::kReactGames, 4);
    store.SetString(keys::kLang, "en");
    c.damage(store);
    WriteFirstRunDefaults(store);
    EXPECT_EQ(store.GetInt(keys::kReactLevel), 1);
    EXPECT_EQ(store.GetInt(keys::kSpeedLevel), 9);
    EXPECT_EQ(store.GetFloat(keys::kR1Best), 0.25f);
    EXPECT_EQ(store.GetInt(keys::kReactGames), 4);
    EXPECT_EQ(store.GetString(keys::kLang), "en");
    // The number of entries matches the catalogue, so the repair neither drops a key nor adds a
    // stray one.
    EXPECT_EQ(store.Entries().size(), SavedKeys().size());
  }
  // A key that is truly missing follows the guards: a progress key other than the guard is
  // not made again.
  MemoryStore store;
  WriteFirstRunDefaults(store);
  // Deleting differs from damaging: the unreadable level above was set back to 1, but this absent
  // key stays absent after the pass.
  store.Delete(keys::kSpeedLevel);
  WriteFirstRunDefaults(store);
  EXPECT_FALSE(store.Has(keys::kSpeedLevel));
}

TEST(ValueText, StoredTextsReadBackOrAreNoValue) {
  struct Case {
    const char* text;
    std::optional<Store::Value> value;
  };
  // The letter before the colon gives the kind, and all the text after it must be a value of that
  // kind. 2147483648 is one past the largest 32-bit integer, and 1e300 is finite but too large for
  // a float. "s:" is a valid empty string, whereas "i:" and a wholly empty text are no value.
  const Case cases[] = {{"i:9", std::int32_t{9}},
                        {"i:-2147483648", kMin},
                        {"f:0.25", 0.25f},
                        {"s:ru", std::string("ru")},
                        {"s:", std::string()},
                        {"i:nine", std::nullopt},
                        {"i:9.5", std::nullopt},
                        {"i:2147483648", std::nullopt},
                        {"i:", std::nullopt},
                        {"f:1e300", std::nullopt},
                        {"f:Infinity", std::nullopt},
                        {"f:NaN", std::nullopt},
                        {"x:1", std::nullopt},
                        {"9", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) {
    EXPECT_EQ(DecodeValueText(c.text), c.value) << c.text;
    if (c.value) {
      // Encoding has to give back exactly the same characters, so 0.25 must not come out as
      // 0.250000.
      EXPECT_EQ(EncodeValueText(*c.value), c.text);
    }
  }
}
