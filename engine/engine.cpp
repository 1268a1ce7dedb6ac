/*
 * Runs the game: it owns the objects, builds and replaces screens, and drives the components'
 * hooks frame by frame. Step is the heart of it: queued input, starts, updates and continuations
 * run in that order, and only then are destroyed objects taken out and a requested screen change
 * made. Work asked for by a hook is mostly queued, so that the lists being walked stay valid.
 * Destroyed objects are marked first and freed later, when the screen is replaced. Drawing and hit
 * tests share one cached order, rebuilt when it is stale.
 */
#include "engine/engine.h"

#include <algorithm>
#include <unordered_map>

#include "engine/invariant.h"
#include "storage/history.h"
#include "storage/store.h"

Engine::Engine(const ScreenCatalog& screens, Services services)
    : screens_(screens), services_(services) {
  // Without a history from the caller the engine owns one in memory, so services_.history is set
  // from here on.
  if (!services_.history) {
    own_history_ = std::make_unique<MemoryHistory>();
    services_.history = own_history_.get();
  }
  // The screen's root and the overlay have no parent to take their active state from, so it is set
  // by hand. The overlay is persistent: it and what is created under it outlive a change of
  // screen.
  objects_.push_back(std::make_unique<Object>(*this, "", nullptr, false));
  root_ = objects_.back().get();
  root_->active_ = true;
  objects_.push_back(std::make_unique<Object>(*this, "overlay", nullptr, true));
  overlay_ = objects_.back().get();
  overlay_->active_ = true;
}

Engine::~Engine() {
  // Every component goes away with the engine, and hears of it.
  for (Component* component : components_) {
    if (component->woken_ && !component->destroyed_) component->Destroyed();
    component->destroyed_ = true;
  }
}

// ----- screens

bool Engine::LoadNow(std::string_view name) {
  if (!screens_.Has(name)) return false;
  // An immediate load cancels a change requested earlier, which would otherwise replace this
  // screen at the end of the next step.
  screen_requested_ = false;
  ReplaceScreen(std::string(name));
  return true;
}

// Only notes the name; Step makes the change once the frame's hooks are done. The last valid
// request in a frame wins, and an unknown name leaves an earlier request standing.
void Engine::RequestScreen(std::string_view name) {
  if (!screens_.Has(name)) {
    Log("no screen named \"" + std::string(name) + "\"");
    return;
  }
  pending_screen_ = std::string(name);
  screen_requested_ = true;
}

// Takes the old screen down, then builds the new one. Everything that points at the old objects
// (layouts, continuations, queued input, the held button, the component lists) is cleared before
// the objects are freed, and the new components wake only after the whole screen is built.
void Engine::ReplaceScreen(const std::string& name) {
  // The old screen's layouts go first: they point at its objects.
  std::erase_if(layouts_, [](const Kept& kept) { return !kept.owner->persistent_; });
  // Every component of the old screen is destroyed, and its waiting continuations with it.
  for (Component* component : components_) {
    if (component->destroyed_ || component->object_->persistent_) continue;
    if (component->woken_) component->Destroyed();
    component->destroyed_ = true;
  }
  FlushDestroyed();
  std::erase_if(continuations_, [](const Continuation& c) { return c.owner->destroyed_; });
  // Events that carry only a position have no object and stay queued for the new screen.
  std::erase_if(input_, [](const InputEvent& e) { return e.object && !e.object->persistent_; });
  if (held_button_ && !held_button_->persistent_) held_button_ = nullptr;
  ForgetScreenKeys();
  DropDeadComponents();
  // Objects are freed here, and only here: references to destroyed ones stay valid until
  // the screen goes.
  std::erase_if(objects_, [this](const std::unique_ptr<Object>& object) {
    // The old root goes here too, being neither persistent nor the overlay. A persistent object is
    // freed only if it was destroyed.
    return object.get() != overlay_ && (!object->persistent_ || object->destroyed_);
  });

  objects_.push_back(std::make_unique<Object>(*this, "", nullptr, false));
  root_ = objects_.back().get();
  root_->active_ = true;
  // The cached order may still hold pointers to the objects just freed, so it must not be used
  // again.
  OrderChanged();
  screen_name_ = name;
  ++screen_loads_;
  // While this is set, Register and WakeShown wake nothing, so a Wake hook can count on objects
  // built after its own.
  building_ = true;
  screens_.Build(name, *this, *root_);
  building_ = false;
  // Wake hooks of the new screen's shown objects, in creation order.
  const std::vector<Component*> created = components_;
  // Walks a copy, since a Wake hook may create components and so grow components_. Those wake in
  // Register, the building being over, and are not missed here.
  for (Component* component : created) {
    if (!component->woken_ && !component->destroyed_ && component->object_->active_) {
      WakeComponent(*component);
    }
  }
}

