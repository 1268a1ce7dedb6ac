#include "screens/reaction_screen.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/text_width.h"
#include "feedback/ball_colours.h"
#include "feedback/effect_views.h"
#include "menus/result_sharer.h"
#include "screens/layout.h"
#include "screens/result_guide.h"
#include "screens/result_layout.h"
#include "screens/training_screen.h"
#include "texts/screen_texts.h"

using namespace layout;

namespace {

// Sideways, the result panel is at least this wide.
constexpr float kPanelWidth = 11.0f;

template <class Texts>
Object& HintTexts(Object& root, Object& menu) {
  Texts& texts = Holder(root, "Texts").Add<Texts>();
  Bind(texts, "to_menu_text", menu);
  Object& hint = Text(root, "Hint", {}, kBody);
  Bind(texts, "hint_text", hint);
  return hint;
}

}  // namespace

ReactionScreen BuildReactionScreen(Object& root, std::string_view screen, ReactionHint hint) {
  ReactionScreen built;
  const TrainingScreen training = BeginTrainingScreen(root);
  built.navigation = training.navigation;
  Object& menu = *training.menu;
  built.menu = &menu;
  built.hint = hint == ReactionHint::kByScreen ? &HintTexts<ReaLang>(root, menu)
                                               : &HintTexts<Rea4Lang>(root, menu);
  built.countdown_label = &Live(Text(root, "Countdown", {}, kHeading));
  built.countdown_number = &AddCountdownNumber(root, *built.countdown_label);

  // Where each stands, the layout says (KeepReactionLaidOut).
  Object& attempts = Holder(root, "Attempts");
  built.attempts = &attempts;
  for (int i = 0; i < 10; ++i) {
    built.numbers.push_back(&Text(attempts, "Number" + std::to_string(i + 1), {}, kSmall,
                                  std::to_string(i + 1) + ".", Align::kRight, kMutedText));
    // A recorded attempt is read out with its number.
    built.times.push_back(
        &Live(Text(attempts, "Time" + std::to_string(i + 1), {}, kSmall, "", Align::kLeft)));
  }
  built.average = &Text(attempts, "Average", {}, kBody);

  // The result panel starts hidden: it is first shown when a training is complete.
  Object& panel = ModalPanel(root, "ResultPanel", {0.0f, 0.0f}, {kPanelWidth, 9.8f});
  built.panel = &panel;
  ReactionResultPanelLang& captions = Holder(root, "PanelTexts").Add<ReactionResultPanelLang>();
  ResultPanelParts parts;
  parts.panel = &panel;
  parts.title = &Live(Text(panel, "Title", {}, kHeading));
  Bind(captions, "res_text", *parts.title);
  // Under the title, once an attempt was marked "≈": what the mark means.
  built.anticipation_note =
      &Live(Text(panel, "AnticipationNote", {}, kSmall, "", Align::kCentre, kAnticipationText));
  parts.note = built.anticipation_note;
  // This training's lines (the average, the best), the experience, then the records' lines
  // (the best average, the best ever).
  constexpr std::array<const char*, 5> kCaptions{"mid_time_text", "best_time_text",
                                                 "exp_received_text", "best_mid_time_text",
                                                 "best_best_time_text"};
  std::array<ResultLine, 5> lines;
  for (std::size_t row = 0; row < kCaptions.size(); ++row) {
    lines[row].caption =
        &Text(panel, std::string("Caption") + std::to_string(row + 1), {}, kBody, "", Align::kLeft);
    Bind(captions, kCaptions[row], *lines[row].caption);
    lines[row].value = &Live(
        Text(panel, std::string("Value") + std::to_string(row + 1), {}, kBody, "", Align::kRight));
    built.panel_values.push_back(lines[row].value);
  }
  const std::vector<Object*> times{built.panel_values[0], built.panel_values[1],
                                   built.panel_values[3], built.panel_values[4]};
  parts.guide = AddResultGuide(root, panel, TrainedSkill::kReaction, times, true);
  for (const std::size_t row : {0, 1, 3, 4}) {
    lines[row].unit = parts.guide.units[row < 3 ? row : row - 1];
  }
  lines[3].mark = parts.guide.mark;
  lines[4].mark = parts.guide.mark2;
  parts.this_training = {lines[0], lines[1]};
  parts.records = {lines[3], lines[4]};
  parts.experience = lines[2];
  const ResultButtons buttons = AddResultButtons(panel, *built.navigation, screen);
  NewRecordMark& record_marks = *parts.guide.marks;
  buttons.sharer->new_record = [&record_marks] { return record_marks.Improved(); };
  built.panel_menu = buttons.menu;
  built.panel_restart = buttons.restart;
  Bind(captions, "menu_text", *built.panel_menu);
  Bind(captions, "again_text", *built.panel_restart);
  parts.buttons = buttons;
  parts.width = kPanelWidth;
  KeepResultPanelLaidOut(parts);
  CountCompletedTraining(root, panel, TrainedSkill::kReaction, *buttons.pacing);
  panel.Hide();
  return built;
}

