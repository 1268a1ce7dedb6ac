// The presentation of each cue kind, seen, heard and felt, as the player's settings have it:
// colour-safe cues put a shape on every signal ball, reduced motion holds every effect still,
// sound and vibration off are silent and still.

#include "feedback/presentation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/view.h"
#include "feedback/ball_colours.h"
#include "storage/memory_store.h"
#include "tests/support/test_world.h"

namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kStart = 1.0;  // the real time the cues are told at
constexpr std::uint64_t kScreen = 1;

struct Heard : SoundOut, Buzzer, PresentationNotes {
  void Play(Cue::Kind kind) override { played.push_back(kind); }
  void Vibrate(int milliseconds) override { buzzes.push_back(milliseconds); }
  void Effect(std::string_view word) override { effects.emplace_back(word); }
  void Sound(std::string_view word) override { sounds.emplace_back(word); }
  std::vector<Cue::Kind> played;
  std::vector<int> buzzes;
  std::vector<std::string> effects;
  std::vector<std::string> sounds;
};

// A presentation on settings of its own, heard by `heard`.
struct Stage {
  explicit Stage(bool reduced_motion = false, bool colour_cues = false) {
    settings.Set(Setting::kReducedMotion, reduced_motion);
    settings.Set(Setting::kColourCues, colour_cues);
    presentation.SetSoundOut(&heard);
    presentation.SetBuzzer(&heard);
    presentation.Attach(&heard);
  }
  void Tell(Cue::Kind kind, double time = kStart) {
    Cue cue;
    cue.kind = kind;
    cue.at = {1.0f, -0.5f, 0.0f};
    cue.size = {1.2f, 1.2f};
    cue.colour = kYellow;
    cue.text = kind == Cue::Kind::kPoints ? "+2" : "+1 s";
    cue.time = time;
    cue.screen = kScreen;
    presentation.Heard(cue);
  }
  const std::vector<EffectView>& At(double now, std::uint64_t screen = kScreen) {
    return presentation.Views(now, screen, {});
  }

  Settings settings{std::make_unique<MemoryStore>()};
  Presentation presentation{settings};
  Heard heard;
};

std::string ShapesOf(const std::vector<EffectView>& views) {
  std::string shapes;
  for (const EffectView& view : views) {
    static constexpr const char* kNames[] = {"disc", "ring", "text", "frame"};
    shapes += (shapes.empty() ? "" : " ") + std::string(kNames[static_cast<int>(view.shape)]);
  }
  return shapes;
}

// Where a shape stands (a word by its lift from its centre too) and how large it is; its
// colour (a fading alpha) aside.
bool SamePlace(const EffectView& a, const EffectView& b) {
  return a.shape == b.shape && a.centre.x == b.centre.x && a.centre.y == b.centre.y &&
         a.lift == b.lift && a.radius == b.radius && a.width == b.width && a.size.x == b.size.x &&
         a.size.y == b.size.y;
}

// Whether every shape of `later` stands where a shape of `earlier` stood: nothing rose,
// swayed, grew or burst out.
bool HeldStill(const std::vector<EffectView>& earlier, const std::vector<EffectView>& later) {
  for (const EffectView& view : later) {
    bool found = false;
    for (const EffectView& before : earlier) found = found || SamePlace(view, before);
    if (!found) return false;
  }
  return true;
}

struct KindCase {
  Cue::Kind kind;
  const char* word;
  bool heard;
  double seen_for;     // seconds; 0: not seen; infinity: as long as its screen
  const char* moving;  // its shapes a tenth of the way through
  const char* still;   // the same with reduced motion
  bool moves;          // whether, with motion, its shapes move on
  int buzz;            // milliseconds
};

