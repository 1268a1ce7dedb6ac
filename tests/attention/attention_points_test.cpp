// The attention tables at their borders: every border is a strict greater-than of a 32-bit
// float, so a time equal to a border falls into the better row. And the best time: lower is
// better, an equal time is written again, a missing or damaged record is none.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>

#include "attention/attention_6.h"
#include "attention/attention_table.h"
#include "storage/memory_store.h"

namespace {

// Just above a border.
float Above(float border) { return std::nextafter(border, 1000.0f); }

struct Case {
  const char* screen;
  float time;
  std::int32_t points;
};

TEST(AttentionPoints, EveryScreenAtItsBorders) {
  // Each border stands twice, as itself and as the next float up, so a comparison turned from
  // greater-than into greater-or-equal fails on the first of the pair: in Attention_1 a time of
  // 9.0 still earns 10, and the float just above it 5. The last two rows earn 0 because the name
  // has to match exactly and Attention_6 has no row in this lookup.
  const Case cases[] = {
      {"Attention_1", 0.0f, 10},        {"Attention_1", 9.0f, 10},
      {"Attention_1", Above(9.0f), 5},  {"Attention_1", 20.0f, 5},
      {"Attention_1", Above(20.0f), 1}, {"Attention_1", 2610.0f, 1},
      {"Attention_2", 14.0f, 15},       {"Attention_2", Above(14.0f), 10},
      {"Attention_2", 17.0f, 10},       {"Attention_2", Above(17.0f), 5},
      {"Attention_2", 25.0f, 5},        {"Attention_2", Above(25.0f), 1},
      {"Attention_3", 10.0f, 15},       {"Attention_3", Above(10.0f), 10},
      {"Attention_3", 15.0f, 10},       {"Attention_3", Above(15.0f), 5},
      {"Attention_3", 25.0f, 5},        {"Attention_3", Above(25.0f), 1},
      {"Attention_4", 10.0f, 20},       {"Attention_4", Above(10.0f), 15},
      {"Attention_4", 20.0f, 15},       {"Attention_4", Above(20.0f), 5},
      {"Attention_5", 10.0f, 20},       {"Attention_5", Above(10.0f), 15},
      {"Attention_5", 20.0f, 15},       {"Attention_5", Above(20.0f), 5},
      {"Attention_6", 1.0f, 0},         {"attention_1", 1.0f, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(AttentionPointsOf(c.screen, c.time), c.points) << c.screen << " " << c.time;
  }
}

TEST(AttentionPoints, RegimeSixAtItsBorders) {
  const std::pair<float, std::int32_t> cases[] = {
      {0.0f, 15}, {6.0f, 15},        {Above(6.0f), 14}, {9.0f, 14}, {Above(9.0f), 9},
      {15.0f, 9}, {Above(15.0f), 3}, {15.5f, 3},        {125.0f, 3}};
  // One object serves every row, so the points must follow from the time set just before the call
  // and not from an earlier row.
  ForAttention6BallCreate training;
  for (const auto& [time, points] : cases) {
    training.time = time;
    EXPECT_EQ(training.GetAttentionPoints(), points) << time;
  }
}

// Notes every write, to tell a value written again from one left alone.
class CountingStore : public MemoryStore {
 public:
  // Counts before passing the value on, so a write of the value already held counts too, and later
  // reads still see it.
  void Set(std::string_view key, Value value) override {
    ++writes;
    MemoryStore::Set(key, std::move(value));
  }
  int writes = 0;
};

TEST(AttentionBestTime, LowerIsBetterAndAnEqualTimeIsWrittenAgain) {
  const float inf = std::numeric_limits<float>::infinity();
  struct Row {
    const char* what;
    // nullopt leaves the key out of the store altogether.
    std::optional<Store::Value> stored;
    float time;
    float best;
    int writes;
  };
  // A bare "is the new time no greater than the record" would keep -1 and the not-a-number record,
  // since 12.4 compares as neither less than nor equal to them. These rows expect such a record to
  // be set aside and 12.4 written.
  const Row rows[] = {
      {"a better record stays", 12.3f, 12.4f, 12.3f, 0},
      {"an equal time is written again", 12.3f, 12.3f, 12.3f, 1},
      {"a better time replaces the record", 12.3f, 11.9f, 11.9f, 1},
      {"the first training replaces 2610", 2610.0f, 40.0f, 40.0f, 1},
      {"a missing record is none", std::nullopt, 12.4f, 12.4f, 1},
      {"a negative record is none", -1.0f, 12.4f, 12.4f, 1},
      {"an endless record is none", inf, 12.4f, 12.4f, 1},
      {"a record that is not a number is none", std::nanf(""), 12.4f, 12.4f, 1},
      {"a record of another kind is none", std::int32_t{5}, 12.4f, 12.4f, 1},
  };
  for (const Row& row : rows) {
    CountingStore store;
    if (row.stored) store.Set("Attention1Best", *row.stored);
    // Seeding the record went through Set and counted as one write; without the reset the row
    // whose record stays would show 1 instead of 0.
    store.writes = 0;
    EXPECT_EQ(BestTimeAfter(store, "Attention1Best", row.time), row.best) << row.what;
    EXPECT_EQ(store.writes, row.writes) << row.what;
    // A row that writes must leave its own time under the key, also where the old record was of
    // another kind.
    if (row.writes > 0) {
      EXPECT_EQ(store.GetFloat("Attention1Best"), row.time) << row.what;
    }
  }
}

}  // namespace
