// No ball of any training, anywhere in the range where the rules may place it, overlaps a
// label, a button or the attempt list that the screen shows during play, and every reaction
// screen shows its running average then. A ball's range is the rectangle of its centres grown
// by its radius; a label's rectangle is its text's extent in the lines it is drawn in (each
// character taken wide, so that the test errs on the side of a clash).

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "sim/session.h"
#include "tests/support/object_tree.h"
#include "tests/support/pseudo_language.h"

namespace {

struct Rect {
  float left, bottom, right, top;
  bool Overlaps(const Rect& other) const {
    return left < other.right && other.left < right && bottom < other.top && other.bottom < top;
  }
  Rect Grown(float by) const { return {left - by, bottom - by, right + by, top + by}; }
};

std::string Describe(const Rect& r) {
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

constexpr Case kCases[] = {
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

bool IsBall(const Object& object) {
  return object.collider() && object.collider()->layer == 0 &&
         object.collider()->shape == Collider::Shape::kCircle;
}

bool InsideBall(const Object& object) {
  for (const Object* at = &object; at; at = at->parent()) {
    if (IsBall(*at)) return true;
  }
  return false;
}

std::size_t CodePoints(std::string_view text) {
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

Rect Box(const Object& object) {
  const Vec3 at = object.position();
  const Point2 size = object.size();
  return {at.x - size.x * 0.5f, at.y - size.y * 0.5f, at.x + size.x * 0.5f, at.y + size.y * 0.5f};
}

// A label's text in the lines it is drawn in, at the height it is drawn at, 0.6 of that a
// character (the game's font runs about 0.5).
Rect TextBox(const Object& object, const std::string& text) {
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

struct Furniture {
  std::string path;
  Rect box;
};

// What the screen shows during play, once the countdown is over. The attempt list's times
// are empty until the attempts come, and the running average is its bare prefix: they are
// measured at their longest ("0.2833").
std::vector<Furniture> ShownFurniture(const Engine& engine) {
  std::vector<const Object*> objects;
  CollectObjects(engine.root(), &objects);
  std::vector<Furniture> furniture;
  for (const Object* object : objects) {
    if (!object->shown() || InsideBall(*object)) continue;
    if (object->button()) {
      furniture.push_back({object->Path(), Box(*object)});
    } else if (object->label()) {
      std::string text = object->label()->text;
      const bool attempt = object->Path().starts_with("/Attempts/Time");
      if (text.empty() && attempt) text = "0.2833";
      if (object->Path() == "/Attempts/Average") text += "0.2833";
      if (!text.empty()) furniture.push_back({object->Path(), TextBox(*object, text)});
    }
  }
  return furniture;
}

Rect Centres(const Engine& engine, const Object& ball, Range range) {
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

TEST(NothingInTheWay, NoBallRangeOverlapsWhatTheScreenShowsDuringPlay) {
  for (const char* language : kTestLanguages) {
    for (const Case& each : kCases) {
      SCOPED_TRACE(std::string(each.screen) + " " + language);
      std::ostringstream messages;
      Session session({}, messages);
      Engine& engine = session.game().engine();
      const TestLanguage shown(engine.store(), language);
      ASSERT_TRUE(engine.LoadNow(each.screen));
      // Past the three-second countdown.
      for (int i = 0; i < 200; ++i) engine.Step(1.0f / 60.0f);

      std::vector<const Object*> objects;
      CollectObjects(engine.root(), &objects);
      const std::vector<Furniture> furniture = ShownFurniture(engine);
      ASSERT_FALSE(furniture.empty());
      // A reaction screen keeps its running average in sight.
      if (std::string_view(each.screen).starts_with("Reaction_")) {
        const Object* average = engine.FindPath("/Attempts/Average");
        ASSERT_NE(average, nullptr);
        EXPECT_TRUE(average->shown());
      }
      int balls = 0;
      for (const Object* ball : objects) {
        // Templates and hidden balls count too: their copies and later appearances are placed
        // by the same rules.
        if (!IsBall(*ball) || ball->Path().starts_with("/ResultPanel")) continue;
        // A ball at rest below the view appears only inside its range.
        if (each.range == Range::kOwnPlace && ball->position().y < -6.0f) continue;
        ++balls;
        const Rect range = Centres(engine, *ball, each.range).Grown(ball->size().x * 0.5f);
        for (const Furniture& piece : furniture) {
          EXPECT_FALSE(range.Overlaps(piece.box))
              << ball->Path() << " " << Describe(range) << " overlaps " << piece.path << " "
              << Describe(piece.box);
        }
      }
      EXPECT_GT(balls, 0);
    }
  }
}

}  // namespace
