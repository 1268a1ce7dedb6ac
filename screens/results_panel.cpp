#include "screens/results_panel.h"

#include <string>

#include "screens/layout.h"

using namespace layout;

ResultsPanel BuildResultsPanel(Object& root, SceneUrlController& navigation,
                               std::string_view screen, TrainedSkill skill, Component& captions,
                               const std::array<std::string_view, 3>& rows) {
  ResultsPanel built;
  Object& panel = ModalPanel(root, "ResultPanel", {0.0f, 0.0f}, {9.6f, 6.4f});
  built.panel = &panel;
  Bind(captions, "res_text", Live(Text(panel, "Title", {0.0f, 2.4f}, kHeading)));
  for (std::size_t row = 0; row < rows.size(); ++row) {
    const float y = 1.2f - 0.95f * static_cast<float>(row);
    const std::string number = std::to_string(row + 1);
    Bind(captions, rows[row], Text(panel, "Caption" + number, {-4.1f, y}, kBody, "", Align::kLeft));
    built.values[row] = &Live(Text(panel, "Value" + number, {4.1f, y}, kBody, "", Align::kRight));
  }
  const ResultButtons buttons = AddResultButtons(panel, navigation, screen);
  Bind(captions, "menu_text", *buttons.menu);
  Bind(captions, "restart_text", *buttons.restart);
  CountCompletedTraining(root, panel, skill);
  panel.Hide();
  return built;
}
