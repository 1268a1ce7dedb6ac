/*
 * Gives components their access by name to declared fields and their shortcuts to the engine. The
 * Bind overloads go through SetField, which looks the name up in the list that DeclaredFields
 * builds on first use. The shortcuts read engine_, which Engine::Register sets, so they cannot be
 * used from a component's constructor.
 */
#include "engine/component.h"

#include "engine/engine.h"
#include "engine/object.h"

namespace {

// Sets the declared field `name` when it holds a T.
template <class T>
bool SetField(Component& component, std::string_view name, T value) {
  const Field* found = component.DeclaredFields().Find(name);
  // As gives null for a field of another kind, so a mismatched value leaves the field untouched.
  T* place = found ? found->As<T>() : nullptr;
  if (!place) return false;
  *place = std::move(value);
  return true;
}

}  // namespace

bool Component::Bind(std::string_view field, Object* value) {
  return SetField(*this, field, value);
}

bool Component::Bind(std::string_view field, std::vector<Object*> value) {
  return SetField(*this, field, std::move(value));
}

bool Component::Bind(std::string_view field, std::vector<const Picture*> value) {
  return SetField(*this, field, std::move(value));
}

const Fields& Component::DeclaredFields() {
  if (!declared_.fields) {
    declared_.fields = std::make_unique<Fields>();
    Declare(*declared_.fields);
  }
  return *declared_.fields;
}

Store& Component::store() const { return engine_->store(); }
Random& Component::random() const { return engine_->random(); }
float Component::FrameTime() const { return engine_->frame_time(); }
void Component::Log(const std::string& line) const { engine_->Log(line); }
const std::string& Component::ScreenName() const { return engine_->screen_name(); }
void Component::LoadScreen(std::string_view name) const { engine_->RequestScreen(name); }

// The component itself is the owner: the engine drops the continuation once that owner is
// destroyed.
void Component::After(float seconds, std::function<void()> then) {
  engine_->After(*this, seconds, std::move(then));
}
