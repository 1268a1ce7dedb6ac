// The player's settings: only "on" and "off" are read, anything else is the default; a
// setting that cannot be written stays in force for the run and is reported once.

#include "feedback/settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>

#include "storage/memory_store.h"
#include "storage/sqlite_settings_store.h"

namespace {

struct Stored {
  const char* what;
  Store::Value value;
  bool reads_as_set;  // read as the value below, not as the default
  bool on;
};

TEST(Settings, OnlyOnAndOffAreReadAnythingElseIsTheDefault) {
  const Stored kCases[] = {
      {"on", std::string("on"), true, true},
      {"off", std::string("off"), true, false},
      {"capitals", std::string("ON"), false, false},
      {"padded", std::string(" off"), false, false},
      {"another word", std::string("yes"), false, false},
      {"empty", std::string(), false, false},
      {"a number", std::int32_t{0}, false, false},
      {"a float", 1.0f, false, false},
  };
  for (const Settings::Row& row : Settings::kRows) {
    for (const Stored& stored : kCases) {
      auto store = std::make_unique<MemoryStore>();
      store->Set(row.name, stored.value);
      const Settings settings(std::move(store));
      EXPECT_EQ(settings.On(row.name), stored.reads_as_set ? stored.on : row.default_on)
          << row.name << " holding " << stored.what;
    }
    const Settings fresh(std::make_unique<MemoryStore>());
    EXPECT_EQ(fresh.On(row.name), row.default_on) << row.name << " with nothing stored";
  }
}

TEST(Settings, AnUnknownNameReadsOffAndIsNeverWritten) {
  auto owned = std::make_unique<MemoryStore>();
  MemoryStore& store = *owned;
  owned->SetString("volume", "on");
  Settings settings(std::move(owned));
  EXPECT_FALSE(settings.On("volume"));
  settings.Set("loudness", true);
  settings.SetDefault("loudness", true);
  EXPECT_FALSE(settings.On("loudness"));
  EXPECT_FALSE(store.Has("loudness"));
}

TEST(Settings, AFollowedDefaultGivesWayToTheStoredValueAndIsNotStored) {
  auto owned = std::make_unique<MemoryStore>();
  MemoryStore& store = *owned;
  Settings settings(std::move(owned));
  settings.SetDefault("reduced_motion", true);
  EXPECT_TRUE(settings.reduced_motion());
  EXPECT_FALSE(store.Has("reduced_motion"));
  settings.Set("reduced_motion", false);
  EXPECT_FALSE(settings.reduced_motion());
  settings.Reset();
  EXPECT_TRUE(settings.reduced_motion()) << "reset goes back to the followed default";
  EXPECT_TRUE(settings.sound()) << "the other defaults stay";
}

TEST(Settings, ASettingThatCannotBeWrittenIsKeptForTheRunAndReportedOnce) {
  std::ostringstream messages;
  Settings settings(std::make_unique<SqliteSettingsStore>(
      testing::TempDir() + "/no such folder/sharik.db", messages));
  settings.Set("sound", false);
  settings.Set("colour_cues", true);
  settings.Set("sound", false);
  EXPECT_FALSE(settings.sound());
  EXPECT_TRUE(settings.colour_cues());
  EXPECT_TRUE(settings.vibration());
  const std::string said = messages.str();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}

}  // namespace
