#pragma once

#include <vector>

#include "engine/object.h"
#include "screens/training_screen.h"
#include "statistics/result_guide.h"

// What a result panel adds to its rows so that it reads at a glance: the headings of this
// training's lines and of the records' lines, the unit beside every time, the "New record!"
// marks, and the skill's level with its experience bar. Made without places: the panel's
// layout (screens/result_layout.h) places them.
struct ResultGuide {
  static constexpr float kBarHigh = 0.26f;
  NewRecordMark* marks = nullptr;  // of the regime's record (reaction: of its best average)
  Object* this_training = nullptr;
  Object* records = nullptr;
  Object* mark = nullptr;      // on the row of the regime's record
  Object* mark2 = nullptr;     // reaction's best single time; none elsewhere
  std::vector<Object*> units;  // one beside each of the times, in their order
  ExperienceBar* level = nullptr;
  Object* level_text = nullptr;
  Object* bar = nullptr;
  Object* fill = nullptr;
  Object* numbers = nullptr;
  Object* level_waits = nullptr;  // the news of a waiting level, under the level line
  std::vector<Object*> moments;   // what else the training reached, a line a moment
};

ResultGuide AddResultGuide(Object& root, Object& panel, TrainedSkill skill,
                           const std::vector<Object*>& times, bool two_records);
