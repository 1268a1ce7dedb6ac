// Files the window writes beside their place and moves there whole: an export's
// "FILE.tmp-PID-N" and a shared picture's ".NAME.partial-PID". What a run that was killed left so
// is removed by the next one, and nothing else; a picture is saved under a name that no file
// has, on a file system without hard links too.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <set>

#include "desktop/replace_file.h"
#include "desktop/result_share.h"
#include "tests/support/temp_dir.h"

namespace {

namespace fs = std::filesystem;

// The id of a process that has ended.
pid_t GonePid() {
  const pid_t child = fork();
  if (child == 0) _exit(0);
  waitpid(child, nullptr, 0);
  return child;
}

std::set<std::string> Names(const TempDir& folder) {
  std::set<std::string> names;
  for (const fs::path& entry : folder.Entries()) names.insert(entry.filename().string());
  return names;
}

// The folder's own path, without a slash at its end.
std::string PathOf(const TempDir& folder) { return fs::path(folder.File("x")).parent_path(); }

// link(2) where the file system has no hard links.
int NoHardLinks(const char*, const char*) {
  errno = EPERM;
  return -1;
}

const std::vector<std::uint8_t> kPicture{0x89, 'P', 'N', 'G', 1, 2, 3};

}  // namespace

TEST(Leftovers, AnExportRemovesOnlyWhatAKilledExportOfThatFileLeft) {
  TempDir folder;
  const std::string gone = std::to_string(GonePid());
  const std::string running = std::to_string(getppid());
  for (const std::string& name :
       {"kept.json.tmp-" + gone + "-0", "kept.json.tmp-" + gone + "-7",
        "kept.json.tmp-" + running + "-0", "other.json.tmp-" + gone + "-0", "kept.json.tmp-" + gone,
        "kept.json.tmp-" + gone + "-0.bak", "kept.json.tmpx-" + gone + "-0"}) {
    std::ofstream(folder.File(name)) << "half";
  }
  // A link of that name goes, and what it points to stays.
  std::ofstream(folder.File("target")) << "not ours";
  fs::create_symlink(folder.File("target"), folder.File("kept.json.tmp-" + gone + "-9"));
  std::string error;
  ASSERT_TRUE(ReplaceFile(folder.File("kept.json"), "{}", &error)) << error;
  EXPECT_EQ(Names(folder),
            (std::set<std::string>{
                "kept.json", "kept.json.tmp-" + running + "-0", "other.json.tmp-" + gone + "-0",
                "kept.json.tmp-" + gone, "kept.json.tmp-" + gone + "-0.bak",
                "kept.json.tmpx-" + gone + "-0", "target", "kept.json.tmp-" + gone + "-9"}));
  EXPECT_EQ(ReadAll(folder.File("target")), "not ours");
}

TEST(Leftovers, AShareRemovesOnlyWhatAKilledShareLeft) {
  TempDir folder;
  const std::string gone = std::to_string(GonePid());
  const std::string running = std::to_string(getppid());
  const std::set<std::string> kept{".sharik-20240301-153012.png.partial-" + running,
                                   ".other-20240301-153012.png.partial-" + gone,
                                   ".sharik-2024031-153012.png.partial-" + gone,
                                   "sharik-20240301-153012.png.partial-" + gone,
                                   ".sharik-20240301-153012.png.partial-" + gone + "x"};
  for (const std::string& name : kept) std::ofstream(folder.File(name)) << "half";
  std::ofstream(folder.File(".sharik-20240301-153012.png.partial-" + gone)) << "half";
  std::ofstream(folder.File(".sharik-20251231-235959.png.partial-" + gone)) << "half";
  std::string error;
  const std::string path =
      SaveUnderFreeName(PathOf(folder), "sharik-20240302-101010.png", kPicture, &error);
  ASSERT_FALSE(path.empty()) << error;
  std::set<std::string> expected = kept;
  expected.insert("sharik-20240302-101010.png");
  EXPECT_EQ(Names(folder), expected);
}

TEST(Leftovers, APictureTakesTheFirstFreeNameWithOrWithoutHardLinks) {
  for (const LinkFile link_file : {LinkFile(::link), LinkFile(NoHardLinks)}) {
    SCOPED_TRACE(link_file == NoHardLinks ? "without hard links" : "with hard links");
    TempDir folder;
    std::ofstream(folder.File("sharik-20240302-101010-2.png")) << "someone's";
    std::string error;
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
      paths.push_back(SaveUnderFreeName(PathOf(folder), "sharik-20240302-101010.png", kPicture,
                                        &error, link_file));
      EXPECT_EQ(error, "");
    }
    EXPECT_EQ(paths, (std::vector<std::string>{folder.File("sharik-20240302-101010.png"),
                                               folder.File("sharik-20240302-101010-3.png"),
                                               folder.File("sharik-20240302-101010-4.png")}));
    for (const std::string& path : paths) {
      EXPECT_EQ(ReadAll(path), std::string(kPicture.begin(), kPicture.end())) << path;
    }
    EXPECT_EQ(ReadAll(folder.File("sharik-20240302-101010-2.png")), "someone's");
    EXPECT_EQ(Names(folder).size(), 4u) << "nothing partial is left";
  }
}
