/*
 * Connects a component to its screen's wiring and to the engine. Each Bind collects the declared
 * fields anew, finds one by name and writes through its pointer; the other methods pass their
 * calls to engine_, which must be set before they are used.
 */
#include "platform/component.h"

#include "platform/engine.h"

bool Component::Bind(std::string_view field, Object* value) {
  // This list lasts only for the call, but its pointers lead to the component's own members, so
  // the write remains.
  Fields fields;
  Declare(fields);
  const Field* found = fields.Find(field);
  // The kind check guards the cast below, as data is untyped: an unknown name or another kind
  // returns false and changes nothing.
  if (!found || found->kind != FieldKind::kObject) return false;
  *static_cast<Object**>(found->data) = value;
  return true;
}

bool Component::Bind(std::string_view field, std::vector<Object*> value) {
  Fields fields;
  Declare(fields);
  const Field* found = fields.Find(field);
  if (!found || found->kind != FieldKind::kObjects) return false;
  *static_cast<std::vector<Object*>*>(found->data) = std::move(value);
  return true;
}

bool Component::Bind(std::string_view field, std::vector<const Picture*> value) {
  Fields fields;
  Declare(fields);
  const Field* found = fields.Find(field);
  if (!found || found->kind != FieldKind::kPictures) return false;
  *static_cast<std::vector<const Picture*>*>(found->data) = std::move(value);
  return true;
}

Store& Component::store() const { return engine_->store(); }
Random& Component::random() const { return engine_->random(); }
float Component::FrameTime() const { return engine_->frame_time(); }
void Component::Log(const std::string& line) const { engine_->Log(line); }
const std::string& Component::ScreenName() const { return engine_->screen_name(); }
void Component::LoadScreen(std::string_view name) const { engine_->RequestScreen(name); }
void Component::After(float seconds, std::function<void()> then) {
  engine_->After(*this, seconds, std::move(then));
}
