/*
 * Adds to a result panel what explains its numbers: group headings, marks for new records, units
 * beside the times, the skill's level with its bar, and lines for other moments reached. The
 * components live on holders under the root, while what they show is placed on the panel and bound
 * to them by field name. The texts are made without positions; the returned pointers let the
 * caller lay them out, as BuildReactionScreen does.
 */
#include "screens/result_guide.h"

#include <string>

#include "progress/saved_keys.h"
#include "screens/layout.h"
#include "statistics/result_guide.h"
#include "statistics/result_moments.h"
#include "texts/guide_texts.h"

using namespace layout;

namespace {

constexpr Colour kBarBack{28.0f, 36.0f, 58.0f, 1.0f};
constexpr Colour kBarFill{110.0f, 200.0f, 120.0f, 1.0f};

// Views only, so the keys they point to must outlive them; AddResultGuide copies both into strings
// for the bar.
struct SkillKeys {
  std::string_view level;
  std::string_view experience;
};

// Attention leaves the switch for the last return, which also answers any value outside the enum,
// so a result is always given.
SkillKeys KeysOf(TrainedSkill skill) {
  switch (skill) {
    case TrainedSkill::kReaction:
      return {keys::kReactLevel, keys::kReactExp};
    case TrainedSkill::kSpeed:
      return {keys::kSpeedLevel, keys::kSpeedExp};
    case TrainedSkill::kAttention:
      break;
  }
  return {keys::kAttentionLevel, keys::kAttentionExp};
}

// A new record's mark, in its row between the caption and the value.
Object& Mark(Object& panel, std::string name) {
  return Text(panel, std::move(name), {}, kSmall, "", Align::kCentre, kRecordText);
}

}  // namespace

// The units come back in the order of the times, and the caller must match them by position: the
// reaction panel passes its values 1, 2, 4 and 5, so units[2] belongs to the fourth value. The
// experience row is left out there, as it is no time.
ResultGuide AddResultGuide(Object& root, Object& panel, TrainedSkill skill,
                           const std::vector<Object*>& times, bool two_records) {
  ResultGuide guide;
  ResultGuideLang& texts = Holder(root, "ResultGuideTexts").Add<ResultGuideLang>();
  guide.this_training = &Text(panel, "ThisTraining", {}, kSmall, "", Align::kLeft, kMutedText);
  Bind(texts, "this_training_text", *guide.this_training);
  guide.records = &Text(panel, "Records", {}, kSmall, "", Align::kLeft, kMutedText);
  Bind(texts, "records_text", *guide.records);

  NewRecordMark& marks = Holder(root, "NewRecord").Add<NewRecordMark>();
  guide.marks = &marks;
  Bind(marks, "result_panel", panel);
  guide.mark = &Mark(panel, "NewRecordMark");
  Bind(marks, "mark", *guide.mark);
  Bind(texts, "new_record_text", *guide.mark);
  // With one record, the second mark is neither made nor bound, so mark2 keeps its initial value.
  if (two_records) {
    guide.mark2 = &Mark(panel, "NewRecordMark2");
    Bind(marks, "mark2", *guide.mark2);
    Bind(texts, "new_record2_text", *guide.mark2);
  }

  SecondsUnits& units = Holder(root, "Units").Add<SecondsUnits>();
  // On the panel beside their values, so that a screen reader reads a time's row with its
  // unit, as it is shown: "Лучшее среднее время: 0.1833 с".
  for (Object* time : times) {
    // Named after its time, so that names differ within the panel: Value4 gets Value4Unit.
    guide.units.push_back(&Text(panel, time->name() + "Unit", {}, kBody, "", Align::kLeft));
  }
  // Bound after the loop, when the list is complete.
  Bind(units, "units", guide.units);

  ExperienceBar& level = Holder(root, "Level").Add<ExperienceBar>();
  guide.level = &level;
  const SkillKeys keys = KeysOf(skill);
  level.level_key = std::string(keys.level);
  level.experience_key = std::string(keys.experience);
  Bind(level, "result_panel", panel);
  guide.level_text = &Text(panel, "LevelText", {}, kSmall, "", Align::kLeft);
  Bind(level, "level_text", *guide.level_text);
  guide.numbers = &Text(panel, "LevelNumbers", {}, kSmall, "", Align::kRight);
  Bind(level, "numbers_text", *guide.numbers);
  Object& bar = Holder(panel, "LevelBar");
  bar.SetSize({1.0f, ResultGuide::kBarHigh});
  bar.sprite() = Sprite{SpriteShape::kRoundedRect, kBarBack};
  Object& fill = Holder(bar, "Fill");
  // The fill is the bar's child and as high as the bar, but starts with no width, so no progress
  // shows before the level component has set it.
  fill.SetSize({0.0f, ResultGuide::kBarHigh});
  fill.sprite() = Sprite{SpriteShape::kRoundedRect, kBarFill};
  guide.bar = &bar;
  guide.fill = &fill;
  Bind(level, "bar", bar);
  Bind(level, "fill", fill);
  guide.level_waits = &Text(panel, "LevelWaits", {}, kSmall, "", Align::kCentre, kRecordText);
  Bind(level, "level_waits_text", *guide.level_waits);

  // Under the news of a level, what else the training reached: a line a moment.
  ResultMoments& moments = Holder(root, "Moments").Add<ResultMoments>();
  Bind(moments, "result_panel", panel);
  Object& lines = Holder(panel, "Moments");
  // Two lines are made, so the moments have at most two labels to fill here.
  guide.moments = {&Live(Text(lines, "Line1", {}, kSmall, "", Align::kCentre, kRecordText)),
                   &Live(Text(lines, "Line2", {}, kSmall, "", Align::kCentre, kRecordText))};
  Bind(moments, "lines", guide.moments);
  return guide;
}
