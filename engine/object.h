#pragma once

#include <cmath>
#include <concepts>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/colour.h"
#include "engine/component.h"
#include "engine/fields.h"
#include "engine/geometry.h"
#include "engine/view.h"

class Engine;

// A picture that the game draws itself: named shapes on a square from -0.5 to 0.5.
struct PictureShape {
  enum class Kind { kCircle, kRing, kRect, kPolygon };
  Kind kind = Kind::kCircle;
  Colour colour;
  std::vector<Point2> points;  // circle and ring: centre; rect: two corners; polygon: corners
  float radius = 0.0f;         // circle and ring
  float width = 0.0f;          // ring: line width
  // The same shape: its kind, places and sizes exactly, its colour by the colour rule.
  friend bool operator==(const PictureShape&, const PictureShape&) = default;
};

struct Picture {
  std::string name;
  std::vector<PictureShape> shapes;
};

// A bar of `width` from a to b, as a polygon whose corners go clockwise as the painter wants
// them; none when a and b are the same point.
std::optional<PictureShape> BarShape(Point2 a, Point2 b, float width, const Colour& colour);

enum class SpriteShape { kCircle, kRect, kRoundedRect };

// Drawn parts of an object. Sizes and places are in world units; the size of an object is
// the box that its sprite, label, image, button and collider fill, centred on its position.
struct Sprite {
  SpriteShape shape = SpriteShape::kCircle;
  Colour colour;
};

// Where a label's text stands against its object's position: starting there, centred on it,
// or ending there.
enum class Align { kLeft, kCentre, kRight };

struct Label {
  std::string text;
  float height = 0.4f;  // of a line of text, in world units
  Colour colour{255.0f, 255.0f, 255.0f, 1.0f};
  Align align = Align::kCentre;
  // A live label is read out to a player who cannot see it when its text appears or changes,
  // with the labels beside it on its row (a count with its caption).
  bool live = false;
  // For a narrow column: every run of blanks breaks the line, as a line break does, so that
  // each word stands on a line of its own. The text, as read or spoken, stays as it is.
  bool stacked = false;
  // The widest that its lines may be drawn, in world units: the room that the label stands
  // in (a button, the rest of a card's row). 0: unbounded.
  float room = 0.0f;
  // For a label whose room a layout gives it (screens/layout.h): a line too wide for its room
  // at its own height breaks at blanks onto more lines, each taking no more than
  // kTextFitShare of the room, before it is ever drawn smaller; only a word too wide for the
  // room on its own is. The text, as read or spoken, stays as it is.
  bool wrap = false;
};

// The share of its room that a line drawn to fit takes at most: a small window opens its font
// at whole points and rounds each glyph to whole pixels, which widen a small line by up to an
// eighth. What a layout sizes from a text leaves as much again.
inline constexpr float kTextFitShare = 0.875f;

// The lines that a label is drawn in, top to bottom: its text broken at its line breaks, a
// stacked label's at its runs of blanks too, and a wrapping label's where its room ends. An
// empty line keeps its place.
std::vector<std::string_view> LabelLines(const Label& label);
// The same into `lines` (replaced), whose storage is reused: for what runs every frame.
void LabelLines(const Label& label, std::vector<std::string_view>* lines);
// The height that a label's lines are drawn at, in world units: its own, unless its widest
// line would be wider than its room at that height in the game's font (engine/text_width.h);
// then smaller, so that the line takes kTextFitShare of the room. Cheap enough for every label
// of a frame.
float DrawnHeight(const Label& label);

struct Image {
  const Picture* picture = nullptr;
};

// What a click runs: an operation of a component, or work that belongs to no component. A
// copy of a template calls its own components: the engine rebinds a listener whose component
// is copied with the button, and refuses to copy a button with a listener of no component.
class Listener {
 public:
  // Work of no component (the engine's own cards, tests).
  template <class F>
  requires std::invocable<F&> &&(!std::same_as<std::decay_t<F>, Listener>)Listener(F run)
      : run_(std::move(run)) {}
  // The operation of `target` named `operation`, called with `arg`.
  static Listener Operation(Component& target, std::string_view operation, Arg arg);
  // A member function of the target's class.
  template <class T>
  static Listener Method(T& target, void (T::*method)()) {
    return Listener(target, [method](Component& self) { (static_cast<T&>(self).*method)(); });
  }

  void operator()() const;
  Component* target() const { return target_; }
  // The same call on `target`, a copy of the component it called: of the same class.
  void Rebind(Component& target) { target_ = &target; }

 private:
  Listener(Component& target, std::function<void(Component&)> call)
      : target_(&target), call_(std::move(call)) {}

  Component* target_ = nullptr;
  std::function<void(Component&)> call_;  // with a target
  std::function<void()> run_;             // without
};

// A button acts on release inside it, and only while shown and enabled.
struct Button {
  bool enabled = true;
  bool held = false;  // a pointer went down on it and has not come up yet: the pressed look
  std::vector<Listener> bound;  // set up by the screen
  std::vector<Listener> added;  // added at run time; RemoveAllListeners clears
  void AddListener(Listener listener) { added.push_back(std::move(listener)); }
  void RemoveAllListeners() { added.clear(); }
};

