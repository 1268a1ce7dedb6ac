// The house-ads network and its card: answers between frames, after their delay, only to
// listeners still alive; what a show needs; the card's countdown, Skip and Close.

#include "adnet/house_ads.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

#include "adnet/ad_card.h"
#include "tests/support/test_world.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

// Notes every callback it hears as one line.
class Heard : public AdInitListener, public AdLoadListener, public AdShowListener {
 public:
  void OnInitializationComplete() override { lines.push_back("initialized"); }
  void OnInitializationFailed(AdInitError error, const std::string&) override {
    lines.push_back(std::string("init failed ") + AdInitErrorName(error));
  }
  void OnAdLoaded(const std::string& placement) override { lines.push_back("loaded " + placement); }
  void OnAdLoadFailed(const std::string& placement, AdLoadError error,
                      const std::string&) override {
    lines.push_back("load failed " + placement + " " + AdLoadErrorName(error));
  }
  void OnShowFailed(const std::string& placement, AdShowError error, const std::string&) override {
    lines.push_back("show failed " + placement + " " + AdShowErrorName(error));
  }
  void OnShowStart(const std::string& placement) override { lines.push_back("start " + placement); }
  void OnShowClick(const std::string& placement) override { lines.push_back("click " + placement); }
  void OnShowComplete(const std::string& placement, AdCompletion completion) override {
    lines.push_back("complete " + placement + " " + AdCompletionName(completion));
  }
  // Swapping hands over the lines and leaves the listener empty, so each expectation sees just
  // what arrived since the Take before it.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(lines);
    return taken;
  }
  std::vector<std::string> lines;
};

// Holds one world whose screen S has a single button, and a network attached to its engine.
// Members are destroyed in reverse order, so the engine goes first, then the listener, then the
// network.
class HouseAdsTest : public ::testing::Test {
 protected:
  HouseAdsTest() {
    // The button gets a collider as well as a Button so that a click can reach it; the card's
    // tests use it to see whether the screen behind an ad is blocked.
    world.screens.Add("S", [](Engine& engine, Object& root) {
      Object& button = engine.CreateObject("Button", root);
      button.collider() = Collider{};
      button.button() = Button{};
    });
    world.engine->LoadNow("S");
    ads.Attach(*world.engine);
    // At 1/64 s a frame, half a second is 32 frames and the two-second countdown is 128.
    ads.settings().load_delay = 0.5f;
    ads.settings().countdown = 2.0f;
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.engine->Step(kFrame);
  }
  // Loads the placement and waits for the answer.
  void Loaded(const std::string& placement) {
    ads.Load(placement, heard);
    // 40 frames are 0.625 s, past the 0.5 s delay. The "loaded" line is then thrown away, so a
    // test's own list starts with the show.
    Frames(40);
    heard.Take();
  }

  // A power of two is exact in a float, so 32 frames add up to 0.5 s with no rounding and the
  // tests can name the very frame on which a delay ends.
  static constexpr float kFrame = 1.0f / 64.0f;
  // The network outlives the engine, whose card and posted answers refer to it.
  HouseAds ads;
  Heard heard;
  TestWorld world;
};

TEST_F(HouseAdsTest, LoadsAnswerAfterTheirDelayAndOnlyTheLiving) {
  ads.Load("inter", heard);
  Frames(31);  // 31/64 s: not yet
  EXPECT_THAT(heard.lines, IsEmpty());
  Frames(1);
  EXPECT_THAT(heard.Take(), ElementsAre("loaded inter"));

  ads.settings().fill = false;
  // The network is told to have no ad, yet the refusal takes the same 32 frames as a success
  // would.
  ads.Load("rewardedVideo", heard);
  Frames(32);
  EXPECT_THAT(heard.Take(), ElementsAre("load failed rewardedVideo NO_FILL"));

  // A listener that has gone hears nothing, and nothing breaks.
  auto gone = std::make_unique<Heard>();
  // Filling is switched on again first, so that this load would be answered with "loaded inter" if
  // its listener were still there.
  ads.settings().fill = true;
  ads.Load("inter", *gone);
  gone.reset();
  Frames(32);

  // Neither answer comes inside the call, not even the refusal: both wait for the next frame and
  // then arrive in the order of the calls. The load delay plays no part here, as one frame is
  // enough.
  ads.Initialize("1234567", false, &heard);
  ads.Initialize("", false, &heard);
  EXPECT_THAT(heard.lines, IsEmpty());
  Frames(1);
  EXPECT_THAT(heard.Take(), ElementsAre("initialized", "init failed INVALID_ARGUMENT"));
  // The record holds the calls as they were made, whatever became of them: the refused load, the
  // load of the vanished listener and the failed initialization are all in it.
  EXPECT_THAT(ads.calls(), ElementsAre("load inter", "load rewardedVideo", "load inter",
                                       "initialize 1234567", "initialize "));
}

