// `--export` on a store file holding what the game could not read back (text that is not
// UTF-8 under a key and as a row's screen, a key that is not the game's, a record that is not
// finite, a row of a screen that is not the game's, an infinite result): the export succeeds,
// says in one line what it left out, and its document imports, the game's keys it left out at
// their first-run values and said in one line, to a store that exports the same document again.

#include <gtest/gtest.h>

#include <sstream>

#include "desktop/progress_transfer.h"
#include "game/file_stores.h"
#include "progress/saved_keys.h"
#include "tests/support/standard_error.h"
#include "tests/support/store_files.h"
#include "tests/support/temp_dir.h"

TEST(DamagedExport, WhatCannotBeReadBackIsLeftOutInOneLineAndTheRestImportsWhole) {
  TempDir folder;
  const std::string path = folder.File("prefs.sqlite3");
  {
    std::ostringstream quiet;
    GameStores stores = OpenFileStores(path, quiet);
    for (const SavedKey& key : SavedKeys()) stores.saved->Set(key.name, key.FirstRunValue());
    stores.saved->SetInt("ReactLevel", 5);
    stores.history->Append("Speed_1", 3.0f, 3, 3);
  }
  Sql(path,
      "INSERT OR REPLACE INTO prefs VALUES('Lang', 2, CAST(x'fffe' AS TEXT)), ('Cheat', 0, 1), "
      "('R1Best', 1, 9e999)");
  Sql(path,
      "INSERT INTO history VALUES(CAST(x'ff' AS TEXT), 0, 1, 1.0, 1, 1), "
      "('Nowhere', 0, 1, 1.0, 1, 1), ('Speed_1', 5, 1, 9e999, 1, 1)");
  const std::string first = folder.File("first.json");
  int status = -1;
  const std::string said = SaidOnStandardError([&] { status = ExportProgressFile(path, first); });
  EXPECT_EQ(status, 0);
  EXPECT_EQ(said,
            "sharik: left out what the game could not read back: 3 keys (\"Cheat\", \"Lang\", "
            "...) and 3 history rows\n");

  const std::string again = folder.File("again.sqlite3");
  const std::string second = folder.File("second.json");
  EXPECT_EQ(
      SaidOnStandardError([&] { status = ImportProgressFile(folder.File("."), again, first); }),
      "sharik: the document lacked 2 keys (\"Lang\", \"R1Best\"), now at their first-run "
      "values\n");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(SaidOnStandardError([&] { status = ExportProgressFile(again, second); }), "");
  EXPECT_EQ(status, 0);
  EXPECT_NE(ReadAll(second).find("\"ReactLevel\": 5"), std::string::npos);
  EXPECT_NE(ReadAll(second).find("\"Lang\": \"ru\""), std::string::npos);
  EXPECT_NE(ReadAll(second).find("\"R1Best\": 2610.0"), std::string::npos);

  const std::string twice = folder.File("twice.sqlite3");
  const std::string third = folder.File("third.json");
  EXPECT_EQ(
      SaidOnStandardError([&] { status = ImportProgressFile(folder.File("."), twice, second); }),
      "");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(SaidOnStandardError([&] { status = ExportProgressFile(twice, third); }), "");
  EXPECT_TRUE(ReadAll(second) == ReadAll(third));
}
