// The progress document: a round trip gives the same document, a document that lacks keys
// gives them their first-run values, and every kind of bad document is refused whole with one
// line and nothing changed.

#include "game/progress_document.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <random>

#include "feedback/settings.h"
#include "progress/saved_keys.h"
#include "storage/history.h"
#include "storage/memory_store.h"

namespace {

// Exports the state of a small game to text, edits or rebuilds that text, and imports it into
// another game to compare what arrives. Progress bundles the store, settings, history and replacer
// that ExportProgress and ImportProgress work on, and its constructor fills them with known values
// that many expected strings below quote. Bad documents come from Changed, which edits a good
// export, or from Document, Row and Nested, which build JSON text from pieces. Each refusal case
// starts from a fresh Progress, so one case can't affect the next. The last test swaps the fixed
// values for random ones from a fixed seed.
const std::vector<std::string> kScreens{"MainMenu", "Reaction_1", "Speed_1", "Speed_6",
                                        "Attention_5"};

// A game's progress: its store holds every first-run key, as after its first main menu.
struct Progress {
  // The tests quote these values as JSON text, such as "ReactLevel": 4 and "points": 11. Changing
  // a value here means changing the strings passed to Changed and the expected results too.
  Progress() {
    for (const SavedKey& key : SavedKeys()) store.Set(key.name, key.FirstRunValue());
    store.SetString("Lang", "en");
    store.SetInt("ReactLevel", 4);
    store.SetFloat("R1Best", 0.2345678f);
    // Speed6Best is not among SavedKeys(), so it has no first-run value: a document without it is
    // still complete, and import leaves it absent.
    store.SetInt("Speed6Best", 7);
    // Both settings get the opposite of their defaults (sound on, reduced motion off), so an
    // import that loses them or fails to reset them shows up.
    settings.Set(Setting::kSound, false);
    settings.Set(Setting::kReducedMotion, true);
    std::int64_t now = 1766530000;
    history.SetClock([&now] { return now++; });
    history.Append("Reaction_1", 0.30000001f, 2, 6);
    // Appended second, yet the expected messages call it history row 3: the export does not list
    // rows in the order they were appended. It is the row that the edits of "points": 11 and
    // "time": 1766530001 hit.
    history.Append("Speed_6", 12.0f, 11, 11);
    history.Append("Reaction_1", 0.25f, 2, 2);
  }
  MemoryStore store;
  // Settings live in a MemoryStore of their own, so clearing the game's store leaves them as they
  // are, and a test must reset them separately.
  Settings settings{std::make_unique<MemoryStore>()};
  MemoryHistory history;
  MemoryReplacer replacer;

