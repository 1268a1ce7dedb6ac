#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/field.h"

// Building blocks of the screen definitions: one look for every screen.
namespace layout {

// The palette, as the game writes colours (0 to 255, alpha 0 to 1). Text stands out from what
// it is drawn on by 4.5 : 1 at least: kText and kMutedText on the backdrop and the panels,
// kText on a button (5.3 : 1).
inline constexpr Colour kBackground{28.0f, 36.0f, 58.0f, 1.0f};
inline constexpr Colour kPanel{44.0f, 56.0f, 88.0f, 1.0f};
inline constexpr Colour kShade{10.0f, 14.0f, 24.0f, 0.72f};
inline constexpr Colour kButton{60.0f, 100.0f, 170.0f, 1.0f};
inline constexpr Colour kText{240.0f, 244.0f, 250.0f, 1.0f};
inline constexpr Colour kMutedText{176.0f, 188.0f, 210.0f, 1.0f};
// Records and what marks them.
inline constexpr Colour kRecordText{255.0f, 220.0f, 120.0f, 1.0f};
// The amber of an attempt's "≈" (a probable anticipation), and of what says what it means.
inline constexpr Colour kAnticipationText{255.0f, 200.0f, 90.0f, 1.0f};

// Collider layers: the balls of the trainings, and the interface (buttons, panels, overlays).
inline constexpr int kBallLayer = 0;
inline constexpr int kInterfaceLayer = 5;

// The smallest button, in world units: 44 CSS pixels, a finger's sure hit, on a landscape
// phone whose 390 pixels' height hold the field's 10 units.
inline constexpr float kFingerHigh = 1.13f;

// A box of the field: its centre and its size, and the corner of the screen it keeps to on a
// screen of another shape (engine/view.h), if any.
struct Place {
  Point2 at;
  Point2 size;
  Anchor anchor = Anchor::kField;
};
// A screen's way back: "Back" at the bottom left of the menus' screens, "Menu" at the top
// left of a training's, in the corner beyond every ball's range (x ±7.2 at most), and in the
// screen's corner on a screen wider or taller than the field.
inline constexpr Place kBackButton{{-7.2f, -4.3f}, {2.6f, kFingerHigh}, Anchor::kBottomLeft};
inline constexpr Place kMenuButton{{-8.05f, 4.3f}, {1.6f, kFingerHigh}, Anchor::kTopLeft};

// The type scale, line heights in world units. The smallest is read at arm's length on a
// phone: a line of DejaVu Sans is 1.164 of its font's size, so 0.36 units, 14 CSS pixels on a
// landscape phone's 39 a unit, set a font of 12 CSS pixels.
inline constexpr float kTitle = 0.75f;
inline constexpr float kHeading = 0.55f;
inline constexpr float kBody = 0.42f;
inline constexpr float kSmall = 0.36f;

// How far a text keeps from the edges of the box it stands in, and from what shares its line.
inline constexpr float kTextMargin = 0.1f;
inline constexpr float kTextGap = 0.15f;

// A backdrop over the whole screen, behind everything else.
Object& Backdrop(Object& parent);
// An object without looks: a holder of components, a group or a marked place, at the depth
// of its parent.
Object& Holder(Object& parent, std::string name, Point2 at = {});
// A label, whose room (engine/object.h) is the box it stands in, less the margin: the nearest
// of its holders drawn as a box (a panel, a card, a button), or else the field. A left-aligned
// text's room runs from its place to the box's right edge, a right-aligned one's to the left
// edge, a centred one's as far to either side as to the nearer edge.
Object& Text(Object& parent, std::string name, Point2 at, float height, std::string text = "",
             Align align = Align::kCentre, Colour colour = kText);
// Marks a label live (engine/object.h: read out when it appears or changes).
Object& Live(Object& label);
// Narrows a label's room to end at `edge` across, `gap` short of it: for a label that shares
// its line with something else, at that thing's near edge (a button's, a bar's), or at a point
// that two texts share out, each keeping half the gap. A centred text may take as much again
// to its other side.
Object& RoomUntil(Object& label, float edge, float gap = kTextGap);
// Narrows a label's room to `room`: for a text between others on its line.
Object& WithRoom(Object& label, float room);
// A button's text has the button's width, less the margin, for its room.
Object& ButtonBox(Object& parent, std::string name, Point2 at, Point2 size, std::string text = "",
                  float text_height = kBody);
// A button at a place, anchored as the place says.
Object& PlacedButton(Object& parent, std::string name, const Place& place, std::string text = "",
                     float text_height = kBody);
// A ball that takes presses, and a round decoration that takes none.
Object& Ball(Object& parent, std::string name, Point2 at, float diameter, Colour colour);
Object& Disc(Object& parent, std::string name, Point2 at, float diameter, Colour colour);
// The "Back" button of a menus' screen: it opens `screen` (the main menu unless another is
// named) through `navigation`.
Object& BackButton(Object& root, Component& navigation, const std::string& screen = "MainMenu");
// A panel stops presses from reaching what lies behind it.
Object& Panel(Object& parent, std::string name, Point2 at, Point2 size);
// A panel that stands over the whole screen while it is shown (a result, the boosters, a
// hint): the rest of the screen is shaded behind it and takes no presses.
Object& ModalPanel(Object& parent, std::string name, Point2 at, Point2 size);

// Wiring by the names that the components declare; a name that does not match is a fault in
// the screen's data and stops the program at once with the names involved.
void Bind(Component& component, std::string_view field, Object& object);
void Bind(Component& component, std::string_view field, std::vector<Object*> objects);
void Bind(Component& component, std::string_view field, std::vector<const Picture*> pictures);
void OnClick(Object& button, Component& target, std::string_view operation, Arg arg = {});

}  // namespace layout
