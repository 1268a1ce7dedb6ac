#include "feedback/cue_kinds.h"

#include <limits>

namespace {

// How long each effect runs, in seconds.
constexpr double kPopTime = 0.15;
constexpr double kFloaterTime = 0.9;
constexpr double kEarlyTime = 0.7;
constexpr double kRecordTime = 1.6;
constexpr double kLevelUpTime = 1.6;
constexpr double kAchievementTime = 1.8;
constexpr double kStreakTime = 1.8;
// Added to a cue's time this stays infinite, so the effect never runs out and goes only when the
// screen changes.
constexpr double kForever = std::numeric_limits<double>::infinity();
// A zero length keeps the presentation from storing an effect, so a row with it may leave its view
// maker null.
constexpr double kUnseen = 0.0;

constexpr int kPenaltyBuzzMilliseconds = 120;

constexpr Note kTickNotes[] = {{0.0f, 0.06f, 1000.0f, 1000.0f, 0.35f}};
constexpr Note kGoNotes[] = {{0.0f, 0.25f, 1320.0f, 1320.0f, 0.4f}};
constexpr Note kHitNotes[] = {{0.0f, 0.09f, 660.0f, 990.0f, 0.45f}};
constexpr Note kPenaltyNotes[] = {{0.0f, 0.3f, 220.0f, 140.0f, 0.45f, 0.8f}};
constexpr Note kEarlyNotes[] = {{0.0f, 0.12f, 520.0f, 420.0f, 0.3f},
                                {0.12f, 0.12f, 420.0f, 360.0f, 0.3f}};
constexpr Note kMissNotes[] = {{0.0f, 0.1f, 300.0f, 260.0f, 0.3f, 0.4f}};
constexpr Note kRecordNotes[] = {{0.0f, 0.14f, 523.25f, 523.25f, 0.35f},
                                 {0.12f, 0.14f, 659.25f, 659.25f, 0.35f},
                                 {0.24f, 0.14f, 783.99f, 783.99f, 0.35f},
                                 {0.36f, 0.45f, 1046.5f, 1046.5f, 0.4f}};
// A rising sweep and a high note over a fifth: unlike the record's arpeggio, so that the two
// moments of one panel are told apart.
constexpr Note kLevelUpNotes[] = {{0.0f, 0.3f, 392.0f, 784.0f, 0.35f},
                                  {0.26f, 0.16f, 784.0f, 784.0f, 0.35f},
                                  {0.4f, 0.5f, 1174.66f, 1174.66f, 0.4f}};
// A bell: two bright notes a fourth apart that ring on, unlike the record's and the level's
// runs.
constexpr Note kAchievementNotes[] = {{0.0f, 0.2f, 1318.51f, 1318.51f, 0.3f},
                                      {0.16f, 0.6f, 1760.0f, 1760.0f, 0.35f}};
// The day done: a short upbeat, then a chord's notes one after the other from low, held.
constexpr Note kStreakNotes[] = {{0.0f, 0.1f, 587.33f, 587.33f, 0.3f},
                                 {0.1f, 0.12f, 587.33f, 587.33f, 0.3f},
                                 {0.24f, 0.5f, 783.99f, 783.99f, 0.35f},
                                 {0.3f, 0.5f, 987.77f, 987.77f, 0.3f},
                                 {0.36f, 0.55f, 1174.66f, 1174.66f, 0.3f}};
constexpr Note kClickNotes[] = {{0.0f, 0.025f, 1800.0f, 1200.0f, 0.25f}};

using K = Cue::Kind;
constexpr CueKindRow kRows[] = {
    // kind, word, sound, heard once a moment, length, views, buzz
    {K::kHit, "hit", kHitNotes, false, kPopTime, &PopViews, 0},
    {K::kPenalty, "penalty", kPenaltyNotes, false, kFloaterTime, &PenaltyViews,
     kPenaltyBuzzMilliseconds},
    {K::kEarly, "early", kEarlyNotes, false, kEarlyTime, &EarlyViews, 0},
    {K::kMiss, "miss", kMissNotes, false, kFloaterTime, &ShakeViews, 0},
    {K::kPoints, "points", {}, false, kFloaterTime, &PointsViews, 0},
    {K::kRecord, "record", kRecordNotes, true, kRecordTime, &RecordViews, 0},
    {K::kLevelUp, "levelup", kLevelUpNotes, true, kLevelUpTime, &LevelUpViews, 0},
    {K::kAchievement, "achievement", kAchievementNotes, true, kAchievementTime, &AchievementViews,
     0},
    {K::kStreak, "streak", kStreakNotes, true, kStreakTime, &StreakViews, 0},
    {K::kAnticipation, "anticipation", {}, false, kForever, &AnticipationViews, 0},
    {K::kTick, "tick", kTickNotes, false, kUnseen, nullptr, 0},
    {K::kGo, "go", kGoNotes, false, kUnseen, nullptr, 0},
    {K::kClick, "click", kClickNotes, false, kUnseen, nullptr, 0},
};

// Compares each row's kind with its index: were kTick and kGo swapped, index 8 would hold kGo,
// whose number is 9, and the build would stop.
constexpr bool InKindOrder() {
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    if (static_cast<std::size_t>(kRows[i].kind) != i) return false;
  }
  return true;
}
static_assert(InKindOrder(), "the rows follow Cue::Kind, one row a kind");

}  // namespace

std::span<const CueKindRow> CueKinds() { return kRows; }

const CueKindRow& RowOf(Cue::Kind kind) { return kRows[static_cast<std::size_t>(kind)]; }
