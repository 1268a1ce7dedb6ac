#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The player's calendar: which local day a moment (seconds since 1970, UTC) falls on, as the
// clock of the player's device shows it. A day is numbered by its date: 0 is 1970-01-01, -1
// the day before it.

struct CivilDate {
  int year = 1970;
  int month = 1;  // 1 to 12
  int day = 1;    // 1 to 31
  bool operator==(const CivilDate&) const = default;
};

// The number of a date of the Gregorian calendar, and the date of a number.
std::int64_t DayNumber(const CivilDate& date);
CivilDate DateOfDay(std::int64_t day);
// "2024-03-01"; and back, for a date that exists (not 2024-02-30), written so exactly.
std::string DateText(std::int64_t day);
std::optional<std::int64_t> ParseDate(std::string_view text);

// Local days of moments. The offset from UTC comes from the device's zone (the C library's
// local time) or a function of the caller's; it is asked as seldom as it can be: a moment whose
// offset is the same a week before or after is taken to keep it all that week, since no zone
// changes its offset twice within a week, so that days of many rows cost little.
class LocalDays {
 public:
  // Seconds east of UTC at a moment.
  using OffsetAt = std::function<std::int32_t(std::int64_t time)>;

  LocalDays();  // the device's zone
  explicit LocalDays(OffsetAt offset_at);
  // UTC itself, or a zone of a fixed offset.
  static LocalDays Fixed(std::int32_t offset_seconds);

  std::int64_t DayOf(std::int64_t time);
  // The seconds into its local day (0 to 86399) that the clock shows at a moment.
  std::int32_t ClockOf(std::int64_t time);
  // The moment at which the local clock shows `seconds` (0 to 86399) into `day`; where the
  // clock skips that time (a change to summer time) a moment near it.
  std::int64_t MomentAt(std::int64_t day, std::int32_t seconds);

 private:
  // Moments from `from` to `to` (both included) known to share one offset.
  struct Span {
    std::int64_t from;
    std::int64_t to;
    std::int32_t offset;
  };
  std::int32_t Offset(std::int64_t time);

  OffsetAt offset_at_;
  std::vector<Span> spans_;  // in order, apart
};
