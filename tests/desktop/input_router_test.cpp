#include "desktop/input_router.h"

#include <gtest/gtest.h>

#include "tests/support/test_world.h"

namespace {

// A 1280 x 720 output of a window half as large (a high-density screen): the world's origin
// is at window point (320, 180).
class InputRouterTest : public ::testing::Test {
 protected:
  InputRouterTest() {
    space_.viewport = Viewport(1280, 720);
    space_.output_per_window_x = 2.0f;
    space_.output_per_window_y = 2.0f;
    world_.screens.Add("Test", [this](Engine& engine, Object& root) {
      Object& button = engine.CreateObject("Go", root);
      button.SetSize({2.0f, 1.0f});
      button.collider() = Collider{Collider::Shape::kBox, 0};
      button.button() = Button{};
      button.button()->bound.push_back([this] { ++clicks_; });
    });
    world_.engine->LoadNow("Test");
  }

  InputRouter::WindowAction Send(SDL_Event event) {
    return router_.Handle(event, space_, *world_.engine);
  }
  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT, Uint32 which = 0) {
    SDL_Event event{};
    event.type = type;
    event.button.x = x;
    event.button.y = y;
    event.button.button = button;
    event.button.which = which;
    Send(event);
  }
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event event{};
    event.type = type;
    event.tfinger.fingerId = id;
    event.tfinger.x = x;
    event.tfinger.y = y;
    Send(event);
  }
  InputRouter::WindowAction Key(SDL_Scancode code, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = code;
    event.key.repeat = repeat ? 1 : 0;
    return Send(event);
  }
  const std::vector<Touch>& Frame() {
    router_.QueueTouches(*world_.engine);
    world_.engine->Step(1.0f / 60.0f);
    return world_.engine->touches();
  }

  TestWorld world_;
  PointerSpace space_;
  InputRouter router_;
  int clicks_ = 0;
};

TEST_F(InputRouterTest, ALeftClickInsideAButtonClicksItOnce) {
  Mouse(SDL_MOUSEBUTTONDOWN, 330, 185);
  Frame();
  EXPECT_TRUE(world_.engine->FindPath("/Go")->button()->held);
  Mouse(SDL_MOUSEBUTTONUP, 310, 175);
  Frame();
  EXPECT_EQ(clicks_, 1);

  // SDL's mouse copy of a touch, another button, a release outside: no click.
  Mouse(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  Mouse(SDL_MOUSEBUTTONUP, 320, 180, SDL_BUTTON_LEFT, SDL_TOUCH_MOUSEID);
  Mouse(SDL_MOUSEBUTTONDOWN, 320, 180, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONUP, 320, 180, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEBUTTONDOWN, 320, 180);
  Mouse(SDL_MOUSEBUTTONUP, 600, 300);
  Frame();
  EXPECT_EQ(clicks_, 1);
}

// Held upright, 720 x 1280 (window points half as many), the field is turned: the world's x
// runs down the window and its y to the right. The button at the world's origin, 2 units along
// the world's x and 1 along its y, stands 1 unit wide and 2 high on the window; a click lands
// where it is drawn, and a finger's place is the world's.
TEST_F(InputRouterTest, UprightAClickAndAFingerLandWhereTheTurnedFieldDrawsThem) {
  space_.viewport = Viewport(720, 1280);  // 72 pixels a unit, the origin at window (180, 320)
  // 0.8 units down the window is 0.8 along the world's x: inside the button's 2 units there,
  // though outside its 1 unit across.
  Mouse(SDL_MOUSEBUTTONDOWN, 180, 320 + 29);
  Mouse(SDL_MOUSEBUTTONUP, 180, 320 + 29);
  Frame();
  EXPECT_EQ(clicks_, 1);
  // 0.8 units to the right is 0.8 along the world's y: outside its half unit there.
  Mouse(SDL_MOUSEBUTTONDOWN, 180 + 29, 320);
  Mouse(SDL_MOUSEBUTTONUP, 180 + 29, 320);
  Frame();
  EXPECT_EQ(clicks_, 1);
  Finger(SDL_FINGERDOWN, 7, 0.75f, 0.25f);
  const std::vector<Touch> touches = Frame();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_NEAR(touches[0].x, -kFieldHalfWidth * 0.5f, 1e-3f);
  EXPECT_NEAR(touches[0].y, 2.5f, 1e-3f);
}

TEST_F(InputRouterTest, FingersFillTheTouchListWithTheirPhases) {
  Finger(SDL_FINGERDOWN, 7, 0.5f, 0.5f);    // the world's origin
  Finger(SDL_FINGERDOWN, 9, 0.75f, 0.25f);  // (4.444, 2.5)
  std::vector<Touch> touches = Frame();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].phase, TouchPhase::kBegan);
  EXPECT_EQ(touches[0].finger, 0);
  EXPECT_NEAR(touches[0].x, 0.0f, 1e-4f);
  EXPECT_EQ(touches[1].finger, 1);
  EXPECT_NEAR(touches[1].x, kFieldHalfWidth * 0.5f, 1e-3f);
  EXPECT_NEAR(touches[1].y, 2.5f, 1e-4f);

  Finger(SDL_FINGERMOTION, 9, 0.75f, 0.5f);
  touches = Frame();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].phase, TouchPhase::kStationary);
  EXPECT_EQ(touches[1].phase, TouchPhase::kMoved);
  EXPECT_NEAR(touches[1].y, 0.0f, 1e-4f);

  // The first finger held the button; lifting it there is a click.
  Finger(SDL_FINGERUP, 7, 0.5f, 0.5f);
  touches = Frame();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].phase, TouchPhase::kEnded);
  EXPECT_EQ(clicks_, 1);

  // A tap within one frame begins in it and ends in the next; its number is free again.
  Finger(SDL_FINGERDOWN, 11, 0.5f, 0.5f);
  Finger(SDL_FINGERUP, 11, 0.5f, 0.5f);
  touches = Frame();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[1].phase, TouchPhase::kBegan);
  EXPECT_EQ(touches[1].finger, 0);
  touches = Frame();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[1].phase, TouchPhase::kEnded);
  touches = Frame();
  ASSERT_EQ(touches.size(), 1u);
  EXPECT_EQ(touches[0].phase, TouchPhase::kStationary);
}

