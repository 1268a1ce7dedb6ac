// Reading a script: lines up to the limit, a longer one refused, an input that fails told
// apart from its end, and a file that cannot be opened said why.

#include "script/script_source.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace {

TEST(ScriptSource, ReadsLinesUpToTheLimit) {
  const std::string longest(kLongestScriptLine, 'x');
  std::istringstream in("a\n\n" + longest + "\nlast");
  std::string line;
  EXPECT_EQ(ReadScriptLine(in, &line), LineRead::kLine);
  EXPECT_EQ(line, "a");
  EXPECT_EQ(ReadScriptLine(in, &line), LineRead::kLine);
  EXPECT_EQ(line, "");
  EXPECT_EQ(ReadScriptLine(in, &line), LineRead::kLine);
  EXPECT_EQ(line.size(), kLongestScriptLine);
  EXPECT_EQ(ReadScriptLine(in, &line), LineRead::kLine);  // the last one needs no line break
  EXPECT_EQ(line, "last");
  EXPECT_EQ(ReadScriptLine(in, &line), LineRead::kEnd);
}

TEST(ScriptSource, ALongerLineIsRefused) {
  std::istringstream in(std::string(kLongestScriptLine + 1, 'x') + "\n");
  std::string line;
  EXPECT_EQ(ReadScriptLine(in, &line), LineRead::kTooLong);
}

TEST(ScriptSource, AFolderCannotBeRead) {
  const std::string folder = testing::TempDir();
  std::string error;
  std::ifstream file;
  EXPECT_FALSE(OpenScript(folder, &file, &error));
  EXPECT_EQ(error, "cannot read the script " + folder + ": it is a folder");

  // Opened as a file all the same, reading it fails rather than ending.
  std::ifstream opened(folder);
  ASSERT_TRUE(opened.is_open());
  std::string line;
  EXPECT_EQ(ReadScriptLine(opened, &line), LineRead::kUnreadable);
}

TEST(ScriptSource, AMissingFileSaysWhy) {
  const std::string path = testing::TempDir() + "/no-such-script.sim";
  std::filesystem::remove(path);
  std::string error;
  std::ifstream file;
  EXPECT_FALSE(OpenScript(path, &file, &error));
  EXPECT_EQ(error, "cannot read the script " + path + ": No such file or directory");
}

}  // namespace
