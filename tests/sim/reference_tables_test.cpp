// The runner's reference (sim/README.md) lists exactly the commands and queries that the
// interpreter knows, each with the forms that its usage gives.

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>

#include "feedback/cue_kinds.h"
#include "script/queries.h"
#include "script/script.h"

namespace {

using Forms = std::map<std::string, std::string>;  // name -> forms joined by " | "

// The first cell of each row of the table under `heading`: its `code` spans, with `\|` read
// as `|`, joined by " | ", keyed by the first word.
Forms TableOf(const std::string& reference, const std::string& heading) {
  std::istringstream in(reference);
  std::string line;
  bool inside = false;
  Forms forms;
  while (std::getline(in, line)) {
    if (line.starts_with("## ")) inside = line == heading;
    if (!inside || !line.starts_with("| `")) continue;
    std::string cell;
    for (std::size_t i = 1; i < line.size() && line[i] != '|'; ++i) {
      if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '|') ++i;
      cell.push_back(line[i]);
    }
    std::string joined;
    for (std::size_t open = cell.find('`'); open != std::string::npos;
         open = cell.find('`', cell.find('`', open + 1) + 1)) {
      const std::size_t close = cell.find('`', open + 1);
      if (close == std::string::npos) break;
      if (!joined.empty()) joined += " | ";
      joined += cell.substr(open + 1, close - open - 1);
    }
    const std::string name = joined.substr(0, joined.find(' '));
    EXPECT_EQ(forms.count(name), 0u) << name << " has two rows under " << heading;
    forms[name] = joined;
  }
  return forms;
}

Forms Known(const std::vector<Script::Usage>& usages) {
  Forms forms;
  for (const Script::Usage& usage : usages) {
    forms[std::string(usage.name)] = std::string(usage.usage);
  }
  return forms;
}

std::string Reference() {
  std::ifstream file(SHARIK_SOURCE_DIR "/sim/README.md");
  std::stringstream text;
  text << file.rdbuf();
  return text.str();
}

TEST(Reference, CommandsTableListsEveryCommandWithItsForms) {
  const Forms documented = TableOf(Reference(), "## Commands");
  ASSERT_FALSE(documented.empty());
  EXPECT_EQ(documented, Known(Script::Commands()));
}

TEST(Reference, QueriesTableListsEveryQueryWithItsForms) {
  const Forms documented = TableOf(Reference(), "## Queries");
  ASSERT_FALSE(documented.empty());
  EXPECT_EQ(documented, Known(Queries()));
}

// The words in `code` spans after the first cell of the row whose first cell is `name`.
std::set<std::string> WordsOfRow(const std::string& reference, const std::string& name) {
  std::istringstream in(reference);
  std::string line;
  std::set<std::string> words;
  const std::string start = "| `" + name + "` |";
  while (std::getline(in, line)) {
    if (!line.starts_with(start)) continue;
    const std::string rest = line.substr(start.size());
    for (std::size_t open = rest.find('`'); open != std::string::npos;) {
      const std::size_t close = rest.find('`', open + 1);
      if (close == std::string::npos) break;
      words.insert(rest.substr(open + 1, close - open - 1));
      open = rest.find('`', close + 1);
    }
  }
  return words;
}

// The effects' and the sounds' rows name every cue kind that is seen, and that is heard.
TEST(Reference, EffectsAndSoundsRowsNameEveryCueKindSeenAndHeard) {
  std::set<std::string> seen;
  std::set<std::string> heard;
  for (const CueKindRow& row : CueKinds()) {
    if (row.length > 0.0) seen.insert(std::string(row.word));
    if (!row.sound.empty()) heard.insert(std::string(row.word));
  }
  const std::string reference = Reference();
  EXPECT_EQ(WordsOfRow(reference, "effects"), seen);
  std::set<std::string> sounds = WordsOfRow(reference, "sounds");
  sounds.erase("sound");  // the setting that silences them
  EXPECT_EQ(sounds, heard);
}

}  // namespace
