// Writes held together reach the backend in one pass: the first run's keys above all, which the
// page would otherwise write one call of the browser's storage at a time.

#include <gtest/gtest.h>

#include <vector>

#include "progress/first_run.h"
#include "progress/saved_keys.h"
#include "storage/persistent_store.h"

namespace {

// A backend that keeps each write it is given, and refuses while told to.
class CountingStore : public PersistentStore {
 public:
  struct Written {
    bool delete_all;
    Changes changes;
  };
  std::vector<Written> writes;
  bool refuse = false;
  int reports = 0;

 private:
  bool Write(bool delete_all, const Changes& changes) override {
    if (refuse) return false;
    writes.push_back({delete_all, changes});
    return true;
  }
  void ReportFailure() override { ++reports; }
};

TEST(HeldWrites, TheFirstRunWritesEveryKeyInOnePass) {
  CountingStore store;
  WriteFirstRunDefaults(store);
  ASSERT_EQ(store.writes.size(), 1u);
  EXPECT_EQ(store.writes[0].changes.size(), SavedKeys().size());
  for (const SavedKey& key : SavedKeys()) {
    ASSERT_TRUE(store.writes[0].changes.contains(key.name)) << key.name;
    EXPECT_EQ(store.writes[0].changes.find(key.name)->second, key.FirstRunValue()) << key.name;
  }
  WriteFirstRunDefaults(store);  // all there: nothing to write
  EXPECT_EQ(store.writes.size(), 1u);
}

TEST(HeldWrites, ReadBackAtOnceWrittenTogetherAtTheOutermostEnd) {
  CountingStore store;
  {
    const HeldWrites outer(store);
    store.SetInt("A", 1);
    {
      const HeldWrites inner(store);
      store.SetString("B", "b");
      store.Delete("A");
      EXPECT_FALSE(store.Has("A"));
      EXPECT_EQ(store.GetString("B"), "b");
    }
    EXPECT_TRUE(store.writes.empty()) << "written before the outermost hold ended";
    store.DeleteAll();
    store.SetFloat("C", 0.5f);
  }
  ASSERT_EQ(store.writes.size(), 1u);
  EXPECT_TRUE(store.writes[0].delete_all);
  EXPECT_EQ(store.writes[0].changes.size(), 1u);
  EXPECT_EQ(store.writes[0].changes.at("C"), Store::Value(0.5f));
  store.SetInt("D", 4);  // not held: at once
  EXPECT_EQ(store.writes.size(), 2u);
}

TEST(HeldWrites, ARefusedPassIsKeptAndWrittenWithTheNextChange) {
  CountingStore store;
  store.refuse = true;
  WriteFirstRunDefaults(store);
  EXPECT_EQ(store.reports, 1);
  EXPECT_EQ(store.GetInt("ReactLevel"), 1);
  store.refuse = false;
  store.SetString("Lang", "en");
  ASSERT_EQ(store.writes.size(), 1u);
  EXPECT_EQ(store.writes[0].changes.size(), SavedKeys().size());
  EXPECT_EQ(store.writes[0].changes.at("Lang"), Store::Value(std::string("en")));
}

}  // namespace
