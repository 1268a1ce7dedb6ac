/*
 * Turns moments in UTC seconds into numbered local days and back, and day numbers into calendar
 * dates and text. DayOf, ClockOf and MomentAt get the zone's offset from Offset, which answers
 * from spans_ where it can and otherwise calls offset_at_ and adds what it learns. These queries
 * therefore alter the object, and the search in Offset needs spans_ sorted and free of overlaps.
 * The date functions share no state: ParseDate checks its text before DayNumber, and DateText
 * writes what DateOfDay gives.
 */
#include "progress/local_days.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ctime>

namespace {

constexpr std::int64_t kDay = 86400;
constexpr std::int64_t kWeek = 7 * kDay;
// Moments beyond some 35 million years either side are taken as the last one this side: a
// history file may hold any number, and the sums below must not overflow.
constexpr std::int64_t kFarthest = std::int64_t{1} << 50;

// Rounds down where plain division rounds toward zero, so that moments before 1970 fall on the day
// they belong to: -1 by 86400 has quotient 0 and a remainder, which gives -1.
std::int64_t FloorDiv(std::int64_t a, std::int64_t b) {
  const std::int64_t quotient = a / b;
  return (a % b != 0 && (a < 0) != (b < 0)) ? quotient - 1 : quotient;
}

std::int32_t DeviceOffset(std::int64_t time) {
  const auto moment = static_cast<std::time_t>(time);
  std::tm local{};
  // A moment the C library cannot break down is read as UTC.
  if (!localtime_r(&moment, &local)) return 0;
  return static_cast<std::int32_t>(local.tm_gmtoff);
}

bool IsLeap(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month) {
  // The month must be 1 to 12, as it indexes the table.
  constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  return month == 2 && IsLeap(year) ? 29 : kDays[month - 1];
}

}  // namespace

// The civil calendar's arithmetic of days from and to dates, in eras of 400 years.
std::int64_t DayNumber(const CivilDate& date) {
  // January and February count to the year before, which puts the leap day last, so the month
  // lengths below need no leap case.
  const std::int64_t year = date.year - (date.month <= 2 ? 1 : 0);
  const std::int64_t era = FloorDiv(year, 400);
  const std::int64_t year_of_era = year - era * 400;
  const std::int64_t month = date.month > 2 ? date.month - 3 : date.month + 9;
  // The fraction gives the days before a month counted from March: April (1) gives 155 / 5 = 31,
  // May (2) gives 308 / 5 = 61.
  const std::int64_t day_of_year = (153 * month + 2) / 5 + date.day - 1;
  const std::int64_t day_of_era =
      year_of_era * 365 + year_of_era / 4 - year_of_era / 100 + day_of_year;
  // An era has 146097 days, and 719468 days lie between 0000-03-01 and 1970-01-01, which thus
  // comes out as 0.
  return era * 146097 + day_of_era - 719468;
}

CivilDate DateOfDay(std::int64_t day) {
  const std::int64_t shifted = day + 719468;
  const std::int64_t era = FloorDiv(shifted, 146097);
  const std::int64_t day_of_era = shifted - era * 146097;
  // The leap days are taken out before dividing by 365. The last term keeps the era's last day in
  // year 399: 146096 - 100 + 4 - 1 = 145999, just under 400 * 365.
  const std::int64_t year_of_era =
      (day_of_era - day_of_era / 1460 + day_of_era / 36524 - day_of_era / 146096) / 365;
  const std::int64_t day_of_year =
      day_of_era - (365 * year_of_era + year_of_era / 4 - year_of_era / 100);
  // Undoes the month formula of DayNumber: day 30 gives 152 / 153 = 0, March, and day 31 gives 157
  // / 153 = 1, April.
  const std::int64_t month = (5 * day_of_year + 2) / 153;
  CivilDate date;
  date.day = static_cast<int>(day_of_year - (153 * month + 2) / 5 + 1);
  date.month = static_cast<int>(month < 10 ? month + 3 : month - 9);
  date.year = static_cast<int>(year_of_era + era * 400 + (date.month <= 2 ? 1 : 0));
  return date;
}

std::string DateText(std::int64_t day) {
  const CivilDate date = DateOfDay(day);
  // Such years do not fit the four digits of the usual form, and ParseDate takes none of these
  // texts back.
  if (date.year < 0 || date.year > 9999) {
    char text[32];
    std::snprintf(text, sizeof text, "%d-%02d-%02d", date.year, date.month, date.day);
    return text;
  }
  // Written by hand: the day's set writes one for every day of a long history.
  std::string text = "0000-00-00";
  // Fills the digits backwards from just before `end`, so short values keep their leading zeros.
  const auto put = [&text](std::size_t end, int value, int digits) {
    for (int i = 1; i <= digits; ++i, value /= 10)
      text[end - i] = static_cast<char>('0' + value % 10);
  };
  put(4, date.year, 4);
  put(7, date.month, 2);
  put(10, date.day, 2);
  return text;
}

