// The statistics and the achievements held upright, on a phone and on a tablet, in both
// languages and the pseudo-language: the keyboard's focus walks what is seen in reading order (the
// medals row by row, then Back; Progress first on the statistics, its main action); each medal,
// reached by key or pressed where it is seen, opens its own hint, read from the top as seen, whose
// Close stands on the screen and closes it.

#include <gtest/gtest.h>

#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "draw/viewport.h"
#include "engine/engine.h"
#include "engine/focus.h"
#include "engine/view.h"
#include "script/script.h"
#include "sim/session.h"
#include "tests/support/pseudo_language.h"

namespace {

const char* const kMedals[] = {"/ReactionAchievement", "/SpeedAchievement", "/AttentionAchievement",
                               "/BoostersAchievement", "/TrainingsAchievement"};

struct Held {
  const char* name;
  int width;
  int height;
};
const Held kUpright[] = {{"a phone, 390 x 844", 390, 844}, {"a tablet, 768 x 1024", 768, 1024}};

class HeldScreens : public testing::TestWithParam<const char*> {
 protected:
  // A fresh game in the language, on `screen`, held as `held`.
  void Open(const Held& held, const std::string& screen) {
    session_.emplace(Session::Options{}, messages_);
    engine().SetView(Viewport(held.width, held.height).ToView());
    script_.emplace(session_->World(), out_, errors_);
    Run("load MainMenu");
    Run("frame");
    language_.reset();
    language_.emplace(engine().store(), GetParam());
    Run("load " + screen);
    Run("frame 30");
  }
  void Run(const std::string& line) {
    ASSERT_TRUE(script_->RunLine(line)) << line << ": " << errors_.str();
  }
  Engine& engine() { return session_->game().engine(); }
  std::string Focused() {
    const Object* focused = engine().focused();
    return focused ? focused->Path() : "";
  }
  // Where an object's middle is seen, and whether a press there reaches it.
  Point2 Seen(const std::string& path) {
    const Vec3 at = engine().FindPath(path)->position();
    return ToScreen(engine().view(), {at.x, at.y});
  }
  bool Shown(const std::string& path) { return engine().FindPath(path)->shown(); }

