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
  for (const SettingRow& row : kSettings) {
    for (const Stored& stored : kCases) {
      auto store = std::make_unique<MemoryStore>();
      store->Set(row.name, stored.value);
      const Settings settings(std::move(store));
      EXPECT_EQ(settings.On(row.setting), stored.reads_as_set ? stored.on : row.default_on)
          << row.name << " holding " << stored.what;
    }
    const Settings fresh(std::make_unique<MemoryStore>());
    EXPECT_EQ(fresh.On(row.setting), row.default_on) << row.name << " with nothing stored";
  }
}

// A name from outside (the runner, a progress file, a button's argument) is looked up in the
// table: one that is no setting is said in one line that names the settings there are, and
// a value stored under such a name is never read, listed or written.
TEST(Settings, AnUnknownNameIsNoSettingSaidInOneLineAndNeverRead) {
  for (const SettingRow& row : kSettings) {
    ASSERT_NE(FindSetting(row.name), nullptr) << row.name;
    EXPECT_EQ(FindSetting(row.name)->setting, row.setting);
    EXPECT_EQ(&RowOf(row.setting), &row);
  }
  for (const char* name : {"volume", "Sound", "sound ", ""}) {
    EXPECT_EQ(FindSetting(name), nullptr) << name;
  }
  EXPECT_EQ(NoSettingNamed("volume"),
            "no setting named volume (sound, vibration, colour_cues, reduced_motion)");
  auto owned = std::make_unique<MemoryStore>();
  MemoryStore& store = *owned;
  owned->SetString("volume", "on");
  Settings settings(std::move(owned));
  for (const auto& [name, on] : settings.List()) EXPECT_NE(name, "volume");
  for (const SettingRow& row : kSettings) settings.Set(row.setting, false);
  EXPECT_EQ(store.Entries().size(), std::size(kSettings) + 1);
  EXPECT_EQ(store.GetString("volume"), "on");
}

TEST(Settings, AFollowedDefaultGivesWayToTheStoredValueAndIsNotStored) {
  auto owned = std::make_unique<MemoryStore>();
  MemoryStore& store = *owned;
  Settings settings(std::move(owned));
  settings.SetDefault(Setting::kReducedMotion, true);
  EXPECT_TRUE(settings.On(Setting::kReducedMotion));
  EXPECT_FALSE(store.Has("reduced_motion"));
  settings.Set(Setting::kReducedMotion, false);
  EXPECT_FALSE(settings.On(Setting::kReducedMotion));
  settings.Reset();
  EXPECT_TRUE(settings.On(Setting::kReducedMotion)) << "reset goes back to the followed default";
  EXPECT_TRUE(settings.On(Setting::kSound)) << "the other defaults stay";
}

TEST(Settings, ASettingThatCannotBeWrittenIsKeptForTheRunAndReportedOnce) {
  std::ostringstream messages;
  Settings settings(std::make_unique<SqliteSettingsStore>(
      testing::TempDir() + "/no such folder/sharik.db", messages));
  settings.Set(Setting::kSound, false);
  settings.Set(Setting::kColourCues, true);
  settings.Set(Setting::kSound, false);
  EXPECT_FALSE(settings.On(Setting::kSound));
  EXPECT_TRUE(settings.On(Setting::kColourCues));
  EXPECT_TRUE(settings.On(Setting::kVibration));
  const std::string said = messages.str();
  ASSERT_FALSE(said.empty());
  EXPECT_EQ(said.find('\n'), said.size() - 1) << "one line: " << said;
}

}  // namespace