const KindCase kKinds[] = {
    {Cue::Kind::kHit, "hit", true, 0.15, "disc", "ring", true, 0},
    {Cue::Kind::kPenalty, "penalty", true, 0.9, "disc ring text", "disc ring text", true, 120},
    {Cue::Kind::kEarly, "early", true, 0.7, "text", "text", true, 0},
    // Its shake is over within a third of its time; its word holds still above the ball.
    {Cue::Kind::kMiss, "miss", true, 0.9, "ring text", "ring text", false, 0},
    {Cue::Kind::kPoints, "points", false, 0.9, "text", "text", true, 0},
    {Cue::Kind::kRecord, "record", true, 1.6,
     "frame disc disc disc disc disc disc disc disc disc disc", "frame", true, 0},
    {Cue::Kind::kLevelUp, "levelup", true, 1.6,
     "frame disc disc disc disc disc disc disc disc disc disc", "frame", true, 0},
    {Cue::Kind::kAchievement, "achievement", true, 1.8, "frame ring", "frame", true, 0},
    {Cue::Kind::kStreak, "streak", true, 1.8,
     "frame disc disc disc disc disc disc disc disc disc disc", "frame", true, 0},
    {Cue::Kind::kAnticipation, "anticipation", false, kInfinity, "text", "text", false, 0},
    {Cue::Kind::kTick, "tick", true, 0.0, "", "", false, 0},
    {Cue::Kind::kGo, "go", true, 0.0, "", "", false, 0},
    {Cue::Kind::kClick, "click", true, 0.0, "", "", false, 0},
};

// A moment `share` of the way through a kind's effect (one that lasts forever: that many
// tens of seconds).
double Through(const KindCase& c, double share) {
  return kStart + (std::isinf(c.seen_for) ? 10.0 * share : c.seen_for * share);
}

TEST(Presentation, EachCueKindIsSeenHeardAndFeltAsItsRowSays) {
  ASSERT_EQ(std::size(kKinds), CueKinds().size()) << "every kind has its case";
  for (const KindCase& c : kKinds) {
    SCOPED_TRACE(c.word);
    EXPECT_EQ(CueWord(c.kind), c.word);
    EXPECT_EQ(SynthesiseSound(c.kind, 8000).empty(), !c.heard);
    Stage stage;
    stage.Tell(c.kind);
    const bool seen = c.seen_for > 0.0;
    EXPECT_EQ(stage.heard.effects,
              seen ? std::vector<std::string>{c.word} : std::vector<std::string>{});
    EXPECT_EQ(stage.heard.sounds,
              c.heard ? std::vector<std::string>{c.word} : std::vector<std::string>{});
    EXPECT_EQ(stage.heard.played,
              c.heard ? std::vector<Cue::Kind>{c.kind} : std::vector<Cue::Kind>{});
    EXPECT_EQ(stage.heard.buzzes, c.buzz ? std::vector<int>{c.buzz} : std::vector<int>{});
    EXPECT_EQ(ShapesOf(stage.At(Through(c, 0.1))), c.moving);
    if (!seen) continue;
    if (std::isinf(c.seen_for)) {
      EXPECT_FALSE(stage.At(kStart + 1e6).empty()) << "it lasts as long as its screen";
      EXPECT_TRUE(stage.At(kStart + 1e6, kScreen + 1).empty()) << "and ends with it";
    } else {
      EXPECT_FALSE(stage.At(Through(c, 0.99)).empty());
      EXPECT_TRUE(stage.At(Through(c, 1.0)).empty()) << "it is over after its length";
    }

    Stage still(/*reduced_motion=*/true);
    still.Tell(c.kind);
    EXPECT_EQ(ShapesOf(still.At(Through(c, 0.1))), c.still);
  }
}

