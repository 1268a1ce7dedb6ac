#include "engine/object.h"

#include <algorithm>

#include "engine/component.h"
#include "engine/engine.h"
#include "engine/text_width.h"

Listener Listener::Operation(Component& target, std::string_view operation, Arg arg) {
  // Looked up on the component that the listener calls when clicked: a rebound copy runs its
  // own operation.
  return Listener(target, [name = std::string(operation), arg = std::move(arg)](Component& self) {
    if (const ::Operation* found = self.DeclaredFields().FindOperation(name)) found->run(arg);
  });
}

void Listener::operator()() const {
  if (target_) {
    call_(*target_);
  } else {
    run_();
  }
}

// The parent lists the child from here on, but active_ is still false, so construction alone shows
// nothing.
Object::Object(Engine& engine, std::string name, Object* parent, bool persistent)
    : engine_(&engine), name_(std::move(name)), parent_(parent), persistent_(persistent) {
  if (parent_) parent_->children_.push_back(this);
}

// Defined here because destroying the components needs the full Component type, which the header
// only declares.
Object::~Object() = default;

// Looks at direct children only; of two with the same name, the one added first is found.
Object* Object::Child(std::string_view name) const {
  for (Object* child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

std::string Object::Path() const {
  if (!parent_) return "";
  return parent_->Path() + "/" + name_;
}

void Object::SetPosition(Vec3 position) {
  // A new z can change what lies in front, so the whole order is reported; a move within the plane
  // concerns this object's shape alone.
  const bool new_z = position.z != position_.z;
  position_ = position;
  if (new_z) {
    engine_->OrderChanged();
  } else {
    engine_->HitShapeChanged(*this);
  }
}

void Object::SetSize(Point2 size) {
  size_ = size;
  engine_->HitShapeChanged(*this);
}

// The engine is told on every call, even one that only reads, because a write through the
// reference cannot be seen. Ask again for each change: a write through a kept reference goes
// unreported.
std::optional<Collider>& Object::collider() {
  engine_->OrderChanged();
  return collider_;
}

void Object::SetShown(bool shown) {
  if (shown_ == shown) return;
  shown_ = shown;
  // Gathered during the walk and woken after it, so that the whole subtree has its final flags by
  // then.
  std::vector<Object*> woken;
  UpdateActive(parent_ ? parent_->active_ : true, &woken);
  if (!woken.empty()) engine_->WakeShown(woken);
}

void Object::UpdateActive(bool parent_active, std::vector<Object*>* woken) {
  const bool active = parent_active && shown_ && !destroyed_;
  // An unchanged result ends the walk, since the children depend on this object only through it.
  // Hiding a child of a hidden parent stops here.
  if (active == active_) return;
  active_ = active;
  engine_->HitShapeChanged(*this);
  if (active) woken->push_back(this);
  for (Object* child : children_) child->UpdateActive(active, woken);
}

namespace {

// Calls `take` with the lines that a line too wide for `room` (in shares of the line's height)
// is broken into at its blanks, greedily; a word wider than the room stands on a line of its
// own.
template <class Take>
void WrapLine(std::string_view line, float room, Take take) {
  std::size_t start = 0;
  while (start < line.size()) {
    std::size_t end = start;  // the end of the longest run of words that fits, if any
    for (std::size_t at = start;;) {
      std::size_t word_end = line.find(' ', at);
      if (word_end == std::string_view::npos) word_end = line.size();
      if (end > start && TextWidth(line.substr(start, word_end - start)) > room) break;
      end = word_end;
      if (word_end == line.size()) break;
      at = word_end + 1;
    }
    take(line.substr(start, end - start));
    start = end;
    while (start < line.size() && line[start] == ' ') ++start;
  }
}

// Calls `take` with each line that a label is drawn in, top to bottom.
template <class Take>
void EachLine(const Label& label, Take take) {
  const std::string_view text = label.text;
  const auto breaks = [&label](char c) { return c == '\n' || (label.stacked && c == ' '); };
  const bool wraps = label.wrap && label.room > 0.0f && label.height > 0.0f;
  // A hair over, so that a room worked out from a line's own width holds that line.
  const float room = label.room * kTextFitShare / std::max(label.height, 1e-6f) + 1e-4f;
  std::size_t start = 0;
  for (std::size_t at = 0; at <= text.size(); ++at) {
    if (at < text.size() && !breaks(text[at])) continue;
    const std::string_view line = text.substr(start, at - start);
    if (wraps && !line.empty() && TextWidth(line) > room) {
      WrapLine(line, room, take);
    } else {
      take(line);
    }
    // A run of blanks is one break in a stacked label.
    if (label.stacked) {
      while (at + 1 < text.size() && text[at] == ' ' && text[at + 1] == ' ') ++at;
    }
    start = at + 1;
  }
}

}  // namespace

std::vector<std::string_view> LabelLines(const Label& label) {
  std::vector<std::string_view> lines;
  LabelLines(label, &lines);
  return lines;
}

void LabelLines(const Label& label, std::vector<std::string_view>* lines) {
  lines->clear();
  EachLine(label, [lines](std::string_view line) { lines->push_back(line); });
}

float DrawnHeight(const Label& label) {
  if (label.room <= 0.0f) return label.height;
  float widest = 0.0f;
  EachLine(label, [&widest](std::string_view line) { widest = std::max(widest, TextWidth(line)); });
  if (widest * label.height <= label.room) return label.height;
  return label.room / widest * kTextFitShare;
}

void SetText(Object* label, std::string text) {
  if (label && label->label()) label->label()->text = std::move(text);
}

void SetEnabled(Object* button, bool enabled) {
  if (button && button->button()) button->button()->enabled = enabled;
}

std::optional<PictureShape> BarShape(Point2 a, Point2 b, float width, const Colour& colour) {
  const float dx = b.x - a.x;
  const float dy = b.y - a.y;
  const float length = std::hypot(dx, dy);
  // Without a length there is no direction, and the division below would be by zero.
  if (length <= 0.0f) return std::nullopt;
  // Half the width, at right angles to the bar. From (0, 0) to (2, 0) with width 0.4 it is (0,
  // 0.2), so the corners lie at heights -0.2 and 0.2.
  const Point2 normal{-dy / length * width * 0.5f, dx / length * width * 0.5f};
  return PictureShape{PictureShape::Kind::kPolygon,
                      colour,
                      {{a.x - normal.x, a.y - normal.y},
                       {a.x + normal.x, a.y + normal.y},
                       {b.x + normal.x, b.y + normal.y},
                       {b.x - normal.x, b.y - normal.y}}};
}

// Only the pointer is stored, so the picture has to outlive its use by the image.
void SetPicture(Object* image, const Picture* picture) {
  if (image && image->image()) image->image()->picture = picture;
}

void SetColour(Object* object, const Colour& colour) {
  if (object && object->sprite()) object->sprite()->colour = colour;
}

bool HasColour(const Object* object, const Colour& colour) {
  return object && object->sprite() && object->sprite()->colour == colour;
}
