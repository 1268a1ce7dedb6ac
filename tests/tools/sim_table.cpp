// Runs a runner script, or a table of them, through sharik-sim and reports each case.
//
// A .sim file runs as it is. A .table file holds a template and a table of cases:
//
//   @args --no-dev            (optional) flags for sharik-sim
//   @template
//   store set ReactExp int {exp}
//   ...
//   @restart                  (optional) ends one run of the game and starts the next on
//   ...                       the same store file
//   @cases
//   exp   level               (the first row names the columns)
//   4     1
//
// Each case fills the template's {column} places with the row's cells and runs on its own.
// A cell is a bare word, a "string" (kept with its quotes, as a script writes it), or
// 'several words' (put in without the single quotes; \n in them stands for a line break). A script
// or a case passes when sharik-sim exits 0 and prints nothing. Each runs in the folder of its
// file, where its `include` lines find their files.

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

extern char** environ;

namespace {

struct Run {
  int status = -1;
  std::string output;
};

// Runs sharik-sim with the script on its standard input; output and errors together.
Run RunSim(const std::string& sim, const std::vector<std::string>& args,
           const std::string& script) {
  int input[2];
  int output[2];
  if (pipe(input) != 0 || pipe(output) != 0) return {};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, input[0], 0);
  posix_spawn_file_actions_adddup2(&actions, output[1], 1);
  posix_spawn_file_actions_adddup2(&actions, output[1], 2);
  posix_spawn_file_actions_addclose(&actions, input[1]);
  posix_spawn_file_actions_addclose(&actions, output[0]);
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(sim.c_str()));
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t child = 0;
  const int spawned = posix_spawn(&child, sim.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  close(input[0]);
  close(output[1]);
  Run run;
  if (spawned != 0) {
    close(input[1]);
    close(output[0]);
    run.output = "cannot start " + sim;
    return run;
  }
  // Scripts are small: write all, then read all.
  const char* data = script.data();
  std::size_t left = script.size();
  while (left > 0) {
    const ssize_t written = write(input[1], data, left);
    if (written <= 0) break;
    data += written;
    left -= static_cast<std::size_t>(written);
  }
  close(input[1]);
  char buffer[4096];
  ssize_t got = 0;
  while ((got = read(output[0], buffer, sizeof buffer)) > 0) {
    run.output.append(buffer, static_cast<std::size_t>(got));
  }
  close(output[0]);
  int status = 0;
  waitpid(child, &status, 0);
  run.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  return run;
}

std::vector<std::string> Split(const std::string& text, const std::string& at) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t found = text.find(at, start);
    parts.push_back(
        text.substr(start, found == std::string::npos ? std::string::npos : found - start));
    if (found == std::string::npos) return parts;
    start = found + at.size();
  }
}

// The row's cells: bare words; "double-quoted" strings, kept with their quotes as the
// script writes them; and 'single-quoted' cells of several words, put in without the quotes.
bool Cells(const std::string& line, std::vector<std::string>* cells, std::string* error) {
  cells->clear();
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    if (at >= line.size()) return true;
    if (line[at] == '\'') {
      const std::size_t close = line.find('\'', at + 1);
      if (close == std::string::npos) {
        *error = "a cell without its closing '";
        return false;
      }
      // Inside single quotes, \n stands for a line break: a cell may hold several lines.
      std::string cell = line.substr(at + 1, close - at - 1);
      for (std::size_t brk = cell.find("\\n"); brk != std::string::npos;
           brk = cell.find("\\n", brk)) {
        cell.replace(brk, 2, "\n");
      }
      cells->push_back(cell);
      at = close + 1;
      continue;
    }
    std::size_t end = at;
    if (line[at] == '"') {
      for (++end; end < line.size() && line[end] != '"'; ++end) {
        if (line[end] == '\\') ++end;
      }
      if (end >= line.size()) {
        *error = "a string without its closing quote";
        return false;
      }
      ++end;
    } else {
      while (end < line.size() && line[end] != ' ' && line[end] != '\t') ++end;
    }
    cells->push_back(line.substr(at, end - at));
    at = end;
  }
}