TEST(Presentation, ReducedMotionHoldsEveryEffectStill) {
  for (const KindCase& c : kKinds) {
    if (c.seen_for == 0.0) continue;
    SCOPED_TRACE(c.word);
    for (const bool reduced : {false, true}) {
      Stage stage(reduced);
      stage.Tell(c.kind);
      const std::vector<EffectView> early = stage.At(Through(c, 0.1));
      const std::vector<EffectView> later = stage.At(Through(c, 0.6));
      ASSERT_FALSE(later.empty());
      EXPECT_EQ(HeldStill(early, later), reduced || !c.moves)
          << (reduced ? "with reduced motion nothing moves" : "with motion it moves");
    }
  }
}

// Balls on a screen of their own: the colour marks go on the signal balls only.
TEST(Presentation, ColourCuesMarkEverySignalBallByShape) {
  struct Ball {
    const char* name;
    Colour colour;
    SpriteShape shape;
    bool shown;
    const char* mark;  // the mark's shape with colour cues on; "" for none
  };
  const Ball kBalls[] = {
      {"yellow", kYellow, SpriteShape::kCircle, true, "ring"},
      {"blue", kBlue, SpriteShape::kCircle, true, "frame"},
      {"white", kWhiteBall, SpriteShape::kCircle, true, "disc"},
      {"red", kRed, SpriteShape::kCircle, true, ""},
      {"a yellow box", kYellow, SpriteShape::kRect, true, ""},
      {"a hidden yellow", kYellow, SpriteShape::kCircle, false, ""},
  };
  TestWorld world;
  world.screens.Add("Balls", [&](Engine& engine, Object& root) {
    float x = -5.0f;
    for (const Ball& ball : kBalls) {
      Object& object = engine.CreateObject(ball.name, root);
      object.sprite() = Sprite{ball.shape, ball.colour};
      object.SetPosition({x += 1.5f, 2.0f, 0.0f});
      object.SetSize({1.0f, 1.0f});
      object.SetShown(ball.shown);
    }
  });
  ASSERT_TRUE(world.engine->LoadNow("Balls"));
  const std::vector<const Object*> order = world.engine->DrawOrder();
  for (const bool colour_cues : {false, true}) {
    SCOPED_TRACE(colour_cues ? "colour cues on" : "colour cues off");
    Stage stage(/*reduced_motion=*/false, colour_cues);
    const std::vector<EffectView>& views = stage.presentation.Views(kStart, kScreen, order);
    std::size_t next = 0;
    for (const Ball& ball : kBalls) {
      if (!colour_cues || *ball.mark == '\0') continue;
      SCOPED_TRACE(ball.name);
      ASSERT_LT(next, views.size());
      const EffectView& view = views[next++];
      const Object& object = *world.engine->FindPath(std::string("/") + ball.name);
      EXPECT_EQ(ShapesOf({view}), ball.mark);
      EXPECT_EQ(view.centre.x, object.position().x);
      EXPECT_EQ(view.centre.y, object.position().y);
      EXPECT_GT(std::max({view.radius, view.size.x}), 0.0f);
      EXPECT_LT(std::max({view.radius, view.size.x}), object.size().x) << "inside the ball";
    }
    EXPECT_EQ(views.size(), next) << "no other ball is marked";
  }
}