  std::ostringstream messages_, out_, errors_;
  std::optional<Session> session_;
  std::optional<Script> script_;
  std::optional<TestLanguage> language_;
};

TEST_P(HeldScreens, UprightTheKeyboardWalksTheMedalsRowByRowAsTheyAreSeen) {
  for (const Held& held : kUpright) {
    SCOPED_TRACE(held.name);
    Open(held, "Achievements");
    // Two to a row at least, read from the top left.
    EXPECT_NEAR(Seen(kMedals[0]).y, Seen(kMedals[1]).y, 1e-3f);
    EXPECT_LT(Seen(kMedals[0]).x, Seen(kMedals[1]).x);
    EXPECT_LT(Seen(kMedals[4]).y, Seen(kMedals[0]).y);
    std::vector<std::string> walked;
    for (std::size_t i = 0; i < std::size(kMedals) + 1; ++i) {
      Run("key Tab");
      Run("frame");
      walked.push_back(Focused());
    }
    EXPECT_EQ(walked, (std::vector<std::string>{kMedals[0], kMedals[1], kMedals[2], kMedals[3],
                                                kMedals[4], "/Back"}));
  }
}

TEST_P(HeldScreens, UprightEveryMedalOpensItsHintByKeyAndByAPressWhereItIsSeen) {
  for (const Held& held : kUpright) {
    SCOPED_TRACE(held.name);
    Open(held, "Achievements");
    for (std::size_t i = 0; i < std::size(kMedals); ++i) {
      SCOPED_TRACE(kMedals[i]);
      Object& medal = *engine().FindPath(kMedals[i]);
      // A press where the medal is seen reaches it, and nothing else.
      EXPECT_TRUE(ReachableButton(engine(), medal));
      ASSERT_TRUE(engine().Focus(medal));
      Run("key Enter");
      Run("frame");
      ASSERT_TRUE(Shown("/HintPanel"));
      const std::string title = engine().FindPath("/HintPanel/Title")->label()->text;
      EXPECT_EQ(title, engine().FindPath(std::string(kMedals[i]) + "Name")->label()->text);
      // Read from the top as seen: the title over the tasks over the pictures over Close.
      EXPECT_GT(Seen("/HintPanel/Title").y, Seen("/HintPanel/Tasks").y);
      EXPECT_GT(Seen("/HintPanel/Tasks").y, Seen("/HintPanel/Step1").y);
      EXPECT_GT(Seen("/HintPanel/Step1").y, Seen("/HintPanel/Close").y);
      EXPECT_NEAR(Seen("/HintPanel/Title").x, Seen("/HintPanel").x, 1e-3f);
      // Close on the screen, reachable, and back to the medal that opened the hint.
      const Point2 close = Seen("/HintPanel/Close");
      const ScreenRect whole = WholeScreen(engine().view());
      EXPECT_TRUE(close.x > whole.left && close.x < whole.right && close.y > whole.bottom &&
                  close.y < whole.top);
      EXPECT_TRUE(ReachableButton(engine(), *engine().FindPath("/HintPanel/Close")));
      Run("key Tab");
      Run("frame");
      EXPECT_EQ(Focused(), "/HintPanel/Close");
      Run("key Enter");
      Run("frame 2");
      EXPECT_FALSE(Shown("/HintPanel"));
      EXPECT_EQ(Focused(), kMedals[i]);
    }
  }
}

TEST_P(HeldScreens, UprightTheStatisticsFirstTabLandsOnProgressThenBack) {
  for (const Held& held : kUpright) {
    SCOPED_TRACE(held.name);
    Open(held, "Statistics");
    // A row per skill, one under another, the counters under them.
    EXPECT_GT(Seen("/Reaction/Level").y, Seen("/Speed/Level").y);
    EXPECT_GT(Seen("/Speed/Level").y, Seen("/Attention/Level").y);
    EXPECT_GT(Seen("/Attention/Level").y, Seen("/Counters").y);
    Run("key Tab");
    Run("frame");
    EXPECT_EQ(Focused(), "/Progress");
    Run("key Tab");
    Run("frame");
    EXPECT_EQ(Focused(), "/Back");
  }
}

// Sideways on a screen as low as a phone's, with a bar below that raises the corner buttons, the
// counters' panel reaches down between Back and Progress, and never over them, its captions
// longer too.
TEST_P(HeldScreens, SidewaysTheCountersKeepClearOfTheCornersOnALowScreen) {
  const struct {
    const char* name;
    int width;
    int height;
    PixelInsets safe;
  } kLow[] = {{"19.5:9 with a notch and a bar below", 844, 390, {47, 0, 0, 21}},
              {"21:9 with a bar below", 910, 390, {0, 0, 0, 21}}};
  for (const auto& shape : kLow) {
    SCOPED_TRACE(shape.name);
    Open({shape.name, shape.width, shape.height}, "Statistics");
    engine().SetView(Viewport(shape.width, shape.height).ToView(shape.safe));
    // A caption as long as a wordier language's would be.
    Label& caption = *engine().FindPath("/Counters/Caption3")->label();
    caption.text += " " + caption.text;
    Run("frame");
    const View& view = engine().view();
    const auto box = [&](const std::string& path) {
      const Object& object = *engine().FindPath(path);
      const Vec3 at = object.position();
      return BoxOnScreen(view, {at.x, at.y}, object.size());
    };
    const ScreenRect panel = box("/Counters");
    for (const char* corner : {"/Back", "/Progress"}) {
      const ScreenRect button = box(corner);
      const bool apart = panel.right <= button.left || button.right <= panel.left ||
                         panel.top <= button.bottom || button.top <= panel.bottom;
      EXPECT_TRUE(apart) << corner;
    }
    EXPECT_GE(panel.bottom, SafeArea(view).bottom);
  }
}

INSTANTIATE_TEST_SUITE_P(Languages, HeldScreens, testing::ValuesIn(kTestLanguages));

}  // namespace
