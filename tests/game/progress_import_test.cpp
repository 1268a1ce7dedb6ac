// An import into the game's SQLite file: killed at any of its writes, or refused by the file,
// it leaves either everything the file held before or everything of the document, never a mix.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <sstream>

#include "feedback/settings.h"
#include "game/file_stores.h"
#include "game/progress_document.h"
#include "tests/support/killing_vfs.h"
#include "tests/support/store_files.h"
#include "tests/support/temp_dir.h"

namespace fs = std::filesystem;

namespace {

// Both the export and the import get this list, and it covers every screen the tests here store
// rows for: "Speed_1" and "Reaction_1" in the old file, "Attention_2" in the document.
const std::vector<std::string> kScreens{"Reaction_1", "Speed_1", "Attention_2"};

// What the file holds, as the game reads it.
KeptState Held(const std::string& path) {
  std::ostringstream messages;
  GameStores stores = OpenFileStores(path, messages);
  // Any message on opening fails the test, so a file left by a killed import must open without
  // complaint as well as hold the right state.
  EXPECT_EQ(messages.str(), "");
  return {stores.saved->Entries(), stores.settings->Entries(), stores.history->All()};
}

// A file of progress: keys, a setting and rows of two regimes.
void Fill(const std::string& path) {
  std::ostringstream messages;
  GameStores stores = OpenFileStores(path, messages);
  stores.saved->SetInt("ReactLevel", 7);
  stores.saved->SetInt("ReactExp", 30);
  stores.saved->SetString("Lang", "ru");
  stores.settings->SetString("sound", "off");
  for (int i = 0; i < 3; ++i) stores.history->Append("Speed_1", 1.0f + static_cast<float>(i), i, i);
  stores.history->Append("Reaction_1", 0.25f, 2, 2);
}

// Another player's progress as a document: other keys, settings and rows.
std::string Document() {
  GameStores other = MemoryStores();
  // ReactLevel and Lang clash with the values Fill stores, ReactExp is only there and SpeedGames
  // only here, so a half-done import matches neither state.
  other.saved->SetInt("ReactLevel", 2);
  other.saved->SetInt("SpeedGames", 40);
  other.saved->SetString("Lang", "en");
  Settings settings(std::move(other.settings));
  settings.Set(Setting::kVibration, false);
  for (int i = 0; i < 40; ++i)
    other.history->Append("Attention_2", 9.0f + static_cast<float>(i), i, i);
  return ExportProgress(*other.saved, settings, *other.history, kScreens);
}

// The stores are opened and closed within the call, so a later Held reads what reached the file,
// not what these objects had in memory.
ImportResult Import(const std::string& path, const std::string& document, std::string* error) {
  std::ostringstream messages;
  GameStores stores = OpenFileStores(path, messages);
  Settings settings(std::move(stores.settings));
  return ImportProgress(document, kScreens,
                        {*stores.saved, settings, *stores.history, *stores.replacer}, error);
}

}  // namespace

// One undisturbed import gives the expected new state; then fresh copies of the original are
// imported with the kill set at write 1, 2, 3 and so on, until a child finishes.
TEST(ProgressImport, KilledAtAnyWriteTheFileHoldsTheOldStateOrTheNewWhole) {
  TempDir folder;
  const std::string original = folder.File("original.sqlite3");
  Fill(original);
  const KeptState before = Held(original);
  const std::string document = Document();
  const std::string imported_path = folder.File("imported.sqlite3");
  fs::copy_file(original, imported_path);
  std::string error;
  ASSERT_EQ(Import(imported_path, document, &error), ImportResult::kImported) << error;
  const KeptState after = Held(imported_path);
  // Were the two states equal, the either-or check in the loop would prove nothing.
  ASSERT_NE(after, before);

  int kills = 0;
  for (long writes = 1;; ++writes) {
    SCOPED_TRACE("killed at write " + std::to_string(writes));
    const std::string path = folder.File("killed-" + std::to_string(writes) + ".sqlite3");
    fs::copy_file(original, path);
    // The kill ends only the child, and the killing file layer is installed only there, so the
    // parent reads the result with the ordinary one.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // This has to come before Import opens the file.
      killing_vfs::Install(writes);
      std::string said;
      // _exit skips the exit handlers and buffered output the child inherited from the test
      // process.
      _exit(Import(path, document, &said) == ImportResult::kImported ? 0 : 1);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    const KeptState held = Held(path);
    EXPECT_TRUE(held == before || held == after);
    // Exit 0 means the import outran its kill, so the old state is no longer acceptable and higher
    // numbers would add nothing. Exit 1 is a refused import and fails the check for 9 below.
    if (WEXITSTATUS(status) == 0) {
      EXPECT_TRUE(held == after);
      break;
    }
    ASSERT_EQ(WEXITSTATUS(status), 9);
    ++kills;
    ASSERT_LT(writes, 10000) << "the import never finished";
  }
  // With no kills the loop would have ended on its first pass without testing an interruption.
  EXPECT_GT(kills, 0);
}

TEST(ProgressImport, AFileThatRefusesTheImportKeepsAllItHeldAndSaysSo) {
  TempDir folder;
  const std::string path = folder.File("prefs.sqlite3");
  Fill(path);
  const KeptState before = Held(path);
  // Another hand makes the file refuse new rows: the keys and settings would fit, the history
  // does not.
  Sql(path,
      "CREATE TRIGGER refuse BEFORE INSERT ON history BEGIN SELECT RAISE(ABORT, 'refused'); END");
  std::string error;
  EXPECT_EQ(Import(path, Document(), &error), ImportResult::kNotSaved);
  EXPECT_NE(error.find("cannot be saved"), std::string::npos) << error;
  EXPECT_EQ(error.find('\n'), std::string::npos) << error;
  // The comparison covers keys and settings too, so they must be unchanged although only history
  // rows were refused.
  EXPECT_TRUE(Held(path) == before);
}

TEST(ProgressImport, TheFileKeepsEachRegimesNewestRowsUpToTheCap) {
  TempDir folder;
  const std::string path = folder.File("prefs.sqlite3");
  const int most = static_cast<int>(History::kMostRowsPerScreen);
  std::string rows;
  for (int i = 0; i < most + 5; ++i) {
    rows += std::string(i ? ", " : "") + R"({"screen": "Speed_1", "time": )" + std::to_string(i) +
            R"(, "result": )" + std::to_string(i) + R"(, "points": 1, "experience": 1})";
  }
  std::string error;
  ASSERT_EQ(
      Import(path, R"({"game": "sharik", "version": 1, "keys": {}, "history": [)" + rows + "]}",
             &error),
      ImportResult::kImported)
      << error;
  // Rows 0 to most + 4 go in; dropping the five oldest, 0 to 4, leaves exactly the cap, starting
  // at 5.
  EXPECT_EQ(HistoryHeld(path), (std::pair<int, double>{most, 5.0}));
}
