// The runner's language: what a script error, a failed expect and the queries print.

#include <gtest/gtest.h>

#include <sstream>

#include "sim/session.h"
#include "tests/support/script_outcomes.h"

// Runs short scripts and checks their status, output and error texts, then drives a Script
// directly to count the frames it runs. The tables of cases go through a shared helper, while the
// later tests build a Session, take its world with a callback that counts frames, and hand that
// world to the Script. A failed expect or until is written to the output and the run goes on with
// status 1; a script error goes to the errors and ends it with status 2. A front end that asks to
// stop ends the run with a status of its own and no message.
TEST(Script, ErrorsFailuresAndOutput) {
  // Ranges differ by kind: a random int of 0 to 2 refuses 2, while a random float of 2 to 3.6
  // takes 3.6 and refuses 3.7. An until looks at its condition before the first frame, so `max 0`
  // succeeds when it holds already. The store prints its keys sorted, A before B although B was
  // set first, and then their count. Comments and blank lines count as lines, and a comment is
  // dropped before quotes are looked at, so an open quote in one is no error.
  const ScriptCase cases[] = {
      {"comments and blank lines", "# note\n\n   \nload MainMenu\n", 0, "", ""},
      {"a comment's quotes are not read", "# a \"quoted word\n  # \"\\q\"\nload MainMenu\n", 0, "",
       ""},
      {"unknown command", "load MainMenu\nbogus 1\nprint screen\n", 2, "",
       "line 2: unknown command bogus\n"},
      {"unknown screen", "load Nowhere\n", 2, "", "line 1: no screen named Nowhere\n"},
      {"failed expects go on", "load MainMenu\nexpect screen = X\nexpect keys = 9\nprint keys\n", 1,
       "line 2: expected X, got MainMenu\nline 3: expected 9, got 0\n0\n", ""},
      {"a first-run key missing or another key fails the first-run check",
       "load MainMenu\nframe\nexpect first-run-keys = exact\nstore del Lang\n"
       "expect first-run-keys = exact\nstore set Lang string \"en\"\nstore set Extra int 1\n"
       "expect first-run-keys = exact\n",
       1, "line 5: expected exact, got missing Lang\nline 8: expected exact, got extra Extra\n",
       ""},
      {"until gives up", "load MainMenu\nuntil screen = X max 3\n", 1,
       "line 2: expected X within 3 frames, got MainMenu\n", ""},
      {"until holds at once", "load MainMenu\nuntil screen = MainMenu max 0\n", 0, "", ""},
      {"has", "store set A int 1\nexpect store has \"A int 1\"\nexpect store has \"B int 1\"\n", 1,
       "line 3: expected a line \"B int 1\", got A int 1 | keys 1\n", ""},
      {"== compares two queries",
       "store set A int 1\nstore set B int 1\nexpect store A == store B\n", 0, "", ""},
      {"random out of its range", "random int 0 2 2\n", 2, "",
       "line 1: 2 is outside 0 up to but not including 2\n"},
      {"random float bounds are inclusive", "random float 2 3.6 3.6\nrandom float 2 3.6 3.7\n", 2,
       "", "line 2: 3.7 is outside 2 to 3.6\n"},
      {"store kinds", "store set A int 1.5\n", 2, "", "line 1: not a 32-bit integer: 1.5\n"},
      {"store print",
       "store set B float 0.25\nstore set A string \"a \\\"b\\\"\"\nprint store\nprint store C\n",
       0, "A string \"a \\\"b\\\"\"\nB float 0.25\nkeys 2\nmissing\n", ""},
      {"unterminated string", "print text \"abc\n", 2, "",
       "line 1: a string without its closing quote\n"},
      {"press needs a shown collider", "load MainMenu\npress StatsController\n", 2, "",
       "line 2: StatsController has no collider\n"},
      {"operations check their argument", "load MainMenu\ncall StatsController CheatButton 5\n", 2,
       "", "line 2: CheatButton takes no argument\n"},
      {"no such component", "load MainMenu\ncall ReactionGame_1 Foo\n", 2, "",
       "line 2: no ReactionGame_1 on screen MainMenu\n"},
      {"no ad shown", "ads end completed\n", 2, "", "line 1: no ad is being shown\n"},
      {"bad dt", "dt 0\n", 2, "", "line 1: dt takes a number of seconds above 0, not 0\n"},
      {"unknown query", "print nothing\n", 2, "", "line 1: unknown query nothing\n"},
      {"class-wide values", "print value StatsController.last_level\n", 0, "20\n", ""},
      {"a path", "load MainMenu\nprint text /Title\nprint shown /Title\n", 0, "\"sharik\"\ntrue\n",
       ""},
      {"a setting that is not one", "setting volume on\n", 2, "",
       "line 1: no setting named volume (sound, vibration, colour_cues, reduced_motion)\n"},
      {"a setting's query that is not one", "print setting Sound\n", 2, "",
       "line 1: no setting named Sound (sound, vibration, colour_cues, reduced_motion)\n"},
      {"a date that does not exist", "today 2023-02-29\n", 2, "",
       "line 1: today takes a date that exists, written YYYY-MM-DD, not 2023-02-29\n"},
      {"a time of day that is none", "today 2024-03-01 24:00\n", 2, "",
       "line 1: today takes a time of day from 00:00 to 23:59, written HH:MM, not 24:00\n"},
      {"today's forms", "today\n", 2, "", "line 1: usage: today YYYY-MM-DD [HH:MM]\n"},
      {"how the player presses, then a way that is none",
       "print input\ninput mouse\nprint input\ninput pen\n", 2, "touch\nmouse\n",
       "line 4: usage: input touch|mouse\n"},
      {"history rows of no screen", "history add Nowhere 1\n", 2, "",
       "line 1: no screen Nowhere\n"},
      {"history rows of no number", "history add Speed_1 many\n", 2, "",
       "line 1: a result is a number, not many\n"},
      {"more history rows than a regime keeps", "history add Speed_1 1 1001\n", 2, "",
       "line 1: history add takes 1 to 1000 rows, not 1001\n"},
      {"history rows stamped by the runner's clock",
       "today 2024-03-01\nhistory add Speed_1 7 2\nprint history Speed_1\nprint form Speed_1\n", 0,
       "7 0 0\n7 0 0\n100\n", ""},
      {"a form of nothing", "print form Reaction\nprint form Speed_9\n", 2, "none\n",
       "line 2: no regime or skill Speed_9\n"},
  };
  ExpectOutcomes(cases);
}

