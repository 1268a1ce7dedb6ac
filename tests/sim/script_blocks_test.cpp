// The runner's blocks: repeats, steps and `do`, includes, the errors of each with the line
// and the file they stand in, and the bounds that keep a block from running without end.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>

#include "tests/support/script_outcomes.h"
#include "tests/support/temp_dir.h"

namespace {

// Included files from a table in memory, by the path the script finds them at.
Includes::Opener FilesOf(std::map<std::string, std::string> files) {
  // The table is moved into the lambda, so the opener owns it and can still be called after
  // FilesOf has returned.
  return [files = std::move(files)](const std::string& path,
                                    std::string* error) -> std::unique_ptr<std::istream> {
    const auto file = files.find(path);
    // Paths are compared letter for letter, and none of the keys holds a `..`. The case that
    // includes shared/../shared/c.steps therefore relies on the runner to match that path with
    // shared/c.steps itself.
    if (file == files.end()) {
      *error = "no file " + path;
      return nullptr;
    }
    // A new stream over a copy of the text starts at its beginning on each call. Were
    // shared/c.steps opened and read a second time, its steps c would be met again and refused as
    // defined already.
    return std::make_unique<std::istringstream>(file->second);
  };
}

// A case gives its name, the script, the status, the output and the errors. Status 0 is a run
// without failures. Status 1 is a run with a failed expect, which goes on and writes its message
// among the output. Status 2 is a script error, which ends the run and is written to the errors
// instead.
TEST(ScriptBlocks, RepeatsAndStepsRunTheirLines) {
  const ScriptCase cases[] = {
      {"a repeat runs its lines N times", "load MainMenu\nrepeat 3\nprint screen\nend\n", 0,
       "MainMenu\nMainMenu\nMainMenu\n", ""},
      {"repeat 0 runs nothing", "repeat 0\nprint keys\nend\nprint screen\n", 0, "\n", ""},
      {"nested repeats, in order",
       "load MainMenu\nrepeat 2\nprint keys\nrepeat 2\nprint screen\nend\nend\n", 0,
       "0\nMainMenu\nMainMenu\n0\nMainMenu\nMainMenu\n", ""},
      {"the most repeats", "repeat 10000\nend\n", 0, "", ""},
      {"comments and blank lines inside blocks", "repeat 2\n  # a note\n\nprint keys\nend\n", 0,
       "0\n0\n", ""},
      {"steps run at each do, and do in steps and repeats",
       "load MainMenu\nsteps show\nprint screen\nend\nsteps twice\nrepeat 2\ndo show\nend\nend\n"
       "do show\ndo twice\n",
       0, "MainMenu\nMainMenu\nMainMenu\n", ""},
      {"steps may run steps defined after them",
       "steps outer\ndo inner\nend\nsteps inner\nprint keys\nend\ndo outer\n", 0, "0\n", ""},
      {"a steps block runs nothing until its do", "steps s\nprint keys\nend\n", 0, "", ""},
      {"a failed expect in a repeat is said each time", "repeat 2\nexpect keys = 1\nend\n", 1,
       "line 2: expected 1, got 0\nline 2: expected 1, got 0\n", ""},
      {"a failed expect in steps names the do that ran them",
       "steps check\nexpect keys = 1\nend\nsteps outer\nframe\ndo check\nend\ndo outer\n", 1,
       "line 2 (do check at line 6, do outer at line 8): expected 1, got 0\n", ""},
  };
  ExpectOutcomes(cases);
}

// Errors come at two moments. A missing end, a wrong count or an open quote is found while the
// block is read, before any of its lines run, so the output holds just what stood above the block.
// An unknown command inside a block is found when its line runs, so the lines before it have
// printed by then.
TEST(ScriptBlocks, ErrorsNameTheirLine) {
  const ScriptCase cases[] = {
      {"a repeat without its end, after the lines before it ran",
       "print keys\nrepeat 2\nprint keys\n", 2, "0\n",
       "line 2: the repeat has no end before the end of the file\n"},
      {"the innermost block without its end", "repeat 2\nrepeat 3\nend\nrepeat 1\n", 2, "",
       "line 4: the repeat has no end before the end of the file\n"},
      {"steps without their end", "steps open\nprint keys\n", 2, "",
       "line 1: steps open has no end before the end of the file\n"},
      {"end alone", "print keys\nend\n", 2, "0\n",
       "line 2: end without a repeat or steps to end\n"},
      {"end after its block ended", "repeat 1\nend\nend\n", 2, "",
       "line 3: end without a repeat or steps to end\n"},
      {"end with words", "repeat 1\nend now\n", 2, "", "line 2: usage: end\n"},
      {"repeat without a count", "repeat\n", 2, "", "line 1: usage: repeat N\n"},
      {"a count over the most", "repeat 10001\nend\n", 2, "",
       "line 1: repeat runs its lines at most 10000 times, not 10001\n"},
      {"a count that is no whole number", "repeat 2.5\nend\n", 2, "",
       "line 1: repeat takes a whole number of times, not 2.5\n"},
      {"a negative count", "repeat -1\nend\n", 2, "",
       "line 1: repeat takes a whole number of times, not -1\n"},
      {"a line that cannot be split, found as its block is read", "repeat 2\nprint \"open\nend\n",
       2, "", "line 2: a string without its closing quote\n"},
      {"a command error inside a repeat stops the run at its line",
       "repeat 2\nprint keys\nbogus\nend\n", 2, "0\n", "line 3: unknown command bogus\n"},
      {"an unknown do", "do nothing\n", 2, "", "line 1: no steps named nothing\n"},
      {"a do before its steps", "do later\nsteps later\nend\n", 2, "",
       "line 1: no steps named later\n"},
      {"do without a name", "do\n", 2, "", "line 1: usage: do NAME\n"},
      {"steps defined twice", "steps s\nend\nsteps s\nend\n", 2, "",
       "line 3: steps named s are defined already, at line 1\n"},
      {"steps that run themselves", "steps s\ndo s\nend\ndo s\n", 2, "",
       "line 2 (do s at line 4): do s inside its own steps: steps cannot run themselves\n"},
      {"steps that run themselves through others", "steps a\ndo b\nend\nsteps b\ndo a\nend\ndo a\n",
       2, "",
       "line 5 (do b at line 2, do a at line 7): do a inside its own steps: steps cannot run "
       "themselves\n"},
      {"steps inside a repeat", "repeat 2\nsteps s\nend\nend\n", 2, "",
       "line 2: a steps block stands at the top of a file, not inside the repeat\n"},
      {"steps inside steps", "steps a\nsteps b\nend\nend\n", 2, "",
       "line 2: a steps block stands at the top of a file, not inside steps a\n"},
      {"an include inside a repeat", "repeat 1\ninclude a.steps\nend\n", 2, "",
       "line 2: an include stands at the top of a file, not inside the repeat\n"},
  };
  ExpectOutcomes(cases);
}

// A frame command may ask for 100000000 frames by itself, so without a bound on the whole block a
// repeat could multiply that. The bound belongs to the outermost repeat or do, which the message
// names, while the line in front is the one that went over.
TEST(ScriptBlocks, ABlockAtTheTopIsBoundedAsOneCommand) {
  const ScriptCase cases[] = {
      {"a repeat's frames together", "repeat 1\nframe\nframe 100000000\nend\n", 2, "",
       "line 3: the repeat at line 1 runs more than 100000000 frames\n"},
      {"a do's frames together, its repeats counted",
       "steps s\nrepeat 2\nframe\nend\nframe 99999999\nend\ndo s\n", 2, "",
       "line 5 (do s at line 7): do s at line 7 runs more than 100000000 frames\n"},
      {"each block at the top has its own bound",
       "repeat 1\nframe 1\nend\nrepeat 1\nframe 0\nend\n", 0, "", ""},
      {"lines that run no frame", "repeat 10000\nrepeat 101\nmark\nend\nend\n", 2, "",
       "line 3: the repeat at line 1 runs more than 1000000 lines\n"},
  };
  ExpectOutcomes(cases);
}

// Lines of a nested block count towards the block around it too, so wrapping lines in further
// repeats does not get round the limit.
TEST(ScriptBlocks, ABlockHoldsAtMostItsLines) {
  std::string text = "repeat 1\nrepeat 1\n";
  // The marks fill the inner repeat exactly to its limit. The outer one also holds the line of the
  // inner repeat, so the last mark is one too many for it. Two lines stand before the marks, which
  // puts that last one at line kLongestBlock + 2, or 100002.
  for (long long line = 0; line < kLongestBlock; ++line) text += "mark\n";
  const ScriptOutcome outcome = RunScriptText(text + "end\nend\n");
  EXPECT_EQ(outcome.status, 2);
  // The inner repeat's line is the first of the outer one's.
  EXPECT_EQ(outcome.errors, "line " + std::to_string(kLongestBlock + 2) +
                                ": the repeat holds more than 100000 lines\n");
}

// A line of `mark` and one long word: about `bytes` bytes that a block holds.
std::string LongLine(std::size_t bytes) { return "mark " + std::string(bytes - 5, 'x') + "\n"; }

// Both bounds on memory are met while the script is read: the steps here are never run by a do.
// One bound is for a single block, the other for the kept steps blocks added together.
TEST(ScriptBlocks, ABlockHoldsAtMostItsBytesAndTheStepsTogetherAtMostTheirs) {
  // Lines of a million bytes, each held as its text and its words: the 9th passes 16 MB.
  std::string text = "steps big\n";
  for (int line = 0; line < 9; ++line) text += LongLine(1'000'000);
  ScriptOutcome outcome = RunScriptText(text + "end\n");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.errors, "line 10: steps big holds more than 16 MB\n");
  // A line of many short words holds many times its length.
  std::string words;
  // Two such lines are only about 800 KB of text, yet the second one passes 16 MB, because each of
  // its 200000 words is held with tens of bytes of its own. Counting the length of the text alone
  // would let this block through.
  for (int word = 0; word < 200'000; ++word) words += " x";
  outcome = RunScriptText("repeat 1\nmark" + words + "\nmark" + words + "\nend\n");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.errors, "line 3: the repeat holds more than 16 MB\n");

