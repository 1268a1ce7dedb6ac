/*
 * Describes states of the game's screens as named lists of script lines, and brings a session to
 * one of them. Moments builds the list, using TrainingScreens for the entries each training
 * shares. ReachMoment runs an entry's lines through a Script in the caller's session, and for a
 * played moment hands the same session to PlayToThePanel, which presses balls until the result
 * panel shows. The session is left standing at the moment reached, or where a step failed.
 */
#include "tests/desktop/moments.h"

#include <algorithm>
#include <sstream>
#include <string_view>

#include "engine/engine.h"
#include "feedback/ball_colours.h"
#include "screens/layout.h"
#include "script/script.h"

// Plays the training that is already loaded, so the screen has to be open before the call; its
// name is read once, to choose which balls to press. Returns true as soon as the panel is shown,
// without a further step, and false when the frames run out.
bool PlayToThePanel(Session& session) {
  Engine& engine = session.game().engine();
  const bool attention = engine.screen_name().starts_with("Attention");
  // 60 * 300 is 18,000 steps of 1/60 second, five minutes of the game's time. The limit ends the
  // loop on a screen that never shows a panel.
  for (int frame = 0; frame < 60 * 300; ++frame) {
    const Object* panel = engine.FindPath("/ResultPanel");
    if (panel && panel->shown()) return true;
    for (const Object* object : engine.DrawOrder()) {
      if (!object->collider() || object->collider()->layer != layout::kBallLayer) continue;
      if (!object->sprite()) continue;
      // A false ball is known by its component, not by its name or colour. Only the attention
      // trainings use the answer; in the others a ball is wanted when it is yellow.
      const bool false_ball = std::any_of(
          object->components().begin(), object->components().end(), [](const auto& component) {
            return std::string_view(component->ClassName()) == "OnFalseBallAttention";
          });
      const bool wanted = attention ? !false_ball : object->sprite()->colour == kYellow;
      if (!wanted) continue;
      // Copies of a ball share its name: the press goes to this one.
      engine.QueuePress(const_cast<Object&>(*object));
      // An attention training gets one press a frame, on the first ball in draw order that isn't
      // false. In the others the loop goes on, so two yellow balls are both pressed in the same
      // frame.
      if (attention) break;
    }
    engine.Step(1.0f / 60.0f);
  }
  return false;
}

// Gives 18 names, six regimes for each of three skills, from Reaction_1 to Attention_6, grouped by
// skill.
std::vector<std::string> TrainingScreens() {
  std::vector<std::string> screens;
  for (const char* skill : {"Reaction", "Speed", "Attention"}) {
    for (int regime = 1; regime <= 6; ++regime) {
      screens.push_back(std::string(skill) + "_" + std::to_string(regime));
    }
  }
  return screens;
}

