/*
 * Draws the icons and marks from polygons, circles, rings and bars, and makes the square button
 * that carries one. Each picture is a function-local static, built on the first call, so its
 * address stays the same and callers may keep the pointer.
 */
#include "screens/icons.h"

#include <cmath>
#include <numbers>

#include "screens/layout.h"

const Picture* QuitIcon() {
  // A cross of two bars.
  static const Picture icon{
      "icon-quit",
      {PictureShape{PictureShape::Kind::kPolygon,
                    layout::kText,
                    {{-0.28f, -0.20f}, {-0.20f, -0.28f}, {0.28f, 0.20f}, {0.20f, 0.28f}}},
       PictureShape{PictureShape::Kind::kPolygon,
                    layout::kText,
                    {{-0.28f, 0.20f}, {0.20f, -0.28f}, {0.28f, -0.20f}, {-0.20f, 0.28f}}}}};
  return &icon;
}

const Picture* GearIcon() {
  // Eight teeth around a wheel with a hole.
  static const Picture icon = [] {
    Picture gear{"icon-gear", {}};
    for (int i = 0; i < 8; ++i) {
      const float angle = static_cast<float>(i) * std::numbers::pi_v<float> / 4.0f;
      const float c = std::cos(angle);
      const float s = std::sin(angle);
      // Turns a point given along and across a tooth by the tooth's angle. For i = 2 the angle is
      // a quarter turn, so at(0.4, 0.055) gives about (-0.055, 0.4).
      auto at = [&](float along, float across) {
        return Point2{c * along - s * across, s * along + c * across};
      };
      // A tooth starts at 0.2 from the centre, inside the wheel's radius of 0.28, so no gap shows
      // between them.
      gear.shapes.push_back(
          PictureShape{PictureShape::Kind::kPolygon,
                       layout::kText,
                       {at(0.2f, -0.07f), at(0.4f, -0.055f), at(0.4f, 0.055f), at(0.2f, 0.07f)}});
    }
    gear.shapes.push_back(
        PictureShape{PictureShape::Kind::kCircle, layout::kText, {{0.0f, 0.0f}}, 0.28f});
    // The hole is a disc in the button's colour, added after the wheel to lie over it; on any
    // other background it would show as a blue dot.
    gear.shapes.push_back(
        PictureShape{PictureShape::Kind::kCircle, layout::kButton, {{0.0f, 0.0f}}, 0.11f});
    return gear;
  }();
  return &icon;
}

namespace {

using Kind = PictureShape::Kind;

constexpr Colour kTickGreen{30.0f, 130.0f, 70.0f, 1.0f};

}  // namespace

const Picture* ShareIcon() {
  // Both bars start at the left dot's centre and end at a right dot's centre, so the dots cover
  // their ends.
  static const Picture icon{"icon-share",
                            {*BarShape({-0.2f, 0.0f}, {0.2f, 0.22f}, 0.06f, layout::kText),
                             *BarShape({-0.2f, 0.0f}, {0.2f, -0.22f}, 0.06f, layout::kText),
                             {Kind::kCircle, layout::kText, {{-0.2f, 0.0f}}, 0.1f},
                             {Kind::kCircle, layout::kText, {{0.2f, 0.22f}}, 0.1f},
                             {Kind::kCircle, layout::kText, {{0.2f, -0.22f}}, 0.1f}}};
  return &icon;
}

const Picture* OpenMark() {
  static const Picture mark{"mark-open",
                            {{Kind::kRing, layout::kText, {{0.0f, 0.0f}}, 0.4f, 0.08f}}};
  return &mark;
}

const Picture* DoneMark() {
  static const Picture mark{"mark-done",
                            {{Kind::kCircle, layout::kText, {{0.0f, 0.0f}}, 0.46f},
                             *BarShape({-0.24f, 0.02f}, {-0.07f, -0.16f}, 0.11f, kTickGreen),
                             *BarShape({-0.1f, -0.16f}, {0.26f, 0.2f}, 0.11f, kTickGreen)}};
  return &mark;
}

namespace layout {

Object& IconButton(Object& parent, std::string name, Point2 at, float side, const Picture* icon) {
  Object& button = ButtonBox(parent, std::move(name), at, {side, side});
  // ButtonBox gives its button a label even for an empty text; it is removed here so that only the
  // picture remains on the face.
  button.label().reset();
  button.image() = Image{icon};
  return button;
}

}  // namespace layout