// The limit holds for one command, whichever way its frames are given: as a count, as the max of
// an until, or as a time divided by dt. Without it a single mistyped number could keep a run busy
// almost without end.
TEST(Script, NoCommandRunsMoreThanItsFrameLimit) {
  // The first max is the largest signed 64-bit integer, so it is read as a number and refused for
  // its size; the second does not fit in 64 bits and is refused as no whole number. A wait of
  // 0.001 at a dt of 1e-30 would need about 1e27 frames, more than a 64-bit count can hold. The
  // limit itself is accepted, and as that until holds at once the case runs none of its frames.
  const ScriptCase cases[] = {
      {"a count above the limit", "frame 99999999999\n", 2, "",
       "line 1: frame takes at most 100000000 frames, not 99999999999\n"},
      {"until's max above the limit", "until screen = X max 9223372036854775807\n", 2, "",
       "line 1: max takes at most 100000000 frames, not 9223372036854775807\n"},
      {"a max beyond a whole number", "until screen = X max 99999999999999999999\n", 2, "",
       "line 1: max takes a whole number of frames, not 99999999999999999999\n"},
      {"a wait that a tiny dt stretches", "dt 1e-30\nwait 0.001\n", 2, "",
       "line 2: wait 0.001 takes more than 100000000 frames of the frame time that dt set\n"},
      {"a wait just over the limit", "dt 1\nwait 100000001.5\n", 2, "",
       "line 2: wait 100000001.5 takes more than 100000000 frames of the frame time that dt "
       "set\n"},
      {"the limit itself is a count",
       "load MainMenu\nuntil screen = MainMenu max 100000000\nframe 0\n", 0, "", ""},
      {"a short wait at a small dt", "dt 0.0001\nwait 0.01\nexpect screen = \n", 0, "", ""},
  };
  ExpectOutcomes(cases);
}

TEST(Script, WaitRunsTheFramesItsTimeNeeds) {
  std::ostringstream messages;
  Session session({}, messages);
  int frames = 0;
  // The callback ignores the frame time and just counts, so the test sees how many frames a wait
  // asks for.
  ScriptWorld world = session.World([&](float) { ++frames; });
  std::ostringstream out;
  Script script(world, out, out);
  // Frames run until their times add up to the wait: the float nearest 0.1 is a little above
  // it, so three frames of it make 0.3.
  for (const auto& [line, total] : std::vector<std::pair<std::string, int>>{{"dt 0.25", 0},
                                                                            {"wait 1", 4},
                                                                            {"wait 0", 4},
                                                                            {"wait 0.3", 6},
                                                                            {"dt 0.1", 6},
                                                                            {"wait 0.3", 9}}) {
    // The lines go to one Script in order, because dt lasts until it is set again and the totals
    // add up. At 0.25 a wait of 1 takes 4 frames, a wait of 0 none, and a wait of 0.3 takes 2, as
    // one frame is too short: 4, 4, 6. Three more at 0.1 make 9.
    SCOPED_TRACE(line);
    // A line that is refused ends the test here, since each later total depends on the lines
    // before it.
    ASSERT_TRUE(script.RunLine(line));
    EXPECT_EQ(frames, total);
  }
}

// Each of the three commands that can run many frames is stopped in the middle, as each asks for
// more than the three frames allowed.
TEST(Script, StopsWhenTheFrontEndStops) {
  std::ostringstream messages;
  Session session({}, messages);
  int frames = 0;
  ScriptWorld world = session.World([&](float) { ++frames; });
  // The counter is captured by reference, so the stop is noticed as soon as the third frame has
  // run, and resetting the counter rearms it for the next text.
  world.stopped = [&] { return frames >= 3; };
  for (const char* text : {"frame 10\nprint screen\n", "wait 100\nprint screen\n",
                           "until screen = X max 50\nprint screen\n"}) {
    SCOPED_TRACE(text);
    frames = 0;
    std::ostringstream out;
    std::ostringstream errors;
    // A new Script for each text starts with a fresh line number and empty streams, while the
    // session and its world are shared.
    Script script(world, out, errors);
    std::istringstream in(text);
    EXPECT_EQ(script.Run(in), Script::kStopped);
    // Exactly three frames means that the commands ask about the stop between frames and not just
    // when they are done.
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(script.line_number(), 1);
    EXPECT_EQ(out.str(), "");  // neither the failed until nor the next line
    EXPECT_EQ(errors.str(), "");
  }
}
