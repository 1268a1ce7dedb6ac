// Where the window saves a shared result's picture: XDG_PICTURES_DIR from the environment or
// the user-dirs file, when it names a folder that is there; else the data folder.

#include "desktop/pictures_dir.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/support/temp_dir.h"

namespace {

TEST(PicturesDir, TheUserDirsFilesSetting) {
  struct Case {
    const char* text;
    std::optional<std::string> folder;
  };
  const std::vector<Case> cases{
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\"\n", "/home/p/Pictures"},
      {"# a comment\nXDG_DESKTOP_DIR=\"$HOME/Desktop\"\n  XDG_PICTURES_DIR=\"/srv/pics\"  \n",
       "/srv/pics"},
      {"XDG_PICTURES_DIR=\"$HOME\"\n", "/home/p"},
      {"XDG_PICTURES_DIR=\"$HOME/My \\\"Pictures\\\"\"\n", "/home/p/My \"Pictures\""},
      {"XDG_PICTURES_DIR=\"/a\"\nXDG_PICTURES_DIR=\"/b\"\n", "/b"},
      // Neither "$HOME/..." nor absolute, not quoted, not closed: not a setting.
      {"XDG_PICTURES_DIR=\"Pictures\"\n", std::nullopt},
      {"XDG_PICTURES_DIR=$HOME/Pictures\n", std::nullopt},
      {"XDG_PICTURES_DIR=\"$HOME/Pictures\n", std::nullopt},
      {"#XDG_PICTURES_DIR=\"/x\"\n", std::nullopt},
      {"", std::nullopt},
  };
  for (const Case& c : cases)
    EXPECT_EQ(PicturesDirOfUserDirs(c.text, "/home/p"), c.folder) << c.text;
  EXPECT_EQ(PicturesDirOfUserDirs("XDG_PICTURES_DIR=\"$HOME/Pictures\"\r\n", ""), std::nullopt);
}

TEST(PicturesDir, TheEnvironmentThenTheFileThenTheDataFolder) {
  TempDir home;
  const std::string pictures = home.File("Bilder");
  std::filesystem::create_directories(pictures);
  std::filesystem::create_directories(home.File(".config"));
  std::filesystem::create_directories(home.File("elsewhere"));
  const std::string data = home.File("data");
  const std::string home_dir = home.File("");

  // No file yet: the data folder; the environment's folder when it is there.
  EXPECT_EQ(PicturesDir(nullptr, nullptr, home_dir.c_str(), data), data);
  EXPECT_EQ(PicturesDir(pictures.c_str(), nullptr, home_dir.c_str(), data), pictures);
  EXPECT_EQ(PicturesDir(home.File("missing").c_str(), nullptr, home_dir.c_str(), data), data);
  EXPECT_EQ(PicturesDir("relative", nullptr, home_dir.c_str(), data), data);

  std::ofstream(home.File(".config/user-dirs.dirs")) << "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  EXPECT_EQ(PicturesDir(nullptr, nullptr, home_dir.c_str(), data), home_dir + "/Bilder");
  // A relative XDG_CONFIG_HOME is ignored; an absolute one is where the file is looked for.
  EXPECT_EQ(PicturesDir(nullptr, "rel", home_dir.c_str(), data), home_dir + "/Bilder");
  EXPECT_EQ(PicturesDir(nullptr, home.File("elsewhere").c_str(), home_dir.c_str(), data), data);
  std::ofstream(home.File(".config/user-dirs.dirs")) << "XDG_PICTURES_DIR=\"$HOME/Gone\"\n";
  EXPECT_EQ(PicturesDir(nullptr, nullptr, home_dir.c_str(), data), data);
  EXPECT_EQ(PicturesDir(nullptr, nullptr, nullptr, data), data);
}

// A user-dirs file that is no file: a link to an endless device, a pipe that nothing writes, a
// folder. None holds up the start; each counts as no file. Of a large file, the start is read.
TEST(PicturesDir, OnlyTheStartOfARegularUserDirsFileIsRead) {
  TempDir home;
  std::filesystem::create_directories(home.File(".config"));
  std::filesystem::create_directories(home.File("Bilder"));
  const std::string data = home.File("data");
  const std::string home_dir = home.File("");
  const std::string file = home.File(".config/user-dirs.dirs");
  const auto dir = [&] { return PicturesDir(nullptr, nullptr, home_dir.c_str(), data); };

  std::filesystem::create_symlink("/dev/zero", file);
  EXPECT_EQ(dir(), data);
  std::filesystem::remove(file);
  ASSERT_EQ(mkfifo(file.c_str(), 0600), 0);
  EXPECT_EQ(dir(), data);
  std::filesystem::remove(file);
  std::filesystem::create_directories(file);
  EXPECT_EQ(dir(), data);
  std::filesystem::remove(file);

  const std::string setting = "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n";
  const std::string padding = "#" + std::string(64 * 1024, ' ') + "\n";
  std::ofstream(file) << setting << padding;
  EXPECT_EQ(dir(), home_dir + "/Bilder");
  std::ofstream(file) << padding << setting;
  EXPECT_EQ(dir(), data);
}

TEST(PicturesDir, PathsAsThePlayerWritesThem) {
  EXPECT_EQ(ShownPath("/home/p/Pictures/a.png", "/home/p"), "~/Pictures/a.png");
  EXPECT_EQ(ShownPath("/home/p/Pictures/a.png", "/home/p/"), "/home/p/Pictures/a.png");
  EXPECT_EQ(ShownPath("/home/pat/a.png", "/home/p"), "/home/pat/a.png");
  EXPECT_EQ(ShownPath("/srv/a.png", "/home/p"), "/srv/a.png");
  EXPECT_EQ(ShownPath("/srv/a.png", nullptr), "/srv/a.png");
  EXPECT_EQ(ShownPath("/a.png", "/"), "/a.png");
}

}  // namespace
