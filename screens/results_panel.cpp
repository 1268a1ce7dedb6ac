/*
 * Puts together a result panel in three stages: the title and three caption and value rows, then
 * the guide's units and record mark attached to those rows, then the buttons. The texts get empty
 * positions because KeepResultPanelLaidOut places them. That call copies `parts` into its layout
 * callback, so every part has to be filled in before it.
 */
#include "screens/results_panel.h"

#include <string>
#include <vector>

#include "menus/result_sharer.h"
#include "screens/layout.h"
#include "screens/result_guide.h"
#include "screens/result_layout.h"

using namespace layout;

namespace {

// Sideways, the panel is at least this wide.
constexpr float kPanelWidth = 10.0f;

}  // namespace

ResultsPanel BuildResultsPanel(Object& root, SceneUrlController& navigation,
                               std::string_view screen, TrainedSkill skill, Component& captions,
                               const std::array<std::string_view, 3>& rows) {
  ResultsPanel built;
  Object& panel = ModalPanel(root, "ResultPanel", {0.0f, 0.0f}, {kPanelWidth, 9.0f});
  built.panel = &panel;
  ResultPanelParts parts;
  parts.panel = &panel;
  parts.title = &Live(Text(panel, "Title", {}, kHeading));
  Bind(captions, "res_text", *parts.title);
  // This training's line, the record's line, then the experience.
  std::array<ResultLine, 3> lines;
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const std::string number = std::to_string(row + 1);
    lines[row].caption = &Text(panel, "Caption" + number, {}, kBody, "", Align::kLeft);
    Bind(captions, rows[row], *lines[row].caption);
    lines[row].value = &Live(Text(panel, "Value" + number, {}, kBody, "", Align::kRight));
    built.values[row] = lines[row].value;
  }
  // Units come back in the order of `times`, so one index pairs a value with its unit: for
  // attention, rows 0 and 1 get one. For another skill `times` stays empty, the loop does nothing
  // and the units stay null, which the layout reads as lines without one.
  std::vector<Object*> times;
  if (skill == TrainedSkill::kAttention) times = {built.values[0], built.values[1]};
  parts.guide = AddResultGuide(root, panel, skill, times, false);
  for (std::size_t i = 0; i < times.size(); ++i) lines[i].unit = parts.guide.units[i];
  lines[1].mark = parts.guide.mark;
  parts.this_training = {lines[0]};
  parts.records = {lines[1]};
  parts.experience = lines[2];
  const ResultButtons buttons = AddResultButtons(panel, navigation, screen);
  NewRecordMark& record_marks = *parts.guide.marks;
  // Asked whenever the sharer calls it, not now. It refers to the component itself, not to the
  // local `parts`, which is gone by then.
  buttons.sharer->new_record = [&record_marks] { return record_marks.Improved(); };
  Bind(captions, "menu_text", *buttons.menu);
  Bind(captions, "restart_text", *buttons.restart);
  parts.buttons = buttons;
  parts.width = kPanelWidth;
  CountCompletedTraining(root, panel, skill, *buttons.pacing);
  KeepResultPanelLaidOut(parts);
  panel.Hide();
  return built;
}
