/*
 * Gathers everything a shared picture says from two sources: the history's last row gives the
 * result and its moment, the store gives the record, level and language. Later parts build on
 * earlier ones, as the share line reuses the regime and result texts. Nothing is written to either
 * source.
 */
#include "menus/result_picture.h"

#include <algorithm>
#include <cstdio>

#include "menus/regime_cards.h"
#include "numbers/numbers.h"
#include "progress/daily_card.h"
#include "progress/levels.h"
#include "progress/local_days.h"
#include "progress/records.h"
#include "progress/regimes.h"
#include "progress/skills.h"
#include "progress/stored_values.h"
#include "storage/history.h"
#include "texts/amounts.h"
#include "texts/daily_texts.h"
#include "texts/language.h"
#include "texts/slots.h"

namespace {

// What the result behind a panel's first line is, by how the regime keeps its record.
TextId CaptionOf(RecordKind kind) {
  switch (kind) {
    case RecordKind::kReactionTime:
      return TextId::kPictureAverageTime;
    case RecordKind::kAttentionTime:
      return TextId::kPictureTime;
    // Points leave the switch, so the return below also covers any value that is not listed.
    case RecordKind::kPoints:
      break;
  }
  return TextId::kPicturePoints;
}

// The clock is in seconds since midnight: 3725 gives 3725 / 3600 = 1, 62 % 60 = 2 and 3725 % 60 =
// 5, so the name ends in "-010205.png". Padding with zeros makes names sort by time.
std::string FileName(std::int64_t day, std::int32_t clock) {
  const CivilDate date = DateOfDay(day);
  char name[64];
  std::snprintf(name, sizeof name, "sharik-%04d%02d%02d-%02d%02d%02d.png", date.year, date.month,
                date.day, clock / 3600, clock / 60 % 60, clock % 60);
  return name;
}

}  // namespace

std::optional<ResultPicture> ResultPictureOf(const Store& store, const History& history,
                                             std::string_view screen, LocalDays& days,
                                             bool new_record) {
  const History::Rows& rows = history.Of(screen);
  const Regime* regime = FindRegime(screen);
  // Checked before the last row is taken, since an empty list has none.
  if (rows.empty() || !regime) return std::nullopt;
  const HistoryRow& last = rows.back();
  // Within what a count can hold, whatever a history file says.
  const float result = std::clamp(last.result, -1e9f, 1e9f);
  ResultPicture picture;
  const std::int64_t day = days.DayOf(last.time);
  picture.file_name = FileName(day, days.ClockOf(last.time));
  picture.regime = TextOf(store, kSkillCaptions[regime->skill]) + " · " +
                   TextOf(store, *regime, RegimePart::kName);
  picture.caption = TextOf(store, CaptionOf(regime->record));
  // The cast drops any fraction. The bound of 1e9 above lies under the 2147483647 that an int32
  // can hold; converting a larger float would be undefined.
  picture.result = regime->record == RecordKind::kPoints
                       ? CountedText(store, static_cast<std::int32_t>(result), NounId::kPoints)
                       : SecondsText(store, RecordNumberText(regime->record, result));
  // Comes from the store, not from the row, so a new record shows here only if it was stored
  // before this call.
  picture.record = CardRecordText(store, std::string(screen));
  picture.date = LongDateText(store, day);
  if (new_record) picture.new_record = TextOf(store, TextId::kNewRecord);
  const Skill& skill = kSkills[regime->skill];
  // The stored level may lag behind the experience, so LevelsPaid works out the level to show from
  // both.
  const LevelAndExperience now{ReadLevel(store, skill.level), ReadCount(store, skill.experience)};
  picture.level = TextOf(store, TextId::kLevelCaption) + FormatNumber(LevelsPaid(now).level);
  // Counted as of today, while the date above is the training's own; a streak of zero leaves the
  // line out.
  const std::int32_t streak = TodaysCard(history, store, days).current_streak;
  if (streak > 0) {
    picture.streak =
        TextOf(store, TextId::kStreakCaption) + CountedText(store, streak, NounId::kDays);
  }
  // Needs the regime and result set above; the record sentence is added at the end.
  picture.text = Filled(TextOf(store, TextId::kShareText),
                        {{"regime", picture.regime}, {"result", picture.result}}) +
                 (new_record ? TextOf(store, TextId::kShareNewRecord) : "");
  return picture;
}
