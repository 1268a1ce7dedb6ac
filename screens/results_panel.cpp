#include "screens/results_panel.h"

#include <string>
#include <vector>

#include "menus/result_sharer.h"
#include "screens/layout.h"
#include "screens/result_guide.h"

using namespace layout;

ResultsPanel BuildResultsPanel(Object& root, SceneUrlController& navigation,
                               std::string_view screen, TrainedSkill skill, Component& captions,
                               const std::array<std::string_view, 3>& rows) {
  ResultsPanel built;
  Object& panel = ModalPanel(root, "ResultPanel", {0.0f, 0.0f}, {10.0f, 9.0f});
  built.panel = &panel;
  Bind(captions, "res_text", Live(Text(panel, "Title", {0.0f, 3.7f}, kHeading)));
  // This training's line, the record's line, then the experience, the level and what the
  // training reached.
  constexpr std::array<float, 3> kRowY{2.2f, 1.0f, 0.2f};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const float y = kRowY[row];
    const std::string number = std::to_string(row + 1);
    Bind(captions, rows[row],
         RoomUntil(Text(panel, "Caption" + number, {-4.4f, y}, kBody, "", Align::kLeft),
                   CaptionEnd(panel)));
    built.values[row] = &Live(Text(panel, "Value" + number, {3.9f, y}, kBody, "", Align::kRight));
  }
  std::vector<Object*> times;
  if (skill == TrainedSkill::kAttention) times = {built.values[0], built.values[1]};
  NewRecordMark& record_marks = AddResultGuide(root, panel, skill,
                                               {.this_training_y = 2.75f,
                                                .records_y = 1.55f,
                                                .mark_y = 1.0f,
                                                .mark2_y = 1.0f,
                                                .level_y = -0.55f,
                                                .left = -4.4f,
                                                .right = 4.4f},
                                               times, false);
  const ResultButtons buttons = AddResultButtons(panel, navigation, screen);
  buttons.sharer->new_record = [&record_marks] { return record_marks.Improved(); };
  Bind(captions, "menu_text", *buttons.menu);
  Bind(captions, "restart_text", *buttons.restart);
  CountCompletedTraining(root, panel, skill, *buttons.pacing);
  panel.Hide();
  return built;
}