  std::string Export() const { return ExportProgress(store, settings, history, kScreens); }
  // Folds every result other than kImported into false. A test that must tell one kind of failure
  // from another calls ImportProgress directly.
  bool Import(std::string_view document, std::string* error, std::string* completed = nullptr) {
    return ImportProgress(document, kScreens, {store, settings, history, replacer}, error,
                          completed) == ImportResult::kImported;
  }
};

// A document with one part replaced: `from` by `to`, which must occur in it.
std::string Changed(const std::string& document, const std::string& from, const std::string& to) {
  // Only the first occurrence is replaced, so `from` has to be specific enough to hit the intended
  // place. "points": 11 works because the other rows have 2 points.
  const std::size_t at = document.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  // EXPECT_NE only records the failure and carries on, and npos must not reach the arithmetic
  // below, so the document goes back unedited.
  if (at == std::string::npos) return document;
  return document.substr(0, at) + to + document.substr(at + from.size());
}

TEST(ProgressDocumentTest, ExportClearImportExportGivesTheSameDocument) {
  Progress progress;
  const std::string first = progress.Export();
  Progress other;
  // The fixture already holds the expected values, so they are wiped first; otherwise an import
  // that did nothing would pass.
  other.store.DeleteAll();
  other.settings.Reset();
  other.history.Clear();
  std::string error;
  // Starts non-empty to prove that a complete document makes the import clear the string, not just
  // leave it alone.
  std::string completed = "unchanged";
  ASSERT_TRUE(other.Import(first, &error, &completed)) << error;
  EXPECT_EQ(completed, "");
  EXPECT_EQ(other.Export(), first);
  EXPECT_EQ(other.store.GetFloat("R1Best"), 0.2345678f);
  EXPECT_EQ(other.history.All(), progress.history.All());
  EXPECT_FALSE(other.settings.On(Setting::kSound));
  EXPECT_TRUE(other.settings.On(Setting::kReducedMotion));
}

TEST(ProgressDocumentTest, ADocumentWithoutSettingsLeavesThemAtTheirDefaults) {
  Progress progress;
  std::string error;
  // The fixture's settings differ from the defaults, so the checks below show that a missing
  // settings block resets them and does not keep the receiver's. The empty keys block is accepted
  // too, and no `completed` string is passed.
  ASSERT_TRUE(
      progress.Import(R"({"game": "sharik", "version": 1, "keys": {}, "history": []})", &error))
      << error;
  EXPECT_TRUE(progress.settings.On(Setting::kSound));
  EXPECT_FALSE(progress.settings.On(Setting::kReducedMotion));
  EXPECT_EQ(progress.history.size(), 0u);
}

// A document that lacks keys (one of an older game that never had them, or edited by hand)
// imports whole: each key it lacks takes its first-run value, every other keeps the document's,
// and the import says how many it completed.
TEST(ProgressDocumentTest, KeysADocumentLacksTakeTheirFirstRunValues) {
  struct Case {
    const char* what;
    std::vector<std::string> lacking;
    const char* said;
  };
  std::vector<std::string> all;
  for (const SavedKey& key : SavedKeys()) all.emplace_back(key.name);
  // The line names a single missing key, or the first two of several followed by dots. They come
  // in an order of the game's own, not the order of `lacking`: the third case lists R1Best before
  // ReactLevel, but the line says ReactLevel first. The count in the last case is the size of
  // SavedKeys(), so it changes when a key is added or removed.
  const std::vector<Case> cases{
      {"the progress block's guard",
       {"ReactLevel"},
       "the document lacked 1 key (\"ReactLevel\"), now at its first-run value"},
      {"a record",
       {"R1Best"},
       "the document lacked 1 key (\"R1Best\"), now at its first-run value"},
      {"several, of every block",
       {"R1Best", "StatsInfo", "ReactLevel", "ExpBoostMult", "AttentionGames"},
       "the document lacked 5 keys (\"ReactLevel\", \"R1Best\", ...), now at their first-run "
       "values"},
      {"every key", all,
       "the document lacked 48 keys (\"ExpIncr\", \"Lang\", ...), now at their first-run values"},
  };
  for (const Case& c : cases) {
    Progress from;
    // Values set on top of the fixture, so that keys present in the document can be told from
    // completed ones. The deletions come after, since a case may remove these very keys.
    from.store.SetInt("SpeedLevel", 7);
    from.store.SetInt("ReactGames", 12);
    for (const std::string& name : c.lacking) from.store.Delete(name);
    Progress into;
    // The receiver holds values of its own for keys that some cases lack. They must give way to
    // the first-run values and not survive because the document is silent about them.
    into.store.SetInt("ReactLevel", 9);
    into.store.SetFloat("R1Best", 0.5f);
    std::string error;
    std::string completed;
    ASSERT_TRUE(into.Import(from.Export(), &error, &completed)) << c.what << ": " << error;
    EXPECT_EQ(completed, c.said) << c.what;
    for (const SavedKey& key : SavedKeys()) {
      const bool lacked =
          std::find(c.lacking.begin(), c.lacking.end(), key.name) != c.lacking.end();
      const Store::Value* held = into.store.Find(key.name);
      ASSERT_NE(held, nullptr) << c.what << ": " << key.name;
      // The conditional evaluates only the chosen side, so the Find on `from`, which would have
      // nothing to return for a deleted key, is dereferenced only for keys that the document
      // holds.
      EXPECT_EQ(*held, lacked ? key.FirstRunValue() : *from.store.Find(key.name))
          << c.what << ": " << key.name;
    }
    // The loop above walks SavedKeys(), which does not include this key, so it is checked by
    // itself.
    EXPECT_EQ(into.store.GetInt("Speed6Best"), 7) << c.what;
    EXPECT_EQ(into.history.All(), from.history.All()) << c.what;
  }
}

TEST(ProgressDocumentTest, ImportReplacesEveryKeyAndRow) {
  Progress from;
  Progress into;
  // The key is missing from the document but present in the receiver, and it has no first-run
  // value to fall back on, so the import must remove it, not keep the 90.
  from.store.Delete("Speed6Best");
  into.store.SetInt("ReactExp", 90);
  into.store.SetInt("Speed6Best", 90);
  into.history.Append("Attention_5", 9.0f, 20, 20);
  std::string error;
  ASSERT_TRUE(into.Import(from.Export(), &error));
  EXPECT_EQ(into.store.GetInt("ReactExp"), 0);
  EXPECT_FALSE(into.store.Has("Speed6Best"));
  EXPECT_TRUE(into.history.Of("Attention_5").empty());
  // Equal counts show that no other key of the receiver was left behind.
  EXPECT_EQ(into.store.Entries().size(), from.store.Entries().size());
}

TEST(ProgressDocumentTest, BadDocumentsAreRefusedWithOneLineAndNothingChanged) {
  const std::string good = Progress().Export();
  struct Case {
    const char* what;
    std::string document;
    const char* said;
  };
  // Each edit breaks one thing in a good export, and `said` is only a fragment of the expected
  // line. Some edits slip a new member in front of an old value: "Lang" becomes "Lang": "ru",
  // "Cheat", so the old "en" ends up as the value of Cheat. In the same way 1e300 goes to R1Best
  // and its old number to X. 2147483648 is one more than a 32-bit integer can hold.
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
    // The export covers keys, settings and history together, so comparing it before and after
    // detects a partial import in any of them.
    const std::string before = progress.Export();
    std::string error;
    EXPECT_FALSE(progress.Import(c.document, &error)) << c.what;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    EXPECT_EQ(progress.Export(), before) << c.what;
  }
}

