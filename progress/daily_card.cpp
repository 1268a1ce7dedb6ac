#include "progress/daily_card.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <span>
#include <vector>

#include "progress/daily_choice.h"
#include "progress/local_days.h"
#include "progress/regimes.h"
#include "progress/special_regimes.h"
#include "storage/history.h"

namespace {

// One regime's results and their days, oldest first, and how many of them lie before the day
// being looked at. A row dated before a row of the regime that was added ahead of it (the clock
// had been set back) is late: it counts as played on its day, but judges no day's choice, so
// that no day that was done changes.
struct Track {
  const Regime* regime = nullptr;
  std::vector<float> results;
  std::vector<std::int64_t> days;
  std::size_t before = 0;
  std::vector<std::int64_t> late_days;  // oldest first
  std::size_t late_before = 0;

  bool PlayedOn(std::int64_t day) const {
    return (before < days.size() && days[before] == day) ||
           (late_before < late_days.size() && late_days[late_before] == day);
  }
  // The first day after those passed that has a row; `after_all` when none.
  std::int64_t NextDay(std::int64_t after_all) const {
    std::int64_t day = after_all;
    if (before < days.size()) day = std::min(day, days[before]);
    if (late_before < late_days.size()) day = std::min(day, late_days[late_before]);
    return day;
  }
  RegimeStanding Standing() const {
    RegimeStanding standing{regime->screen,
                            SlipOf(std::span(results).first(before), regime->LowerIsBetter()),
                            std::nullopt};
    if (before > 0) standing.last_day = days[before - 1];
    return standing;
  }
  // Moves past the rows of `day`.
  void Pass(std::int64_t day) {
    while (before < days.size() && days[before] == day) ++before;
    while (late_before < late_days.size() && late_days[late_before] == day) ++late_before;
  }
};

Track MakeTrack(const History& history, LocalDays& days, const Regime& regime) {
  Track track;
  track.regime = &regime;
  const History::Rows& rows = history.Of(regime.screen);
  track.results.reserve(rows.size());
  track.days.reserve(rows.size());
  // Rows stand in the order they were added.
  std::int64_t latest = std::numeric_limits<std::int64_t>::min();
  for (const HistoryRow& row : rows) {
    if (row.time < latest) {
      track.late_days.push_back(days.DayOf(row.time));
      continue;
    }
    latest = row.time;
    track.results.push_back(row.result);
    track.days.push_back(days.DayOf(row.time));
  }
  std::sort(track.late_days.begin(), track.late_days.end());
  return track;
}

// Every regime's track, and the room that a choice among them fills, kept from one choice to
// the next so that the days of a long history do not each allocate it.
struct Tracks {
  std::vector<Track> all;
  mutable std::vector<RegimeStanding> standings;
  mutable std::vector<const Track*> candidates;
};

// The regime chosen for `day` among the skill's tracks that `candidate` allows; null when none.
template <class Candidate>
const Track* Chosen(const Tracks& tracks, std::size_t skill, std::int64_t day,
                    const Candidate& candidate) {
  tracks.standings.clear();
  tracks.candidates.clear();
  for (const Track& track : tracks.all) {
    if (track.regime->skill != skill || !candidate(track)) continue;
    tracks.standings.push_back(track.Standing());
    tracks.candidates.push_back(&track);
  }
  if (tracks.candidates.empty()) return nullptr;
  const std::string_view screen = ChooseForDay(tracks.standings, day);
  for (const Track* track : tracks.candidates) {
    if (track->regime->screen == screen) return track;
  }
  return nullptr;
}

// The regime chosen for `day` as that day is judged once it has passed (see daily_card.h).
const Track* PastChosen(const Tracks& tracks, std::size_t skill, std::int64_t day) {
  return Chosen(tracks, skill, day, [day](const Track& track) {
    return !track.regime->special || track.PlayedOn(day);
  });
}

// Whether a day before today was done (see daily_card.h), the tracks standing at its rows.
bool PastDayDone(const Tracks& tracks, std::int64_t day) {
  // A day without a training of every skill is not done: no choice needs making.
  std::array<bool, kSkillNames.size()> played{};
  for (const Track& track : tracks.all) {
    if (track.PlayedOn(day)) played[track.regime->skill] = true;
  }
  if (std::find(played.begin(), played.end(), false) != played.end()) return false;
  for (std::size_t skill = 0; skill < kSkillNames.size(); ++skill) {
    const Track* chosen = PastChosen(tracks, skill, day);
    if (!chosen || !chosen->PlayedOn(day)) return false;
  }
  return true;
}

// Today's entry of a skill: the regime offered now, unless it was not finished today but the
// one that tomorrow's judgement of today picks was (the regimes offered changed during the
// day): then that one, ticked, so that today's card and tomorrow's streak agree.
DailyCard::Entry TodaysEntry(const Tracks& tracks, std::size_t skill, std::int64_t today,
                             const RegimeOffer& offered) {
  const Track* now = Chosen(tracks, skill, today, [&offered](const Track& track) {
    return offered(track.regime->screen);
  });
  if (now && now->PlayedOn(today)) return {std::string(now->regime->screen), true};
  const Track* judged = PastChosen(tracks, skill, today);
  if (judged && judged->PlayedOn(today)) return {std::string(judged->regime->screen), true};
  if (now) return {std::string(now->regime->screen), false};
  return {};
}

}  // namespace

DailyCard MakeDailyCard(const History& history, LocalDays& days, std::int64_t today,
                        const RegimeOffer& offered) {
  Tracks tracks;
  tracks.all.reserve(Regimes().size());
  for (const Regime& regime : Regimes()) tracks.all.push_back(MakeTrack(history, days, regime));

  // The days before today that have rows, in order, each judged with the rows before it.
  DailyCard card;
  std::int32_t run = 0;
  std::int64_t last_done = std::numeric_limits<std::int64_t>::min();
  while (true) {
    std::int64_t day = today;
    for (const Track& track : tracks.all) day = std::min(day, track.NextDay(today));
    if (day >= today) break;
    if (PastDayDone(tracks, day)) {
      run = last_done == day - 1 ? run + 1 : 1;
      last_done = day;
      card.best_streak = std::max(card.best_streak, run);
    }
    for (Track& track : tracks.all) track.Pass(day);
  }

  bool today_done = true;
  for (std::size_t skill = 0; skill < kSkillNames.size(); ++skill) {
    card.entries[skill] = TodaysEntry(tracks, skill, today, offered);
    today_done = today_done && card.entries[skill].done;
  }
  const std::int32_t up_to_yesterday = last_done == today - 1 ? run : 0;
  card.current_streak = today_done ? up_to_yesterday + 1 : up_to_yesterday;
  card.best_streak = std::max(card.best_streak, card.current_streak);
  return card;
}

DailyCard TodaysCard(const History& history, const Store& store, LocalDays& days) {
  return TodaysCard(history, store, days, days.DayOf(history.Now()));
}

DailyCard TodaysCard(const History& history, const Store& store, LocalDays& days,
                     std::int64_t today) {
  return MakeDailyCard(history, days, today,
                       [&store](std::string_view screen) { return RegimeOffered(store, screen); });
}
