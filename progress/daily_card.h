#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

class History;
class LocalDays;
class Store;

// The main menu's card of the day: three trainings, one per skill, each ticked once a training
// of it has finished that local day; and the streak. All of it comes from the training history
// and the day alone, by the choice of progress/daily_choice.h:
//
// - Today's regime of a skill is chosen among its regimes that the chooser offers now, from the
//   rows before today, so that it stays the same all day. When the regimes offered change
//   during the day (a pass, level 15) and that one was not finished today, but the one the
//   next day's judgement of today (below) picks was, the card shows that one, ticked.
// - A day before today is done when, for each skill, the regime chosen for that day was
//   finished that day. Which regimes the chooser offered then is not known, so that choice is
//   made among the skill's regimes 1 to 4, which it always offers, and those of its others that
//   were finished that day: a day whose card showed three ticks stays done.
// - Today is done once all three of its trainings are. The current streak is the count of done
//   days in a row up to today, or up to yesterday while today is not done yet (a missed day
//   ends it); the best is the longest run of done days ever. Rows dated after today count for
//   neither. A row dated before a row of its regime that was added ahead of it (the clock had
//   been set back) counts as finished on its day, but no day's choice is made from it: so it
//   changes no day that was done.
struct DailyCard {
  struct Entry {
    std::string screen;  // empty when the skill has no regime offered at all
    bool done = false;
  };
  std::array<Entry, 3> entries;  // reaction, speed, attention
  std::int32_t current_streak = 0;
  std::int32_t best_streak = 0;
};

// Whether the chooser offers a regime now.
using RegimeOffer = std::function<bool(std::string_view screen)>;

DailyCard MakeDailyCard(const History& history, LocalDays& days, std::int64_t today,
                        const RegimeOffer& offered);

// Today's card as the game shows it: today is the local day of the history's clock, and the
// regimes offered are the chooser's now (progress/special_regimes.h).
DailyCard TodaysCard(const History& history, const Store& store, LocalDays& days);
// The same for a caller that has worked out today's local day already.
DailyCard TodaysCard(const History& history, const Store& store, LocalDays& days,
                     std::int64_t today);
