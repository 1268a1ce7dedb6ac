#include "progress/daily_card.h"

#include <algorithm>
#include <array>
#include <limits>
#include <numeric>
#include <optional>
#include <span>
#include <vector>

#include "progress/daily_choice.h"
#include "progress/local_days.h"
#include "progress/progress_chart.h"
#include "progress/regimes.h"
#include "progress/special_regimes.h"
#include "storage/history.h"

namespace {

constexpr std::size_t kRegimes = kSkillNames.size() * kRegimesPerSkill;

// One regime's results and their days, oldest first, and how many of them lie before the day
// being looked at.
struct Track {
  std::string screen;
  std::size_t skill = 0;
  int number = 1;
  bool lower_is_better = true;
  std::vector<float> results;
  std::vector<std::int64_t> days;
  std::size_t before = 0;

  bool PlayedOn(std::int64_t day) const { return before < days.size() && days[before] == day; }
  RegimeStanding Standing() const {
    RegimeStanding standing{screen, SlipOf(std::span(results).first(before), lower_is_better),
                            std::nullopt};
    if (before > 0) standing.last_day = days[before - 1];
    return standing;
  }
  // Moves past the rows of `day`.
  void Pass(std::int64_t day) {
    while (PlayedOn(day)) ++before;
  }
};

Track MakeTrack(const History& history, LocalDays& days, std::size_t skill, int number) {
  Track track;
  track.screen = RegimeScreen(skill, number);
  track.skill = skill;
  track.number = number;
  track.lower_is_better = LowerIsBetter(track.screen);
  const History::Rows& rows = history.Of(track.screen);
  std::vector<std::size_t> order(rows.size());
  std::iota(order.begin(), order.end(), std::size_t{0});
  // Rows stand in the order they were added, which is their time's order unless the clock went
  // back; then their times put them in order.
  const auto earlier = [&rows](std::size_t a, std::size_t b) {
    return rows[a].time < rows[b].time;
  };
  if (!std::is_sorted(order.begin(), order.end(), earlier)) {
    std::stable_sort(order.begin(), order.end(), earlier);
  }
  track.results.reserve(rows.size());
  track.days.reserve(rows.size());
  for (const std::size_t i : order) {
    track.results.push_back(rows[i].result);
    track.days.push_back(days.DayOf(rows[i].time));
  }
  return track;
}

// The regime chosen for `day` among the skill's tracks that `candidate` allows; null when none.
// The tracks hold each of a skill's regimes once (MakeDailyCard), so they fit `standings`.
template <class Candidate>
const Track* Chosen(const std::vector<Track>& tracks, std::size_t skill, std::int64_t day,
                    const Candidate& candidate) {
  std::array<RegimeStanding, kRegimesPerSkill> standings;
  std::array<const Track*, kRegimesPerSkill> which{};
  std::size_t count = 0;
  for (const Track& track : tracks) {
    if (track.skill != skill || !candidate(track)) continue;
    standings[count] = track.Standing();
    which[count++] = &track;
  }
  if (count == 0) return nullptr;
  const std::string_view screen = ChooseForDay(std::span(standings).first(count), day);
  for (std::size_t i = 0; i < count; ++i) {
    if (which[i]->screen == screen) return which[i];
  }
  return nullptr;
}

// The regime chosen for `day` as that day is judged once it has passed (see daily_card.h).
const Track* PastChosen(const std::vector<Track>& tracks, std::size_t skill, std::int64_t day) {
  return Chosen(tracks, skill, day, [day](const Track& track) {
    return track.number < kFirstSpecialRegime || track.PlayedOn(day);
  });
}

// Whether a day before today was done (see daily_card.h), the tracks standing at its rows.
bool PastDayDone(const std::vector<Track>& tracks, std::int64_t day) {
  // A day without a training of every skill is not done: no choice needs making.
  std::array<bool, kSkillNames.size()> played{};
  for (const Track& track : tracks)
    played[track.skill] = played[track.skill] || track.PlayedOn(day);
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
DailyCard::Entry TodaysEntry(const std::vector<Track>& tracks, std::size_t skill,
                             std::int64_t today, const RegimeOffer& offered) {
  const Track* now = Chosen(tracks, skill, today,
                            [&offered](const Track& track) { return offered(track.screen); });
  if (now && now->PlayedOn(today)) return {now->screen, true};
  const Track* judged = PastChosen(tracks, skill, today);
  if (judged && judged->PlayedOn(today)) return {judged->screen, true};
  if (now) return {now->screen, false};
  return {};
}

}  // namespace

DailyCard MakeDailyCard(const History& history, LocalDays& days, std::int64_t today,
                        const RegimeOffer& offered) {
  std::vector<Track> tracks;
  tracks.reserve(kRegimes);
  for (std::size_t skill = 0; skill < kSkillNames.size(); ++skill) {
    for (int number = 1; number <= kRegimesPerSkill; ++number) {
      tracks.push_back(MakeTrack(history, days, skill, number));
    }
  }

  // The days before today that have rows, in order, each judged with the rows before it.
  DailyCard card;
  std::int32_t run = 0;
  std::int64_t last_done = std::numeric_limits<std::int64_t>::min();
  while (true) {
    std::int64_t day = today;
    for (const Track& track : tracks) {
      if (track.before < track.days.size()) day = std::min(day, track.days[track.before]);
    }
    if (day >= today) break;
    if (PastDayDone(tracks, day)) {
      run = last_done == day - 1 ? run + 1 : 1;
      last_done = day;
      card.best_streak = std::max(card.best_streak, run);
    }
    for (Track& track : tracks) track.Pass(day);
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
