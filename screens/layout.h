#pragma once

#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/field.h"

// Building blocks of the screen definitions: one look for every screen, and layouts worked out
// from their contents (the second half of this file).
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

// The smallest button, in world units: 44 CSS pixels, a finger's sure hit, on a phone whose
// 390 pixels (its height held sideways, its width held upright) hold the field's 10 units.
inline constexpr float kFingerHigh = 1.13f;
// How far a corner button, and whatever a layout places, keeps from the safe area's edges: a
// screen's rounded corners, and 8 CSS pixels at least on such a phone.
inline constexpr float kEdgeMargin = 0.25f;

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
inline constexpr Place kBackButton{{-7.2f, -4.18f}, {2.6f, kFingerHigh}, Anchor::kBottomLeft};
inline constexpr Place kMenuButton{{-7.93f, 4.18f}, {1.44f, kFingerHigh}, Anchor::kTopLeft};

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

// ----- Layouts from contents
//
// A screen says what stands where as a tree of items: rows, columns and grids of buttons,
// labels and things of a fixed size, with gaps and alignments, each tree in a room of the
// screen (the safe area, a band above the balls). The helper works out every size from the
// items (a button from its text's width in the game's font, a label from its lines, wrapping
// them within its room before it is ever drawn smaller), places the items in their room, and
// gives each object its place and size in the world for the view, upright on the screen
// whatever the turn (engine/view.h). The screen's arrangement is a function of the screen's
// shape, so that a phone held upright gets its own (Screen::upright); KeepLaidOut hands it to
// the engine, which lays the screen out again whenever the view changes, and once the screen's
// components have written the texts that it measures. Sizes are in world units, the screen's
// x to the right and y upwards. For example, a title over a column of full-width buttons in the
// safe area sideways, and under the top corners upright:
//
//   KeepLaidOut(root, [&title, &play, &quit](const Screen& screen) {
//     ScreenRect room = screen.inside;
//     if (screen.upright()) room.top = screen.BelowTopCorners();
//     const Item column = Column({Words(title), Fitted(play).Fill(), Fitted(quit).Fill()});
//     return std::vector<Area>{{column, room}};
//   });
//
// An item that does not fit the room it is given (a button wider than its column, a column
// taller than its room) is placed all the same, as best it can be, and named in a line of the
// debug log ("layout: ..."), which the fit test (tests/desktop/fit_test.cpp) fails on.
//
// Every object that a layout places is anchored kLaidOut: drawn and pressed beyond the field's
// edges too, left alone by the engine's anchoring. An object under a placed one that is no item
// of the layout itself goes with it: it keeps the place beside the placed one's middle that it
// was made with, upright (a card's mark on its button; make it an item when its holder changes
// its size). A layout's every arrangement must place the same objects. An arrangement reads
// no size of an object that a layout places (it is the world's, swapped under the turn): the
// items take the sizes their objects were made with; the corner buttons' it may read.

// How an item stands across the row or column it is in (a column's left to right, a row's top
// to bottom): at its start, in its middle, at its end, or stretched across (kFill). And, for a
// row or column, where its items stand along it when they leave room to spare.
enum class Stand { kStart, kMiddle, kEnd, kFill };

// The gap between the items of a row, column or grid unless it says another, and the margin
// inside a frame unless it says another.
inline constexpr float kItemGap = 0.25f;
inline constexpr float kFramePadding = 0.3f;

// One item of a layout, made by the functions below; a small value, copied freely.
class Item {
 public:
  struct Node;
  explicit Item(std::shared_ptr<Node> node) : node_(std::move(node)) {}

  // Stretched across the row or column it stands in (a full-width button in a column).
  Item& Fill() { return Standing(Stand::kFill); }
  Item& Standing(Stand stand);
  // Takes `share` of the room left over along its row or column, beside the others that grow
  // (a caption that pushes its switch to the row's end; a space between two groups). A row
  // with an item that grows takes the whole width of its room.
  Item& Grow(float share = 1.0f);
  // At least this wide, and this high.
  Item& AtLeast(float width, float height = 0.0f);
  // A row or column: where its items stand along it when they leave room to spare (in the
  // middle unless it says another).
  Item& Justify(Stand stand);

  const Node& node() const { return *node_; }

 private:
  std::shared_ptr<Node> node_;
};

