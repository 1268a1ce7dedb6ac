/*
 * Describes each regime's pictogram as a short list of coloured dots and turns the lists into
 * Picture objects by screen name. AllDots holds the table; RegimePicture converts the whole of it
 * on its first call and only looks names up after that. PadlockPicture keeps a separate drawing
 * outside the table. Both functions hand out pointers to static objects, which callers may keep
 * but must not delete.
 */
#include "screens/regime_pictures.h"

#include <array>
#include <map>
#include <string>
#include <vector>

#include "feedback/ball_colours.h"
#include "screens/layout.h"

namespace {

using Kind = PictureShape::Kind;

// The colour channels run from 0 to 255, but the alpha runs from 0 to 1.
constexpr Colour kWhite{255.0f, 255.0f, 255.0f, 1.0f};
constexpr Colour kDark{40.0f, 0.0f, 0.0f, 1.0f};

// A position is measured from the picture's centre. With their radii the dots below stay within
// 0.5 of it on both axes; the widest reach is 0.32 + 0.14 = 0.46, in Reaction_5.
struct Dot {
  float x;
  float y;
  float radius;
  Colour colour;
};

// The order of the dots is kept in the finished picture. It matters where they overlap: in
// Reaction_6 the small dark dot is listed after the yellow one whose centre it shares.
struct RegimeDots {
  std::string_view screen;
  std::vector<Dot> dots;
};

// Each regime in a glance: what the player waits for and presses.
const std::vector<RegimeDots>& AllDots() {
  // The names are views of string literals, which live as long as the program, so the table can
  // hold them without copies.
  static const std::vector<RegimeDots> all{
      {"Reaction_1", {{-0.2f, 0.0f, 0.2f, kRed}, {0.22f, 0.0f, 0.2f, kYellow}}},
      {"Reaction_2", {{-0.22f, 0.0f, 0.2f, kYellow}, {0.22f, 0.0f, 0.2f, kBlue}}},
      {"Reaction_3", {{-0.25f, -0.2f, 0.12f, kRed}, {0.2f, 0.22f, 0.2f, kYellow}}},
      {"Reaction_4",
       {{-0.3f, 0.2f, 0.11f, kRed},
        {0.0f, 0.2f, 0.11f, kRed},
        {0.3f, 0.2f, 0.11f, kYellow},
        {-0.3f, -0.15f, 0.11f, kRed},
        {0.0f, -0.15f, 0.11f, kRed},
        {0.3f, -0.15f, 0.11f, kRed}}},
      {"Reaction_5",
       {{-0.32f, 0.0f, 0.14f, kYellow}, {0.0f, 0.0f, 0.14f, kYellow}, {0.32f, 0.0f, 0.14f, kBlue}}},
      {"Reaction_6", {{0.0f, 0.0f, 0.34f, kYellow}, {0.0f, 0.0f, 0.08f, kDark}}},
      {"Speed_1", {{-0.22f, 0.18f, 0.15f, kBlue}, {0.2f, -0.15f, 0.15f, kBlue}}},
      {"Speed_2", {{-0.2f, -0.1f, 0.18f, kBlue}, {0.22f, 0.15f, 0.18f, kBlue}}},
      {"Speed_3",
       {{-0.28f, 0.2f, 0.11f, kBlue}, {0.0f, -0.2f, 0.11f, kBlue}, {0.28f, 0.15f, 0.11f, kBlue}}},
      {"Speed_4",
       {{-0.2f, 0.2f, 0.14f, kBlue},
        {0.2f, 0.2f, 0.14f, kBlue},
        {-0.2f, -0.2f, 0.14f, kBlue},
        {0.2f, -0.2f, 0.14f, kBlue}}},
      {"Speed_5", {{-0.2f, 0.0f, 0.18f, kBlue}, {0.22f, 0.0f, 0.18f, kRed}}},
      {"Speed_6",
       {{-0.3f, 0.0f, 0.12f, kBlue}, {0.0f, 0.0f, 0.12f, kBlue}, {0.3f, 0.22f, 0.12f, kYellow}}},
      {"Attention_1",
       {{-0.25f, 0.2f, 0.1f, kBlue},
        {0.15f, 0.28f, 0.1f, kBlue},
        {0.28f, -0.1f, 0.1f, kBlue},
        {-0.1f, -0.25f, 0.1f, kBlue}}},
      {"Attention_2",
       {{-0.3f, 0.25f, 0.08f, kBlue},
        {0.0f, 0.3f, 0.08f, kBlue},
        {0.3f, 0.22f, 0.08f, kBlue},
        {-0.22f, -0.05f, 0.08f, kBlue},
        {0.12f, 0.02f, 0.08f, kBlue},
        {-0.05f, -0.3f, 0.08f, kBlue},
        {0.3f, -0.25f, 0.08f, kBlue}}},
      {"Attention_3",
       {{-0.32f, 0.3f, 0.06f, kBlue},
        {-0.1f, 0.3f, 0.06f, kBlue},
        {0.12f, 0.3f, 0.06f, kBlue},
        {0.32f, 0.3f, 0.06f, kBlue},
        {-0.2f, 0.05f, 0.06f, kBlue},
        {0.02f, 0.05f, 0.06f, kBlue},
        {0.25f, 0.05f, 0.06f, kBlue},
        {-0.32f, -0.2f, 0.06f, kBlue},
        {-0.1f, -0.2f, 0.06f, kBlue},
        {0.12f, -0.2f, 0.06f, kBlue},
        {0.32f, -0.2f, 0.06f, kBlue},
        {0.0f, -0.38f, 0.06f, kBlue}}},
      {"Attention_4",
       {{-0.25f, 0.22f, 0.1f, kBlue},
        {0.22f, 0.25f, 0.1f, kBlue},
        {0.0f, 0.0f, 0.1f, kBlue},
        {-0.22f, -0.25f, 0.1f, kBlue},
        {0.25f, -0.22f, 0.1f, kBlue}}},
      {"Attention_5", {{-0.2f, 0.15f, 0.16f, kBlue}, {0.2f, -0.15f, 0.16f, kBlue}}},
      {"Attention_6",
       {{-0.25f, 0.2f, 0.1f, kRed},
        {0.22f, 0.25f, 0.1f, kRed},
        {0.25f, -0.2f, 0.1f, kRed},
        {-0.2f, -0.22f, 0.1f, kWhite},
        {0.0f, 0.02f, 0.12f, kWhite}}},
  };
  return all;
}

}  // namespace

