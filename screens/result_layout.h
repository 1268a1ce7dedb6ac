#pragma once

#include <vector>

#include "screens/result_guide.h"
#include "screens/training_screen.h"

class Object;

// One line of a result panel: its caption at the left, its value at the right with a time's
// unit beside it, and on a record's line the new record's mark between them.
struct ResultLine {
  Object* caption = nullptr;
  Object* value = nullptr;
  Object* unit = nullptr;
  Object* mark = nullptr;
};

// What a result panel shows, top to bottom: the title (and the note under it), this training's
// lines under their heading, the records' lines under theirs and the experience received, the
// level line with what waits and what the training reached, then Menu, Restart and Share with
// the share's line under them.
struct ResultPanelParts {
  Object* panel = nullptr;
  Object* title = nullptr;
  Object* note = nullptr;  // or none
  std::vector<ResultLine> this_training;
  std::vector<ResultLine> records;
  ResultLine experience;
  ResultGuide guide;
  ResultButtons buttons;
  float width = 0.0f;  // the least width sideways
};

// Keeps the panel laid out for the screen's shape: sideways in the middle, at least `width`
// wide and as wide as its lines need; upright across the whole width. The buttons share one
// row, or two where one does not hold them.
void KeepResultPanelLaidOut(const ResultPanelParts& parts);