struct Collider {
  enum class Shape { kCircle, kBox };
  Shape shape = Shape::kCircle;  // a circle fills the width of the object's size
  int layer = 0;                 // 0 to 31, for ray casts with a layer mask
};

// Whether the point lies inside a circle that fills the width of a box, or inside the box.
inline bool InsideShape(bool circle, Point2 centre, Point2 half_size, float x, float y) {
  const float dx = x - centre.x;
  const float dy = y - centre.y;
  if (circle) return dx * dx + dy * dy <= half_size.x * half_size.x;
  return std::abs(dx) <= half_size.x && std::abs(dy) <= half_size.y;
}

// A named object of a screen. Positions are in world space; the tree groups objects for
// showing and hiding: hiding an object hides its subtree.
class Object {
 public:
  Object(Engine& engine, std::string name, Object* parent, bool persistent);
  ~Object();
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  const std::string& name() const { return name_; }
  Object* parent() const { return parent_; }
  const std::vector<Object*>& children() const { return children_; }
  Object* Child(std::string_view name) const;
  std::string Path() const;  // "/Name/Child" from the screen's root
  Engine& engine() const { return *engine_; }

  // Shown in the hierarchy: shown itself and every ancestor shown.
  bool shown() const { return active_; }
  bool shown_self() const { return shown_; }
  void SetShown(bool shown);
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }

  Vec3 position() const { return position_; }
  // A change of z changes the drawing order, which the engine keeps between changes.
  void SetPosition(Vec3 position);
  Point2 size() const { return size_; }
  void SetSize(Point2 size);
  // Where it stands on a screen of another shape than the field's (engine/view.h): anchored,
  // it moves (with what it holds) or grows at once to the engine's view, and again whenever
  // the view changes. Anchored once it holds what it will hold: what is made under it later
  // starts in the field's places.
  Anchor anchor() const { return anchor_; }
  void SetAnchor(Anchor anchor);
  // Whether the view places it, or an object that holds it: then it is drawn and pressed
  // beyond the field's edges too.
  bool beyond_field() const;

  std::optional<Sprite>& sprite() { return sprite_; }
  std::optional<Label>& label() { return label_; }
  std::optional<Image>& image() { return image_; }
  std::optional<Button>& button() { return button_; }
  // A collider given, changed or taken away is a change that the engine's hit test must see.
  std::optional<Collider>& collider();
  const std::optional<Sprite>& sprite() const { return sprite_; }
  const std::optional<Label>& label() const { return label_; }
  const std::optional<Image>& image() const { return image_; }
  const std::optional<Button>& button() const { return button_; }
  const std::optional<Collider>& collider() const { return collider_; }

  // Components, in the order they were added.
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // The first component of class T (a Behaviour's own class, or the shared base it is built
  // on), or null.
  template <class T>
  T* Get() const {
    for (const auto& component : components_) {
      if (component->IsOf(&kClassTag<T>)) return static_cast<T*>(component.get());
    }
    return nullptr;
  }
  template <class T>
  T& Add();

  bool destroyed() const { return destroyed_; }
  bool persistent() const { return persistent_; }
  // Whether the world point lies inside the object's collider (or its box, without one).
  bool Contains(float x, float y) const {
    return InsideShape(collider_ && collider_->shape == Collider::Shape::kCircle,
                       {position_.x, position_.y}, {size_.x * 0.5f, size_.y * 0.5f}, x, y);
  }

 private:
  friend class Engine;
  void UpdateActive(bool parent_active, std::vector<Object*>* woken);
  // Moves it from one view to the other, as its anchor says.
  void FollowView(const View& from, const View& to);
  // Moves it and what it holds by `by` on the screen, from one view to the other, but for
  // anything anchored on its own: upright on the screen in both.
  void MoveHeld(const View& from, const View& to, Point2 by);

  Engine* engine_;
  std::string name_;
  Object* parent_;
  std::vector<Object*> children_;
  bool shown_ = true;
  bool active_ = false;
  bool destroyed_ = false;
  bool persistent_;
  Vec3 position_;
  Point2 size_{1.0f, 1.0f};
  Anchor anchor_ = Anchor::kField;
  std::optional<Collider> collider_;
  std::uint32_t hit_slot_ = 0;  // where the engine's hit test keeps its copy of the above
  std::optional<Sprite> sprite_;
  std::optional<Label> label_;
  std::optional<Image> image_;
  std::optional<Button> button_;
  std::vector<std::unique_ptr<Component>> components_;
};

// The i-th of a list of objects that a screen wired, or null past its end (for SetText and the
// like, which do nothing for null).
inline Object* ObjectAt(const std::vector<Object*>& objects, std::size_t i) {
  return i < objects.size() ? objects[i] : nullptr;
}
// Sets the text of a label object; nothing happens for a null object or one without a label.
void SetText(Object* label, std::string text);
// Sets the picture of an image object; nothing happens for a null object or one without an
// image.
void SetPicture(Object* image, const Picture* picture);
// Enables or disables a button; nothing happens for a null object or one that is no button.
void SetEnabled(Object* button, bool enabled);
// A sprite's colour, set or compared by the game's colour equality; an object without a
// sprite has no colour to set and matches none.
void SetColour(Object* object, const Colour& colour);
bool HasColour(const Object* object, const Colour& colour);