// ----- objects and components

Object& Engine::CreateObject(std::string name, Object& parent) {
  objects_.push_back(std::make_unique<Object>(*this, std::move(name), &parent, parent.persistent_));
  OrderChanged();
  Object& object = *objects_.back();
  object.active_ = parent.active_;
  return object;
}

// Hands the component to its object and lists it with the engine. Every piece of engine state is
// set afresh, because a clone arrives with the values of the component it was copied from, its
// object and its woken flag included.
void Engine::Register(Object& object, std::unique_ptr<Component> component, bool has_update) {
  Component& added = *component;
  added.object_ = &object;
  added.engine_ = this;
  added.serial_ = next_serial_++;
  added.woken_ = false;
  added.started_ = false;
  added.destroyed_ = false;
  added.has_update_ = has_update;
  object.components_.push_back(std::move(component));
  components_.push_back(&added);
  if (has_update) updaters_.push_back(&added);
  if (!building_ && object.active_) WakeComponent(added);
}

void Engine::WakeShown(const std::vector<Object*>& objects) {
  if (building_) return;  // the screen's wake hooks run once it is built
  for (Object* object : objects) {
    // By index, because a Wake hook may add components to this object and move the vector's
    // storage. The reference to the component itself stays good: the vector holds only its
    // pointer.
    for (std::size_t i = 0; i < object->components_.size(); ++i) {
      Component& component = *object->components_[i];
      if (!component.woken_ && !component.destroyed_ && object->active_) WakeComponent(component);
    }
  }
}

void Engine::WakeComponent(Component& component) {
  // Marked and queued before the hook runs, so that a hook which leads back here does not wake the
  // component twice.
  component.woken_ = true;
  pending_starts_.push_back(&component);
  component.Wake();
}

namespace {

// A listener of no component cannot be told to call the copy's components instead: copying
// its button would make the template's work fire from the copy.
void RefuseUnownedListeners(const Object& original) {
  if (const auto& button = original.button()) {
    for (const auto* listeners : {&button->bound, &button->added}) {
      for (const Listener& listener : *listeners) {
        if (listener.target()) continue;
        BrokenInvariant("Instantiate: the button " + original.Path() +
                        " has a listener of no component, which a copy cannot call its own");
      }
    }
  }
  for (const Object* child : original.children()) {
    if (!child->destroyed()) RefuseUnownedListeners(*child);
  }
}

}  // namespace

// Copies an object with all it holds, beside the original, then turns the copy's inner links from
// the template to the copy: first the buttons' listeners, then the declared object fields. Only
// after that is the copy shown, so that its Wake hooks already see its own parts.
Object& Engine::Instantiate(const Object& original, Vec3 position) {
  RefuseUnownedListeners(original);
  Object& parent = original.parent_ ? *original.parent_ : *root_;
  Copies copies;
  const bool was_building = building_;
  building_ = true;  // the copy wakes once it is complete
  Object& copy = CopySubtree(original, parent, &copies);
  building_ = was_building;
  copy.position_ = position;

  // A button's listeners call the copied components in place of the template's.
  for (const auto& [from, to] : copies.objects) {
    if (!to->button_) continue;
    for (auto* listeners : {&to->button_->bound, &to->button_->added}) {
      for (Listener& listener : *listeners) {
        if (auto found = copies.components.find(listener.target());
            found != copies.components.end()) {
          listener.Rebind(*found->second);
        }
      }
    }
  }
  std::unordered_map<const Object*, Object*> copy_of(copies.objects.begin(), copies.objects.end());
  for (const auto& [from, to] : copies.objects) {
    for (const auto& component : to->components_) {
      for (const Field& field : component->DeclaredFields().fields()) {
        // A class-wide field is shared with the template, so redirecting it would change the
        // template as well.
        if (field.class_wide) continue;
        if (Object** reference = field.As<Object*>()) {
          // Only references into the copied subtree are redirected; one to an object outside it
          // keeps pointing there.
          if (auto found = copy_of.find(*reference); found != copy_of.end()) {
            *reference = found->second;
          }
        } else if (std::vector<Object*>* references = field.As<std::vector<Object*>>()) {
          for (Object*& entry : *references) {
            if (auto found = copy_of.find(entry); found != copy_of.end()) {
              entry = found->second;
            }
          }
        }
      }
    }
  }
  // Set hidden by hand so that SetShown makes a real change from hidden to shown. The copy is thus
  // shown even when its template is hidden.
  copy.shown_ = false;
  copy.active_ = false;
  copy.SetShown(true);
  return copy;
}

