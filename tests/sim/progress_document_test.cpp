// The progress document: a round trip gives the same document, and every kind of bad
// document is refused whole with one line and nothing changed.

#include "game/progress_document.h"

#include <gtest/gtest.h>

#include "game/settings.h"
#include "platform/history.h"
#include "platform/memory_store.h"

namespace {

const std::vector<std::string> kScreens{"MainMenu", "Reaction_1", "Speed_1", "Speed_6",
                                        "Attention_5"};

struct Progress {
  Progress() {
    store.SetString("Lang", "en");
    store.SetInt("ReactLevel", 4);
    store.SetFloat("R1Best", 0.2345678f);
    store.SetInt("Speed6Best", 7);
    settings.Set("sound", false);
    settings.Set("reduced_motion", true);
    std::int64_t now = 1766530000;
    history.SetClock([&now] { return now++; });
    history.Append("Reaction_1", 0.30000001f, 2, 6);
    history.Append("Speed_6", 12.0f, 11, 11);
    history.Append("Reaction_1", 0.25f, 2, 2);
  }
  MemoryStore store;
  Settings settings{std::make_unique<MemoryStore>()};
  MemoryHistory history;
  MemoryReplacer replacer;

  std::string Export() const { return ExportProgress(store, settings, history, kScreens); }
  bool Import(std::string_view document, std::string* error) {
    return ImportProgress(document, kScreens, {store, settings, history, replacer}, error) ==
           ImportResult::kImported;
  }
};

// A document with one part replaced: `from` by `to`, which must occur in it.
std::string Changed(const std::string& document, const std::string& from, const std::string& to) {
  const std::size_t at = document.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at == std::string::npos) return document;
  return document.substr(0, at) + to + document.substr(at + from.size());
}

TEST(ProgressDocumentTest, ExportClearImportExportGivesTheSameDocument) {
  Progress progress;
  const std::string first = progress.Export();
  Progress other;
  other.store.DeleteAll();
  other.settings.Reset();
  other.history.Clear();
  std::string error;
  ASSERT_TRUE(other.Import(first, &error)) << error;
  EXPECT_EQ(other.Export(), first);
  EXPECT_EQ(other.store.GetFloat("R1Best"), 0.2345678f);
  EXPECT_EQ(other.history.All(), progress.history.All());
  EXPECT_FALSE(other.settings.sound());
  EXPECT_TRUE(other.settings.reduced_motion());
}

TEST(ProgressDocumentTest, ADocumentWithoutSettingsLeavesThemAtTheirDefaults) {
  Progress progress;
  std::string error;
  ASSERT_TRUE(
      progress.Import(R"({"game": "sharik", "version": 1, "keys": {}, "history": []})", &error))
      << error;
  EXPECT_TRUE(progress.settings.sound());
  EXPECT_FALSE(progress.settings.reduced_motion());
  EXPECT_EQ(progress.history.size(), 0u);
}

TEST(ProgressDocumentTest, ImportReplacesEveryKeyAndRow) {
  Progress from;
  Progress into;
  into.store.SetInt("ReactExp", 90);
  into.history.Append("Attention_5", 9.0f, 20, 20);
  std::string error;
  ASSERT_TRUE(into.Import(from.Export(), &error));
  EXPECT_FALSE(into.store.Has("ReactExp"));
  EXPECT_TRUE(into.history.Of("Attention_5").empty());
  EXPECT_EQ(into.store.Entries().size(), from.store.Entries().size());
}

TEST(ProgressDocumentTest, BadDocumentsAreRefusedWithOneLineAndNothingChanged) {
  const std::string good = Progress().Export();
  struct Case {
    const char* what;
    std::string document;
    const char* said;
  };
  const std::vector<Case> cases{
      {"damaged", Changed(good, "\"keys\": {", "\"keys\": {{"), "not a JSON document"},
      {"cut short", good.substr(0, good.size() / 2), "not a JSON document"},
      {"empty", "", "not a JSON document"},
      {"foreign game", Changed(good, "\"sharik\"", "\"other\""), "not a progress document"},
      {"foreign JSON", "[1, 2, 3]", "not a progress document"},
      {"no version", Changed(good, "\"version\": 1,", ""), "no valid version"},
      {"future version", Changed(good, "\"version\": 1", "\"version\": 2"), "version 2"},
      {"unknown field", Changed(good, "\"version\": 1", "\"version\": 1, \"extra\": 0"),
       "unknown field \"extra\""},
      {"foreign key", Changed(good, "\"Lang\"", "\"Lang\": \"ru\", \"Cheat\""),
       "\"Cheat\" is not a key of the game"},
      {"string as int", Changed(good, "\"ReactLevel\": 4", "\"ReactLevel\": \"4\""),
       "\"ReactLevel\" must hold a 32-bit integer"},
      {"float as int", Changed(good, "\"ReactLevel\": 4", "\"ReactLevel\": 4.5"),
       "\"ReactLevel\" must hold a 32-bit integer"},
      {"int too large", Changed(good, "\"ReactLevel\": 4", "\"ReactLevel\": 2147483648"),
       "\"ReactLevel\" must hold a 32-bit integer"},
      {"number as string", Changed(good, "\"Lang\": \"en\"", "\"Lang\": 1"),
       "\"Lang\" must hold a string"},
      {"float too large", Changed(good, "\"R1Best\": ", "\"R1Best\": 1e300, \"X\": "),
       "\"R1Best\" must hold a number"},
      {"no history", Changed(good, "\"history\"", "\"rows\""), "unknown field \"rows\""},
      {"foreign screen", Changed(good, "\"Speed_6\"", "\"Speed_9\""),
       "history row 3: \"Speed_9\" is not a screen of the game"},
      {"row field missing", Changed(good, "\"points\": 11,", ""),
       "history row 3 has no \"points\""},
      {"row field unknown", Changed(good, "\"points\": 11,", "\"points\": 11, \"bonus\": 1,"),
       "history row 3 has an unknown field \"bonus\""},
      {"row points not a number", Changed(good, "\"points\": 11", "\"points\": \"11\""),
       "history row 3: points and experience must be 32-bit integers"},
      {"row time not whole", Changed(good, "\"time\": 1766530001", "\"time\": 1.5"),
       "history row 3: the time must be a whole number"},
      {"row result not a number", Changed(good, "\"result\": 12.0", "\"result\": null"),
       "history row 3: the result must be a number"},
      {"foreign setting", Changed(good, "\"sound\"", "\"music\""),
       "\"music\" is not a setting of the game"},
      {"setting not on or off", Changed(good, "\"sound\": false", "\"sound\": \"off\""),
       "setting \"sound\" must be true or false"},
      {"row not an object", Changed(good, "\"history\": [", "\"history\": [7,"),
       "history row 1 is not an object"},
  };
  for (const Case& c : cases) {
    Progress progress;
    const std::string before = progress.Export();
    std::string error;
    EXPECT_FALSE(progress.Import(c.document, &error)) << c.what;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    EXPECT_EQ(progress.Export(), before) << c.what;
  }
}

TEST(ProgressDocumentTest, UnreadableKeysAreLeftOutOfTheExport) {
  MemoryStore store;
  store.SetInt("ReactLevel", 2);
  store.SetUnreadable("SpeedLevel");
  const Settings settings(std::make_unique<MemoryStore>());
  MemoryHistory history;
  const std::string document = ExportProgress(store, settings, history, kScreens);
  EXPECT_EQ(document.find("SpeedLevel"), std::string::npos);
  EXPECT_NE(document.find("\"ReactLevel\": 2"), std::string::npos);
}

}  // namespace
