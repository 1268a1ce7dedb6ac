#pragma once

// Where the rules may place each training's balls, for the tests that keep the screens' words
// and buttons out of their way: a ball's range is the rectangle of its centres, in the world,
// grown by its radius.

#include <algorithm>
#include <cstddef>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"

namespace ball_reach {

struct Rect {
  float left, bottom, right, top;
  bool Overlaps(const Rect& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
  Rect Grown(float by) const { return {left - by, bottom - by, right + by, top + by}; }
};

inline std::string Describe(const Rect& r) {
  std::ostringstream out;
  out << "[" << r.left << ", " << r.bottom << " .. " << r.right << ", " << r.top << "]";
  return out.str();
}

// Where the rules place a screen's balls.
enum class Range {
  kOwnPlace,      // each ball stays where the screen put it
  kFieldCorners,  // anywhere between the screen's /Field/LeftUp and /Field/RightDown
  kOwnPlaceAndFieldCorners,
  kWholeField,  // Reaction_3: a jump to x from -6.4 to 6.4, y from -4.2 to 4.01
};

struct Case {
  const char* screen;
  Range range;
};

inline constexpr Case kCases[] = {
    {"Reaction_1", Range::kOwnPlace},      {"Reaction_2", Range::kOwnPlace},
    {"Reaction_3", Range::kWholeField},    {"Reaction_4", Range::kOwnPlace},
    {"Reaction_5", Range::kOwnPlace},      {"Reaction_6", Range::kOwnPlace},
    {"Speed_1", Range::kFieldCorners},     {"Speed_2", Range::kFieldCorners},
    {"Speed_3", Range::kFieldCorners},     {"Speed_4", Range::kFieldCorners},
    {"Speed_5", Range::kFieldCorners},     {"Speed_6", Range::kOwnPlaceAndFieldCorners},
    {"Attention_1", Range::kFieldCorners}, {"Attention_2", Range::kFieldCorners},
    {"Attention_3", Range::kFieldCorners}, {"Attention_4", Range::kFieldCorners},
    {"Attention_5", Range::kFieldCorners}, {"Attention_6", Range::kFieldCorners},
};

inline bool IsBall(const Object& object) {
  return object.collider() && object.collider()->layer == 0 &&
         object.collider()->shape == Collider::Shape::kCircle;
}

inline bool InsideBall(const Object& object) {
  for (const Object* at = &object; at; at = at->parent()) {
    if (IsBall(*at)) return true;
  }
  return false;
}

inline std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

inline Rect Box(const Object& object) {
  const Vec3 at = object.position();
  const Point2 size = object.size();
  return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, at.x + size.x * 0.5f, at.y + size.y * 0.5f};
}

// A label's text in the lines it is drawn in, at the height it is drawn at, 0.6 of that a
// character (the game's font runs about 0.5).
inline Rect TextBox(const Object& object, const std::string& text) {
  Label label = *object.label();
  label.text = text;
  const std::vector<std::string_view> lines = LabelLines(label);
  std::size_t longest = 0;
  for (const std::string_view line : lines) longest = std::max(longest, CodePoints(line));
  const Vec3 at = object.position();
  const float height = DrawnHeight(label);
  const float width = static_cast<float>(longest) * height * 0.6f;
  const float half_height = height * (0.55f + 0.5f * static_cast<float>(lines.size() - 1));
  float left = at.x - width * 0.5f;
  if (label.align == Align::kLeft) left = at.x;
  if (label.align == Align::kRight) left = at.x - width;
  return {left, at.y - half_height, left + width, at.y + half_height};
}

// Where the rules may place a ball's centre, in the world.
inline Rect Centres(const Engine& engine, const Object& ball, Range range) {
  const Vec3 at = ball.position();
  Rect own{at.x, at.y, at.x, at.y};
  const Object* corner = engine.FindPath("/Field/LeftUp");
  const Object* opposite = engine.FindPath("/Field/RightDown");
  Rect field = own;
  if (corner && opposite) {
    const Vec3 a = corner->position();
    const Vec3 b = opposite->position();
    field = {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
  }
  switch (range) {
    case Range::kOwnPlace:
      return own;
    case Range::kFieldCorners:
      return field;
    case Range::kOwnPlaceAndFieldCorners:
      return {std::min(own.left, field.left), std::min(own.bottom, field.bottom),
              std::max(own.right, field.right), std::max(own.top, field.top)};
    case Range::kWholeField:
      break;
  }
  return {-6.4f, -4.2f, 6.4f, 4.01f};
}

}  // namespace ball_reach
