// `--import` that the save cannot take now: a data folder that cannot be written, and a save that
// another copy of the game holds. Each is one line that says that cause, and nothing changes.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "desktop/progress_transfer.h"
#include "game/file_stores.h"
#include "game/save_owner.h"
#include "progress/saved_keys.h"
#include "storage/save_lock.h"
#include "tests/support/standard_error.h"
#include "tests/support/store_files.h"
#include "tests/support/temp_dir.h"

namespace {

// A store of progress (every key of a first start, and a training), and a document of other
// progress to import over it.
struct Save {
  Save() {
    std::filesystem::create_directories(data);
    {
      std::ostringstream quiet;
      GameStores stores = OpenFileStores(store, quiet);
      for (const SavedKey& key : SavedKeys()) stores.saved->Set(key.name, key.FirstRunValue());
      stores.saved->SetInt("SpeedGames", 3);
      stores.history->Append("Speed_1", 3.0f, 3, 3);
    }
    const std::string exported = folder.File("mine.json");
    EXPECT_EQ(SaidOnStandardError([&] { ExportProgressFile(store, exported); }), "");
    std::string text = ReadAll(exported);
    text.replace(text.find("\"SpeedGames\": 3"), 15, "\"SpeedGames\": 500");
    std::ofstream(document) << text;
  }
  std::string Exported() {
    const std::string path = folder.File("now.json");
    EXPECT_EQ(SaidOnStandardError([&] { ExportProgressFile(store, path); }), "");
    return ReadAll(path);
  }

  TempDir folder;
  std::string data = folder.File("data");
  std::string store = data + "/prefs.sqlite3";
  std::string document = folder.File("other.json");
};

}  // namespace

TEST(ImportRefusals, AFolderThatCannotBeWrittenIsTheOneCause) {
  Save save;
  const std::string before = save.Exported();
  GiveToChild(save.folder.File("."));
  ASSERT_EQ(chmod(save.data.c_str(), 0555), 0);
  InChild(
      [&save](std::ostream& report) {
        int status = -1;
        const std::string said = SaidOnStandardError(
            [&] { status = ImportProgressFile(save.data, save.store, save.document); });
        if (status != 1) report << "exit status " << status << "\n";
        const std::string expected =
            "sharik: cannot import " + save.document + ": the data folder " + save.data +
            " cannot be written (Permission denied); nothing has changed\n";
        if (said != expected) report << "said: " << said;
      },
      save.folder.File("report"), true);
  EXPECT_EQ(save.Exported(), before);
}

TEST(ImportRefusals, ASaveThatAnotherCopyHoldsIsLeftAsItIs) {
  Save save;
  const std::string before = save.Exported();
  int status = -1;
  {
    const SaveLock other(save.store);
    ASSERT_EQ(other.state(), SaveLock::State::kHeld);
    EXPECT_EQ(SaidOnStandardError(
                  [&] { status = ImportProgressFile(save.data, save.store, save.document); }),
              "sharik: cannot import " + save.document + ": the game is open on " + save.data +
                  " (another copy holds it); close it and import again; nothing has changed\n");
    EXPECT_EQ(status, kSaveTakenStatus);
    EXPECT_EQ(save.Exported(), before);
  }
  // Once that copy has ended, the import goes in.
  EXPECT_EQ(SaidOnStandardError(
                [&] { status = ImportProgressFile(save.data, save.store, save.document); }),
            "");
  EXPECT_EQ(status, 0);
  EXPECT_NE(save.Exported().find("\"SpeedGames\": 500"), std::string::npos);
}
