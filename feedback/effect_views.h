#pragma once

#include <string>
#include <vector>

#include "engine/colour.h"
#include "engine/geometry.h"
#include "engine/object.h"
#include "feedback/cue.h"

// A shape of an effect as it stands at one moment, in world units, drawn above the screen's
// objects. Colours are 0 to 255 with alpha 0 to 1, as the game writes them.
struct EffectView {
  enum class Shape { kDisc, kRing, kText, kFrame };
  Shape shape = Shape::kDisc;
  Point2 centre;
  float radius = 0.0f;  // disc, ring
  float width = 0.0f;   // ring and frame: line width
  Point2 size;          // frame
  float text_height = 0.0f;
  Align align = Align::kCentre;
  std::string text;
  // A word stands this far from `centre` on the screen (to the right and up as the player sees
  // it, whatever the field's turn), so that it rises above its ball in every shape.
  Point2 lift;
  Colour colour;
  // Where it stands among the objects: as deep as the object it belongs to (its z), on the
  // screen or in the overlay; whatever is laid over that object covers the effect too.
  float z = 0.0f;
  bool overlay = false;
};

// An effect at one moment: the cue that began it, the seconds since then, how far through its
// length it is (0 to 1; always 0 for one that lasts as long as its screen), and whether the
// player asked for reduced motion (it holds still then: no rising, swaying or bursting).
struct EffectMoment {
  const Cue& cue;
  float age;
  float done;
  bool still;
};

// What each kind of effect looks like at a moment: its shapes, appended to `views`.
using ViewMaker = void (*)(const EffectMoment& moment, std::vector<EffectView>* views);
void PopViews(const EffectMoment& moment, std::vector<EffectView>* views);
void PenaltyViews(const EffectMoment& moment, std::vector<EffectView>* views);
void PointsViews(const EffectMoment& moment, std::vector<EffectView>* views);
void EarlyViews(const EffectMoment& moment, std::vector<EffectView>* views);
void ShakeViews(const EffectMoment& moment, std::vector<EffectView>* views);
// A record's and a new level's frames span the row of the line they concern on what it stands
// on (a panel), their sparkles inside it.
void RecordViews(const EffectMoment& moment, std::vector<EffectView>* views);
void LevelUpViews(const EffectMoment& moment, std::vector<EffectView>* views);
// An achievement's step: its row's frame, and a ring that spreads from the line's start, as a
// medal's shine. The day done: its row's frame with sparkles on its top, in the day's blue.
// Both frames are as tall as their line's box, so that two moments' rows stay apart.
void AchievementViews(const EffectMoment& moment, std::vector<EffectView>* views);
void StreakViews(const EffectMoment& moment, std::vector<EffectView>* views);
// A probable anticipation's mark follows the text of its attempt's label.
void AnticipationViews(const EffectMoment& moment, std::vector<EffectView>* views);
// How far the mark of a probable anticipation reaches past the end of its time's text.
float AnticipationMarkRoom();
