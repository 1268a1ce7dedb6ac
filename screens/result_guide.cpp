#include "screens/result_guide.h"

#include <string>

#include "progress/saved_keys.h"
#include "screens/layout.h"
#include "statistics/result_guide.h"
#include "texts/guide_texts.h"

using namespace layout;

namespace {

constexpr Colour kBarBack{28.0f, 36.0f, 58.0f, 1.0f};
constexpr Colour kBarFill{110.0f, 200.0f, 120.0f, 1.0f};

struct SkillKeys {
  std::string_view level;
  std::string_view experience;
};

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

// A new record's mark, right of the panel's middle, as wide as its row leaves it beside the
// widest value there (a time to four places).
constexpr float kMarkX = 1.25f;
constexpr float kMarkRoom = 2.46f;

Object& Mark(Object& panel, std::string name, float y) {
  return WithRoom(Text(panel, std::move(name), {panel.position().x + kMarkX, y}, kSmall, "",
                       Align::kCentre, kRecordText),
                  kMarkRoom);
}

}  // namespace

float CaptionEnd(const Object& panel) { return panel.position().x + kMarkX - kMarkRoom * 0.5f; }

void AddResultGuide(Object& root, Object& panel, TrainedSkill skill, const ResultGuidePlaces& at,
                    const std::vector<Object*>& times, bool two_records) {
  ResultGuideLang& texts = Holder(root, "ResultGuideTexts").Add<ResultGuideLang>();
  Bind(texts, "this_training_text",
       Text(panel, "ThisTraining", {at.left, at.this_training_y}, kSmall, "", Align::kLeft,
            kMutedText));
  Bind(texts, "records_text",
       Text(panel, "Records", {at.left, at.records_y}, kSmall, "", Align::kLeft, kMutedText));

  NewRecordMark& marks = Holder(root, "NewRecord").Add<NewRecordMark>();
  Bind(marks, "result_panel", panel);
  Object& mark = Mark(panel, "NewRecordMark", at.mark_y);
  Bind(marks, "mark", mark);
  Bind(texts, "new_record_text", mark);
  if (two_records) {
    Object& mark2 = Mark(panel, "NewRecordMark2", at.mark2_y);
    Bind(marks, "mark2", mark2);
    Bind(texts, "new_record2_text", mark2);
  }

  SecondsUnits& units = Holder(root, "Units").Add<SecondsUnits>();
  // On the panel beside their values, so that a screen reader reads a time's row with its
  // unit, as it is shown: "Лучшее среднее время: 0.1833 с".
  std::vector<Object*> unit_labels;
  for (Object* time : times) {
    const Vec3 value = time->position();
    unit_labels.push_back(
        &Text(panel, time->name() + "Unit", {value.x + 0.12f, value.y}, kBody, "", Align::kLeft));
  }
  Bind(units, "units", unit_labels);

  ExperienceBar& level = Holder(root, "Level").Add<ExperienceBar>();
  const SkillKeys keys = KeysOf(skill);
  level.level_key = std::string(keys.level);
  level.experience_key = std::string(keys.experience);
  Bind(level, "result_panel", panel);
  // Room on the left for the widest level line: "Level 19 → 20" in Russian.
  const float bar_left = at.left + 2.95f;
  const float bar_right = at.right - 1.75f;
  Bind(level, "level_text",
       RoomUntil(Text(panel, "LevelText", {at.left, at.level_y}, kSmall, "", Align::kLeft),
                 bar_left));
  Bind(level, "numbers_text",
       RoomUntil(Text(panel, "LevelNumbers", {at.right, at.level_y}, kSmall, "", Align::kRight),
                 bar_right));
  Object& bar = Holder(panel, "LevelBar", {(bar_left + bar_right) * 0.5f, at.level_y});
  bar.SetSize({bar_right - bar_left, 0.26f});
  bar.sprite() = Sprite{SpriteShape::kRoundedRect, kBarBack};
  Object& fill = Holder(bar, "Fill", {bar_left, at.level_y});
  fill.SetSize({0.0f, 0.26f});
  fill.sprite() = Sprite{SpriteShape::kRoundedRect, kBarFill};
  Bind(level, "bar", bar);
  Bind(level, "fill", fill);
  Bind(level, "level_waits_text",
       Text(panel, "LevelWaits", {panel.position().x, at.level_y - 0.55f}, kSmall, "",
            Align::kCentre, kRecordText));
}