// A number is refused for what it is: a whole one written with an exponent is no number with a
// fraction, nor one beyond 64 bits, and one too large for any number is no damaged document.
TEST(ProgressDocumentTest, ANumberIsRefusedForWhatItIs) {
  const std::string good = Progress().Export();
  // The number goes in as text, not as a C++ value, so its exact spelling reaches the parser: 4.0
  // and 4 are the same number but are treated differently.
  const auto level = [&good](const char* number) {
    return Changed(good, "\"ReactLevel\": 4", std::string("\"ReactLevel\": ") + number);
  };
  const auto time = [&good](const char* number) {
    return Changed(good, "\"time\": 1766530001", std::string("\"time\": ") + number);
  };
  const std::string int_key = "key \"ReactLevel\" must hold a 32-bit integer, not ";
  const std::string row_time = "history row 3: the time must be a whole number of seconds, not ";
  // Whole lines are compared here, not fragments. 18446744073709551616 is 2 to the 64th, and
  // -9223372036854775809 is one below the smallest signed 64-bit integer. 1e300 still fits a
  // double, so it is judged as a value, while 1e400 does not and fails in reading. The byte
  // position counts from one: "ReactLevel": and its space take 14 bytes, so the number starts at
  // byte 15 from the quote; for "time": it is 8 and 9.
  const std::vector<std::pair<std::string, std::string>> cases{
      {level("1e2"), int_key + "a whole number written with a point or an exponent"},
      {level("4.0"), int_key + "a whole number written with a point or an exponent"},
      {level("4.5"), int_key + "a number with a fraction"},
      {level("18446744073709551616"), int_key + "a whole number beyond 32 bits"},
      {level("-9223372036854775809"), int_key + "a whole number beyond 32 bits"},
      {level("1e20"), int_key + "a whole number beyond 32 bits"},
      {time("1e9"), row_time + "a whole number written with a point or an exponent"},
      {time("18446744073709551616"), row_time + "a whole number out of range"},
      {time("-1e300"), row_time + "a whole number out of range"},
      {level("1e400"), "the document holds a number too large to read (at byte " +
                           std::to_string(good.find("\"ReactLevel\": 4") + 15) + ")"},
      {time("-1e400"), "the document holds a number too large to read (at byte " +
                           std::to_string(good.find("\"time\": 1766530001") + 9) + ")"},
  };
  for (const auto& [document, said] : cases) {
    Progress progress;
    std::string error;
    EXPECT_FALSE(progress.Import(document, &error)) << said;
    EXPECT_EQ(error, said);
  }
}

