// Every screen fits every shape of screen it may be played on, in every language of the tests:
// each moment of the readability test's table (every screen, its panels, its countdown, its
// play, its result; tests/desktop/moments.h) is reached once per language, then shown on
// every shape below, landscape and upright, its frame built as the front ends build it. On
// each, in CSS pixels of a phone's 390 (or a tablet's), nothing of these may happen, and a
// failure names what and where:
// - two buttons that a press reaches overlap;
// - a box drawn after a button that a press reaches covers it;
// - a button is smaller than 44 CSS pixels, a finger's sure hit;
// - a corner button stands closer than 8 CSS pixels to the safe area's edge (rounded corners);
// - a text runs past its room, off the screen, or off the field that clips it;
// - a text is set smaller than 12 CSS pixels, or stands out by less than 4.5 : 1 (3 : 1 from
//   18 pixels), measured as the readability test measures (tests/desktop/text_reading.h). The
//   pseudo-language's texts are longer than any of ours, its padding one long word at the end:
//   a text in it may be drawn smaller to fit its room (as the text-room test lets it), but a
//   label that a layout lets wrap may be so only for a word too wide for its room on its own;
// - during play, a ball's reach (tests/support/ball_reach.h) overlaps a label or a button;
// - the keyboard's focus ring around one button covers another button's text;
// - a layout says that something does not fit its room ("layout: ..." in the debug log; in the
//   pseudo-language, only what is too high for its room: its long words may be too wide).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <ostream>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "draw/display_list_builder.h"
#include "draw/effects_drawing.h"
#include "draw/focus_ring.h"
#include "engine/engine.h"
#include "engine/focus.h"
#include "engine/text_width.h"
#include "sim/session.h"
#include "tests/desktop/font_measure.h"
#include "tests/desktop/moments.h"
#include "tests/desktop/text_reading.h"
#include "tests/support/ball_reach.h"
#include "tests/support/class_wide_values.h"
#include "tests/support/object_tree.h"
#include "tests/support/pseudo_language.h"