// The effect of a cue about what the view places (a laid-out label, a corner button) goes with
// it when the screen turns and it moves; a ball's stays where the cue found it.
TEST(Presentation, AnEffectFollowsWhatTheViewPlaces) {
  Stage stage;
  // The engine's cues go to the stage's presentation, stamped as the stage's.
  struct Relay : CueSink {
    Presentation* to = nullptr;
    void Heard(const Cue& cue) override {
      Cue stamped = cue;
      stamped.time = kStart;
      stamped.screen = kScreen;
      to->Heard(stamped);
    }
  } relay;
  relay.to = &stage.presentation;
  TestWorld world;
  world.screens.Add("S", [](Engine& engine, Object& root) {
    Object& time = engine.CreateObject("Time", root);
    time.SetPosition({6.0f, 2.0f, 0.0f});
    time.SetAnchor(Anchor::kLaidOut);
    Object& ball = engine.CreateObject("Ball", root);
    ball.SetPosition({1.0f, 1.0f, 0.0f});
  });
  Services services = world.engine->services();
  services.cues = &relay;
  Engine engine(world.screens, services);
  ASSERT_TRUE(engine.LoadNow("S"));
  Object& time = *engine.FindPath("/Time");
  Object& ball = *engine.FindPath("/Ball");
  Tell(engine, Cue::Kind::kAnticipation, &time);
  Tell(engine, Cue::Kind::kEarly, &ball, "early");
  time.SetPosition({-2.0f, 3.0f, 0.0f});
  ball.SetPosition({0.0f, -7.0f, 0.0f});
  const std::vector<EffectView>& views = stage.At(kStart + 0.1);
  ASSERT_EQ(views.size(), 2u);
  EXPECT_EQ(views[0].centre, (Point2{-2.0f, 3.0f})) << "the mark went with its label";
  EXPECT_EQ(views[1].centre, (Point2{1.0f, 1.0f})) << "the word stayed where the press was";
}

TEST(Presentation, SoundAndVibrationOffAreSilentAndStill) {
  for (const bool on : {true, false}) {
    Stage stage;
    stage.settings.Set(Setting::kSound, on);
    stage.settings.Set(Setting::kVibration, on);
    stage.Tell(Cue::Kind::kPenalty);
    EXPECT_EQ(stage.heard.played.size(), on ? 1u : 0u);
    EXPECT_EQ(stage.heard.sounds.size(), on ? 1u : 0u);
    EXPECT_EQ(stage.heard.buzzes.size(), on ? 1u : 0u);
    EXPECT_EQ(stage.heard.effects, std::vector<std::string>{"penalty"}) << "still seen";
  }
}

// A record's line and a level's bar on a result panel 11 x 8.6 at the middle: their moments
// span the line's row of the panel, no taller than the 0.6 between two rows, and stay inside
// the panel all along, sparkles too; the sparkles keep to the frame's own row, never over the
// rows beside it.
TEST(Presentation, ARecordsAndANewLevelsRowsStayInsideThePanel) {
  struct Row {
    Cue::Kind kind;
    Vec3 at;
    Point2 size;
    float highest;
  };
  const Row rows[] = {
      {Cue::Kind::kRecord, {4.3f, 0.4f, -1.0f}, {8.0f, 0.525f}, 0.6f},
      {Cue::Kind::kRecord, {4.3f, 3.9f, -1.0f}, {8.0f, 0.525f}, 0.6f},  // by the panel's top
      {Cue::Kind::kLevelUp, {0.5f, -1.8f, -1.0f}, {5.5f, 0.26f}, 0.6f},
      {Cue::Kind::kAchievement, {0.0f, -2.4f, -1.0f}, {8.0f, 0.45f}, 0.6f},
      {Cue::Kind::kStreak, {0.0f, -2.85f, -1.0f}, {8.0f, 0.45f}, 0.6f},
  };
  constexpr Point2 kPanel{11.0f, 8.6f};
  // The rows as the screen shows them; on a field turned under the screen (a phone held
  // upright), the cue is told in the world and its views are seen turned back.
  for (const bool turned : {false, true}) {
    View turn;
    turn.turned = turned;
    for (const Row& row : rows) {
      SCOPED_TRACE(std::string(CueWord(row.kind)) + (turned ? " turned" : ""));
      for (const bool still : {false, true}) {
        Stage stage(still);
        Cue cue;
        cue.kind = row.kind;
        const Point2 at = ToWorld(turn, {row.at.x, row.at.y});
        cue.at = {at.x, at.y, row.at.z};
        cue.size = OnScreen(turn, row.size);
        cue.room_size = OnScreen(turn, kPanel);
        cue.turned = turned;
        cue.time = kStart;
        cue.screen = kScreen;
        stage.presentation.Heard(cue);
        for (double share = 0.0; share < 0.99; share += 0.05) {
          std::vector<EffectView> views = stage.At(kStart + 1.6 * share);
          for (EffectView& view : views) {
            view.centre = ToScreen(turn, view.centre);
            view.size = OnScreen(turn, view.size);
          }
          ASSERT_FALSE(views.empty());
          const EffectView& frame = views.front();
          ASSERT_EQ(frame.shape, EffectView::Shape::kFrame);
          EXPECT_NEAR(frame.size.x, kPanel.x - 0.5f, 1e-4f) << "across the panel";
          EXPECT_LE(frame.size.y, row.highest);
          EXPECT_EQ(frame.centre.y, row.at.y) << "on its line";
          for (const EffectView& view : views) {
            const Point2 half = view.shape == EffectView::Shape::kFrame
                                    ? Point2{view.size.x * 0.5f, view.size.y * 0.5f}
                                    : Point2{view.radius, view.radius};
            EXPECT_LE(std::abs(view.centre.x) + half.x, kPanel.x * 0.5f) << share;
            EXPECT_LE(std::abs(view.centre.y) + half.y, kPanel.y * 0.5f) << share;
            if (view.shape == EffectView::Shape::kDisc) {
              EXPECT_LE(std::abs(view.centre.y - frame.centre.y), frame.size.y * 0.5f + 1e-4f)
                  << "a sparkle off its row at " << share;
            }
          }
        }
      }
    }
  }
}

