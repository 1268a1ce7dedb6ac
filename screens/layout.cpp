/*
 * Makes the objects that screens are built from and wires them to components by name. All the
 * makers but the backdrop's start from Holder and add a sprite, a label, a collider or a button to
 * what it returns. Positions are the world's, not relative to the parent. A child's depth and a
 * label's room are read from its holders once, as it is made, so a holder needs its place, size
 * and sprite before its contents are added.
 */
#include "screens/layout.h"

#include <algorithm>
#include <cmath>

#include "engine/invariant.h"

namespace layout {
namespace {

[[noreturn]] void WiringFault(const Component& component, std::string_view what,
                              std::string_view name) {
  BrokenInvariant("screen wiring: " + std::string(component.ClassName()) + " has no " +
                  std::string(what) + " named " + std::string(name));
}

// How wide a text standing at `x` may be between `left` and `right`, by its alignment.
float RoomBetween(float x, Align align, float left, float right) {
  // Between -4 and 4, a text at 1 has 3 if left-aligned, 5 if right-aligned, and 2 * min(5, 3) = 6
  // if centred, since it spreads equally to both sides.
  switch (align) {
    case Align::kLeft:
      return right - x;
    case Align::kRight:
      return x - left;
    case Align::kCentre:
      break;
  }
  return 2.0f * std::min(x - left, right - x);
}

// A circle or an object without a sprite does not bound a text: a label on a disc takes its room
// from the next box out.
bool DrawnAsBox(const Object& object) {
  return object.sprite() && object.sprite()->shape != SpriteShape::kCircle;
}

// The room of a label at `x` inside the nearest box that holds it, or the field.
float RoomInHolder(const Object& label, float x, Align align) {
  float left = -kFieldHalfWidth;
  float right = kFieldHalfWidth;
  // The nearest box wins, even if a wider one holds it. In a box 4 wide at 0, a left-aligned text
  // at -1.8 gets 1.9 + 1.8 = 3.7, the margin taken off.
  for (const Object* holder = label.parent(); holder; holder = holder->parent()) {
    if (!DrawnAsBox(*holder)) continue;
    const float half = holder->size().x * 0.5f;
    left = holder->position().x - half;
    right = holder->position().x + half;
    break;
  }
  return RoomBetween(x, align, left + kTextMargin, right - kTextMargin);
}

}  // namespace

Object& Backdrop(Object& parent) {
  Object& backdrop = parent.engine().CreateObject("Backdrop", parent);
  backdrop.SetPosition({0.0f, 0.0f, 100.0f});
  backdrop.SetAnchor(Anchor::kCover);
  backdrop.sprite() = Sprite{SpriteShape::kRect, kBackground};
  return backdrop;
}

Object& Holder(Object& parent, std::string name, Point2 at) {
  Object& holder = parent.engine().CreateObject(std::move(name), parent);
  // At its parent's depth: what lies on a panel is drawn and pressed in front of the panel,
  // being later in the tree.
  holder.SetPosition({at.x, at.y, parent.position().z});
  return holder;
}

Object& Text(Object& parent, std::string name, Point2 at, float height, std::string text,
             Align align, Colour colour) {
  Object& label = Holder(parent, std::move(name), at);
  label.SetSize({8.0f, height * 1.25f});
  label.label() = Label{std::move(text), height, colour, align};
  label.label()->room = RoomInHolder(label, at.x, align);
  return label;
}

Object& RoomUntil(Object& label, float edge, float gap) {
  // The distance is absolute, so the edge may lie on either side of the label. For a label at 0,
  // an edge at 3 and a gap of 0.15, `way` is 2.85, and a centred text gets 5.7.
  const float way = std::abs(edge - label.position().x) - gap;
  return WithRoom(label, label.label()->align == Align::kCentre ? 2.0f * way : way);
}

Object& WithRoom(Object& label, float room) {
  float& now = label.label()->room;
  // A room of 0 or less counts as not set and is replaced; one already set can only shrink, so
  // several limits on a label leave the tightest. The object must have a label.
  now = now > 0.0f ? std::min(now, room) : room;
  return label;
}

Object& Live(Object& label) {
  if (label.label()) label.label()->live = true;
  return label;
}

Object& ButtonBox(Object& parent, std::string name, Point2 at, Point2 size, std::string text,
                  float text_height) {
  Object& button = Holder(parent, std::move(name), at);
  button.SetSize(size);
  button.sprite() = Sprite{SpriteShape::kRoundedRect, kButton};
  button.label() = Label{std::move(text), text_height, kText, Align::kCentre};
  // The margin comes off both sides: a button 2.6 wide leaves its text 2.4.
  button.label()->room = size.x - 2.0f * kTextMargin;
  button.collider() = Collider{Collider::Shape::kBox, kInterfaceLayer};
  button.button() = Button{};
  return button;
}

Object& PlacedButton(Object& parent, std::string name, const Place& place, std::string text,
                     float text_height) {
  Object& button =
      ButtonBox(parent, std::move(name), place.at, place.size, std::move(text), text_height);
  button.SetAnchor(place.anchor);
  return button;
}

Object& Disc(Object& parent, std::string name, Point2 at, float diameter, Colour colour) {
  Object& disc = Holder(parent, std::move(name), at);
  disc.SetSize({diameter, diameter});
  disc.sprite() = Sprite{SpriteShape::kCircle, colour};
  return disc;
}

Object& Ball(Object& parent, std::string name, Point2 at, float diameter, Colour colour) {
  Object& ball = Disc(parent, std::move(name), at, diameter, colour);
  ball.collider() = Collider{Collider::Shape::kCircle, kBallLayer};
  return ball;
}

// The button is made without words; the caller has to give it its text.
Object& BackButton(Object& root, Component& navigation, const std::string& screen) {
  Object& back = PlacedButton(root, "Back", kBackButton);
  OnClick(back, navigation, "OpenScene", Arg::String(screen));
  return back;
}

Object& Panel(Object& parent, std::string name, Point2 at, Point2 size) {
  Object& panel = Holder(parent, std::move(name), at);
  // Replaces the parent's depth that Holder gave, bringing the panel in front of what stands at 0.
  // Contents made afterwards take this depth from the panel.
  panel.SetPosition({at.x, at.y, -1.0f});
  panel.SetSize(size);
  panel.sprite() = Sprite{SpriteShape::kRoundedRect, kPanel};
  panel.collider() = Collider{Collider::Shape::kBox, kInterfaceLayer};
  return panel;
}

Object& ModalPanel(Object& parent, std::string name, Point2 at, Point2 size) {
  Object& panel = Panel(parent, std::move(name), at, size);
  // Part of the panel, so it comes and goes with it; a little farther away, so it is drawn
  // behind the panel and in front of the screen.
  Object& shade = Holder(panel, "Shade");
  // With the panel at -1 the shade is at -0.5, between it and a screen at 0.
  shade.SetPosition({0.0f, 0.0f, panel.position().z + 0.5f});
  shade.SetAnchor(Anchor::kCover);
  shade.sprite() = Sprite{SpriteShape::kRect, kShade};
  // Covers the screen on the same layer as the buttons, so a press beside the panel lands here and
  // not on a button behind.
  shade.collider() = Collider{Collider::Shape::kBox, kInterfaceLayer};
  return panel;
}

void Bind(Component& component, std::string_view field, Object& object) {
  if (!component.Bind(field, &object)) WiringFault(component, "object field", field);
}

void Bind(Component& component, std::string_view field, std::vector<Object*> objects) {
  if (!component.Bind(field, std::move(objects))) WiringFault(component, "array field", field);
}

void Bind(Component& component, std::string_view field, std::vector<const Picture*> pictures) {
  if (!component.Bind(field, std::move(pictures)))
    WiringFault(component, "picture array field", field);
}

// Adds to what the button already does, so a second call gives it a second operation.
void OnClick(Object& button, Component& target, std::string_view operation, Arg arg) {
  const Operation* found = target.DeclaredFields().FindOperation(operation);
  // The argument's kind must be the one the operation takes, so leaving out `arg` for an operation
  // that takes a string stops the program here, when the screen is built, and not at the first
  // press. An object that was never made a button ends in the same message.
  if (!found || found->takes != arg.kind || !button.button()) {
    WiringFault(target, "operation for this button", operation);
  }
  button.button()->bound.push_back(Listener::Operation(target, operation, std::move(arg)));
}

}  // namespace layout
