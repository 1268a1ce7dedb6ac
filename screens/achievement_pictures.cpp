/*
 * Draws the achievement medals from simple shapes. Draw lists them from back to front: the metal
 * disc, the face, then an emblem or the padlock, and last the pips. AchievementPictures draws the
 * whole table on its first call and from then on hands out pointers into it.
 */
#include "screens/achievement_pictures.h"

#include <array>
#include <string>

#include "progress/achievement_steps.h"
#include "screens/layout.h"

namespace {

using Kind = PictureShape::Kind;
using Shapes = std::vector<PictureShape>;

PictureShape Circle(Point2 centre, float radius, Colour colour) {
  return {Kind::kCircle, colour, {centre}, radius, 0.0f};
}
PictureShape Ring(Point2 centre, float radius, float width, Colour colour) {
  return {Kind::kRing, colour, {centre}, radius, width};
}
// The corners are given as lower left and upper right; y grows upwards.
PictureShape Rect(Point2 from, Point2 to, Colour colour) {
  return {Kind::kRect, colour, {from, to}, 0.0f, 0.0f};
}
PictureShape Polygon(std::vector<Point2> corners, Colour colour) {
  return {Kind::kPolygon, colour, std::move(corners), 0.0f, 0.0f};
}

// The medal's metal by steps reached: none, bronze, silver, gold.
constexpr std::array<Colour, kStepsPerAchievement + 1> kMetal{{
    {96.0f, 104.0f, 128.0f, 1.0f},
    {205.0f, 127.0f, 50.0f, 1.0f},
    {196.0f, 204.0f, 216.0f, 1.0f},
    {255.0f, 200.0f, 40.0f, 1.0f},
}};
// Also serves as the colour of holes: the eye's inner disc and the padlock's keyhole are painted
// in it, so they look cut through to the face.
constexpr Colour kMedalFace{36.0f, 46.0f, 74.0f, 1.0f};

// The emblems stand in the upper part of the medal's face; all shapes are convex.
Shapes Lightning(Colour ink) {
  // A bolt is concave, so it is made of two triangles that overlap between y 0.08 and 0.14.
  return {Polygon({{0.08f, 0.34f}, {-0.12f, 0.08f}, {0.02f, 0.08f}}, ink),
          Polygon({{-0.02f, 0.14f}, {0.12f, 0.14f}, {-0.08f, -0.12f}}, ink)};
}
Shapes FastForward(Colour ink) {
  return {Polygon({{-0.22f, 0.30f}, {-0.22f, -0.06f}, {0.0f, 0.12f}}, ink),
          Polygon({{0.0f, 0.30f}, {0.0f, -0.06f}, {0.22f, 0.12f}}, ink)};
}
Shapes Eye(Colour ink) {
  // The order matters: the face-coloured disc covers the middle of the hexagon, and the pupil goes
  // on top of it.
  return {Polygon({{-0.26f, 0.12f},
                   {-0.12f, 0.26f},
                   {0.12f, 0.26f},
                   {0.26f, 0.12f},
                   {0.12f, -0.02f},
                   {-0.12f, -0.02f}},
                  ink),
          Circle({0.0f, 0.12f}, 0.1f, kMedalFace), Circle({0.0f, 0.12f}, 0.045f, ink)};
}
Shapes ArrowUp(Colour ink) {
  return {Polygon({{-0.18f, 0.12f}, {0.18f, 0.12f}, {0.0f, 0.34f}}, ink),
          Rect({-0.07f, -0.08f}, {0.07f, 0.12f}, ink)};
}
Shapes Dumbbell(Colour ink) {
  return {Rect({-0.2f, 0.09f}, {0.2f, 0.15f}, ink), Rect({-0.26f, 0.0f}, {-0.16f, 0.24f}, ink),
          Rect({0.16f, 0.0f}, {0.26f, 0.24f}, ink)};
}

// The name becomes part of the picture's name. The table below is indexed by achievement number,
// so its order must match the row of buttons on the achievements screen.
struct Emblem {
  const char* name;
  Shapes (*draw)(Colour ink);
};

// By achievement number.
constexpr std::array<Emblem, kAchievementCount> kEmblems{{
    {"reaction", Lightning},
    {"speed", FastForward},
    {"attention", Eye},
    {"boosters", ArrowUp},
    {"trainings", Dumbbell},
}};

// A medal of no steps shows no emblem: a padlock on a plain face, the ring faintly tinted by
// achievement so that each picture stays its own.
Shapes Padlock(Colour ink) {
  // The ring's centre lies on the body's top edge, y 0.14, so the body, drawn after it, hides the
  // lower half and leaves a shackle.
  return {Ring({0.0f, 0.14f}, 0.1f, 0.035f, ink), Rect({-0.15f, -0.1f}, {0.15f, 0.14f}, ink),
          Circle({0.0f, 0.02f}, 0.035f, kMedalFace)};
}

// `steps` indexes the metals unchecked and must be from 0 to kStepsPerAchievement.
Picture Draw(const Emblem& emblem, int number, int steps) {
  Colour metal = kMetal[steps];
  // Number 0 keeps the blue of 128; number 4 gets 128 + 16 = 144.
  if (steps == 0) metal.b += 4.0f * static_cast<float>(number);
  // The radii 0.47 and 0.39 leave a metal rim 0.08 wide around the face.
  Shapes shapes{Circle({0.0f, 0.0f}, 0.47f, metal), Circle({0.0f, 0.0f}, 0.39f, kMedalFace)};
  // Either branch yields a temporary list that lives until the loop ends, so its shapes can be
  // moved out.
  for (PictureShape& shape :
       steps == 0 ? Padlock(layout::kMutedText) : emblem.draw(layout::kText)) {
    shapes.push_back(std::move(shape));
  }
  // One pip per step, filled once the step is reached.
  for (int pip = 0; pip < kStepsPerAchievement; ++pip) {
    // The pips stand at x -0.13, 0 and 0.13, below the emblem. With two steps, pips 0 and 1 are
    // filled and pip 2 stays a ring.
    const Point2 centre{-0.13f + 0.13f * static_cast<float>(pip), -0.24f};
    shapes.push_back(pip < steps ? Circle(centre, 0.05f, metal)
                                 : Ring(centre, 0.045f, 0.015f, layout::kMutedText));
  }
  return {std::string("achievement-") + emblem.name + "-" + std::to_string(steps),
          std::move(shapes)};
}

}  // namespace

std::vector<const Picture*> AchievementPictures(int ach_num) {
  using Row = std::array<Picture, kStepsPerAchievement + 1>;
  // Built once and kept until the program ends, so the pointers returned below stay valid and
  // repeated calls give the same pictures.
  static const std::array<Row, kAchievementCount> pictures = [] {
    std::array<Row, kAchievementCount> drawn;
    for (int number = 0; number < kAchievementCount; ++number) {
      for (int steps = 0; steps <= kStepsPerAchievement; ++steps) {
        drawn[number][steps] = Draw(kEmblems[number], number, steps);
      }
    }
    return drawn;
  }();
  std::vector<const Picture*> row;
  // A picture's place in the row is its number of steps. `ach_num` is not checked and must be
  // below kAchievementCount.
  for (const Picture& picture : pictures[static_cast<std::size_t>(ach_num)]) {
    row.push_back(&picture);
  }
  return row;
}