  // Four blocks of seven of them are kept; the fifth would take the steps past 64 MB.
  text.clear();
  // Seven lines make about 14 MB, under the bound of one block, so that only the sum can fail:
  // four blocks hold about 56 MB and a fifth would make 70.
  for (int block = 0; block < 5; ++block) {
    text += "steps s" + std::to_string(block) + "\n";
    for (int line = 0; line < 7; ++line) text += LongLine(1'000'000);
    text += "end\n";
  }
  outcome = RunScriptText(text);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.errors, "line 37: the steps of the script hold more than 64 MB\n");
}

// Depth is bounded twice: once for blocks inside blocks as the text is read, and once for repeats
// and do lines inside one another as they run. The second is needed because a chain of do lines
// can go deep although its steps stand flat in the file.
TEST(ScriptBlocks, BlocksAndDoLinesNestOnlySoDeep) {
  const auto nested = [](int depth) {
    std::string text;
    for (int i = 0; i < depth; ++i) text += "repeat 1\n";
    text += "print keys\n";
    for (int i = 0; i < depth; ++i) text += "end\n";
    return text;
  };
  // Steps that each do the next, `length` of them, the last printing.
  const auto chain = [](int length) {
    std::string text;
    for (int i = 0; i < length; ++i) {
      text += "steps s" + std::to_string(i) + "\ndo s" + std::to_string(i + 1) + "\nend\n";
    }
    return text + "steps s" + std::to_string(length) + "\nprint keys\nend\ndo s0\n";
  };
  ScriptOutcome outcome = RunScriptText(nested(kDeepestNesting));
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.out, "0\n");
  // One level too many and 40000 levels give the same message, so reading stops at the 101st
  // repeat instead of following the blocks to the bottom.
  for (const int depth : {kDeepestNesting + 1, 40'000}) {
    outcome = RunScriptText(nested(depth));
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.errors, "line 101: blocks nest at most 100 deep\n");
  }
  // With the `do s0` at the top, a chain of 99 makes 100 do lines inside one another, exactly the
  // limit.
  outcome = RunScriptText(chain(kDeepestNesting - 1));
  EXPECT_EQ(outcome.status, 0) << outcome.errors;
  EXPECT_EQ(outcome.out, "0\n");
  for (const int length : {kDeepestNesting, 20'000}) {
    outcome = RunScriptText(chain(length));
    EXPECT_EQ(outcome.status, 2);
    // The do of the 101st steps, inside the 100th, which names the innermost ten that led there.
    EXPECT_EQ(outcome.errors.substr(0, 41), "line 299 (do s99 at line 296, do s98 at l");
    EXPECT_NE(outcome.errors.find(", and 90 more): repeats and do lines run inside one another "
                                  "at most 100 deep\n"),
              std::string::npos)
        << outcome.errors;
  }
  // Repeats inside steps count with the do lines that ran them.
  outcome = RunScriptText("steps deep\n" + nested(kDeepestNesting - 1) +
                          "end\nsteps outer\ndo deep\nend\ndo outer\n");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.errors,
            "line 100 (do deep at line 203, do outer at line 205): repeats and do lines run inside "
            "one another at most 100 deep\n");
}

