// Every cue kind's word and every setting's name is written in one place, its table: a front
// end, a screen or the runner that needs one reads it there, so that no copy can drift. The
// same word with another meaning (a command, a field, a column) is listed below with it. A
// regime's screen name likewise, in the regime table and at most its skill's rule table.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "feedback/cue_kinds.h"
#include "feedback/settings.h"
#include "progress/regimes.h"

namespace {

namespace fs = std::filesystem;

// The folders of the game's code, as the layer table lists them; the tests and benchmarks
// write the words as what they expect.
std::vector<std::string> CodeFolders() {
  std::ifstream table(SHARIK_SOURCE_DIR "/tests/tools/layers.table");
  std::vector<std::string> folders;
  std::string line;
  while (std::getline(table, line)) {
    const std::size_t colon = line.find(':');
    if (line.empty() || line[0] == '#' || colon == std::string::npos) continue;
    const std::string folder = line.substr(0, colon);
    if (folder != "tests" && folder != "bench") folders.push_back(folder);
  }
  return folders;
}

// The file without its line comments (examples in comments are documentation).
std::string CodeOf(const fs::path& path) {
  std::ifstream file(path);
  std::string code;
  std::string line;
  while (std::getline(file, line)) {
    const std::size_t comment = line.find("//");
    code += line.substr(0, comment) + '\n';
  }
  return code;
}

std::size_t CountQuoted(const std::string& code, const std::string& word) {
  std::size_t count = 0;
  for (const char quote : {'"', '\''}) {
    const std::string quoted = quote + word + quote;
    for (std::size_t at = code.find(quoted); at != std::string::npos;
         at = code.find(quoted, at + 1)) {
      ++count;
    }
  }
  return count;
}

// Where each word is written, quoted, in the game's code: file -> how often.
std::map<std::string, std::map<std::string, std::size_t>> WhereWritten(
    const std::set<std::string>& words) {
  std::map<std::string, std::map<std::string, std::size_t>> found;
  const fs::path root(SHARIK_SOURCE_DIR);
  for (const std::string& folder : CodeFolders()) {
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) {
      const std::string relative = fs::relative(entry.path(), root).string();
      const std::string extension = entry.path().extension().string();
      if (!entry.is_regular_file() || relative.find("/test/") != std::string::npos ||
          relative.find("node_modules") != std::string::npos ||
          !std::set<std::string>{".h", ".cpp", ".js", ".mjs", ".html", ".in"}.count(extension)) {
        continue;
      }
      const std::string code = CodeOf(entry.path());
      for (const std::string& word : words) {
        if (const std::size_t count = CountQuoted(code, word)) found[word][relative] = count;
      }
    }
  }
  return found;
}

// The same word where it means something else.
struct OtherMeaning {
  const char* word;
  const char* file;
  const char* what;
};
constexpr OtherMeaning kOtherMeanings[] = {
    {"hit", "attention/multitouch.cpp", "the dispatcher's field: where its ray met"},
    {"points", "storage/sqlite_tables.cpp", "the history table's column"},
    {"points", "game/progress_history.cpp", "a history row's field in a progress file"},
    {"points", "speed/speed_points_controller.h", "the speed points' class-wide total"},
    {"points", "texts/english.cpp", "the English noun of the speed trainings' points"},
    {"click", "script/script.cpp", "the runner's command"},
    {"streak", "script/queries.cpp", "the runner's query of the streak's days"},
    {"click", "web/page/boot.js", "the browser's event"},
    {"click", "web/speech.js", "the browser's event"},
};

void ExpectOnlyInItsTable(const std::map<std::string, std::map<std::string, std::size_t>>& found,
                          const std::string& word, const std::string& table) {
  std::map<std::string, std::size_t> wanted = {{table, 1}};
  for (const OtherMeaning& other : kOtherMeanings) {
    if (other.word == word && found.count(word) && found.at(word).count(other.file)) {
      wanted[other.file] = found.at(word).at(other.file);
    }
  }
  using Places = std::map<std::string, std::size_t>;
  const auto written = found.find(word);
  const Places places = written == found.end() ? Places{} : written->second;
  EXPECT_EQ(places, wanted) << '"' << word << "\" is written once, in " << table;
}

TEST(NamedOnce, EveryCueKindsWordAndSettingsNameIsWrittenOnlyInItsTable) {
  std::set<std::string> words;
  for (const CueKindRow& row : CueKinds()) words.insert(std::string(row.word));
  for (const SettingRow& row : kSettings) words.insert(std::string(row.name));
  ASSERT_EQ(words.size(), CueKinds().size() + std::size(kSettings)) << "a word names two things";
  const auto found = WhereWritten(words);
  for (const CueKindRow& row : CueKinds()) {
    ExpectOnlyInItsTable(found, std::string(row.word), "feedback/cue_kinds.cpp");
  }
  for (const SettingRow& row : kSettings) {
    ExpectOnlyInItsTable(found, std::string(row.name), "feedback/settings.h");
  }
  // A word listed with another meaning that is no longer written there is a stale entry.
  for (const OtherMeaning& other : kOtherMeanings) {
    EXPECT_TRUE(found.count(other.word) && found.at(other.word).count(other.file))
        << other.file << " no longer writes \"" << other.word << "\" (" << other.what << ")";
  }
}

TEST(NamedOnce, EveryRegimesScreenIsWrittenOnlyInTheRegimeTableAndItsRuleTable) {
  std::set<std::string> screens;
  for (const Regime& regime : Regimes()) screens.insert(std::string(regime.screen));
  const auto found = WhereWritten(screens);
  // The rules that tell a skill's regimes apart by their screens.
  const std::set<std::string> rule_tables{"speed/speed_table.cpp", "attention/attention_table.cpp"};
  for (const std::string& screen : screens) {
    SCOPED_TRACE(screen);
    ASSERT_TRUE(found.count(screen));
    const std::map<std::string, std::size_t>& places = found.at(screen);
    EXPECT_EQ(places.count("progress/regimes.cpp") ? places.at("progress/regimes.cpp") : 0, 1u);
    std::size_t rules = 0;
    for (const auto& [file, count] : places) {
      if (rule_tables.count(file)) {
        ++rules;
        EXPECT_EQ(count, 1u) << file;
      } else {
        EXPECT_EQ(file, "progress/regimes.cpp") << '"' << screen << "\" is written in " << file;
      }
    }
    EXPECT_LE(rules, 1u);
  }
}

}  // namespace