namespace {

constexpr float kSmallestTarget = 44.0f;
constexpr float kCornerMargin = 8.0f;
// What a pixel's rounding may take away.
constexpr float kPixel = 0.5f;

// A screen of CSS pixels (one output pixel each) and its safe area's insets.
struct Shape {
  const char* name;
  int width;
  int height;
  PixelInsets safe;
};

const Shape kLandscape[] = {
    {"4:3, 1024 x 768", 1024, 768, {}},
    {"16:10, 1280 x 800", 1280, 800, {}},
    {"16:9, 693 x 390", 693, 390, {}},
    {"19.5:9, 844 x 390", 844, 390, {}},
    {"19.5:9 with a notch on the left and a bar below, 844 x 390", 844, 390, {47, 0, 0, 21}},
    {"21:9, 910 x 390", 910, 390, {}},
};
const Shape kUpright[] = {
    {"9:16, 390 x 693", 390, 693, {}},
    {"9:19.5, 390 x 844", 390, 844, {}},
    {"9:19.5 with a notch above and a bar below, 390 x 844", 390, 844, {0, 47, 0, 34}},
    {"9:21, 390 x 910", 390, 910, {}},
    {"3:4, 768 x 1024", 768, 1024, {}},
};

std::string Describe(const PixelRect& r) {
  return "[" + Format(r.x) + ", " + Format(r.y) + " " + Format(r.w) + " x " + Format(r.h) + "]";
}

// Whether two boxes share more than a pixel's rounding each way.
bool Meet(const PixelRect& a, const PixelRect& b) {
  const float across = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
  const float down = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
  return across > kPixel && down > kPixel;
}

bool Within(const PixelRect& inner, const PixelRect& outer) {
  return inner.x >= outer.x - kPixel && inner.y >= outer.y - kPixel &&
         inner.x + inner.w <= outer.x + outer.w + kPixel &&
         inner.y + inner.h <= outer.y + outer.h + kPixel;
}

// A label that a layout lets wrap, drawn smaller though each of its words fits its room.
bool WrapsButShrinks(const Object& object) {
  if (!object.label() || !object.label()->wrap) return false;
  const Label& label = *object.label();
  if (DrawnHeight(label) >= label.height) return false;
  float widest = 0.0f;
  std::string_view rest = label.text;
  while (!rest.empty()) {
    const std::size_t end = std::min(rest.find_first_of(" \n"), rest.size());
    widest = std::max(widest, TextWidth(rest.substr(0, end)) * label.height);
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return widest <= label.room;
}

bool IsCorner(Anchor anchor) {
  return anchor == Anchor::kTopLeft || anchor == Anchor::kTopRight ||
         anchor == Anchor::kBottomLeft || anchor == Anchor::kBottomRight;
}

// A label's text on the output, `text` in its place: its widest line at the height it is drawn
// at, its lines one under the other, placed by its alignment.
PixelRect LabelBox(FontMeasure& font, const Viewport& viewport, const Object& object,
                   const std::string& text) {
  Label label = *object.label();
  label.text = text;
  const float height = DrawnHeight(label);
  const std::vector<std::string_view> lines = LabelLines(label);
  float width = 0.0f;
  for (const std::string_view line : lines) {
    width = std::max(width, font.Width(std::string(line), height));
  }
  const float ppu = viewport.pixels_per_unit();
  const Vec3 at = object.position();
  const PixelPoint anchor = viewport.ToPixels({at.x, at.y});
  const float w = width * ppu;
  const float h = height * ppu * static_cast<float>(lines.size());
  float left = anchor.x - w * 0.5f;
  if (label.align == Align::kLeft) left = anchor.x;
  if (label.align == Align::kRight) left = anchor.x - w;
  return {left, anchor.y - h * 0.5f, w, h};
}

struct Check {
  FontMeasure& font;
  Engine& engine;
  Presentation& presentation;
  const Viewport& viewport;
  const Shape& shape;
  bool pseudo;
  bool in_play;
  std::vector<std::string>* problems;

  void Fail(const std::string& problem) const { problems->push_back(problem); }

  PixelRect Box(const Object& object) const {
    const Vec3 at = object.position();
    return viewport.ToPixels({at.x, at.y}, object.size());
  }

  void Run() const {
    DisplayList list;
    BuildFrame(engine, presentation, viewport, &list);
    const std::vector<const Object*> order = engine.DrawOrder();
    const std::vector<std::string> owners =
        TextOwners(order, presentation.Views(engine.real_time(), engine.screen_loads(), order),
                   list, viewport);
    std::vector<const Object*> buttons;
    for (const Object* object : order) {
      if (object->button() && ReachableButton(engine, *object)) buttons.push_back(object);
    }
    Buttons(buttons);
    Covered(buttons, order);
    Corners(order);
    Labels(order);
    Texts(list, owners);
    FocusRings(buttons, list, owners);
    if (in_play) Reach();
  }

  void Buttons(const std::vector<const Object*>& buttons) const {
    for (std::size_t i = 0; i < buttons.size(); ++i) {
      const PixelRect box = Box(*buttons[i]);
      if (box.w < kSmallestTarget - kPixel || box.h < kSmallestTarget - kPixel) {
        Fail(buttons[i]->Path() + " is " + Format(box.w) + " x " + Format(box.h) +
             " CSS pixels, under a finger's 44");
      }
      for (std::size_t j = i + 1; j < buttons.size(); ++j) {
        if (Meet(box, Box(*buttons[j]))) {
          Fail(buttons[i]->Path() + " " + Describe(box) + " and " + buttons[j]->Path() + " " +
               Describe(Box(*buttons[j])) + " overlap");
        }
      }
    }
  }

  // A box drawn after a button that a press reaches, over it: the button's press goes through
  // to it, but the player sees it hidden. Its own parts and what holds it are drawn with it.
  void Covered(const std::vector<const Object*>& buttons,
               const std::vector<const Object*>& order) const {
    for (const Object* button : buttons) {
      const auto drawn = std::find(order.begin(), order.end(), button);
      const PixelRect box = Box(*button);
      for (auto later = std::next(drawn); later != order.end(); ++later) {
        const Object& over = **later;
        if (!over.sprite() || Holds(*button, over) || Holds(over, *button)) continue;
        if (Meet(box, Box(over))) {
          Fail(over.Path() + " " + Describe(Box(over)) + " is drawn over " + button->Path() + " " +
               Describe(box));
        }
      }
    }
  }

  static bool Holds(const Object& holder, const Object& object) {
    for (const Object* up = object.parent(); up; up = up->parent()) {
      if (up == &holder) return true;
    }
    return false;
  }

  void Corners(const std::vector<const Object*>& order) const {
    const float left = shape.safe.left;
    const float top = shape.safe.top;
    const float right = static_cast<float>(shape.width) - shape.safe.right;
    const float bottom = static_cast<float>(shape.height) - shape.safe.bottom;
    for (const Object* object : order) {
      if (!object->button() || !IsCorner(object->anchor())) continue;
      const PixelRect box = Box(*object);
      const float from_left = box.x - left;
      const float from_top = box.y - top;
      const float from_right = right - (box.x + box.w);
      const float from_bottom = bottom - (box.y + box.h);
      const bool at_left =
          object->anchor() == Anchor::kTopLeft || object->anchor() == Anchor::kBottomLeft;
      const bool at_top =
          object->anchor() == Anchor::kTopLeft || object->anchor() == Anchor::kTopRight;
      const float side = at_left ? from_left : from_right;
      const float end = at_top ? from_top : from_bottom;
      if (std::min(side, end) < kCornerMargin - kPixel ||
          std::min({from_left, from_top, from_right, from_bottom}) < -kPixel) {
        Fail(object->Path() + " stands " + Format(side) + " and " + Format(end) +
             " CSS pixels from the safe area's edges, under 8");
      }
    }
  }

  void Labels(const std::vector<const Object*>& order) const {
    const PixelRect screen{0.0f, 0.0f, static_cast<float>(shape.width),
                           static_cast<float>(shape.height)};
    const float ppu = viewport.pixels_per_unit();
    for (const Object* object : order) {
      if (!object->label() || object->label()->text.empty()) continue;
      const Label& label = *object->label();
      const PixelRect box = LabelBox(font, viewport, *object, label.text);
      const std::string named = object->Path() + " \"" + label.text + "\"";
      if (label.room > 0.0f && box.w > label.room * ppu + kPixel) {
        Fail(named + " is " + Format(box.w / ppu) + " wide, its room " + Format(label.room));
      }
      if (!Within(box, screen)) Fail(named + " " + Describe(box) + " runs off the screen");
      if (!object->beyond_field() && !Within(box, viewport.field())) {
        Fail(named + " " + Describe(box) + " runs off the field, which clips it");
      }
    }
  }

  void Texts(const DisplayList& list, const std::vector<std::string>& owners) const {
    for (std::size_t i = 0; i < list.items.size(); ++i) {
      const auto* run = std::get_if<TextRun>(&list.items[i]);
      if (!run) continue;
      const Reading reading = Read(list, i, font, viewport.pixels_per_unit());
      if (!reading.seen) continue;
      const std::string named = owners[i] + " \"" + run->text + "\"";
      const Object* owner = engine.FindPath(owners[i]);
      if ((!pseudo || (owner && WrapsButShrinks(*owner))) && reading.font < kSmallestFont - 0.01f) {
        Fail(named + " is set in a font of " + Format(reading.font) + " CSS pixels");
      }
      const double needed = ContrastNeeded(reading.font);
      if (reading.contrast < needed) {
        Fail(named + " stands out by only " + Format(reading.contrast) + " : 1");
      }
    }
  }

  void FocusRings(const std::vector<const Object*>& buttons, const DisplayList& list,
                  const std::vector<std::string>& owners) const {
    for (const Object* button : buttons) {
      DisplayList ring;
      AddFocusRing(*button, viewport, &ring);
      if (ring.items.empty()) continue;
      PixelRect around = Bounds(ring.items.front());
      for (const Primitive& item : ring.items) {
        const PixelRect b = Bounds(item);
        const float right = std::max(around.x + around.w, b.x + b.w);
        const float low = std::max(around.y + around.h, b.y + b.h);
        around.x = std::min(around.x, b.x);
        around.y = std::min(around.y, b.y);
        around.w = right - around.x;
        around.h = low - around.y;
      }
      for (const Object* other : buttons) {
        if (other == button) continue;
        for (std::size_t i = 0; i < list.items.size(); ++i) {
          const auto* run = std::get_if<TextRun>(&list.items[i]);
          if (!run || owners[i] != other->Path()) continue;
          if (Meet(around, TextBox(*run, font, viewport.pixels_per_unit()))) {
            Fail("the focus ring around " + button->Path() + " covers " + other->Path() +
                 "'s text \"" + run->text + "\"");
          }
        }
      }
    }
  }

  // What the screen shows during play against where its balls may be (as the ball-range test
  // measures them, each character taken wide), both as the output shows them.
  void Reach() const {
    const ball_reach::Case* found = nullptr;
    for (const ball_reach::Case& each : ball_reach::kCases) {
      if (engine.screen_name() == each.screen) found = &each;
    }
    if (!found) return;
    std::vector<const Object*> objects;
    CollectObjects(engine.root(), &objects);
    struct Piece {
      std::string path;
      PixelRect box;
    };
    std::vector<Piece> furniture;
    for (const Object* object : objects) {
      if (!object->shown() || ball_reach::InsideBall(*object)) continue;
      if (object->button()) {
        furniture.push_back({object->Path(), Box(*object)});
      } else if (object->label()) {
        std::string text = object->label()->text;
        if (text.empty() && object->Path().starts_with("/Attempts/Time")) text = "0.2833";
        if (object->Path() == "/Attempts/Average") text += "0.2833";
        if (text.empty()) continue;
        furniture.push_back({object->Path(), LabelBox(font, viewport, *object, text)});
      }
    }
    for (const Object* ball : objects) {
      if (!ball_reach::IsBall(*ball) || ball->Path().starts_with("/ResultPanel")) continue;
      if (found->range == ball_reach::Range::kOwnPlace && ball->position().y < -6.0f) continue;
      const ball_reach::Rect range =
          ball_reach::Centres(engine, *ball, found->range).Grown(ball->size().x * 0.5f);
      const PixelPoint a = viewport.ToPixels({range.left, range.bottom});
      const PixelPoint b = viewport.ToPixels({range.right, range.top});
      const PixelRect seen{std::min(a.x, b.x), std::min(a.y, b.y), std::abs(a.x - b.x),
                           std::abs(a.y - b.y)};
      for (const Piece& piece : furniture) {
        if (Meet(seen, piece.box)) {
          Fail(ball->Path() + "'s reach " + Describe(seen) + " overlaps " + piece.path + " " +
               Describe(piece.box));
        }
      }
    }
  }
};

std::vector<std::string> LayoutLines(Session& session) {
  std::vector<std::string> lines;
  for (const std::string& line : session.recorder().log()) {
    if (line.starts_with("layout: ")) lines.push_back(line);
  }
  return lines;
}

struct Sitting {
  const char* language;
  bool upright;
};

void PrintTo(const Sitting& sitting, std::ostream* out) {
  *out << sitting.language << (sitting.upright ? " upright" : " landscape");
}

class Fit : public testing::TestWithParam<Sitting> {};

TEST_P(Fit, EveryScreenFitsEveryShape) {
  const Sitting run = GetParam();
  FontMeasure font;
  ASSERT_TRUE(font.ok()) << "DejaVu Sans cannot be opened";
  const bool pseudo = std::string_view(run.language) == "pseudo";
  const std::vector<Shape> shapes =
      run.upright ? std::vector<Shape>(std::begin(kUpright), std::end(kUpright))
                  : std::vector<Shape>(std::begin(kLandscape), std::end(kLandscape));
  int seen = 0;
  for (const Moment& moment : Moments()) {
    SCOPED_TRACE(std::string(run.language) + ": " + moment.name);
    KeepClassWideValues kept;
    std::ostringstream messages;
    Session session({}, messages);
    std::string failure;
    std::optional<ScopedPseudoLanguage> shown;
    if (pseudo) shown.emplace();
    ASSERT_TRUE(ReachMoment(session, moment, pseudo ? "en" : run.language, &failure)) << failure;
    Engine& engine = session.game().engine();
    const bool in_play = moment.name.ends_with(" in play");
    // What the layouts said on the field's own shape, where the moment was reached: a layout
    // says it again only when it changes.
    if (!run.upright) {
      for (const std::string& line : LayoutLines(session)) {
        if (!pseudo || line.find(" wide, its room ") == std::string::npos) ADD_FAILURE() << line;
      }
    }
    for (const Shape& shape : shapes) {
      SCOPED_TRACE(shape.name);
      const Viewport viewport(shape.width, shape.height);
      const std::size_t before = LayoutLines(session).size();
      engine.SetView(viewport.ToView(shape.safe));
      std::vector<std::string> problems;
      Check{font,    engine,   session.game().presentation(), viewport, shape, pseudo,
            in_play, &problems}
          .Run();
      const std::vector<std::string> layout = LayoutLines(session);
      for (std::size_t i = before; i < layout.size(); ++i) {
        if (pseudo && layout[i].find(" wide, its room ") != std::string::npos) continue;
        problems.push_back(layout[i]);
      }
      for (const std::string& problem : problems) ADD_FAILURE() << problem;
      ++seen;
    }
  }
  EXPECT_GT(seen, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, Fit,
                         testing::Values(Sitting{"ru", false}, Sitting{"en", false},
                                         Sitting{"pseudo", false}, Sitting{"ru", true},
                                         Sitting{"en", true}, Sitting{"pseudo", true}),
                         [](const testing::TestParamInfo<Sitting>& each) {
                           return std::string(each.param.language) +
                                  (each.param.upright ? "Upright" : "Landscape");
                         });

}  // namespace