// Words come from the script and may be very long, so past 200 bytes an error shows at most the
// first 60 and the full size in bytes, not in letters.
TEST(ScriptBlocks, AnErrorQuotesOnlyTheStartOfALongWord) {
  const std::string word = "a" + std::string(600, 'x');
  // In UTF-8 this letter takes two bytes, so the word has 1 + 600 * 2 = 1201. The single byte in
  // front matters: without it, 60 bytes would hold exactly 30 letters and the cut would never fall
  // inside one.
  const std::string cyrillic = [] {
    std::string text = "a";
    for (int i = 0; i < 600; ++i) text += "я";
    return text;
  }();
  // The expected start is 1 + 29 * 2 = 59 bytes long: the cut moves back to the last whole letter,
  // so that the message stays valid UTF-8.
  std::string cut = "a";
  for (int i = 0; i < 29; ++i) cut += "я";  // the 60th byte is inside a letter
  struct Case {
    std::string script;
    std::string errors;
  };
  const Case cases[] = {
      {"frame " + word + "\n", "line 1: frame takes a whole number of frames, not " +
                                   word.substr(0, 60) + "… (601 bytes)\n"},
      {"do " + cyrillic + "\n", "line 1: no steps named " + cut + "… (1201 bytes)\n"},
      {"repeat " + word + "\nend\n", "line 1: repeat takes a whole number of times, not " +
                                         word.substr(0, 60) + "… (601 bytes)\n"},
      // A word of up to 200 bytes is quoted whole.
      {"do " + word.substr(0, 200) + "\n", "line 1: no steps named " + word.substr(0, 200) + "\n"},
  };
  for (const Case& c : cases) {
    const ScriptOutcome outcome = RunScriptText(c.script);
    EXPECT_EQ(outcome.status, 2);
    EXPECT_EQ(outcome.errors, c.errors);
  }
}