TEST(ProgressDocumentTest, UnreadableKeysAreLeftOutOfTheExport) {
  MemoryStore store;
  store.SetInt("ReactLevel", 2);
  store.SetUnreadable("SpeedLevel");
  const Settings settings(std::make_unique<MemoryStore>());
  MemoryHistory history;
  // An unreadable key does not make the export fail; it is skipped and the readable key beside it
  // is still written.
  const std::string document = ExportProgress(store, settings, history, kScreens);
  EXPECT_EQ(document.find("SpeedLevel"), std::string::npos);
  EXPECT_NE(document.find("\"ReactLevel\": 2"), std::string::npos);
}

}  // namespace

namespace {

// The brackets balance, so the text is well-formed JSON and only its depth can be the reason for
// refusal. Nested(3) gives [[[]]].
std::string Nested(int depth) { return std::string(depth, '[') + std::string(depth, ']'); }

// The document of Progress with one part put in: `keys`, `settings` and `rows` are the
// insides of its objects and list.
std::string Document(const std::string& keys, const std::string& settings = "",
                     const std::string& rows = "") {
  // The parts are pasted in as raw JSON, unquoted and unescaped, so a caller writes its own quotes
  // and can put any value in any place. Empty parts give empty objects and an empty list.
  return R"({"game": "sharik", "version": 1, "keys": {)" + keys + R"(}, "settings": {)" + settings +
         R"(}, "history": [)" + rows + "]}";
}

// Both arguments are JSON text: a screen name must bring its own quotes, which lets a case pass a
// list or a string where another type belongs.
std::string Row(const std::string& screen, const std::string& result) {
  return R"({"screen": )" + screen + R"(, "time": 5, "result": )" + result +
         R"(, "points": 1, "experience": 1})";
}

}  // namespace

