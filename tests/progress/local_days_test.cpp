// Local days: dates and their numbers, dates as written, and the day a moment falls on in a
// zone, its changes to and from summer time included, however the moments are asked for.

#include "progress/local_days.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

constexpr std::int64_t kHour = 3600;
constexpr std::int64_t kDay = 86400;

TEST(LocalDaysTest, DatesAndTheirNumbers) {
  struct Case {
    CivilDate date;
    std::int64_t number;
    const char* text;
  };
  const std::vector<Case> cases{
      {{1970, 1, 1}, 0, "1970-01-01"},      {{1969, 12, 31}, -1, "1969-12-31"},
      {{2000, 2, 29}, 11016, "2000-02-29"}, {{2024, 3, 1}, 19783, "2024-03-01"},
      {{2100, 3, 1}, 47541, "2100-03-01"},  {{1900, 1, 1}, -25567, "1900-01-01"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(DayNumber(c.date), c.number) << c.text;
    EXPECT_EQ(DateOfDay(c.number), c.date) << c.text;
    EXPECT_EQ(DateText(c.number), c.text);
    EXPECT_EQ(ParseDate(c.text), c.number) << c.text;
  }
  for (std::int64_t day = -800000; day < 800000; day += 997) {
    EXPECT_EQ(DayNumber(DateOfDay(day)), day);
  }
}

TEST(LocalDaysTest, OnlyDatesThatExistWrittenSoAreRead) {
  for (const char* text :
       {"2024-02-30", "2023-02-29", "1900-02-29", "2024-13-01", "2024-00-10", "2024-1-01",
        "2024-01-1", "24-01-01", "2024/01/01", "2024-01-01x", "+024-01-01", "", "abcd-ef-gh"}) {
    EXPECT_FALSE(ParseDate(text).has_value()) << text;
  }
  EXPECT_TRUE(ParseDate("2024-02-29").has_value());
  EXPECT_TRUE(ParseDate("2000-02-29").has_value());
}

TEST(LocalDaysTest, AFixedOffsetMovesMidnight) {
  LocalDays utc = LocalDays::Fixed(0);
  LocalDays east = LocalDays::Fixed(3 * kHour);
  LocalDays west = LocalDays::Fixed(-5 * kHour);
  EXPECT_EQ(utc.DayOf(0), 0);
  EXPECT_EQ(utc.DayOf(-1), -1);
  EXPECT_EQ(utc.DayOf(kDay - 1), 0);
  EXPECT_EQ(east.DayOf(kDay - 3 * kHour - 1), 0);
  EXPECT_EQ(east.DayOf(kDay - 3 * kHour), 1);
  EXPECT_EQ(west.DayOf(5 * kHour - 1), -1);
  EXPECT_EQ(west.DayOf(5 * kHour), 0);
  EXPECT_EQ(east.MomentAt(1, 0), kDay - 3 * kHour);
  EXPECT_EQ(west.MomentAt(0, 12 * kHour), 17 * kHour);
  // Numbers far beyond any calendar are kept from overflowing.
  EXPECT_LT(utc.DayOf(INT64_MIN), 0);
  EXPECT_GT(utc.DayOf(INT64_MAX), 0);
}

// A zone one hour east of UTC in winter, two in summer: summer starts at 01:00 UTC of day 100
// and ends at 01:00 UTC of day 300, both on the hour, as real zones change.
std::int32_t SummerZone(std::int64_t time, int* asked) {
  ++*asked;
  const bool summer = time >= 100 * kDay + kHour && time < 300 * kDay + kHour;
  return static_cast<std::int32_t>(summer ? 2 * kHour : kHour);
}

// The day as the zone's clock shows it, asked at every moment.
std::int64_t Expected(std::int64_t time) {
  int unused = 0;
  const std::int64_t wall = time + SummerZone(time, &unused);
  return wall >= 0 ? wall / kDay : (wall - kDay + 1) / kDay;
}

TEST(LocalDaysTest, SummerTimeInAnyOrderOfMoments) {
  // Moments near both changes and both midnights around them, and over the year, in an order
  // that jumps about.
  std::vector<std::int64_t> moments;
  for (const std::int64_t change : {100 * kDay + kHour, 300 * kDay + kHour}) {
    for (std::int64_t near = -3 * kHour; near <= 3 * kHour; near += 599) {
      moments.push_back(change + near);
      moments.push_back(change - kDay + near);
    }
  }
  for (std::int64_t time = -30 * kDay; time < 400 * kDay; time += 7919) moments.push_back(time);
  for (std::size_t i = 0; i < moments.size() / 2; i += 2) {
    std::swap(moments[i], moments[moments.size() - 1 - i]);
  }
  int asked = 0;
  LocalDays days([&asked](std::int64_t time) { return SummerZone(time, &asked); });
  for (const std::int64_t time : moments) {
    EXPECT_EQ(days.DayOf(time), Expected(time)) << time;
  }
  // The zone is asked far fewer times than there are moments.
  EXPECT_LT(asked, static_cast<int>(moments.size()) / 2);
  // 00:30 on the day summer starts is 23:30 UTC the day before, still winter; noon is summer.
  EXPECT_EQ(days.MomentAt(100, static_cast<std::int32_t>(kHour / 2)), 100 * kDay - kHour / 2);
  EXPECT_EQ(days.MomentAt(100, static_cast<std::int32_t>(12 * kHour)), 100 * kDay + 10 * kHour);
}

}  // namespace