TEST(ScriptBlocks, IncludedFilesGiveTheirSteps) {
  // An include is looked up from the folder of the file it stands in: `include c.steps` in
  // shared/b.steps has to ask for shared/c.steps, as there is no plain c.steps in the table. The
  // ring files do the same through a `..`.
  const Includes::Opener files = FilesOf({
      {"a.steps", "# a's steps\nsteps a\nprint keys\nend\n"},
      {"shared/b.steps", "include c.steps\nsteps b\ndo c\nend\n"},
      {"shared/c.steps", "steps c\nexpect keys = 1\nend\n"},
      {"shared/d.steps", "include c.steps\n"},
      {"self.steps", "include self.steps\n"},
      {"ring/one.steps", "include ../ring/two.steps\n"},
      {"ring/two.steps", "include one.steps\n"},
      {"command.steps", "steps fine\nend\nframe\n"},
      {"repeat.steps", "repeat 2\nend\n"},
      {"open.steps", "\nsteps open\nprint keys\n"},
      {"twice.steps", "steps a\nend\n"},
      {"bad.steps", "steps bad\nbogus\nend\n"},
  });
  // Places in an included file are written with its path, those in the main script without one. In
  // the case of the file included twice, shared/c.steps is reached through both b and d, and the
  // run succeeds because its steps are taken once.
  const ScriptCase cases[] = {
      {"steps from another file", "include a.steps\ndo a\n", 0, "0\n", ""},
      {"an include inside an included file, beside it", "include shared/b.steps\ndo b\n", 1,
       "line 2 of shared/c.steps (do c at line 3 of shared/b.steps, do b at line 2): expected 1, "
       "got 0\n",
       ""},
      {"a file included twice is read once", "include shared/b.steps\ninclude shared/d.steps\n", 0,
       "", ""},
      {"the same file by another path",
       "include shared/c.steps\ninclude shared/../shared/c.steps\n", 0, "", ""},
      {"an include that cannot be read", "include none.steps\n", 2, "",
       "line 1: no file none.steps\n"},
      {"include without a file", "include\n", 2, "", "line 1: usage: include FILE\n"},
      {"a file that includes itself", "include self.steps\n", 2, "",
       "line 1 of self.steps: an include cycle: self.steps -> self.steps\n"},
      {"a cycle through two files", "include ring/one.steps\n", 2, "",
       "line 1 of ring/two.steps: an include cycle: ring/one.steps -> ring/two.steps -> "
       "ring/one.steps\n"},
      {"a command at the top of an included file", "include command.steps\n", 2, "",
       "line 3 of command.steps: an included file holds only steps, includes and comments, not "
       "frame\n"},
      {"a repeat at the top of an included file", "include repeat.steps\n", 2, "",
       "line 1 of repeat.steps: an included file holds only steps, includes and comments, not "
       "repeat\n"},
      {"steps without their end in an included file", "include open.steps\n", 2, "",
       "line 2 of open.steps: steps open has no end before the end of the file\n"},
      {"steps of an included file defined again", "include a.steps\ninclude twice.steps\n", 2, "",
       "line 1 of twice.steps: steps named a are defined already, at line 2 of a.steps\n"},
      {"an error in included steps", "\ninclude bad.steps\ndo bad\n", 2, "",
       "line 2 of bad.steps (do bad at line 3): unknown command bogus\n"},
  };
  ExpectOutcomes(cases, files);
}