// An object of the size it was made with, or of `size`: a ball, a pictogram, an icon button.
Item Fixed(Object& object);
Item Fixed(Object& object, Point2 size);
// A button with a text: as wide as it was made, or as its text needs at its height (with the
// margins) if that is wider; in a narrower room it narrows down to what its text needs. As high
// as it was made.
Item Fitted(Object& button);
// A label: its lines at its height, as wide as its widest. In a narrower room its lines wrap at
// blanks (Label::wrap); only a word too wide for the room on its own makes it smaller. Laid out
// again when its text changes. In a column or an area it takes the whole width for its room,
// its text standing by its alignment (Standing(kMiddle) and the like make its box its text's).
Item Words(Object& label);
// A label of a text that changes as the game goes (a count, a time): `width` wide whatever it
// says, so that nothing moves as it changes, and as high as its lines (a line, unless it breaks
// its text itself); a text too wide is drawn smaller.
Item Words(Object& label, float width);
// Room along a row or column: `length`, and what Grow gives it.
Item Space(float length = 0.0f);
// Items side by side from the left, one under another from the top, or in rows of `columns`
// (each column as wide as its widest item, each row as high as its highest).
Item Row(std::vector<Item> items, float gap = kItemGap);
Item Column(std::vector<Item> items, float gap = kItemGap);
Item Grid(std::size_t columns, std::vector<Item> items, Point2 gaps = {kItemGap, kItemGap});
// Items in one box, over one another, as wide as the widest and as high as the highest: what
// takes turns in one place (a card's rule and its record; a card and the locked card that
// stands in for it), one of them shown at a time. Each stands across the box as it says.
Item Stack(std::vector<Item> items);
// A box drawn around its contents (a panel, a card, a button that holds a row of its own),
// `padding` inside its edges.
Item Framed(Object& box, Item inside, float padding = kFramePadding);

// How wide a layout takes a line of `text`, `height` high: its width in the game's font, and
// what a small window may widen it by (kTextFitShare).
float TextRoom(std::string_view text, float height);
// A rectangle of the screen, `by` in from each side (out for less than 0).
ScreenRect Inset(const ScreenRect& rect, float by);

// The screen that an arrangement is made for: its view, and its rooms on the screen.
struct Screen {
  View view;
  ScreenRect whole;   // the whole screen
  ScreenRect safe;    // what no notch or bar hides
  ScreenRect inside;  // the safe area, kEdgeMargin in from its edges: where a layout places
  ScreenRect field;   // the field, as the screen shows it

  explicit Screen(const View& of);
  // A phone held upright: the field is turned (engine/view.h).
  bool upright() const { return view.turned; }
  // Where a rectangle of the world (from one corner to the opposite one) is seen.
  ScreenRect Seen(Point2 corner, Point2 opposite) const;
  // The room under the top corner buttons (a finger high, kEdgeMargin from the top).
  float BelowTopCorners() const { return inside.top - kFingerHigh - kItemGap; }
  float AboveBottomCorners() const { return inside.bottom + kFingerHigh + kItemGap; }
};

// An item and the room it is laid out in; where in the room it stands up and down when it
// leaves room to spare (across, the item's own Standing says).
struct Area {
  Item item;
  ScreenRect room;
  Stand vertical = Stand::kMiddle;
};

// The areas of a screen, for its shape.
using Arrangement = std::function<std::vector<Area>(const Screen&)>;

// Whether an item fits a room: its least width across it, and its height at the width it takes
// there. An arrangement may try rooms in turn: RoomFor gives the first of them that the item
// fits, or else the last.
bool Fits(const Item& item, const ScreenRect& room);
ScreenRect RoomFor(const Item& item, std::initializer_list<ScreenRect> rooms);

// Keeps the screen whose root this is laid out by `arrange`, in the engine's view now, and
// again whenever the view changes or a text it measures does (Engine::KeepLaidOut). `then`, if
// given, runs after every time it lays the screen out: for what places itself by what the
// layout placed (a chart's marks drawn for the chart's size, a label at a line of it).
void KeepLaidOut(Object& root, Arrangement arrange, std::function<void()> then = {});

// Lays the areas out once for `view`, without keeping them: what does not fit, a line each
// naming the item; none when everything fits.
std::vector<std::string> LayOutOnce(const View& view, const std::vector<Area>& areas);

}  // namespace layout