// Copies one object and, recursively, its children that are not destroyed, and records each pair
// of original and copy for Instantiate to relink. The copies stay inactive until the whole tree is
// complete.
Object& Engine::CopySubtree(const Object& original, Object& parent, Copies* copies) {
  Object& copy = CreateObject(original.name_, parent);
  copies->objects.emplace_back(&original, &copy);
  copy.shown_ = original.shown_;
  copy.active_ = false;
  copy.position_ = original.position_;
  copy.size_ = original.size_;
  copy.anchor_ = original.anchor_;
  copy.sprite_ = original.sprite_;
  copy.label_ = original.label_;
  copy.image_ = original.image_;
  copy.button_ = original.button_;
  copy.collider_ = original.collider_;
  for (const auto& component : original.components_) {
    if (component->destroyed_) continue;
    std::unique_ptr<Component> clone = component->Clone();
    copies->components.emplace(component.get(), clone.get());
    Register(copy, std::move(clone), component->has_update_);
  }
  for (const Object* child : original.children_) {
    if (!child->destroyed_) CopySubtree(*child, copy, copies);
  }
  return copy;
}

// Only marks and queues: the object goes inactive at once, while its components' Destroyed hooks
// wait for FlushDestroyed. The two roots cannot be destroyed, and a second call for the same
// object does nothing.
void Engine::Destroy(Object& object) {
  if (object.destroyed_ || &object == root_ || &object == overlay_) return;
  destroy_queue_.push_back(&object);
  std::vector<Object*> none;
  object.destroyed_ = true;
  object.UpdateActive(false, &none);
  if (held_button_ == &object) held_button_ = nullptr;
}

void Engine::DestroyComponents(Object& object) {
  for (const auto& component : object.components_) {
    // An object can come here twice in one flush, once through its parent and once from the queue;
    // the flag keeps Destroyed to a single call.
    if (component->destroyed_) continue;
    if (component->woken_) component->Destroyed();
    component->destroyed_ = true;
    components_died_ = true;
  }
  for (Object* child : object.children_) {
    child->destroyed_ = true;
    DestroyComponents(*child);
  }
}

void Engine::FlushDestroyed() {
  if (destroy_queue_.empty()) return;
  std::vector<Object*> queue;
  // Emptied first: an object destroyed by a Destroyed hook lands in the fresh queue and waits for
  // the next flush, leaving this loop's list alone.
  queue.swap(destroy_queue_);
  OrderChanged();
  for (Object* object : queue) {
    // Detached from the tree, so that path look-ups and the next drawing order no longer reach it.
    // Its memory stays until the screen is replaced.
    if (object->parent_) std::erase(object->parent_->children_, object);
    object->parent_ = nullptr;
    DestroyComponents(*object);
  }
  std::erase_if(continuations_, [](const Continuation& c) { return c.owner->destroyed_; });
}

// Removes the pointers only; the components themselves are owned by their objects. It must run
// before those objects are freed, since it reads each component's flag.
void Engine::DropDeadComponents() {
  const auto dead = [](const Component* component) { return component->destroyed_; };
  std::erase_if(components_, dead);
  std::erase_if(updaters_, dead);
  std::erase_if(pending_starts_, dead);
  components_died_ = false;
}

std::vector<Component*> Engine::Components() const {
  std::vector<Component*> live;
  for (Component* component : components_) {
    if (!component->destroyed_) live.push_back(component);
  }
  return live;
}