// Returns null for a name that is not in the table, so a caller has to check before drawing.
const Picture* RegimePicture(std::string_view screen) {
  // std::less<> lets find compare a string_view with the keys directly, without building a
  // std::string for each lookup. The map is const once made, so the addresses of its pictures do
  // not change.
  static const std::map<std::string, Picture, std::less<>> pictures = [] {
    std::map<std::string, Picture, std::less<>> made;
    for (const RegimeDots& regime : AllDots()) {
      Picture picture{"regime-" + std::string(regime.screen), {}};
      for (const Dot& dot : regime.dots) {
        // A circle has its centre as its single point. The last number is zero here, while the
        // padlock's ring uses that place for 0.07.
        picture.shapes.push_back({Kind::kCircle, dot.colour, {{dot.x, dot.y}}, dot.radius, 0.0f});
      }
      // The name is the key, and emplace keeps the first entry for a key: a second row with the
      // same screen name would be dropped silently.
      made.emplace(std::string(regime.screen), std::move(picture));
    }
    return made;
  }();
  const auto found = pictures.find(screen);
  return found == pictures.end() ? nullptr : &found->second;
}

const Picture* PadlockPicture() {
  // The ring's lower half lies inside the body, whose top is at 0.1, and both have the same
  // colour, so they read as one shape with a shackle on top. The small circle takes the panel's
  // colour to look like a hole.
  static const Picture padlock{
      "padlock",
      {PictureShape{Kind::kRing, layout::kMutedText, {{0.0f, 0.12f}}, 0.2f, 0.07f},
       PictureShape{Kind::kRect, layout::kMutedText, {{-0.3f, -0.38f}, {0.3f, 0.1f}}},
       PictureShape{Kind::kCircle, layout::kPanel, {{0.0f, -0.12f}}, 0.07f}}};
  return &padlock;
}