// A long script's calls cannot fill the memory: the record keeps the last 10,000, as the
// runner's record does its lines, and says once that older ones were dropped.
TEST_F(HouseAdsTest, KeepsOnlyTheLast10000Calls) {
  // Initialize takes a null listener, and the call is recorded all the same.
  for (int call = 1; call <= 10'002; ++call) ads.Initialize(std::to_string(call), false, nullptr);
  const std::vector<std::string> calls = ads.calls();
  // The 10,000 kept calls and one line for the notice. Of 10,002 calls, numbers 1 and 2 were
  // dropped, so the first one kept is 3.
  ASSERT_EQ(calls.size(), 10'001u);
  EXPECT_EQ(calls[0], "(older lines dropped: 2)");
  EXPECT_EQ(calls[1], "initialize 3");
  EXPECT_EQ(calls.back(), "initialize 10002");
  // Forgetting takes the notice away too, not just the calls.
  ads.ForgetCalls();
  EXPECT_THAT(ads.calls(), IsEmpty());
}

// Each row changes one condition of the working show, so the error it expects can have one cause
// only. The row with another ad up has "inter" loaded as well, or NOT_READY could be the answer.
TEST_F(HouseAdsTest, AShowNeedsALoadedPlacementAndNoOtherAdUp) {
  struct Case {
    const char* name;
    bool loaded;
    bool fail_next_show;
    bool another_up;
    const char* heard;
  };
  const Case cases[] = {
      {"loaded", true, false, false, "start inter"},
      {"never loaded", false, false, false, "show failed inter NOT_READY"},
      {"told to fail", true, true, false, "show failed inter INTERNAL_ERROR"},
      {"another ad up", true, false, true, "show failed inter ALREADY_SHOWING"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A network of its own for each row, so that no load, running ad or pending failure is carried
    // into the next.
    HouseAds network;
    network.Attach(*world.engine);
    // Even without a delay the answer waits for a frame, hence the Frames(1) after each load.
    network.settings().load_delay = 0.0f;
    Heard other;
    if (c.another_up) {
      // The other ad reports to a listener of its own, which keeps its start out of the lines
      // compared below.
      network.Load("rewardedVideo", other);
      Frames(1);
      network.Show("rewardedVideo", other);
    }
    if (c.loaded) network.Load("inter", heard);
    Frames(1);
    heard.Take();
    // Set just before the show under test, after any other show, because the next show uses the
    // flag up.
    network.settings().fail_next_show = c.fail_next_show;
    network.Show("inter", heard);
    Frames(1);
    EXPECT_THAT(heard.Take(), ElementsAre(c.heard));
    EXPECT_FALSE(network.settings().fail_next_show);  // a failure is told for one show only
  }
}

TEST_F(HouseAdsTest, AShowUsesItsLoadAndEndsOnce) {
  Loaded("inter");
  ads.Show("inter", heard);
  // The network counts the ad as up as soon as Show returns, before the listener has heard of the
  // start.
  EXPECT_EQ(ads.showing(), "inter");
  EXPECT_TRUE(ads.End(AdCompletion::kSkipped));
  // With no ad up any more, a second End returns false and adds no second "complete" line. The
  // start and the one completion then reach the listener together, in order.
  EXPECT_FALSE(ads.End(AdCompletion::kCompleted));
  Frames(1);
  EXPECT_THAT(heard.Take(), ElementsAre("start inter", "complete inter SKIPPED"));
  // The load was used up by the show.
  ads.Show("inter", heard);
  Frames(1);
  EXPECT_THAT(heard.Take(), ElementsAre("show failed inter NOT_READY"));
}

class AdCardTest : public HouseAdsTest {
 protected:
  // The base class has already loaded S, so the card is installed over a running screen. The
  // fixture keeps a reference to it and does not own it.
  AdCardTest() : card(InstallAdCard(*world.engine, ads)) {}
  // Looked up by path at each call, because loading the screen again makes a new button.
  Object& ScreenButton() { return *world.engine->FindPath("/Button"); }
  AdCard& card;
};

// The card follows Show, countdown and clicks directly: what it displays is checked without
// stepping a frame first. Only the listener's lines wait for one.
TEST_F(AdCardTest, ARewardedVideoCountsDownThenOffersClose) {
  Loaded("rewardedVideo");
  ads.Show("rewardedVideo", heard);
  EXPECT_TRUE(card.cover->shown());
  EXPECT_EQ(card.art->image()->picture->name, "ad-video");
  EXPECT_EQ(card.seconds->label()->text, "2");
  EXPECT_TRUE(card.skip->shown());
  EXPECT_FALSE(card.close->shown());
  // Presses and clicks reach only the card.
  EXPECT_TRUE(world.engine->screen_paused());
  EXPECT_FALSE(world.engine->Click(ScreenButton()));
  EXPECT_EQ(world.engine->HitTest(0.0f, 0.0f), card.cover);

  // 65/64 s have passed and about 0.98 s are left, which must still read as 1 and not as 0.
  Frames(65);  // just over 1 s
  EXPECT_EQ(card.seconds->label()->text, "1");
  // 65 + 63 = 128 frames, exactly the two seconds: the number and Skip go, and Close takes their
  // place.
  Frames(63);  // 2 s
  EXPECT_FALSE(card.seconds->shown());
  EXPECT_FALSE(card.skip->shown());
  EXPECT_TRUE(card.close->shown());
  EXPECT_TRUE(world.engine->Click(*card.close));
  EXPECT_FALSE(card.cover->shown());
  EXPECT_FALSE(world.engine->screen_paused());
  // The screen takes clicks again at once, with no frame between closing the card and this one.
  EXPECT_TRUE(world.engine->Click(ScreenButton()));
  Frames(1);
  EXPECT_THAT(heard.Take(), ElementsAre("start rewardedVideo", "complete rewardedVideo COMPLETED"));
}

TEST_F(AdCardTest, SkipAndTheInterstitialsClose) {
  struct Case {
    const char* placement;
    const char* art;
    // A pointer to member lets each row name the button to press, so that Skip and Close go
    // through the same steps.
    Object* AdCard::*button;
    const char* completion;
  };
  // The rewarded video is left early through Skip and counts as SKIPPED. The interstitial offers
  // Close from the start, with no countdown to wait for, and counts as COMPLETED.
  const Case cases[] = {
      {"rewardedVideo", "ad-video", &AdCard::skip, "SKIPPED"},
      {"inter", "ad-house", &AdCard::close, "COMPLETED"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.placement);
    Loaded(c.placement);
    ads.Show(c.placement, heard);
    EXPECT_EQ(card.art->image()->picture->name, c.art);
    EXPECT_TRUE((card.*c.button)->shown());
    // The card outlives a change of screen.
    world.engine->LoadNow("S");
    // The button found before the change of screen is still the one to press, and the ad still
    // ends normally.
    EXPECT_TRUE(world.engine->Click(*(card.*c.button)));
    EXPECT_FALSE(card.cover->shown());
    Frames(1);
    EXPECT_THAT(heard.Take(),
                ElementsAre(std::string("start ") + c.placement,
                            std::string("complete ") + c.placement + " " + c.completion));
  }
}

}  // namespace
