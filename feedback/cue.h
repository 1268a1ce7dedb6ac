#pragma once

#include <cstdint>
#include <string>

#include "engine/colour.h"
#include "engine/field.h"
#include "engine/geometry.h"

class Engine;
class Object;

// What a moment of the game meant to the player: a press that hit, was punished, came too
// early or missed, points won, a record, a new level that the experience reaches, a step of an
// achievement reached, the day's three trainings done (a streak's day), a probable
// anticipation, a countdown second, the countdown's end, a button's click. The game tells these as
// they happen; presentation (effects, sounds, vibration) answers them and never changes what the
// game computes.
struct Cue {
  // Each kind is one row of the cue kinds' table (feedback/cue_kinds.h), in this order.
  enum class Kind {
    kHit,
    kPenalty,
    kEarly,
    kMiss,
    kPoints,
    kRecord,
    kLevelUp,
    kAchievement,
    kStreak,
    kAnticipation,
    kTick,
    kGo,
    kClick
  };
  Kind kind = Kind::kHit;
  // Where it happened, in world units: the centre (and depth) and size of the object it
  // concerns, and that object's sprite colour (white without one); whether the object is in
  // the overlay.
  Vec3 at;
  Point2 size;
  Colour colour{255.0f, 255.0f, 255.0f, 1.0f};
  bool overlay = false;
  // Where the text of the object's label ends to the right, as drawn, in world units, from the
  // object's own x: a mark that follows the text stands after it, that far to the right on the
  // screen whatever the field's turn, its words being drawn upright (the object's centre
  // without a text).
  float text_end = 0.0f;
  // The box of what the object stands on, an effect's room: the nearest object that holds it
  // and is drawn (a panel, a card), else the field.
  Point2 room_centre;
  Point2 room_size{2.0f * kFieldHalfWidth, 2.0f * kFieldHalfHeight};
  // Whether the field was turned on the screen (engine/view.h) when it was placed: a row's
  // frame runs across the screen, whatever the turn.
  bool turned = false;
  // What a floater says ("+2 s"), in the player's language; empty for none.
  std::string text;
  // The object, when the view places it (a corner button, what a layout places and what they
  // hold: engine/view.h): its effect follows it when the screen turns, as long as its screen
  // is up. What the game places keeps the place it had.
  const Object* placed_by_view = nullptr;
  // Stamped when told, from the engine: its real time, and which screen was up (a count of
  // screen loads).
  double time = 0.0;
  std::uint64_t screen = 0;
};

// Tells what a moment meant to the player, at `at` (its place, size and colour; null: at the
// centre), with a floater's text, stamped with the engine's real time and screen, to whoever
// hears the engine's cues; presentation answers, the game goes on unchanged.
void Tell(const Engine& engine, Cue::Kind kind, const Object* at, std::string text = {});
// Where a cue's object stands now: its place, size, colour and room, as Tell takes them.
void PlaceCue(const Object& at, Cue* cue);

// Hears the cues of the game; the front end's presentation, or nothing.
class CueSink {
 public:
  virtual ~CueSink() = default;
  virtual void Heard(const Cue& cue) = 0;
};