// The order is fixed: the single moments first, then the five medals' hints, then each training's
// own. Each entry loads the screen it needs, since ReachMoment starts them all from the main menu.
std::vector<Moment> Moments() {
  std::vector<Moment> moments = {
      {"the main menu", {"load MainMenu", "wait 0.5"}},
      {"the statistics", {"store set ReactGames int 123", "load Statistics", "wait 0.5"}},
      {"the achievements", {"load Achievements", "wait 0.5"}},
      {"the settings", {"load Settings", "wait 0.5"}},
      {"the progress, empty", {"load Progress", "wait 0.5"}},
      {"the chooser, every card open, records at their widest",
       {"store set AllBoostAct string yes", "store set R1BestAve float 1.2345",
        "store set Speed2Best int 999", "store set Attention3Best float 999", "load ChooseGame",
        "wait 0.5"}},
      {"the chooser, special trainings locked", {"load ChooseGame", "wait 0.5"}},
      // A load answered for another placement leaves the video loading.
      {"the boosters panel, the video loading",
       {"ads rename other", "load ChooseGame", "wait 0.5", "click /Boosters", "frame"}},
      {"the boosters panel, no ad right now, none left",
       {"ads fill no", "store set ExpBoost int 0", "store set AllBoost int 0", "load ChooseGame",
        "wait 0.5", "click /Boosters", "wait 0.5"}},
      {"the boosters panel, a video ready",
       {"load ChooseGame", "wait 0.5", "click /Boosters", "wait 0.5"}},
      {"the boosters panel, none left, both running",
       {"store set ExpBoost int 0", "store set AllBoost int 0", "store set ExpBoostAct string yes",
        "store set AllBoostAct string yes", "load ChooseGame", "wait 0.5", "click /Boosters",
        "wait 0.5"}},
      {"the rewarded video's card",
       {"load ChooseGame", "wait 0.5", "click /Boosters", "wait 0.5", "click /BoostersPanel/Video",
        "wait 0.5"}},
      {"the reward's notice",
       {"load ChooseGame", "wait 0.5", "click /Boosters", "wait 0.5", "click /BoostersPanel/Video",
        "wait 0.5", "ads end completed", "wait 0.5"}},
      {"an interstitial's card",
       {"random int 0 2 1", "load Speed_1", "wait 0.5", "call ShowInterstitial ShowAd",
        "wait 0.5"}},
      {"a press too early", {"load Reaction_1", "wait 3.5", "press /Ball", "frame"}, false, true},
      // The waits bring the ball into the field, as the game's seed places it.
      {"a point", {"load Speed_1", "wait 4.9", "press /Field/Ball1", "frame"}, false, true},
      {"a penalty in points",
       {"load Speed_5", "wait 4.5", "press /Field/EvilBall1", "frame"},
       false,
       true},
      {"a penalty in seconds",
       {"load Reaction_2", "wait 3.5", "press /Ball", "frame"},
       false,
       true},
      {"a false ball",
       {"load Attention_6", "wait 3.5", "press OnFalseBallAttention#0", "frame"},
       false,
       true},
      {"a press on the wrong ball",
       {"random int 0 12 5", "load Reaction_4", "frame 194", "until colour /Field/Ball6 = yellow",
        "press /Field/Ball1", "frame"},
       false,
       true},
      {"the progress, form figures with their trend",
       {"history add Reaction_3 0.2 20", "history add Reaction_3 0.25 10",
        "history add Speed_2 14 3", "load Progress", "wait 0.5", "click /Tabs/Reaction",
        "click /Reaction/Reaction_3", "wait 0.5"}},
      // A start whose level-up pass raises two levels, one of them reaching an achievement's
      // step: the menu's moment says so on three lines.
      {"the main menu, levels risen at the start",
       {"store set ReactExp int 15", "store set AttentionLevel int 3",
        "store set AttentionExp int 20", "load MainMenu", "wait 0.5",
        "expect shown /LevelMoment = true"}},
      {"the main menu, a day's trainings done and a streak",
       {"today 2024-03-01", "history add Reaction_1 0.3", "history add Speed_1 10", "load MainMenu",
        "wait 0.5"}},
      {"a result shared",
       {"today 2024-03-01 15:30", "load Speed_1", "wait 40", "click /ResultPanel/Share",
        "wait 0.5"}},
      {"the progress after a training",
       {"dt 0.25", "load Speed_1", "wait 40", "load Progress", "wait 0.5", "click /Speed/Speed_1",
        "wait 0.5"}},
  };
  // The medal's name makes both the title and the path, so it has to match the object on the
  // screen: Reaction clicks /ReactionAchievement.
  for (const char* medal : {"Reaction", "Speed", "Attention", "Boosters", "Trainings"}) {
    moments.push_back({std::string("the achievements' hint, ") + medal,
                       {"load Achievements", "wait 0.5",
                        std::string("click /") + medal + "Achievement", "wait 0.5"}});
  }
  // Three moments a training, but two for Speed_6, make 18 * 3 - 1 = 53. A result's lines only
  // load the screen, as PlayToThePanel does the rest.
  for (const std::string& screen : TrainingScreens()) {
    moments.push_back({screen + "'s countdown", {"load " + screen, "wait 0.5"}});
    moments.push_back({screen + " in play", {"load " + screen, "wait 4"}});
    // The sixth speed training runs on until the player leaves it.
    if (screen != "Speed_6") moments.push_back({screen + "'s result", {"load " + screen}, true});
  }
  return moments;
}

// Returns true with the session at the moment, or false with the cause in *failure, which must not
// be null and is left untouched on success. No step here undoes what an earlier moment stored in
// the same session.
bool ReachMoment(Session& session, const Moment& moment, const std::string& language,
                 std::string* failure) {
  std::ostringstream out;
  std::ostringstream errors;
  Script script(session.World(), out, errors);
  // The language is stored before the moment's own lines, so the screens they load come after it.
  std::vector<std::string> lines = {"load MainMenu", "frame", "store set Lang string " + language};
  lines.insert(lines.end(), moment.lines.begin(), moment.lines.end());
  for (const std::string& line : lines) {
    // Stops at the first line that can't be run, as the later ones build on it; the cause names
    // that line and what the script wrote to errors.
    if (!script.RunLine(line)) {
      *failure = line + ": " + errors.str();
      return false;
    }
  }
  // Every line can run and the script still end with a nonzero exit code, so this is a separate
  // check. Its cause is taken from out, not from errors.
  if (script.exit_code() != 0) {
    *failure = out.str();
    return false;
  }
  // Playing comes last, because the moment's lines have to load the training first.
  if (moment.played && !PlayToThePanel(session)) {
    *failure = session.game().engine().screen_name() + " shows no result panel after five minutes";
    return false;
  }
  return true;
}