// Walks the path one name at a time, first from the screen's root, then from the overlay. For
// "/panel/title" it takes "panel", leaves "/title", then takes "title". An empty path, or one that
// does not begin with a slash, finds nothing.
Object* Engine::FindPath(std::string_view path) const {
  for (Object* start : {root_, overlay_}) {
    Object* at = start;
    std::string_view rest = path;
    while (at && !rest.empty()) {
      if (rest.front() != '/') return nullptr;
      rest.remove_prefix(1);
      const std::size_t end = std::min(rest.find('/'), rest.size());
      at = at->Child(rest.substr(0, end));
      rest.remove_prefix(end);
    }
    if (at && at != start) return at;
  }
  return nullptr;
}

namespace {

void CollectTree(const Object& object, std::vector<Object*>* out) {
  for (Object* child : object.children()) {
    out->push_back(child);
    CollectTree(*child, out);
  }
}

// Back to front: a larger z is farther away; among equal z the tree order holds.
void SortForDrawing(const Object& root, std::vector<Object*>* order) {
  order->clear();
  CollectTree(root, order);
  // The sort must be stable to keep the tree order: depths 0, 5, 5 come out as 5, 5, 0 with the
  // two at 5 in their old order.
  std::stable_sort(order->begin(), order->end(), [](const Object* a, const Object* b) {
    return a->position().z > b->position().z;
  });
}

}  // namespace

Engine::HitShape Engine::ShapeOf(Object& object) {
  const Collider& collider = *object.collider();
  const Vec3 position = object.position();
  // A layer outside 0 to 31 has no bit in the mask, and shifting by it would be undefined; it gets
  // 0, which no mask matches.
  const bool in_range = collider.layer >= 0 && collider.layer <= 31;
  return {{position.x, position.y},
          {object.size().x * 0.5f, object.size().y * 0.5f},
          in_range ? 1u << collider.layer : 0u,
          collider.shape == Collider::Shape::kCircle,
          object.shown(),
          object.beyond_field(),
          &object};
}

// Rebuilds both drawing orders and the hit shapes together when something has made them stale. The
// shapes are listed the other way round, front to back and the overlay first, so that a hit test
// can stop at its first match.
const Engine::Layers& Engine::Order() const {
  if (order_stale_) {
    SortForDrawing(*root_, &order_.screen);
    SortForDrawing(*overlay_, &order_.overlay);
    hit_shapes_.clear();
    for (const auto* layer : {&order_.overlay, &order_.screen}) {
      for (auto it = layer->rbegin(); it != layer->rend(); ++it) {
        Object& object = **it;
        if (!object.collider_) continue;
        object.hit_slot_ = static_cast<std::uint32_t>(hit_shapes_.size());
        hit_shapes_.push_back(ShapeOf(object));
      }
    }
    order_stale_ = false;
  }
  return order_;
}

// Refreshes one cached shape in place, without a new sort. A stale order is rebuilt whole anyway,
// and since a slot number may be left from an earlier build, the shape's object is compared before
// it is overwritten.
void Engine::HitShapeChanged(const Object& object) {
  if (order_stale_ || object.hit_slot_ >= hit_shapes_.size()) return;
  HitShape& shape = hit_shapes_[object.hit_slot_];
  if (shape.object == &object) shape = ShapeOf(*shape.object);
}

std::vector<const Object*> Engine::DrawOrder() const {
  const Layers& layers = Order();
  std::vector<const Object*> order;
  order.reserve(layers.screen.size() + layers.overlay.size());
  // The overlay follows the whole screen, so it is drawn on top whatever the depths. Hidden
  // objects are left out here, at each call, because the cached order keeps them.
  for (const auto* layer : {&layers.screen, &layers.overlay}) {
    for (const Object* object : *layer) {
      if (object->active_) order.push_back(object);
    }
  }
  return order;
}

// Gives the frontmost shown collider under the point whose layer is in the mask. Off the field,
// only objects anchored beyond it, themselves or through a parent, can be hit.
Object* Engine::HitTest(float x, float y, std::uint32_t mask) const {
  Order();
  const bool on_field = OnField(x, y);
  for (const HitShape& shape : hit_shapes_) {
    if (shape.shown && (mask & shape.layer_bit) && (on_field || shape.beyond_field) &&
        InsideShape(shape.circle, shape.centre, shape.half_size, x, y)) {
      return shape.object;
    }
  }
  return nullptr;
}

