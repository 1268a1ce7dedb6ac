// Every text of ours fits the room it is drawn in, in both languages. Each is measured in the
// game's font (tests/desktop/font_measure.h) at the height its label draws it at (the label's
// own, for every Russian and English text), and placed by the label's anchor and alignment:
// it must lie inside its room, the box of what holds it (a card, a panel, a button, the
// field) less a margin, and keep clear of what shares its line. A text that does not is
// named, with how far it runs.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/field.h"
#include "feedback/settings.h"
#include "menus/boosters_guide.h"
#include "progress/progress_chart.h"
#include "progress/regimes.h"
#include "progress/saved_keys.h"
#include "sim/session.h"
#include "tests/desktop/font_measure.h"
#include "tests/support/progress_summary.h"
#include "tests/support/pseudo_language.h"
#include "texts/language.h"
#include "texts/progress_texts.h"
#include "texts/settings_texts.h"

namespace {

// How far a text keeps from the edge of its room, and from what shares its line.
constexpr float kMargin = 0.1f;
constexpr float kGap = 0.15f;

struct Span {
  float left = 0.0f;
  float right = 0.0f;
  bool empty() const { return right <= left; }
};

Label WithText(const Object& object, const std::string& text) {
  Label label = *object.label();
  label.text = text;
  return label;
}

// Where a text of a label lies across: its widest line, at the height it is drawn at, placed
// by the label's alignment.
Span TextSpan(FontMeasure& font, const Object& object, const std::string& text) {
  const Label label = WithText(object, text);
  const float height = DrawnHeight(label);
  float width = 0.0f;
  for (const std::string_view line : LabelLines(label)) {
    width = std::max(width, font.Width(std::string(line), height));
  }
  const float x = object.position().x;
  switch (label.align) {
    case Align::kLeft:
      return {x, x + width};
    case Align::kRight:
      return {x - width, x};
    case Align::kCentre:
      break;
  }
  return {x - width * 0.5f, x + width * 0.5f};
}

Span BoxSpan(const Object& object) {
  const float x = object.position().x;
  const float half = object.size().x * 0.5f;
  return {x - half, x + half};
}

using Texts = std::function<std::vector<std::string>(const Store&)>;
using Prepare = std::function<void(Session&)>;

// A label and its room: the label's path; what holds it (its box less the margin is the room;
// the field where none is named); what shares its line (a button's box, or a label's text as
// the screen shows it); the texts it shows (none given: the one the screen shows).
struct Room {
  std::string screen;
  Prepare prepare;
  std::string label;
  std::string holder;
  std::vector<std::string> beside;
  Texts texts;
};

// --- The states that show the texts at their longest.

// Every card open, each record at its widest.
void WidestRecords(Session& session) {
  Store& store = session.game().engine().store();
  store.SetString(keys::kAllBoostAct, "yes");
  for (int regime = 1; regime <= 6; ++regime) {
    const std::string n = std::to_string(regime);
    store.SetFloat("R" + n + "BestAve", 1.2345f);
    store.SetInt("Speed" + n + "Best", 999);
    store.SetFloat("Attention" + n + "Best", 999.999f);
  }
}

// Every special regime locked.
void Locked(Session& session) {
  Store& store = session.game().engine().store();
  store.SetString(keys::kAllBoostAct, "no");
  for (const char* level : {"ReactLevel", "SpeedLevel", "AttentionLevel"}) {
    store.SetInt(level, 1);
  }
}

void Nothing(Session&) {}

// A level waiting and its experience at its widest, the panel shown with its marks and values.
Prepare ResultPanel(std::vector<std::string> values) {
  return [values](Session& session) {
    Engine& engine = session.game().engine();
    Store& store = engine.store();
    for (const char* level : {"ReactLevel", "SpeedLevel", "AttentionLevel"}) {
      store.SetInt(level, 19);
    }
    for (const char* experience : {"ReactExp", "SpeedExp", "AttentionExp"}) {
      store.SetInt(experience, 9999);
    }
    engine.Step(1.0f / 60.0f);
    for (const std::string& value : values) SetText(engine.FindPath(value), "1.2345");
    if (Object* panel = engine.FindPath("/ResultPanel")) panel->Show();
    for (const char* mark : {"/ResultPanel/NewRecordMark", "/ResultPanel/NewRecordMark2"}) {
      if (Object* shown = engine.FindPath(mark)) shown->Show();
    }
  };
}

Prepare HintPanel(int achievement) {
  return [achievement](Session& session) {
    Engine& engine = session.game().engine();
    engine.Step(1.0f / 60.0f);
    constexpr const char* kMedals[] = {"/ReactionAchievement", "/SpeedAchievement",
                                       "/AttentionAchievement", "/BoostersAchievement",
                                       "/TrainingsAchievement"};
    engine.Click(*engine.FindPath(kMedals[achievement]));
  };
}

// --- The texts that a label shows as the game goes on.

Texts Rows(std::vector<TextId> rows) {
  return [rows](const Store& store) {
    std::vector<std::string> texts;
    for (const TextId row : rows) texts.push_back(TextOf(store, row));
    return texts;
  };
}

std::vector<std::string> RewardNotices(const Store& store) {
  std::vector<std::string> texts;
  for (std::int32_t count = 1; count <= 30; ++count) {
    for (const NounId name : {NounId::kExpBoosters, NounId::kAllBoosters}) {
      texts.push_back(EarnedText(store, count, name));
    }
  }
  return texts;
}

std::vector<std::string> Trends(const Store& store) {
  std::vector<std::string> texts;
  for (std::size_t count = 0; count < 2 * ProgressSummary::kTrendRun; ++count) {
    texts.push_back(TrendText(store, SummaryOf(true, count, std::nullopt, 1.0f)));
  }
  for (const float change : {-123.457f, 123.457f, 0.0f}) {
    texts.push_back(TrendText(store, SummaryOf(true, 20, change, 1.0f)));
  }
  for (const float change : {-123.4f, 123.4f, 1.0f, 0.0f}) {
    texts.push_back(TrendText(store, SummaryOf(false, 20, change, 1.0f)));
  }
  return texts;
}

std::vector<std::string> Bests(const Store& store) {
  return {BestText(store, "Reaction_1", SummaryOf(true, 1, std::nullopt, 12.3457f)),
          BestText(store, "Attention_3", SummaryOf(true, 1, std::nullopt, 123.457f)),
          BestText(store, "Speed_1", SummaryOf(false, 1, std::nullopt, 999.9f))};
}

std::vector<std::string> ChartNumbers(const Store&) {
  return {ChartNumberText(123.457f, true), ChartNumberText(999.9f, false)};
}

std::vector<std::string> RegimeTitles(const Store& store) {
  std::vector<std::string> texts;
  for (const Regime& regime : Regimes()) {
    texts.push_back(RegimeTitleText(store, regime.screen));
  }
  return texts;
}

std::vector<std::string> Betters(const Store& store) {
  return {BetterText(store, true), BetterText(store, false)};
}

std::vector<std::string> Counts(const Store& store) {
  return {CountText(store, History::kMostRowsPerScreen)};
}

std::vector<std::string> TransferResults(const Store& store) {
  std::vector<std::string> texts;
  for (const TextRow& row : kTransferResults) texts.push_back(TextOf(store, row.text));
  return texts;
}

std::vector<std::string> AchievementNames(const Store& store) {
  std::vector<std::string> texts;
  for (int number = 0; number < kAchievementCount; ++number) {
    texts.push_back(TextOf(store, number, AchievementPart::kName));
  }
  return texts;
}

// --- The table.

std::string CardPath(std::string_view screen) {
  const std::string skill(screen.substr(0, screen.find('_')));
  const char regime = screen.back();
  if (regime == '5' || regime == '6') {
    return "/" + skill + "/Special" + skill + (regime == '5' ? "1/" : "2/") + std::string(screen);
  }
  return "/" + skill + "/" + std::string(screen);
}

std::vector<Room> Rooms() {
  std::vector<Room> rooms;
  // The chooser's cards: the name on top, the rule beneath, or the record in its place once
  // there is one; a locked card's name and when it opens.
  for (const Regime& regime : Regimes()) {
    const std::string path = CardPath(regime.screen);
    rooms.push_back({"ChooseGame", WidestRecords, path + "/Name", path, {}, {}});
    rooms.push_back({"ChooseGame", WidestRecords, path + "/Best", path, {}, {}});
    rooms.push_back({"ChooseGame", WidestRecords, path + "/Rule", path, {}, {}});
    const char number = regime.screen.back();
    if (number == '5' || number == '6') {
      const std::string skill(regime.screen.substr(0, regime.screen.find('_')));
      const std::string locked = "/" + skill + "/" + std::string(regime.screen) + "Locked";
      rooms.push_back({"ChooseGame", Locked, locked + "/Name", locked, {}, {}});
      rooms.push_back({"ChooseGame", Locked, locked + "/Text", locked, {}, {}});
    }
  }
  rooms.push_back(
      {"ChooseGame", Nothing, "/RewardNotice/Text", "/RewardNotice", {}, RewardNotices});
  rooms.push_back({"ChooseGame",
                   Nothing,
                   "/BoostersPanel/VideoLine",
                   "/BoostersPanel",
                   {},
                   Rows({TextId::kVideoShowsAnAd, TextId::kNoAdYet, TextId::kNoAdNow})});
  rooms.push_back({"ChooseGame", Nothing, "/BoostersPanel/Title", "/BoostersPanel", {}, {}});
  for (const char* use : {"/BoostersPanel/ExpUse", "/BoostersPanel/AllUse"}) {
    rooms.push_back({"ChooseGame", Nothing, use, use, {}, {}});
  }

  // The achievements: each medal's name under it, clear of its neighbours'; the hint panel's
  // title, and its steps beside the reward.
  const std::vector<std::string> medals = {"Reaction", "Speed", "Attention", "Boosters",
                                           "Trainings"};
  for (std::size_t i = 0; i < medals.size(); ++i) {
    std::vector<std::string> neighbours;
    if (i > 0) neighbours.push_back("/" + medals[i - 1] + "AchievementName");
    if (i + 1 < medals.size()) neighbours.push_back("/" + medals[i + 1] + "AchievementName");
    rooms.push_back(
        {"Achievements", Nothing, "/" + medals[i] + "AchievementName", "", neighbours, {}});
  }
  rooms.push_back(
      {"Achievements", HintPanel(0), "/HintPanel/Title", "/HintPanel", {}, AchievementNames});
  for (int achievement = 0; achievement < 5; ++achievement) {
    rooms.push_back({"Achievements",
                     HintPanel(achievement),
                     "/HintPanel/Steps",
                     "/HintPanel",
                     {"/HintPanel/Reward"},
                     {}});
  }

  // The statistics screen's way to the progress screen.
  rooms.push_back({"Statistics", Nothing, "/Progress", "/Progress", {}, {}});

  // The progress screen's board.
  rooms.push_back({"Progress", Nothing, "/Board/Regime", "/Board", {}, RegimeTitles});
  rooms.push_back({"Progress", Nothing, "/Board/Better", "/Board", {"/Board/Recent"}, Betters});
  rooms.push_back({"Progress", Nothing, "/Board/High", "/Board", {}, ChartNumbers});
  rooms.push_back({"Progress", Nothing, "/Board/Low", "/Board", {}, ChartNumbers});
  rooms.push_back({"Progress", Nothing, "/Board/Best", "/Board", {}, Bests});
  rooms.push_back({"Progress", Nothing, "/Board/Recent", "/Board", {"/Board/Better"}, {}});
  rooms.push_back({"Progress", Nothing, "/Board/Empty", "/Board", {}, {}});
  rooms.push_back({"Progress", Nothing, "/Board/Count", "/Board", {}, Counts});
  rooms.push_back({"Progress", Nothing, "/Board/Trend", "/Board", {}, Trends});

  // The settings: each caption clear of its switch, the switches' words, the row of files and
  // how a transfer went, which runs left towards Back.
  rooms.push_back({"Settings", Nothing, "/Title", "", {}, {}});
  for (const SettingRow& setting : kSettings) {
    const std::string name(setting.name);
    rooms.push_back({"Settings", Nothing, "/Caption_" + name, "", {"/Switch_" + name}, {}});
    rooms.push_back({"Settings",
                     Nothing,
                     "/Switch_" + name,
                     "/Switch_" + name,
                     {},
                     Rows({TextId::kSwitchOn, TextId::kSwitchOff})});
  }
  rooms.push_back({"Settings", Nothing, "/Files/Caption", "", {"/Files/SaveFile"}, {}});
  rooms.push_back({"Settings", Nothing, "/Files/SaveFile", "/Files/SaveFile", {}, {}});
  rooms.push_back({"Settings", Nothing, "/Files/OpenFile", "/Files/OpenFile", {}, {}});
  rooms.push_back({"Settings", Nothing, "/Files/Transfer", "", {"/Back"}, TransferResults});

  // The result panels: what is this training and what the records, a new record's mark
  // between a record's caption and its value, the level's line around its bar, a waiting
  // level, and the seconds' units.
  struct Panel {
    const char* screen;
    std::vector<std::string> marked;  // the rows that a new record's marks stand on
  };
  const Panel kPanels[] = {
      {"Reaction_1", {"/ResultPanel/Caption4", "/ResultPanel/Value4"}},
      {"Reaction_1", {"/ResultPanel/Caption5", "/ResultPanel/Value5"}},
      {"Speed_1", {"/ResultPanel/Caption2", "/ResultPanel/Value2"}},
      {"Attention_1", {"/ResultPanel/Caption2", "/ResultPanel/Value2"}},
  };
  for (const Panel& panel : kPanels) {
    const Prepare shown = ResultPanel(panel.marked);
    const bool second = panel.marked.front().back() == '5';
    rooms.push_back({panel.screen,
                     shown,
                     second ? "/ResultPanel/NewRecordMark2" : "/ResultPanel/NewRecordMark",
                     "/ResultPanel",
                     panel.marked,
                     {}});
    if (second) continue;
    for (const char* label :
         {"/ResultPanel/ThisTraining", "/ResultPanel/Records", "/ResultPanel/LevelWaits"}) {
      rooms.push_back({panel.screen, shown, label, "/ResultPanel", {}, {}});
    }
    for (const char* label : {"/ResultPanel/LevelText", "/ResultPanel/LevelNumbers"}) {
      rooms.push_back({panel.screen, shown, label, "/ResultPanel", {"/ResultPanel/LevelBar"}, {}});
    }
    if (std::string_view(panel.screen) != "Speed_1") {
      rooms.push_back({panel.screen, shown, "/ResultPanel/Value1Unit", "/ResultPanel", {}, {}});
    }
  }

  // The speed screens' hints.
  for (const char* screen : {"Speed_1", "Speed_5", "Speed_6"}) {
    rooms.push_back({screen, Nothing, "/Hint", "", {}, {}});
  }
  return rooms;
}

// Where a neighbour lies across: a button's or a bar's box; a label's text as shown.
Span NeighbourSpan(FontMeasure& font, const Object& object) {
  if (object.label() && !object.button()) return TextSpan(font, object, object.label()->text);
  return BoxSpan(object);
}

std::string Format(float value) {
  std::ostringstream out;
  out.precision(3);
  out << value;
  return out.str();
}

TEST(TextRoom, EveryTextOfOursFitsTheRoomItIsDrawnIn) {
  FontMeasure font;
  ASSERT_TRUE(font.ok()) << "DejaVu Sans cannot be opened";
  int measured = 0;
  // English hints say "Tap" to a finger and "Click" to a mouse; the pseudo-language, longer
  // than both, shows whether a longer language would still fit.
  const std::pair<const char*, Pointing> kReaders[] = {{"ru", Pointing::kTouch},
                                                       {"en", Pointing::kTouch},
                                                       {"en", Pointing::kMouse},
                                                       {"pseudo", Pointing::kTouch},
                                                       {"pseudo", Pointing::kMouse}};
  for (const auto& [language, pointing] : kReaders) {
    for (const Room& room : Rooms()) {
      SCOPED_TRACE(std::string(language) + (pointing == Pointing::kMouse ? " with a mouse " : " ") +
                   room.screen + " " + room.label);
      std::ostringstream messages;
      Session session({}, messages);
      Engine& engine = session.game().engine();
      const TestLanguage shown(engine.store(), language);
      engine.SetPointing(pointing);
      // A regime with a long history, for the progress screen.
      for (int i = 0; i < 30; ++i) {
        engine.history().Append("Attention_3", 100.0f + static_cast<float>(i), 1, 1);
      }
      ASSERT_TRUE(engine.LoadNow(room.screen));
      room.prepare(session);
      engine.Step(1.0f / 60.0f);
      const Object* label = engine.FindPath(room.label);
      ASSERT_NE(label, nullptr);
      ASSERT_TRUE(label->label().has_value()) << "no label";
      const Object* holder = room.holder.empty() ? nullptr : engine.FindPath(room.holder);
      ASSERT_TRUE(room.holder.empty() || holder) << room.holder;
      Span inside = holder ? BoxSpan(*holder) : Span{-kFieldHalfWidth, kFieldHalfWidth};
      inside = {inside.left + kMargin, inside.right - kMargin};
      const std::vector<std::string> texts =
          room.texts ? room.texts(engine.store()) : std::vector<std::string>{label->label()->text};
      for (const std::string& text : texts) {
        ASSERT_FALSE(text.empty()) << "no text to measure";
        ++measured;
        const Span span = TextSpan(font, *label, text);
        const float height = DrawnHeight(WithText(*label, text));
        const std::string named = "\"" + text + "\" (" + Format(span.right - span.left) +
                                  " wide at " + Format(height) + ")";
        // Russian and English are drawn as they always were: their rooms hold them whole.
        if (!shown.pseudo()) {
          EXPECT_EQ(height, label->label()->height) << named << " is drawn smaller than its label";
        }
        EXPECT_GE(span.left, inside.left)
            << named << " runs " << Format(inside.left - span.left) << " past the left of its room";
        EXPECT_LE(span.right, inside.right)
            << named << " runs " << Format(span.right - inside.right)
            << " past the right of its room";
        for (const std::string& path : room.beside) {
          const Object* neighbour = engine.FindPath(path);
          ASSERT_NE(neighbour, nullptr) << path;
          const Span other = NeighbourSpan(font, *neighbour);
          if (other.empty()) continue;
          const float overlap =
              std::min(span.right, other.right) - std::max(span.left, other.left) + kGap;
          EXPECT_LE(overlap, 0.0f) << named << " comes " << Format(overlap) << " too near " << path;
        }
      }
    }
  }
  EXPECT_GT(measured, 200);
}

}  // namespace