TEST(ScriptBlocks, IncludesNestOnlySoDeep) {
  // Every file includes one more folder down, so that no file is met twice.
  const Includes::Opener deeper = [](const std::string&, std::string*) {
    // The path is ignored and opening never fails, so nothing but the bound on depth can end this
    // chain.
    return std::make_unique<std::istringstream>("include d/next.steps\n");
  };
  // The first file is next.steps and each further one adds a folder, so the path with 15 folders
  // is the 16th file. Its own include would be the 17th, and the error stands at that line.
  const ScriptOutcome outcome = RunScriptText("include next.steps\n", deeper);
  EXPECT_EQ(outcome.status, 2);
  EXPECT_EQ(outcome.errors,
            "line 1 of d/d/d/d/d/d/d/d/d/d/d/d/d/d/d/next.steps: includes nest at most 16 deep\n");
}

// On the disk, an include is found beside the file that names it, whatever the current
// folder, and one that cannot be read says why.
TEST(ScriptBlocks, IncludesAreReadBesideTheirFile) {
  const TempDir folder;
  // The folder has to exist before the files are written, as a file stream does not create one. It
  // also serves below as the include that is a folder.
  std::filesystem::create_directories(folder.File("steps"));
  const auto write = [&](const std::string& name, const std::string& text) {
    // The stream is a temporary that closes at the end of the statement, so the text is on the
    // disk before a script reads it.
    std::ofstream(folder.File(name)) << text;
  };
  write("steps/a.steps", "include b.steps\nsteps a\ndo b\nend\n");
  write("steps/b.steps", "steps b\nexpect screen = X\nend\n");
  // Nothing is written at this path. The script's text is handed over directly, and the path tells
  // where its includes are looked for and what a cycle is compared with.
  const std::string main = folder.File("main.sim");
  const std::string steps = folder.File("steps");

  ScriptOutcome outcome =
      RunScriptText("include steps/a.steps\nload MainMenu\ndo a\n", Includes::OpenFile, main);
  EXPECT_EQ(outcome.status, 1);
  EXPECT_EQ(outcome.out, "line 2 of " + steps + "/b.steps (do b at line 3 of " + steps +
                             "/a.steps, do a at line 3): expected X, got MainMenu\n");

  outcome = RunScriptText("include steps/none.steps\n", Includes::OpenFile, main);
  EXPECT_EQ(outcome.errors, "line 1: cannot read the included file " + steps +
                                "/none.steps: No such file or directory\n");
  outcome = RunScriptText("\ninclude steps\n", Includes::OpenFile, main);
  EXPECT_EQ(outcome.errors,
            "line 2: cannot read the included file " + steps + ": it is a folder\n");
  // The main script itself, named again.
  outcome = RunScriptText("include main.sim\n", Includes::OpenFile, main);
  // As there is no main.sim on the disk, this message shows that the cycle is found before the
  // file is opened; otherwise the error would be that it cannot be read.
  EXPECT_EQ(outcome.errors, "line 1: an include cycle: " + main + " -> " + main + "\n");
}

// A front end that stops inside a block leaves the run at the main script's line: the line
// inside a repeat, the `do` whose steps ran.
TEST(ScriptBlocks, StopsAtTheLineOfTheMainScript) {
  std::ostringstream messages;
  Session session({}, messages);
  int frames = 0;
  ScriptWorld world = session.World([&](float) { ++frames; });
  // The lambda reads the same counter that the frame callback raises, so setting it back to 0 lets
  // the next script run three frames again.
  world.stopped = [&] { return frames >= 3; };
  for (const auto& [text, line] : std::vector<std::pair<std::string, long long>>{
           {"repeat 2\nframe\nframe 10\nend\n", 3},
           {"steps s\nframe 10\nend\n\ndo s\nprint screen\n", 5}}) {
    SCOPED_TRACE(text);
    frames = 0;
    std::ostringstream out;
    Script script(world, out, out);
    std::istringstream in(text);
    EXPECT_EQ(script.Run(in), Script::kStopped);
    EXPECT_EQ(script.line_number(), line);
    // Output and errors share this stream, so an empty one means that the stop was not reported as
    // an error and that the print after the do did not run.
    EXPECT_EQ(out.str(), "");
  }
}

}  // namespace
