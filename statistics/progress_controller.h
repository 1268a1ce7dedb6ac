#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/component.h"
#include "engine/object.h"
#include "progress/progress_chart.h"

// On the progress screen: one regime's history at a time, chosen by a skill's tab (named by the
// skill, it shows the skill's first regime) and the regime buttons (each named by its screen;
// only the chosen skill's show): the chart of its last results, the best, which way is better, how
// many trainings, the trend of the last 10 against the 10 before, and the player's form (the
// median of the last 10 as a share of the best) with the trend's arrow. Without rows, a line
// saying what to do instead of an empty chart. Under the board, each skill's form. It opens on
// the regime played last. Each regime button says its regime's card name. The chart is drawn
// for its size on the screen and the best stands beside its line (DrawChart, which the screen
// calls again whenever its layout moves them).
class ProgressController : public Behaviour<ProgressController> {
 public:
  static constexpr const char* kClassName = "ProgressController";

  void Declare(Fields& fields) override;
  void Start() override;

  void ShowRegime(const std::string& screen);
  // The chart drawn for its size on the screen, and the best beside its line; nothing without
  // results.
  void DrawChart();

  std::string regime;  // the screen whose history is shown
  Object* chart = nullptr;
  Object* title_text = nullptr;
  Object* empty_text = nullptr;
  Object* high_text = nullptr;  // the values at the top and bottom of the chart
  Object* low_text = nullptr;
  Object* best_text = nullptr;
  Object* better_text = nullptr;
  Object* count_text = nullptr;
  Object* trend_text = nullptr;
  Object* recent_text = nullptr;  // the caption under the chart, hidden with it
  Object* form_text = nullptr;
  Object* skill_forms_text = nullptr;
  std::vector<Object*> skill_tabs;
  std::vector<Object*> regime_buttons;

 private:
  // A tab's or a regime's colour as the screen gave it, kept before the first choice.
  Colour Own(const Object& button) const;

  Picture chart_picture_;
  bool charted_ = false;  // a regime with results is shown
  ProgressSummary summary_;
  ChartRange range_;

  std::map<const Object*, Colour> own_colours_;
};
