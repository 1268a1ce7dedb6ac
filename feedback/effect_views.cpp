#include "feedback/effect_views.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/text_width.h"

namespace {

// A penalty's flash is over before its floater, a miss's shake before its word.
constexpr float kFlashTime = 0.45f;
constexpr float kShakeTime = 0.3f;

constexpr Colour kWhite{255.0f, 255.0f, 255.0f, 1.0f};
constexpr Colour kFlashRed{255.0f, 40.0f, 40.0f, 1.0f};
constexpr Colour kFloaterRed{255.0f, 120.0f, 110.0f, 1.0f};
constexpr Colour kFloaterGreen{120.0f, 255.0f, 150.0f, 1.0f};
constexpr Colour kEarlyAmber{255.0f, 200.0f, 90.0f, 1.0f};
constexpr Colour kGold{255.0f, 215.0f, 64.0f, 1.0f};
constexpr Colour kLevelGreen{130.0f, 230.0f, 140.0f, 1.0f};
constexpr Colour kMedalOrange{255.0f, 170.0f, 80.0f, 1.0f};
constexpr Colour kDayBlue{110.0f, 200.0f, 255.0f, 1.0f};

constexpr int kSparkles = 10;
// How far a row's frame stays in from the sides of what it stands on.
constexpr float kRowMargin = 0.25f;
// Between a text and the mark that follows it.
constexpr float kMarkGap = 0.1f;
constexpr float kMarkHeight = 0.4f;
constexpr const char* kMarkText = "\u2248";

Colour Faded(Colour colour, float alpha) {
  colour.a *= std::clamp(alpha, 0.0f, 1.0f);
  return colour;
}

Point2 At(const Cue& cue) { return {cue.at.x, cue.at.y}; }
float Radius(const Cue& cue) { return cue.size.x * 0.5f; }

// A floater starts `from` its ball's centre (on the screen), rises (by `rise`) and fades in its
// last half; held still, it only fades.
void Floater(const EffectMoment& moment, const Colour& colour, Point2 from,
             std::vector<EffectView>* views, float rise = 0.8f, float height = 0.5f) {
  EffectView text;
  text.shape = EffectView::Shape::kText;
  text.centre = At(moment.cue);
  text.lift = {from.x, from.y + (moment.still ? 0.0f : rise * moment.done)};
  text.text_height = height;
  text.text = moment.cue.text;
  text.colour = Faded(colour, moment.done < 0.5f ? 1.0f : 2.0f * (1.0f - moment.done));
  views->push_back(std::move(text));
}

}  // namespace

void PopViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  const float radius = Radius(moment.cue);
  const float done = moment.done;
  EffectView pop;
  if (moment.still) {
    pop.shape = EffectView::Shape::kRing;
    pop.radius = radius;
    pop.width = 0.06f;
    pop.colour = Faded(kWhite, 0.8f * (1.0f - done));
  } else {
    pop.shape = EffectView::Shape::kDisc;
    pop.radius = radius * (1.0f + 0.6f * done);
    pop.colour = Faded(moment.cue.colour, 0.7f * (1.0f - done));
  }
  pop.centre = At(moment.cue);
  views->push_back(std::move(pop));
}

void PenaltyViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  const Point2 at = At(moment.cue);
  const float radius = Radius(moment.cue);
  const float flash_done = moment.age / kFlashTime;
  if (flash_done < 1.0f) {
    EffectView flash;
    flash.shape = EffectView::Shape::kDisc;
    flash.centre = at;
    flash.radius = radius * 1.15f;
    flash.colour = Faded(kFlashRed, 0.75f * (1.0f - flash_done));
    views->push_back(flash);
    flash.shape = EffectView::Shape::kRing;
    flash.radius = radius * 1.2f;
    flash.width = 0.08f;
    flash.colour = Faded(kWhite, 0.9f * (1.0f - flash_done));
    views->push_back(std::move(flash));
  }
  Floater(moment, kFloaterRed, {0.0f, radius + 0.55f}, views);
}

void PointsViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  const float radius = Radius(moment.cue);
  const std::string& text = moment.cue.text;
  const bool lost = !text.empty() && text[0] != '+';
  Floater(moment, lost ? kFloaterRed : kFloaterGreen, {radius * 0.6f, radius + 0.3f}, views);
}

void EarlyViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  Floater(moment, kEarlyAmber, {0.0f, Radius(moment.cue) + 0.35f}, views);
}

void ShakeViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  const Point2 at = At(moment.cue);
  const float radius = Radius(moment.cue);
  const float done = moment.age / kShakeTime;
  if (done < 1.0f) {
    EffectView shake;
    shake.shape = EffectView::Shape::kRing;
    const float sway =
        moment.still ? 0.0f
                     : 0.15f * std::sin(done * 6.0f * std::numbers::pi_v<float>) * (1.0f - done);
    shake.centre = {at.x + sway, at.y};
    shake.radius = radius;
    shake.width = 0.07f;
    shake.colour = Faded(kWhite, 0.85f * (1.0f - done));
    views->push_back(std::move(shake));
  }
  // Its word (which ball it was not) stays just above the ring, in the gap before the next
  // row of balls, until it fades.
  if (!moment.cue.text.empty()) {
    Floater(moment, kWhite, {0.0f, radius + 0.22f}, views, 0.0f, 0.38f);
  }
}

