// Every text that a frame draws can be read at arm's length on a landscape phone of 844 x 390
// CSS pixels: its font is at least 12 CSS pixels, and it stands out from what lies behind it
// by at least 4.5 : 1 (3 : 1 from a font of 18 CSS pixels). Each moment of the table (every
// screen, its panels and cards, the ad card, the effects' words) is played in both languages
// by the runner's own commands, and its frame is built as the front ends build it
// (BuildFrame); each text run is measured in the game's font and checked against the
// primitives drawn under its box, the field's backdrop or the bars where none is. A text that
// fails is named by its label's path, with its size or its contrast. No Russian or English
// label is drawn smaller than its own height to fit its room (engine/object.h).

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include "draw/display_list_builder.h"
#include "draw/effects_drawing.h"
#include "engine/engine.h"
#include "feedback/ball_colours.h"
#include "screens/layout.h"
#include "script/script.h"
#include "sim/session.h"
#include "tests/desktop/font_measure.h"
#include "tests/support/class_wide_values.h"

namespace {

constexpr int kPhoneWidth = 844;
constexpr int kPhoneHeight = 390;
constexpr float kSmallestFont = 12.0f;
constexpr float kLargeFont = 18.0f;
constexpr double kBodyContrast = 4.5;
constexpr double kLargeContrast = 3.0;
// How finely a text's box is sampled, in pixels.
constexpr float kSampleStep = 2.0f;

// --- Colours as the painters blend them: 8-bit channels, each mixed by the source's alpha.

struct Mixed {
  double r = 0.0;
  double g = 0.0;
  double b = 0.0;
};

Mixed Over(const Rgba8& source, const Mixed& under) {
  const double a = source.a / 255.0;
  return {source.r * a + under.r * (1.0 - a), source.g * a + under.g * (1.0 - a),
          source.b * a + under.b * (1.0 - a)};
}

Mixed Opaque(const Rgba8& colour) { return {double(colour.r), double(colour.g), double(colour.b)}; }

// Relative luminance, from sRGB channels of 0 to 255.
double Luminance(const Mixed& colour) {
  const auto linear = [](double channel) {
    const double s = channel / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

double Contrast(const Mixed& a, const Mixed& b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// --- Which primitives cover a point.

bool InRoundedRect(const PixelRect& rect, float corner, PixelPoint p) {
  if (p.x < rect.x || p.y < rect.y || p.x > rect.x + rect.w || p.y > rect.y + rect.h) return false;
  if (corner <= 0.0f) return true;
  const float cx = std::clamp(p.x, rect.x + corner, rect.x + rect.w - corner);
  const float cy = std::clamp(p.y, rect.y + corner, rect.y + rect.h - corner);
  return std::hypot(p.x - cx, p.y - cy) <= corner;
}

bool InPolygon(const std::vector<PixelPoint>& points, PixelPoint p) {
  bool inside = false;
  for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
    const PixelPoint a = points[i];
    const PixelPoint b = points[j];
    if ((a.y > p.y) != (b.y > p.y) && p.x < (b.x - a.x) * (p.y - a.y) / (b.y - a.y) + a.x) {
      inside = !inside;
    }
  }
  return inside;
}

PixelRect Grown(const PixelRect& rect, float by) {
  return {rect.x - by, rect.y - by, rect.w + 2.0f * by, rect.h + 2.0f * by};
}

// The colour a primitive lays on `p`, if it covers it; text lays nothing that a text behind
// it could be read against.
const Rgba8* Covering(const Primitive& primitive, PixelPoint p) {
  return std::visit(
      [p](const auto& shape) -> const Rgba8* {
        using T = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<T, FilledCircle>) {
          return std::hypot(p.x - shape.centre.x, p.y - shape.centre.y) <= shape.radius
                     ? &shape.colour
                     : nullptr;
        } else if constexpr (std::is_same_v<T, Ring>) {
          const float d = std::hypot(p.x - shape.centre.x, p.y - shape.centre.y);
          return std::abs(d - shape.radius) <= shape.width * 0.5f ? &shape.colour : nullptr;
        } else if constexpr (std::is_same_v<T, RoundedRing>) {
          const float half = shape.width * 0.5f;
          const bool outer = InRoundedRect(Grown(shape.rect, half), shape.corner_radius + half, p);
          const bool inner = InRoundedRect(Grown(shape.rect, -half),
                                           std::max(shape.corner_radius - half, 0.0f), p);
          return outer && !inner ? &shape.colour : nullptr;
        } else if constexpr (std::is_same_v<T, FilledRect>) {
          return InRoundedRect(shape.rect, shape.corner_radius, p) ? &shape.colour : nullptr;
        } else if constexpr (std::is_same_v<T, FilledPolygon>) {
          return InPolygon(shape.points, p) ? &shape.colour : nullptr;
        } else {
          return nullptr;
        }
      },
      primitive);
}

// A box that holds everything a primitive draws.
PixelRect Bounds(const Primitive& primitive) {
  return std::visit(
      [](const auto& shape) -> PixelRect {
        using T = std::decay_t<decltype(shape)>;
        if constexpr (std::is_same_v<T, FilledCircle>) {
          return {shape.centre.x - shape.radius, shape.centre.y - shape.radius, 2 * shape.radius,
                  2 * shape.radius};
        } else if constexpr (std::is_same_v<T, Ring>) {
          const float r = shape.radius + shape.width * 0.5f;
          return {shape.centre.x - r, shape.centre.y - r, 2 * r, 2 * r};
        } else if constexpr (std::is_same_v<T, RoundedRing>) {
          return Grown(shape.rect, shape.width * 0.5f);
        } else if constexpr (std::is_same_v<T, FilledRect>) {
          return shape.rect;
        } else if constexpr (std::is_same_v<T, FilledPolygon>) {
          PixelRect box{shape.points.front().x, shape.points.front().y, 0, 0};
          float right = box.x;
          float bottom = box.y;
          for (const PixelPoint point : shape.points) {
            box.x = std::min(box.x, point.x);
            box.y = std::min(box.y, point.y);
            right = std::max(right, point.x);
            bottom = std::max(bottom, point.y);
          }
          return {box.x, box.y, right - box.x, bottom - box.y};
        } else {
          return {};
        }
      },
      primitive);
}

bool Overlap(const PixelRect& a, const PixelRect& b) {
  return a.x <= b.x + b.w && b.x <= a.x + a.w && a.y <= b.y + b.h && b.y <= a.y + a.h;
}

bool Inside(const PixelRect& rect, PixelPoint p) {
  return p.x >= rect.x && p.y >= rect.y && p.x <= rect.x + rect.w && p.y <= rect.y + rect.h;
}

// --- One text run against what lies under it.

struct Reading {
  bool seen = false;        // some of the text's box is not covered by what is drawn later
  float font = 0.0f;        // CSS pixels
  double contrast = 100.0;  // the lowest over the text's box where it is seen
};

Reading Read(const DisplayList& list, std::size_t index, FontMeasure& font) {
  const TextRun& run = std::get<TextRun>(list.items[index]);
  Reading reading;
  reading.font = run.pixel_height / font.LinePerEm();
  const float units = run.pixel_height / FontMeasure::kPhonePixelsPerUnit;
  const float width = font.Width(run.text, units) * FontMeasure::kPhonePixelsPerUnit;
  float left = run.anchor.x - width * 0.5f;
  if (run.align == Align::kLeft) left = run.anchor.x;
  if (run.align == Align::kRight) left = run.anchor.x - width;
  const FontMeasure::Ink ink = font.InkOf(run.text);
  const float top = run.anchor.y - run.pixel_height * 0.5f;
  const PixelRect box{left, top + ink.top * run.pixel_height, width,
                      (ink.bottom - ink.top) * run.pixel_height};
  // What is drawn under the text, and what over it.
  std::vector<std::size_t> under;
  std::vector<std::size_t> over;
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    if (i == index || std::holds_alternative<TextRun>(list.items[i])) continue;
    if (Overlap(Bounds(list.items[i]), box)) (i < index ? under : over).push_back(i);
  }
  const int columns = std::max(2, static_cast<int>(std::ceil(box.w / kSampleStep)) + 1);
  const int rows = std::max(2, static_cast<int>(std::ceil(box.h / kSampleStep)) + 1);
  for (int row = 0; row < rows; ++row) {
    for (int column = 0; column < columns; ++column) {
      const PixelPoint p{
          box.x + box.w * static_cast<float>(column) / static_cast<float>(columns - 1),
          box.y + box.h * static_cast<float>(row) / static_cast<float>(rows - 1)};
      if (!Inside(list.field, p)) continue;  // clipped away
      // Where anything is drawn over the text (a panel's shade, the ad card, an effect passing
      // by), the text is not read against what lies behind it.
      const bool covered = std::any_of(over.begin(), over.end(), [&](std::size_t i) {
        const Rgba8* colour = Covering(list.items[i], p);
        return colour && colour->a > 0;
      });
      if (covered) continue;
      Mixed behind = Opaque(list.bars);
      for (const std::size_t i : under) {
        if (const Rgba8* colour = Covering(list.items[i], p)) behind = Over(*colour, behind);
      }
      const Mixed text = Over(run.colour, behind);
      reading.seen = true;
      reading.contrast = std::min(reading.contrast, Contrast(text, behind));
    }
  }
  return reading;
}

constexpr const char* kAnEffect = "an effect";

bool SameRun(const TextRun& a, const TextRun& b) {
  return a.text == b.text && a.anchor.x == b.anchor.x && a.anchor.y == b.anchor.y &&
         a.pixel_height == b.pixel_height && a.align == b.align && a.colour == b.colour;
}

// Whose each text run of the list is: an effect's, when it is one of the text runs that the
// presentation's views make (wherever the list puts the effects among the objects), else the
// path of the object whose own list holds it. Each run of either is matched once.
std::vector<std::string> TextOwners(const std::vector<const Object*>& order,
                                    const std::vector<EffectView>& effects,
                                    const DisplayList& list) {
  const Viewport viewport(kPhoneWidth, kPhoneHeight);
  std::vector<TextRun> effect_runs;
  std::vector<Primitive> drawn;
  for (const EffectView& effect : effects) {
    if (effect.shape != EffectView::Shape::kText) continue;
    drawn.clear();
    AppendEffect(effect, viewport, &drawn);
    for (const Primitive& item : drawn) {
      if (const auto* run = std::get_if<TextRun>(&item)) effect_runs.push_back(*run);
    }
  }
  std::vector<std::pair<TextRun, std::string>> object_runs;
  DisplayList one;
  for (const Object* object : order) {
    BuildDisplayList({object}, viewport, &one);
    for (const Primitive& item : one.items) {
      if (const auto* run = std::get_if<TextRun>(&item))
        object_runs.push_back({*run, object->Path()});
    }
  }
  std::vector<bool> effect_used(effect_runs.size(), false);
  std::vector<bool> object_used(object_runs.size(), false);
  std::vector<std::string> owners(list.items.size());
  for (std::size_t i = 0; i < list.items.size(); ++i) {
    const auto* run = std::get_if<TextRun>(&list.items[i]);
    if (!run) continue;
    owners[i] = "a text of nothing known";
    bool found = false;
    for (std::size_t e = 0; e < effect_runs.size() && !found; ++e) {
      if (effect_used[e] || !SameRun(*run, effect_runs[e])) continue;
      effect_used[e] = found = true;
      owners[i] = kAnEffect;
    }
    for (std::size_t o = 0; o < object_runs.size() && !found; ++o) {
      if (object_used[o] || !SameRun(*run, object_runs[o].first)) continue;
      object_used[o] = found = true;
      owners[i] = object_runs[o].second;
    }
  }
  return owners;
}

std::string Format(double value) {
  std::ostringstream out;
  out.precision(3);
  out << value;
  return out.str();
}

// --- The moments: runner lines after a fresh start in a language, then, for a training
// played to its panel, a player who presses what the training asks for.

// Presses, a frame at a time, every yellow ball (the reaction trainings), or one ball to clear
// (the attention trainings, the true balls of the sixth), until the result panel shows; the
// speed trainings run out their time on their own.
void PlayToThePanel(Session& session) {
  Engine& engine = session.game().engine();
  const bool attention = engine.screen_name().starts_with("Attention");
  for (int frame = 0; frame < 60 * 300; ++frame) {
    const Object* panel = engine.FindPath("/ResultPanel");
    if (panel && panel->shown()) return;
    for (const Object* object : engine.DrawOrder()) {
      if (!object->collider() || object->collider()->layer != layout::kBallLayer) continue;
      if (!object->sprite()) continue;
      const bool false_ball = std::any_of(
          object->components().begin(), object->components().end(), [](const auto& component) {
            return std::string_view(component->ClassName()) == "OnFalseBallAttention";
          });
      const bool wanted = attention ? !false_ball : object->sprite()->colour == kYellow;
      if (!wanted) continue;
      // Copies of a ball share its name: the press goes to this one.
      engine.QueuePress(const_cast<Object&>(*object));
      if (attention) break;
    }
    engine.Step(1.0f / 60.0f);
  }
  ADD_FAILURE() << engine.screen_name() << " shows no result panel after five minutes";
}

struct Moment {
  std::string name;
  std::vector<std::string> lines;
  bool played = false;  // then PlayToThePanel
  bool effect = false;  // an effect's word is among its texts
};

std::vector<std::string> TrainingScreens() {
  std::vector<std::string> screens;
  for (const char* skill : {"Reaction", "Speed", "Attention"}) {
    for (int regime = 1; regime <= 6; ++regime) {
      screens.push_back(std::string(skill) + "_" + std::to_string(regime));
    }
  }
  return screens;
}

std::vector<Moment> Moments() {
  std::vector<Moment> moments = {
      {"the main menu", {"load MainMenu", "wait 0.5"}},
      {"the statistics", {"store set ReactGames int 123", "load Statistics", "wait 0.5"}},
      {"the achievements", {"load Achievements", "wait 0.5"}},
      {"the settings", {"load Settings", "wait 0.5"}},
      {"the progress, empty", {"load Progress", "wait 0.5"}},
      {"the chooser, every card open, records at their widest",
       {"store set AllBoostAct string yes", "store set R1BestAve float 1.2345",
        "store set Speed2Best int 999", "store set Attention3Best float 999", "load ChooseGame",
        "wait 0.5"}},
      {"the chooser, special trainings locked", {"load ChooseGame", "wait 0.5"}},
      // A load answered for another placement leaves the video loading.
      {"the boosters panel, the video loading",
       {"ads rename other", "load ChooseGame", "wait 0.5", "click /Boosters", "frame"}},
      {"the boosters panel, no ad right now, none left",
       {"ads fill no", "store set ExpBoost int 0", "store set AllBoost int 0", "load ChooseGame",
        "wait 0.5", "click /Boosters", "wait 0.5"}},
      {"the boosters panel, a video ready",
       {"load ChooseGame", "wait 0.5", "click /Boosters", "wait 0.5"}},
      {"the boosters panel, none left, both running",
       {"store set ExpBoost int 0", "store set AllBoost int 0", "store set ExpBoostAct string yes",
        "store set AllBoostAct string yes", "load ChooseGame", "wait 0.5", "click /Boosters",
        "wait 0.5"}},
      {"the rewarded video's card",
       {"load ChooseGame", "wait 0.5", "click /Boosters", "wait 0.5", "click /BoostersPanel/Video",
        "wait 0.5"}},
      {"the reward's notice",
       {"load ChooseGame", "wait 0.5", "click /Boosters", "wait 0.5", "click /BoostersPanel/Video",
        "wait 0.5", "ads end completed", "wait 0.5"}},
      {"an interstitial's card",
       {"random int 0 2 1", "load Speed_1", "wait 0.5", "call ShowInterstitial ShowAd",
        "wait 0.5"}},
      {"a press too early", {"load Reaction_1", "wait 3.5", "press /Ball", "frame"}, false, true},
      // The waits bring the ball into the field, as the game's seed places it.
      {"a point", {"load Speed_1", "wait 4.9", "press /Field/Ball1", "frame"}, false, true},
      {"a penalty in points",
       {"load Speed_5", "wait 4.5", "press /Field/EvilBall1", "frame"},
       false,
       true},
      {"a penalty in seconds",
       {"load Reaction_2", "wait 3.5", "press /Ball", "frame"},
       false,
       true},
      {"a false ball",
       {"load Attention_6", "wait 3.5", "press OnFalseBallAttention#0", "frame"},
       false,
       true},
      {"a press on the wrong ball",
       {"random int 0 12 5", "load Reaction_4", "frame 194", "until colour /Field/Ball6 = yellow",
        "press /Field/Ball1", "frame"},
       false,
       true},
      {"the progress, form figures with their trend",
       {"history add Reaction_3 0.2 20", "history add Reaction_3 0.25 10",
        "history add Speed_2 14 3", "load Progress", "wait 0.5", "click /Tabs/Reaction",
        "click /Reaction/Reaction_3", "wait 0.5"}},
      {"the main menu, a day's trainings done and a streak",
       {"today 2024-03-01", "history add Reaction_1 0.3", "history add Speed_1 10", "load MainMenu",
        "wait 0.5"}},
      {"a result shared",
       {"today 2024-03-01 15:30", "load Speed_1", "wait 40", "click /ResultPanel/Share",
        "wait 0.5"}},
      {"the progress after a training",
       {"dt 0.25", "load Speed_1", "wait 40", "load Progress", "wait 0.5", "click /Speed/Speed_1",
        "wait 0.5"}},
  };
  for (const char* medal : {"Reaction", "Speed", "Attention", "Boosters", "Trainings"}) {
    moments.push_back({std::string("the achievements' hint, ") + medal,
                       {"load Achievements", "wait 0.5",
                        std::string("click /") + medal + "Achievement", "wait 0.5"}});
  }
  for (const std::string& screen : TrainingScreens()) {
    moments.push_back({screen + "'s countdown", {"load " + screen, "wait 0.5"}});
    moments.push_back({screen + " in play", {"load " + screen, "wait 4"}});
    // The sixth speed training runs on until the player leaves it.
    if (screen != "Speed_6") moments.push_back({screen + "'s result", {"load " + screen}, true});
  }
  return moments;
}

TEST(Readability, EveryTextIsLargeAndClearEnoughOnAPhone) {
  FontMeasure font;
  ASSERT_TRUE(font.ok()) << "DejaVu Sans cannot be opened";
  const Viewport viewport(kPhoneWidth, kPhoneHeight);
  std::set<std::string> screens_seen;
  for (const char* language : {"ru", "en"}) {
    for (const Moment& moment : Moments()) {
      SCOPED_TRACE(std::string(language) + ": " + moment.name);
      KeepClassWideValues kept;
      std::ostringstream messages;
      Session session({}, messages);
      std::ostringstream out;
      std::ostringstream errors;
      Script script(session.World(), out, errors);
      std::vector<std::string> lines = {"load MainMenu", "frame",
                                        std::string("store set Lang string ") + language};
      lines.insert(lines.end(), moment.lines.begin(), moment.lines.end());
      for (const std::string& line : lines) {
        ASSERT_TRUE(script.RunLine(line)) << line << ": " << errors.str();
      }
      ASSERT_EQ(script.exit_code(), 0) << out.str();
      if (moment.played) PlayToThePanel(session);
      Engine& engine = session.game().engine();
      screens_seen.insert(engine.screen_name());
      DisplayList list;
      Presentation& presentation = session.game().presentation();
      BuildFrame(engine, presentation, viewport, &list);
      const std::vector<const Object*> order = engine.DrawOrder();
      const std::vector<std::string> owners = TextOwners(
          order, presentation.Views(engine.real_time(), engine.screen_loads(), order), list);
      // Nothing of ours in Russian or English is drawn smaller to fit its room.
      const bool own_heights =
          std::string_view(language) == "ru" || std::string_view(language) == "en";
      for (const Object* object : order) {
        if (own_heights && object->label() && !object->label()->text.empty()) {
          EXPECT_EQ(DrawnHeight(*object->label()), object->label()->height)
              << object->Path() << " \"" << object->label()->text << "\" is drawn smaller";
        }
      }
      int read = 0;
      bool effect_read = false;
      for (std::size_t i = 0; i < list.items.size(); ++i) {
        const auto* run = std::get_if<TextRun>(&list.items[i]);
        if (!run) continue;
        const Reading reading = Read(list, i, font);
        if (!reading.seen) continue;
        ++read;
        effect_read = effect_read || owners[i] == kAnEffect;
        const std::string named = owners[i] + " \"" + run->text + "\"";
        EXPECT_GE(reading.font, kSmallestFont - 0.01f)
            << named << " is set in a font of " << Format(reading.font) << " CSS pixels";
        const double needed = reading.font >= kLargeFont ? kLargeContrast : kBodyContrast;
        EXPECT_GE(reading.contrast, needed)
            << named << " stands out by only " << Format(reading.contrast) << " : 1";
      }
      EXPECT_GT(read, 0) << "no text of this moment can be read";
      EXPECT_TRUE(effect_read || !moment.effect) << "no effect's word was read";
    }
  }
  std::ostringstream messages;
  for (const std::string& name : Session({}, messages).game().engine().screens().Names()) {
    EXPECT_TRUE(screens_seen.count(name)) << "no moment of the table shows " << name;
  }
}

}  // namespace