int Fail(const std::string& message) {
  std::cerr << message << '\n';
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return Fail("usage: sim-table SHARIK_SIM FILE.sim|FILE.table");
  const std::string sim = std::filesystem::absolute(argv[1]).string();
  const std::string path = argv[2];
  std::ifstream file(path);
  if (!file) return Fail("cannot read " + path);
  std::stringstream whole;
  whole << file.rdbuf();
  const std::string text = whole.str();
  // The script reaches sharik-sim on its standard input, which finds includes from the
  // current folder.
  std::error_code moved;
  const std::filesystem::path folder = std::filesystem::absolute(path).parent_path();
  std::filesystem::current_path(folder, moved);
  if (moved) return Fail("cannot go to the folder of " + path + ": " + moved.message());

  if (path.size() < 6 || path.substr(path.size() - 6) != ".table") {
    const Run run = RunSim(sim, {}, text);
    std::cout << run.output;
    if (run.status != 0) std::cout << path << ": sharik-sim exited " << run.status << '\n';
    const bool passed = run.status == 0 && run.output.empty();
    std::cout << (passed ? "1 passed, 0 failed" : "0 passed, 1 failed") << '\n';
    return passed ? 0 : 1;
  }

  std::vector<std::string> args;
  std::string script;
  std::vector<std::string> columns;
  std::vector<std::pair<int, std::vector<std::string>>> rows;
  enum { kHead, kTemplate, kCases } part = kHead;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    ++number;
    if (line.rfind("@args", 0) == 0 && part == kHead) {
      std::istringstream words(line.substr(5));
      for (std::string word; words >> word;) args.push_back(word);
    } else if (line == "@template") {
      part = kTemplate;
    } else if (line == "@cases") {
      part = kCases;
    } else if (part == kTemplate) {
      script += line + "\n";
    } else if (part == kCases) {
      if (line.find_first_not_of(" \t") == std::string::npos ||
          line[line.find_first_not_of(" \t")] == '#') {
        continue;
      }
      std::vector<std::string> words;
      std::string error;
      if (!Cells(line, &words, &error))
        return Fail(path + ":" + std::to_string(number) + ": " + error);
      if (columns.empty()) {
        columns = words;
      } else if (words.size() != columns.size()) {
        return Fail(path + ":" + std::to_string(number) + ": " + std::to_string(words.size()) +
                    " words for " + std::to_string(columns.size()) + " columns");
      } else {
        rows.emplace_back(number, words);
      }
    }
  }
  if (script.empty() || rows.empty())
    return Fail(path + ": a table needs @template and @cases rows");

  int failed = 0;
  for (const auto& [row_line, words] : rows) {
    std::string filled = script;
    std::string described;
    for (std::size_t i = 0; i < columns.size(); ++i) {
      const std::string place = "{" + columns[i] + "}";
      for (std::size_t at = filled.find(place); at != std::string::npos;
           at = filled.find(place, at)) {
        filled.replace(at, place.size(), words[i]);
        at += words[i].size();
      }
      described += (i ? " " : "") + columns[i] + "=" + words[i];
    }
    // A place left over is a name in braces; a filter {field=VALUE} has its '='.
    for (std::size_t open = filled.find('{'); open != std::string::npos;
         open = filled.find('{', open + 1)) {
      const std::size_t close = filled.find('}', open);
      if (close == std::string::npos) break;
      const std::string inside = filled.substr(open + 1, close - open - 1);
      if (!inside.empty() &&
          inside.find_first_not_of(
              "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789_") ==
              std::string::npos) {
        return Fail(path + ": no column for {" + inside + "}");
      }
    }
    const std::vector<std::string> runs = Split(filled, "@restart\n");
    std::vector<std::string> run_args = args;
    std::string store;
    if (runs.size() > 1) {
      store =
          (std::filesystem::temp_directory_path() /
           ("sim-table-" + std::to_string(getpid()) + "-" + std::to_string(row_line) + ".sqlite3"))
              .string();
      run_args.push_back("--store");
      run_args.push_back(store);
    }
    std::string report;
    bool ok = true;
    for (std::size_t r = 0; r < runs.size() && ok; ++r) {
      const Run run = RunSim(sim, run_args, runs[r]);
      ok = run.status == 0 && run.output.empty();
      if (!ok) {
        report = run.output + "(run " + std::to_string(r + 1) + " exited " +
                 std::to_string(run.status) + ")\n";
      }
    }
    if (!store.empty()) {
      for (const char* suffix : {"", "-wal", "-shm", ".lock"}) {
        std::filesystem::remove(store + suffix);
      }
    }
    if (!ok) {
      ++failed;
      std::cout << path << ":" << row_line << ": case " << described << "\n" << report;
    }
  }
  std::cout << rows.size() - static_cast<std::size_t>(failed) << " passed, " << failed
            << " failed\n";
  return failed == 0 ? 0 : 1;
}