TEST(ProgressDocumentTest, HostileDocumentsAreRefusedInOneShortLineThatNamesThePlaceNotTheValue) {
  // Serves as an oversized key, setting, screen, field and value. The letter repeats so that any
  // echo of it in the message is easy to find.
  const std::string run(10'000'000, 'x');
  std::string too_large = Document("");
  // The spaces go right after the opening brace, where JSON allows them, so the document stays
  // well-formed and exceeds the bound by its own original length.
  too_large.insert(1, kMostProgressDocumentBytes, ' ');
  struct Case {
    const char* what;
    std::string document;
    const char* said;
    ImportResult result;
  };
  // Text that is too deep or too large counts as no progress file at all, while a readable
  // document with bad contents is refused. In "React\nLevel" the raw string keeps the backslash,
  // so JSON decodes it to a line break: 5 + 1 + 5 gives the 11 bytes in the message. Nested(5)
  // stays under the depth limit, so that case gets the ordinary type error.
  const std::vector<Case> cases{
      {"deep in a key", Document(R"("ReactLevel": )" + Nested(200'000)), "nests deeper than 16",
       ImportResult::kNotAProgressFile},
      {"deep in a setting", Document("", R"("sound": )" + Nested(200'000)), "nests deeper",
       ImportResult::kNotAProgressFile},
      {"deep in a row", Document("", "", Row(Nested(200'000), "1")), "nests deeper",
       ImportResult::kNotAProgressFile},
      {"deep outside", Nested(1'000'000), "nests deeper", ImportResult::kNotAProgressFile},
      {"shallow in a key", Document(R"("ReactLevel": )" + Nested(5)),
       R"(key "ReactLevel" must hold a 32-bit integer, not a list)", ImportResult::kRefused},
      {"a long wrong value", Document(R"("ReactLevel": ")" + run + "\""),
       R"(key "ReactLevel" must hold a 32-bit integer, not a string)", ImportResult::kRefused},
      {"a long foreign key", Document("\"" + run + "\": 1"),
       "a name of 10000000 bytes is not a key of the game", ImportResult::kRefused},
      {"a key with a line break", Document(R"("React\nLevel": 1)"),
       "a name of 11 bytes is not a key of the game", ImportResult::kRefused},
      {"a long foreign setting", Document("", "\"" + run + "\": true"),
       "a name of 10000000 bytes is not a setting", ImportResult::kRefused},
      {"a long wrong setting", Document("", "\"sound\": \"" + run + "\""),
       R"(setting "sound" must be true or false, not a string)", ImportResult::kRefused},
      {"a long foreign screen", Document("", "", Row("\"" + run + "\"", "1")),
       "history row 1: a name of 10000000 bytes is not a screen", ImportResult::kRefused},
      {"a long wrong result", Document("", "", Row("\"Speed_1\"", "\"" + run + "\"")),
       "history row 1: the result must be a number, not a string", ImportResult::kRefused},
      {"a long field", Document("", "", R"({")" + run + R"(": 1})"),
       "history row 1 has an unknown field a name of", ImportResult::kRefused},
      {"larger than the bound", too_large, "the document is larger than 64 MB",
       ImportResult::kNotAProgressFile},
      {"the largest version",
       R"({"game": "sharik", "version": 18446744073709551615, "keys": {}, "history": []})",
       "the document is of version 18446744073709551615, made by a newer game",
       ImportResult::kRefused},
  };
  for (const Case& c : cases) {
    Progress progress;
    const std::string before = progress.Export();
    std::string error;
    // Called directly because Progress::Import would hide which kind of failure came back.
    EXPECT_EQ(ImportProgress(
                  c.document, kScreens,
                  {progress.store, progress.settings, progress.history, progress.replacer}, &error),
              c.result)
        << c.what;
    EXPECT_NE(error.find(c.said), std::string::npos) << c.what << ": " << error;
    EXPECT_LE(error.size(), kMostProgressLineBytes) << c.what;
    EXPECT_EQ(error.find('\n'), std::string::npos) << c.what;
    // Ten letters in a row can only come from `run`, so this shows that the message did not quote
    // the long name or value.
    EXPECT_EQ(error.find("xxxxxxxxxx"), std::string::npos) << c.what;
    EXPECT_EQ(progress.Export(), before) << c.what;
  }
}

TEST(ProgressDocumentTest, WhatADamagedStoreCannotExportIsLeftOutAndTheRestImportsAsItWas) {
  Progress damaged;
  // Six keys are spoiled, each in its own way: bytes that are not UTF-8, a name the game does not
  // have, an infinity, a NaN, a string where an integer belongs, and an unreadable entry. The two
  // rows after them have an unknown screen and an infinite result.
  damaged.store.SetString("Lang", "\xff\xfe not UTF-8");
  damaged.store.SetInt("Cheat", 1);
  damaged.store.SetFloat("R1BestAve", std::numeric_limits<float>::infinity());
  damaged.store.SetFloat("R2Best", std::numeric_limits<float>::quiet_NaN());
  damaged.store.SetString("SpeedLevel", "9");
  damaged.store.SetUnreadable("AttentionLevel");
  damaged.history.Append("Nowhere", 1.0f, 1, 1);
  damaged.history.Append("Speed_1", std::numeric_limits<float>::infinity(), 1, 1);
  std::string left_out;
  const std::string document =
      ExportProgress(damaged.store, damaged.settings, damaged.history, kScreens, &left_out);
  EXPECT_EQ(left_out,
            "left out what the game could not read back: 6 keys (\"Cheat\", \"Lang\", ...) and 2 "
            "history rows");
  Progress restored;
  std::string error;
  std::string completed;
  ASSERT_TRUE(restored.Import(document, &error, &completed)) << error;
  // What could be read back is all there, as it was; the game's keys that could not take their
  // first-run values, and the import says so.
  EXPECT_EQ(restored.store.GetInt("ReactLevel"), 4);
  EXPECT_EQ(restored.store.GetFloat("R1Best"), 0.2345678f);
  // The fixture's "en" was overwritten by the bad bytes, so neither comes back; "ru" is the
  // first-run value.
  EXPECT_EQ(restored.store.GetString("Lang"), "ru");
  EXPECT_EQ(restored.store.GetFloat("R2Best"), kNoTimeRecord);
  EXPECT_EQ(restored.store.GetInt("AttentionLevel"), 1);
  EXPECT_FALSE(restored.store.Has("Cheat"));
  // Five, not six as in the export's line: Cheat was left out as well, but it is no key of the
  // game, so the import does not miss it.
  EXPECT_EQ(completed,
            "the document lacked 5 keys (\"Lang\", \"SpeedLevel\", ...), now at their first-run "
            "values");
  // These are the fixture's own three rows, without the two bad ones.
  EXPECT_EQ(restored.history.size(), 3u);
  std::string none = "unchanged";
  const std::string again =
      ExportProgress(restored.store, restored.settings, restored.history, kScreens, &none);
  EXPECT_EQ(none, "");
  // That document is whole: it comes back as it is.
  Progress twice;
  ASSERT_TRUE(twice.Import(again, &error, &completed)) << error;
  // The string still held the line of the import before, so this also shows that a complete
  // document clears it.
  EXPECT_EQ(completed, "");
  EXPECT_EQ(twice.Export(), again);
}

// Any store of the game's own values exports to a document that imports to the same store, the
// first-run keys it lacked at their first-run values, which exports to the same document.
TEST(ProgressDocumentTest, RandomStoresComeBackWholeThroughExportAndImport) {
  // A fixed seed repeats the same cases on each run with one standard library. The distributions
  // may give other values with another library, so a failing round number holds only for the
  // library it was seen with.
  std::mt19937_64 random(2610);
  // The draw is from 0 to 99, so chance(70) holds for 70 of the 100 values.
  const auto chance = [&random](int percent) {
    return std::uniform_int_distribution<int>(0, 99)(random) < percent;
  };
  // Takes the low 32 bits of the draw, which covers the full range of the type, negatives and both
  // extremes included.
  const auto whole = [&random]() {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(random()));
  };
  const auto real = [&random]() {
    for (;;) {
      const float value = std::bit_cast<float>(static_cast<std::uint32_t>(random()));
      // Random bits also form infinities and NaNs, which the export leaves out, and a NaN would
      // not equal itself in the comparisons at the end, so those are drawn again. Subnormal values
      // and negative zero are kept.
      if (std::isfinite(value)) return value;
    }
  };
  const auto text = [&]() {
    std::string made;
    const int length = std::uniform_int_distribution<int>(0, 12)(random);
    for (int i = 0; i < length; ++i) {
      // Any code point but the surrogates, as UTF-8: control characters and NUL too.
      std::uint32_t code = std::uniform_int_distribution<std::uint32_t>(0, 0x10ffff)(random);
      // Without this, ASCII would hardly ever appear: it is 128 of more than a million code
      // points. Half of the draws are folded into it, which brings in quotes, backslashes and
      // control characters.
      if (chance(50)) code %= 0x80;
      // Surrogates have no valid UTF-8 form, and a string that is not UTF-8 would be left out of
      // the export, so U+FFFD takes their place.
      if (code >= 0xd800 && code <= 0xdfff) code = 0xfffd;
      if (code < 0x80) {
        made += static_cast<char>(code);
      } else if (code < 0x800) {
        // Two bytes: 0xe9 gives c3 a9.
        made += static_cast<char>(0xc0 | (code >> 6));
        made += static_cast<char>(0x80 | (code & 0x3f));
      } else if (code < 0x10000) {
        // Three bytes: 0x20ac gives e2 82 ac.
        made += static_cast<char>(0xe0 | (code >> 12));
        made += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        made += static_cast<char>(0x80 | (code & 0x3f));
      } else {
        // Four bytes: 0x1f600 gives f0 9f 98 80.
        made += static_cast<char>(0xf0 | (code >> 18));
        made += static_cast<char>(0x80 | ((code >> 12) & 0x3f));
        made += static_cast<char>(0x80 | ((code >> 6) & 0x3f));
        made += static_cast<char>(0x80 | (code & 0x3f));
      }
    }
    return made;
  };
  std::vector<std::pair<std::string, KeyKind>> keys;
  for (const SavedKey& key : SavedKeys()) keys.emplace_back(key.name, key.kind);
  // Added by hand because SavedKeys() does not list it; it covers a key that may be absent with
  // nothing to complete it.
  keys.emplace_back("Speed6Best", KeyKind::kInt);
  for (int round = 0; round < 300; ++round) {
    SCOPED_TRACE(round);
    Progress original;
    original.store.DeleteAll();
    // Row times become arbitrary 64-bit values, negative ones included and in no order. Only rows
    // appended from here on get them; the three from the fixture keep theirs.
    original.history.SetClock([&random] { return static_cast<std::int64_t>(random()); });
    for (const auto& [name, kind] : keys) {
      // About three keys in ten are left out, which gives the import something to complete.
      if (!chance(70)) continue;
      switch (kind) {
        case KeyKind::kInt:
          original.store.SetInt(name, whole());
          break;
        case KeyKind::kFloat:
          original.store.SetFloat(name, real());
          break;
        case KeyKind::kString:
          original.store.SetString(name, text());
          break;
      }
    }
    for (const SettingRow& row : kSettings) {
      // Two separate draws: whether to touch the setting, then its value. An untouched setting
      // keeps what the fixture gave it.
      if (chance(50)) original.settings.Set(row.setting, chance(50));
    }
    const int rows = std::uniform_int_distribution<int>(0, 40)(random);
    for (int i = 0; i < rows; ++i) {
      const std::string& screen = kScreens[random() % kScreens.size()];
      original.history.Append(screen, real(), whole(), whole());
    }
    std::string left_out;
    const std::string document =
        ExportProgress(original.store, original.settings, original.history, kScreens, &left_out);
    // Everything drawn above is a value that the game can hold, so a line here would mean the
    // export dropped good data.
    EXPECT_EQ(left_out, "");
    Progress restored;
    std::string error;
    std::string completed;
    ASSERT_TRUE(restored.Import(document, &error, &completed)) << error;
    std::size_t lacked = 0;
    for (const SavedKey& key : SavedKeys()) {
      if (original.store.Has(key.name)) continue;
      // Turns the original into the expected result by giving it the first-run values the import
      // should have added. This must come after the export, or the document would lack nothing. An
      // absent Speed6Best is not filled in and must be absent from the restored store too.
      original.store.Set(key.name, key.FirstRunValue());
      ++lacked;
    }
    EXPECT_EQ(completed.empty(), lacked == 0) << completed;
    if (lacked > 0) {
      const std::string counted = std::to_string(lacked) + (lacked == 1 ? " key " : " keys ");
      // rfind with position 0 tests for a prefix: only the count is checked, as the key names that
      // follow vary by round.
      EXPECT_EQ(completed.rfind("the document lacked " + counted, 0), 0u) << completed;
    }
    EXPECT_EQ(restored.Export(), original.Export());
    // The export drops what it cannot write, so equal documents alone would not prove equal
    // states; the store, settings and history are therefore compared directly as well.
    EXPECT_EQ(restored.store.Entries(), original.store.Entries());
    EXPECT_EQ(restored.settings.List(), original.settings.List());
    EXPECT_EQ(restored.history.All(), original.history.All());
  }
}