// Told at an object, a cue carries its depth and the box of what it stands on.
TEST(Presentation, ACueKnowsItsDepthAndTheBoxItStandsOn) {
  struct Sink : CueSink {
    void Heard(const Cue& cue) override { cues.push_back(cue); }
    std::vector<Cue> cues;
  } sink;
  TestWorld world;
  Services services = world.engine->services();
  services.cues = &sink;
  Engine engine(world.screens, services);
  Object& panel = engine.CreateObject("Panel", engine.root());
  panel.SetPosition({1.0f, -0.5f, -1.0f});
  panel.SetSize({10.0f, 7.6f});
  panel.sprite() = Sprite{SpriteShape::kRoundedRect, {44.0f, 56.0f, 88.0f, 1.0f}};
  Object& group = engine.CreateObject("Group", panel);  // drawn as nothing
  Object& value = engine.CreateObject("Value", group);
  value.SetPosition({3.9f, 0.7f, -1.0f});
  Object& ball = engine.CreateObject("Ball", engine.root());
  Object& card = engine.CreateObject("Card", engine.overlay());
  Tell(engine, Cue::Kind::kRecord, &value);
  Tell(engine, Cue::Kind::kHit, &ball);
  Tell(engine, Cue::Kind::kClick, &card);
  ASSERT_EQ(sink.cues.size(), 3u);
  EXPECT_EQ(sink.cues[0].at.z, -1.0f);
  EXPECT_EQ(sink.cues[0].room_centre, (Point2{1.0f, -0.5f}));
  EXPECT_EQ(sink.cues[0].room_size, (Point2{10.0f, 7.6f}));
  EXPECT_FALSE(sink.cues[0].overlay);
  EXPECT_EQ(sink.cues[1].room_size, (Point2{2.0f * kFieldHalfWidth, 2.0f * kFieldHalfHeight}))
      << "on nothing drawn: the field";
  EXPECT_TRUE(sink.cues[2].overlay);
}

TEST(Presentation, TheRecordsOfOneMomentCelebrateOnce) {
  Stage stage;
  stage.Tell(Cue::Kind::kRecord, kStart);
  stage.Tell(Cue::Kind::kRecord, kStart);
  stage.Tell(Cue::Kind::kRecord, kStart + 5.0);
  EXPECT_EQ(stage.heard.sounds, (std::vector<std::string>{"record", "record"}));
  EXPECT_EQ(stage.heard.effects.size(), 3u) << "each line gets its frame";
}

}  // namespace