namespace {

// The frame of a row of what the cue's object stands on: across the room (a panel) from side
// to side, less a margin, at the object's height, `high` tall; it glows, then fades at its end.
EffectView RowFrame(const EffectMoment& moment, const Colour& colour, float high) {
  const Cue& cue = moment.cue;
  EffectView frame;
  frame.shape = EffectView::Shape::kFrame;
  frame.centre = {cue.room_centre.x, cue.at.y};
  frame.size = {std::max(cue.room_size.x - 2.0f * kRowMargin, 0.0f), high};
  frame.width = 0.07f;
  const float done = moment.done;
  const float glow =
      moment.still ? 1.0f : 0.6f + 0.4f * std::cos(done * 4.0f * std::numbers::pi_v<float>);
  frame.colour = Faded(colour, glow * (done < 0.8f ? 1.0f : 5.0f * (1.0f - done)));
  return frame;
}

// A point kept inside the cue's room, `radius` and a margin in from its edges.
Point2 InRoom(const Cue& cue, Point2 point, float radius) {
  const float half_w = std::max(cue.room_size.x * 0.5f - radius - kRowMargin * 0.5f, 0.0f);
  const float half_h = std::max(cue.room_size.y * 0.5f - radius - kRowMargin * 0.5f, 0.0f);
  return {std::clamp(point.x, cue.room_centre.x - half_w, cue.room_centre.x + half_w),
          std::clamp(point.y, cue.room_centre.y - half_h, cue.room_centre.y + half_h)};
}

// Sparkles on a frame's top and bottom edges (only the top when `top_only`), drifting along
// the edge towards its nearer end as they fade. They keep to the frame's own row, so that they
// never cross the text of the rows beside it, and stay inside the room.
void Sparkles(const EffectMoment& moment, const EffectView& frame, const Colour& colour,
              bool top_only, std::vector<EffectView>* views) {
  const float done = moment.done;
  constexpr int kPerEdge = kSparkles / 2;
  const float left = frame.centre.x - frame.size.x * 0.5f;
  const float right = frame.centre.x + frame.size.x * 0.5f;
  for (int i = 0; i < kSparkles; ++i) {
    const int column = i % kPerEdge;
    const bool first_half = i < kPerEdge;
    const float side = first_half || top_only ? 1.0f : -1.0f;
    // The second half's sparkles stand between the first half's.
    const float share = (static_cast<float>(column) + (first_half ? 0.3f : 0.7f)) / kPerEdge;
    EffectView sparkle;
    sparkle.shape = EffectView::Shape::kDisc;
    sparkle.radius = 0.06f * (1.0f - done) + 0.02f;
    const float start = left + frame.size.x * share;
    const float towards_end = start < frame.centre.x ? -1.0f : 1.0f;
    const float x = std::clamp(start + towards_end * 0.6f * done, left + sparkle.radius,
                               std::max(right - sparkle.radius, left + sparkle.radius));
    sparkle.centre =
        InRoom(moment.cue, {x, frame.centre.y + side * frame.size.y * 0.5f}, sparkle.radius);
    sparkle.colour = Faded(colour, 1.0f - done);
    views->push_back(std::move(sparkle));
  }
}

}  // namespace

void RecordViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  // Its own row: no taller than the line it frames, so that two records' rows stay apart.
  const EffectView frame = RowFrame(moment, kGold, moment.cue.size.y + 0.04f);
  views->push_back(frame);
  if (!moment.still) Sparkles(moment, frame, kGold, false, views);
}

void LevelUpViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  // Around the level's row: its caption, its bar and its numbers; its sparkles on its top.
  const EffectView frame = RowFrame(moment, kLevelGreen, moment.cue.size.y + 0.3f);
  views->push_back(frame);
  if (!moment.still) Sparkles(moment, frame, kLevelGreen, true, views);
}

void AchievementViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  // As tall as its line's box, so that the rows of two moments stay apart.
  const EffectView frame = RowFrame(moment, kMedalOrange, moment.cue.size.y);
  views->push_back(frame);
  if (moment.still) return;
  // The shine spreads from the frame's left end, as far as the row is high, and fades.
  const float high = frame.size.y * 0.5f;
  EffectView shine;
  shine.shape = EffectView::Shape::kRing;
  shine.width = 0.05f;
  shine.radius = high * (0.3f + 0.7f * moment.done);
  shine.centre =
      InRoom(moment.cue, {frame.centre.x - frame.size.x * 0.5f + high + kRowMargin, frame.centre.y},
             shine.radius);
  shine.colour = Faded(kMedalOrange, 1.0f - moment.done);
  views->push_back(std::move(shine));
}

void StreakViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  const EffectView frame = RowFrame(moment, kDayBlue, moment.cue.size.y);
  views->push_back(frame);
  if (!moment.still) Sparkles(moment, frame, kDayBlue, true, views);
}

float AnticipationMarkRoom() { return kMarkGap + TextWidth(kMarkText) * kMarkHeight; }

void AnticipationViews(const EffectMoment& moment, std::vector<EffectView>* views) {
  // After the time, never over it or its number.
  EffectView mark;
  mark.shape = EffectView::Shape::kText;
  mark.centre = At(moment.cue);
  // Beside the text on the screen, whatever the field's turn: its words are drawn upright.
  mark.lift = {moment.cue.text_end - moment.cue.at.x + kMarkGap, 0.0f};
  mark.align = Align::kLeft;
  mark.text_height = kMarkHeight;
  mark.text = kMarkText;
  mark.colour = kEarlyAmber;
  views->push_back(std::move(mark));
}