void MakeRoomForAJumpingBall(Object& root, ReactionScreen& screen) {
  // The times alone fill the strip beside the ball's range at a readable size: they go down
  // the list in order, without their numbers; the running average under them, its caption and
  // its number a line each.
  for (Object* number : screen.numbers) number->Hide();
  Label& average = *screen.average->label();
  average.height = kSmall;
  average.stacked = true;
  HiddenDuringPlay& hidden = Holder(root, "HiddenDuringPlay").Add<HiddenDuringPlay>();
  Bind(hidden, "countdown", *screen.countdown_label);
  Bind(hidden, "objects", std::vector<Object*>{screen.hint});
  screen.jumping_ball = true;
}

namespace {

// The widest a time and an attempt's number are shown: the times take it whatever they say.
constexpr const char* kWidestTime = "0.2833";
constexpr const char* kWidestNumber = "10.";

// The list of attempts, a cell each: a number and a time, or, beside a jumping ball, the time
// alone; after the time, room for the mark of a probable anticipation.
std::vector<Item> AttemptCells(const ReactionScreen& screen) {
  const float time_width = std::max(TextRoom(kWidestTime, kSmall),
                                    TextWidth(kWidestTime) * kSmall + AnticipationMarkRoom());
  std::vector<Item> cells;
  for (std::size_t i = 0; i < screen.times.size(); ++i) {
    Item time = Words(*screen.times[i], time_width);
    if (screen.jumping_ball) {
      cells.push_back(time);
    } else {
      cells.push_back(
          Row({Words(*screen.numbers[i], TextRoom(kWidestNumber, kSmall)), time}, 0.3f));
    }
  }
  return cells;
}

}  // namespace

void KeepReactionLaidOut(Object& root, const ReactionScreen& screen, const Reach& reach) {
  KeepLaidOut(root, [screen, reach](const Screen& on) {
    const TrainingRooms rooms = RoomsAround(on, *screen.menu, reach);
    std::vector<Area> areas;
    AddCountdownAreas(&areas, rooms, *screen.countdown_number, *screen.countdown_label);
    const std::vector<Item> cells = AttemptCells(screen);
    if (on.upright()) {
      // Beside the Menu, and on down towards the reach when it takes more lines.
      areas.push_back(
          {Words(*screen.hint).AtLeast(0.0f, kFingerHigh), rooms.down_beside_menu, Stand::kStart});
      // The average beside the attempts; under them where its words need the width and there
      // is room below; or else beside them, closer.
      const ScreenRect below = rooms.below;
      const auto grid = [&cells, &screen](float closer) {
        return screen.jumping_ball ? Grid(5, cells, {0.0f, 0.1f})
                                   : Grid(2, cells, {0.45f * closer, 0.15f});
      };
      const auto beside = [&grid, &screen](float closer) {
        const float gap = (screen.jumping_ball ? 0.25f : 0.4f) * closer;
        return Row({grid(closer), Words(*screen.average).Grow()}, gap).Standing(Stand::kStart);
      };
      const Item roomy = beside(1.0f);
      const Item under = Column({grid(1.0f), Words(*screen.average)});
      areas.push_back({Fits(roomy, below)   ? roomy
                       : Fits(under, below) ? under
                                            : beside(0.5f),
                       below});
      return areas;
    }
    areas.push_back({Words(*screen.hint), rooms.centred_by_menu});
    if (screen.jumping_ball) {
      // The strip beside the range, to the screen's edge: the average's caption fills it.
      const ScreenRect strip = rooms.right;
      areas.push_back({Column({Grid(1, cells, {0.0f, 0.24f}).Standing(Stand::kStart),
                               Words(*screen.average, strip.width())},
                              0.3f),
                       strip});
    } else {
      ScreenRect list = rooms.right;
      list.right -= kTextMargin;
      areas.push_back({Grid(1, cells, {0.0f, 0.24f}).Standing(Stand::kEnd), list});
      areas.push_back({Words(*screen.average), rooms.below, Stand::kEnd});
    }
    return areas;
  });
}

void WireReactionTraining(Component& regime, const ReactionScreen& screen) {
  Bind(regime, "med_time_text", *screen.average);
  Bind(regime, "times_text", screen.times);
  Bind(regime, "result_panel", *screen.panel);
  Bind(regime, "anticipation_note_text", *screen.anticipation_note);
  constexpr std::array<const char*, 5> kValues{
      "result_med_time_text", "result_best_time_text", "result_your_point_text",
      "result_med_time_best_text", "result_best_time_best_text"};
  for (std::size_t i = 0; i < kValues.size(); ++i)
    Bind(regime, kValues[i], *screen.panel_values[i]);
}

// The field results_panel gets the attempts group here, not the result panel that is shown after a
// training.
void WireCountdown(Component& countdown, const ReactionScreen& screen) {
  Bind(countdown, "start_text", *screen.countdown_label);
  Bind(countdown, "results_panel", *screen.attempts);
}

Object& ReactionBall(Object& root, float diameter) {
  return Ball(root, "Ball", {0.0f, 0.3f}, diameter, kRed);
}

void WireSingleBall(Component& regime, Component& countdown, const ReactionScreen& screen,
                    Object& ball) {
  WireReactionTraining(regime, screen);
  WireCountdown(countdown, screen);
  Bind(countdown, "ball", ball);
}
