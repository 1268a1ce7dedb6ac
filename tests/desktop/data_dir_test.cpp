/*
 * Checks how the data folder is chosen and how it is made. The choice takes both environment
 * values as arguments, so the test need not touch the environment, while the making works on a
 * real temporary folder.
 */
#include "desktop/data_dir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace {

TEST(DataDir, FollowsTheXdgRules) {
  EXPECT_EQ(DefaultDataDir("/x/data", "/home/p"), "/x/data/sharik");
  EXPECT_EQ(DefaultDataDir(nullptr, "/home/p"), "/home/p/.local/share/sharik");
  // Empty or relative XDG_DATA_HOME is to be ignored.
  EXPECT_EQ(DefaultDataDir("", "/home/p"), "/home/p/.local/share/sharik");
  EXPECT_EQ(DefaultDataDir("rel/data", "/home/p"), "/home/p/.local/share/sharik");
  // With neither value there is nothing to build a path from.
  EXPECT_EQ(DefaultDataDir(nullptr, nullptr), "");
}

TEST(DataDir, CreatesMissingFoldersAndSaysWhyItCannot) {
  const auto base =
      std::filesystem::temp_directory_path() /
      ("sharik-data-dir-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()));
  // Remains of an earlier run would make the folder exist already.
  std::filesystem::remove_all(base);
  std::string error;
  const std::string nested = (base / "a" / "b" / "sharik").string();
  ASSERT_TRUE(MakeDataDir(nested, &error)) << error;
  EXPECT_TRUE(std::filesystem::is_directory(nested));
  EXPECT_TRUE(MakeDataDir(nested, &error));  // already there

  // A plain file where a parent folder is needed makes the creation fail.
  std::ofstream(base / "file") << "not a folder";
  EXPECT_FALSE(MakeDataDir((base / "file" / "sharik").string(), &error));
  EXPECT_NE(error.find("cannot create the data folder"), std::string::npos);
  std::filesystem::remove_all(base);
}

}  // namespace
