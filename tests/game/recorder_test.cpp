// The runner's record keeps only the last 10,000 lines of each kind: the next line drops the
// oldest, and the lines read then start with one note of how many were dropped, whatever the
// kind and however many more come; `Mark` forgets the note with the lines.

#include "game/recorder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace {

using ::testing::IsEmpty;

using Lines = std::vector<std::string>;

struct Kind {
  const char* name;
  void (*add)(Recorder& recorder, const std::string& line);
  Lines (*read)(const Recorder& recorder);
};

const Kind kKinds[] = {
    {"log", [](Recorder& r, const std::string& line) { r.Line(line); },
     [](const Recorder& r) -> Lines { return r.log(); }},
    {"opened", [](Recorder& r, const std::string& line) { r.OpenUrl(line); },
     [](const Recorder& r) -> Lines { return r.opened(); }},
    {"messages",
     [](Recorder& r, const std::string& line) {
       r.Message({"Press", line, {}});
     },
     [](const Recorder& r) -> Lines { return r.messages(); }},
    {"effects", [](Recorder& r, const std::string& line) { r.Effect(line); },
     [](const Recorder& r) -> Lines { return r.effects(); }},
    {"sounds", [](Recorder& r, const std::string& line) { r.Sound(line); },
     [](const Recorder& r) -> Lines { return r.sounds(); }},
};

constexpr std::size_t kKept = 10'000;  // as sim/README.md states

// The lines `from` to `to`, numbered, in order.
void AddNumbered(const Kind& kind, Recorder& recorder, std::size_t from, std::size_t to) {
  for (std::size_t number = from; number <= to; ++number) {
    kind.add(recorder, std::to_string(number));
  }
}

// The kind's line as it is read back for the number that was added.
std::string Read(const Kind& kind, std::size_t number) {
  const std::string line = std::to_string(number);
  return std::string(kind.name) == "messages" ? "Press " + line + " 0 0 0" : line;
}

TEST(Recorder, KeepsTheLast10000LinesOfEachKindAndSaysOnceThatOlderOnesWereDropped) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Recorder recorder;
    AddNumbered(kind, recorder, 1, kKept);
    Lines lines = kind.read(recorder);
    ASSERT_EQ(lines.size(), kKept) << "every line up to the bound, and no note";
    EXPECT_EQ(lines.front(), Read(kind, 1));
    EXPECT_EQ(lines.back(), Read(kind, kKept));

    AddNumbered(kind, recorder, kKept + 1, kKept + 1);
    lines = kind.read(recorder);
    ASSERT_EQ(lines.size(), kKept + 1);
    EXPECT_EQ(lines[0], "(older lines dropped: 1)");
    EXPECT_EQ(lines[1], Read(kind, 2)) << "the oldest line is the one dropped";
    EXPECT_EQ(lines.back(), Read(kind, kKept + 1));

    AddNumbered(kind, recorder, kKept + 2, 3 * kKept);
    lines = kind.read(recorder);
    ASSERT_EQ(lines.size(), kKept + 1) << "one note, however many lines were dropped";
    EXPECT_EQ(lines[0], "(older lines dropped: 20000)");
    EXPECT_EQ(lines[1], Read(kind, 2 * kKept + 1));
    EXPECT_EQ(lines.back(), Read(kind, 3 * kKept));

    // The other kinds keep their own lines apart.
    for (const Kind& other : kKinds) {
      if (&other != &kind) {
        EXPECT_THAT(other.read(recorder), IsEmpty()) << other.name;
      }
    }
  }
}

TEST(Recorder, MarkForgetsTheLinesAndTheNote) {
  for (const Kind& kind : kKinds) {
    SCOPED_TRACE(kind.name);
    Recorder recorder;
    AddNumbered(kind, recorder, 1, kKept + 5);
    recorder.Mark();
    EXPECT_THAT(kind.read(recorder), IsEmpty());
    AddNumbered(kind, recorder, 1, kKept);
    const Lines lines = kind.read(recorder);
    ASSERT_EQ(lines.size(), kKept) << "the bound counts again from the mark";
    EXPECT_EQ(lines.front(), Read(kind, 1));
  }
}

}  // namespace