std::optional<std::int64_t> ParseDate(std::string_view text) {
  // The length is tested first, so that the fixed positions read here and below exist.
  if (text.size() != 10 || text[4] != '-' || text[7] != '-') return std::nullopt;
  const auto number = [&text](std::size_t from, std::size_t length) -> std::optional<int> {
    int value = 0;
    const char* first = text.data() + from;
    const char* last = first + length;
    // from_chars alone would take a minus sign and stop quietly at a stray character.
    if (!std::all_of(first, last, [](char c) { return c >= '0' && c <= '9'; })) return {};
    std::from_chars(first, last, value);
    return value;
  };
  const auto year = number(0, 4);
  const auto month = number(5, 2);
  const auto day = number(8, 2);
  // The month's range is tested before DaysInMonth uses it as an index.
  if (!year || !month || !day || *month < 1 || *month > 12 || *day < 1 ||
      *day > DaysInMonth(*year, *month)) {
    return std::nullopt;
  }
  return DayNumber({*year, *month, *day});
}

LocalDays::LocalDays() : LocalDays(DeviceOffset) {}

LocalDays::LocalDays(OffsetAt offset_at) : offset_at_(std::move(offset_at)) {}

LocalDays LocalDays::Fixed(std::int32_t offset_seconds) {
  return LocalDays([offset_seconds](std::int64_t) { return offset_seconds; });
}

std::int64_t LocalDays::DayOf(std::int64_t time) {
  time = std::clamp(time, -kFarthest, kFarthest);
  return FloorDiv(time + Offset(time), kDay);
}

std::int32_t LocalDays::ClockOf(std::int64_t time) {
  time = std::clamp(time, -kFarthest, kFarthest);
  const std::int64_t wall = time + Offset(time);
  // The floor keeps this from going negative: one second before a local midnight at wall -1 gives
  // -1 + 86400 = 86399.
  return static_cast<std::int32_t>(wall - FloorDiv(wall, kDay) * kDay);
}

std::int64_t LocalDays::MomentAt(std::int64_t day, std::int32_t seconds) {
  // The day is clamped before it is multiplied, as the product could overflow. The second look at
  // the offset matters near a change: if it rises from 3600 to 7200 at moment 10000, wall 13000
  // first gets 7200, then moment 5800 gets 3600, and the result is 9400.
  const std::int64_t wall = std::clamp(day, -kFarthest / kDay, kFarthest / kDay) * kDay + seconds;
  // The offset at the moment itself: first where the wall time would be in UTC, then again.
  return wall - Offset(wall - Offset(wall));
}

std::int32_t LocalDays::Offset(std::int64_t time) {
  // Finds the first span that starts after the moment; only the one before it can hold the moment.
  auto next = std::upper_bound(spans_.begin(), spans_.end(), time,
                               [](std::int64_t t, const Span& span) { return t < span.from; });
  if (next != spans_.begin() && time <= std::prev(next)->to) return std::prev(next)->offset;
  const std::int32_t offset = offset_at_(time);
  // A week either side, when the offset there is the same (moments come in any order).
  Span span{time, time, offset};
  if (offset_at_(time + kWeek) == offset) span.to = time + kWeek;
  if (offset_at_(time - kWeek) == offset) span.from = time - kWeek;
  // Cut back to the neighbours so that spans never overlap. The moment itself lies outside both
  // and stays in.
  if (next != spans_.end()) span.to = std::min(span.to, next->from - 1);
  if (next != spans_.begin()) span.from = std::max(span.from, std::prev(next)->to + 1);
  auto at = spans_.insert(next, span);
  // Spans of one offset less than a week apart have kept it in between.
  const auto joins = [](const Span& earlier, const Span& later) {
    return earlier.offset == later.offset && later.from - earlier.to <= kWeek;
  };
  // The later neighbour goes first: erasing behind `at` leaves it valid for the second join, which
  // erases `at` itself.
  if (std::next(at) != spans_.end() && joins(*at, *std::next(at))) {
    at->to = std::next(at)->to;
    spans_.erase(std::next(at));
  }
  if (at != spans_.begin() && joins(*std::prev(at), *at)) {
    std::prev(at)->to = at->to;
    spans_.erase(at);
  }
  return offset;
}