TEST_F(InputRouterTest, KeysByTheirPlaceAndTheWindowsOwnKeys) {
  EXPECT_EQ(Key(SDL_SCANCODE_D), InputRouter::WindowAction::kNone);
  Key(SDL_SCANCODE_R, true);  // a repeat is not a new press
  Key(SDL_SCANCODE_0);
  Frame();
  EXPECT_TRUE(world_.engine->KeyDown('D'));
  EXPECT_FALSE(world_.engine->KeyDown('R'));
  EXPECT_TRUE(world_.engine->KeyDown('0'));
  EXPECT_EQ(Key(SDL_SCANCODE_F11), InputRouter::WindowAction::kToggleFullscreen);
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Send(quit), InputRouter::WindowAction::kClose);
}

// The focus keys reach the game by their place on the keyboard; Shift+Tab goes back.
TEST_F(InputRouterTest, TheFocusKeysReachTheGame) {
  struct Case {
    SDL_Scancode code;
    Uint16 mod;
    ::Key key;  // the game's, not the fixture's Key()
  };
  const Case kCases[] = {
      {SDL_SCANCODE_TAB, KMOD_NONE, kKeyTab},      {SDL_SCANCODE_TAB, KMOD_LSHIFT, kKeyUp},
      {SDL_SCANCODE_RETURN, KMOD_NONE, kKeyEnter}, {SDL_SCANCODE_KP_ENTER, KMOD_NONE, kKeyEnter},
      {SDL_SCANCODE_SPACE, KMOD_NONE, kKeySpace},  {SDL_SCANCODE_LEFT, KMOD_NONE, kKeyLeft},
      {SDL_SCANCODE_RIGHT, KMOD_NONE, kKeyRight},  {SDL_SCANCODE_UP, KMOD_NONE, kKeyUp},
      {SDL_SCANCODE_DOWN, KMOD_NONE, kKeyDown},
  };
  for (const Case& c : kCases) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.keysym.scancode = c.code;
    event.key.keysym.mod = c.mod;
    EXPECT_EQ(Send(event), InputRouter::WindowAction::kNone);
    Frame();
    EXPECT_TRUE(world_.engine->KeyDown(c.key)) << SDL_GetScancodeName(c.code);
  }
  // Tab put the focus on the screen's one button; Enter, the keypad's Enter and Space clicked it.
  EXPECT_EQ(clicks_, 3);
}

}  // namespace