bool Engine::RayCast(float x, float y, std::uint32_t mask, RayHit* hit) const {
  *hit = RayHit{};
  Object* object = HitTest(x, y, mask);
  if (!object) return false;
  *hit = RayHit{object, {x, y, object->position().z}};
  return true;
}

// ----- input

void Engine::QueuePress(Object& object) {
  input_.push_back({InputEvent::Kind::kPressObject, &object, 0.0f, 0.0f});
}

void Engine::QueuePressAt(float x, float y) {
  input_.push_back({InputEvent::Kind::kPressAt, nullptr, x, y});
}

void Engine::QueuePointerDown(float x, float y) {
  input_.push_back({InputEvent::Kind::kPointerDown, nullptr, x, y});
}

void Engine::QueuePointerUp(float x, float y) {
  input_.push_back({InputEvent::Kind::kPointerUp, nullptr, x, y});
}

bool Engine::KeyDown(Key key) const {
  return std::find(keys_.begin(), keys_.end(), key) != keys_.end();
}

// The state is checked again before each component, since a Press hook may hide the object or add
// components to it.
void Engine::DeliverPress(Object& object) {
  if (!object.active_ || Paused(object)) return;
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (component.woken_ && !component.destroyed_ && object.active_) component.Press();
  }
}

void Engine::HandleInput(const InputEvent& event) {
  switch (event.kind) {
    case InputEvent::Kind::kPressObject:
      DeliverPress(*event.object);
      break;
    case InputEvent::Kind::kPressAt:
      if (Object* hit = HitTest(event.x, event.y)) DeliverPress(*hit);
      break;
    case InputEvent::Kind::kPointerDown: {
      Object* hit = HitTest(event.x, event.y);
      // A paused object in front still takes the hit: nothing behind it is pressed instead.
      if (!hit || Paused(*hit)) break;
      if (hit->button_ && hit->button_->enabled) {
        // One button is held at a time, so a new press lets the earlier one go without a click.
        if (held_button_ && held_button_->button_) held_button_->button_->held = false;
        held_button_ = hit;
        hit->button_->held = true;
      }
      DeliverPress(*hit);
      break;
    }
    case InputEvent::Kind::kPointerUp: {
      Object* held = held_button_;
      held_button_ = nullptr;
      if (!held || !held->button_) break;
      held->button_->held = false;
      // A click needs the release on the same button as the press; sliding off before letting go
      // cancels it.
      if (held->Contains(event.x, event.y)) Click(*held);
      break;
    }
  }
}

// Runs the button's listeners, the bound ones before the added ones, then tells the click service.
// Returns false, with nothing run, when the button is inactive, destroyed, disabled or paused.
bool Engine::Click(Object& button) {
  if (!button.active_ || button.destroyed_ || !button.button_ || !button.button_->enabled ||
      Paused(button)) {
    return false;
  }
  // Listeners may change the button's own lists: run copies.
  std::vector<Listener> listeners = button.button_->bound;
  listeners.insert(listeners.end(), button.button_->added.begin(), button.button_->added.end());
  for (auto& listener : listeners) listener();
  if (services_.clicked) services_.clicked(*this, button);
  return true;
}

// Runs the operation of that name on every woken component of the object that declares it. The
// observer hears of the message first, even if no component answers. An operation that takes
// neither a point nor nothing is passed over.
void Engine::SendMessage(Object& object, std::string_view name, Vec3 point) {
  if (message_observer_) message_observer_({std::string(name), object.Path(), point});
  for (std::size_t i = 0; i < object.components_.size(); ++i) {
    Component& component = *object.components_[i];
    if (!component.woken_ || component.destroyed_) continue;
    const Operation* operation = component.DeclaredFields().FindOperation(name);
    if (!operation) continue;
    if (operation->takes == Arg::Kind::kPoint) {
      operation->run(Arg::Point(point));
    } else if (operation->takes == Arg::Kind::kNone) {
      operation->run(Arg::None());
    }
  }
}

// ----- the frame

void Engine::After(Component& owner, float seconds, std::function<void()> then) {
  // The frame number is kept along with the time so that even a wait of 0 seconds runs in a later
  // frame, never in the one that asked.
  continuations_.push_back({&owner, real_time_, frame_count_, seconds, std::move(then)});
}

