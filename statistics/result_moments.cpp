/*
 * Compares the achievement steps and the day's card at the screen's start with those found when
 * the panel is first shown, and gives each gain a line and a delayed cue. The training must be
 * counted after Start and before the panel appears, or its gains go unseen.
 */
#include "statistics/result_moments.h"

#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "feedback/cue.h"
#include "progress/daily_card.h"
#include "storage/history.h"
#include "texts/moment_texts.h"

void ResultMoments::Declare(Fields& fields) {
  fields.Add("result_panel", result_panel).Add("lines", lines);
}

void ResultMoments::Start() {
  steps_before_ = ReadAchievementSteps(store());
  day_done_before_ = TodaysCard(engine().history(), store(), days_).today_done;
  for (Object* line : lines) {
    if (line) line->Hide();
  }
}

void ResultMoments::Update() {
  if (shown_ || !result_panel || !result_panel->shown()) return;
  shown_ = true;
  struct Moment {
    std::string text;
    Cue::Kind cue;
  };
  std::vector<Moment> moments;
  const std::array<std::int32_t, kAchievementCount> steps = ReadAchievementSteps(store());
  for (int achievement = 0; achievement < kAchievementCount; ++achievement) {
    const std::int32_t step = steps[static_cast<std::size_t>(achievement)];
    if (step > steps_before_[static_cast<std::size_t>(achievement)]) {
      moments.push_back({AchievementStepText(store(), achievement, step), Cue::Kind::kAchievement});
    }
  }
  const DailyCard card = TodaysCard(engine().history(), store(), days_);
  // Only the change from not done to done counts, so a further training on the same day says
  // nothing.
  if (card.today_done && !day_done_before_) {
    moments.push_back({DayDoneText(store(), card.current_streak), Cue::Kind::kStreak});
  }
  float delay = kFirstDelay;
  // Moments beyond the number of lines are dropped with their cues; the day's moment, added last,
  // goes first.
  for (std::size_t i = 0; i < moments.size() && i < lines.size(); ++i) {
    Object* line = lines[i];
    SetText(line, moments[i].text);
    if (line) line->Show();
    const Cue::Kind cue = moments[i].cue;
    // The line and cue are captured by value because the loop's variables are gone when this runs.
    // Three moments sound at 1.8, 2.7 and 3.6 s.
    After(delay, [this, line, cue] { Tell(engine(), cue, line); });
    delay += kNextDelay;
  }
}
