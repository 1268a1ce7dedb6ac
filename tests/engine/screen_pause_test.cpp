// The screen beneath a full-screen card waits: no start hooks, updates, continuations,
// presses or clicks, while the overlay goes on; a continuation that fell due meanwhile
// resumes in the first frame after.

#include <gmock/gmock.h>

#include "tests/engine/engine_fixture.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

TEST_F(EngineTest, APausedScreenWaitsWhileTheOverlayRuns) {
  int screen_clicks = 0;
  int card_clicks = 0;
  screens.Add("S", [this, &screen_clicks](Engine& e, Object& root) {
    Probe& screen = ProbeOn(e, root, "screen");
    screen.object().collider() = Collider{};
    screen.object().button() = Button{};
    screen.object().button()->bound.push_back([&screen_clicks] { ++screen_clicks; });
  });
  screens.Add("T", [this](Engine& e, Object& root) { ProbeOn(e, root, "next"); });
  Probe& card = ProbeOn(*engine, engine->overlay(), "card", false);
  card.object().SetSize({20.0f, 20.0f});
  card.object().collider() = Collider{Collider::Shape::kBox, 0};
  card.object().button() = Button{};
  card.object().button()->bound.push_back([&card_clicks] { ++card_clicks; });
  engine->LoadNow("S");
  engine->Step(kFrame);
  Object& screen = Find("/screen");
  Take();

  // The card goes up: the screen's updates, presses and clicks stop; the card gets its
  // hooks, presses and clicks.
  card.object().Show();
  engine->SetScreenPaused(true);
  engine->QueuePress(screen);
  engine->QueuePressAt(0.0f, 0.0f);
  EXPECT_FALSE(engine->Click(screen));
  EXPECT_TRUE(engine->Click(card.object()));
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("card.wake", "card.press", "card.start", "card.update"));
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("card.update"));
  EXPECT_EQ(screen_clicks, 0);
  EXPECT_EQ(card_clicks, 1);

  // A screen loaded under the card waits too: it wakes, but starts only once the card is
  // gone; the card stays.
  engine->LoadNow("T");
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("screen.destroyed", "next.wake", "card.update"));
  engine->SetScreenPaused(false);
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("next.start", "card.update", "next.update"));
}

TEST_F(EngineTest, AContinuationDueUnderThePauseResumesInTheFirstFrameAfter) {
  screens.Add("S", [this](Engine& e, Object& root) {
    ProbeOn(e, root, "screen").on_start = [](Probe& p) {
      p.Later(0.25f, [&p] { p.Note("resumed"); });
    };
  });
  engine->LoadNow("S");
  engine->Step(kFrame);
  engine->SetScreenPaused(true);
  for (int i = 0; i < 32; ++i) engine->Step(kFrame);
  Take();
  engine->SetScreenPaused(false);
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("screen.update", "screen.resumed"));
  engine->Step(kFrame);
  EXPECT_THAT(Take(), ElementsAre("screen.update"));
}