void Engine::Step(float frame_time) {
  frame_time_ = frame_time;
  real_time_ += frame_time;
  ++frame_count_;

  // 1. Input.
  keys_.swap(next_keys_);
  next_keys_.clear();
  touches_.swap(next_touches_);
  next_touches_.clear();
  if (!posted_.empty()) {
    std::vector<Posted> posted;
    // Taken out before any task runs, so that a task posted by another waits for the next frame.
    posted.swap(posted_);
    for (Posted& item : posted) {
      if (item.due <= real_time_) {
        item.task();
      } else {
        posted_.push_back(std::move(item));  // later than anything posted meanwhile: fine
      }
    }
  }
  if (!input_.empty()) {
    std::vector<InputEvent> input;
    // Input queued by a handler goes into the emptied queue and is handled in the next frame.
    input.swap(input_);
    for (const InputEvent& event : input) HandleInput(event);
  }
  // Keys after the pointer: a key's press or click comes after those queued before it.
  for (std::size_t i = 0; i < keys_.size(); ++i) HandleKey(keys_[i]);
  // 2. Start hooks that are due.
  if (!pending_starts_.empty()) RunStarts();
  // 3. Per-frame updates, in creation order.
  RunUpdates();
  // 4. Delayed continuations whose wait is over.
  if (!continuations_.empty()) RunContinuations();
  // 5. Objects destroyed during the frame.
  FlushDestroyed();
  // The loops over updaters_ and components are over by now, so erasing from these lists cannot
  // shift an index in use.
  if (components_died_) DropDeadComponents();
  // 6. A screen change asked for during the frame.
  if (screen_requested_) {
    // Lowered before the replacement, so that a request made by a Wake hook of the new screen
    // stands until the next step.
    screen_requested_ = false;
    ReplaceScreen(pending_screen_);
  }
  if (!layouts_.empty()) RefreshLayouts();
  SettleFocus();
}

// Starts the components that have woken, each once. One whose object is hidden or paused goes back
// to the queue, ahead of those woken meanwhile, and keeps its turn.
void Engine::RunStarts() {
  std::vector<Component*> due;
  due.swap(pending_starts_);
  std::vector<Component*> waiting;
  for (Component* component : due) {
    if (component->destroyed_) continue;
    if (!component->object_->active_ || Paused(*component->object_)) {
      waiting.push_back(component);  // starts when its object is shown and the screen runs
      continue;
    }
    component->started_ = true;
    component->Start();
  }
  // Those woken during these start hooks start in the next frame, after the waiting ones.
  waiting.insert(waiting.end(), pending_starts_.begin(), pending_starts_.end());
  pending_starts_.swap(waiting);
}

void Engine::RunUpdates() {
  // The count is taken once: a component added during this pass has not started and could not
  // update yet. The index stays valid if the vector grows.
  const std::size_t count = updaters_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Component* component = updaters_[i];
    if (component->started_ && !component->destroyed_ && component->object_->active_ &&
        !Paused(*component->object_)) {
      component->Update();
    }
  }
}

void Engine::RunContinuations() {
  const std::size_t count = continuations_.size();
  std::vector<std::size_t> done;
  for (std::size_t i = 0; i < count; ++i) {
    Continuation& waiting = continuations_[i];
    // The wait is measured in real time and goes on while paused, so one that ran out during a
    // pause runs in the first frame after it.
    if (waiting.owner->destroyed_ || waiting.started_frame == frame_count_ ||
        Paused(*waiting.owner->object_)) {
      continue;
    }
    // Asked for at 10.0 with 0.5 seconds, it is passed over at 10.2 and 10.4 and runs at 10.6.
    if (real_time_ - waiting.started < static_cast<double>(waiting.seconds)) continue;
    done.push_back(i);
    // Moved out before the call: a continuation that adds another may reallocate the vector and
    // leave `waiting` dangling.
    std::function<void()> then = std::move(waiting.then);
    then();  // may start new continuations: they are appended, not run this frame
  }
  // From the last to the first, so that each erasure leaves the smaller indices still to come in
  // place.
  for (auto it = done.rbegin(); it != done.rend(); ++it) {
    continuations_.erase(continuations_.begin() + static_cast<std::ptrdiff_t>(*it));
  }
}
