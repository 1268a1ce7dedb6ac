#pragma once

#include <vector>

#include "engine/object.h"
#include "screens/training_screen.h"
#include "statistics/result_guide.h"

// What a result panel adds to its rows so that it reads at a glance: the headings of this
// training's lines and of the records' lines, the unit beside every time, the "New record!"
// marks, and the skill's level with its experience bar.
struct ResultGuidePlaces {
  float this_training_y;
  float records_y;
  float mark_y;   // the row of the regime's record
  float mark2_y;  // reaction's best single time; unused elsewhere
  float level_y;  // the level line; the news of a waiting level below it
  float left;     // where captions start and values end
  float right;
};

// Where a row's caption may run to on a result panel: short of a new record's mark, which
// stands between the captions and the values.
float CaptionEnd(const Object& panel);

// Returns what marks a new record of the regime (reaction: of its best average).
NewRecordMark& AddResultGuide(Object& root, Object& panel, TrainedSkill skill,
                              const ResultGuidePlaces& at, const std::vector<Object*>& times,
                              bool two_records);
