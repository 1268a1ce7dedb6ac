#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/fields.h"

class Engine;
class Object;
struct Picture;
class Random;
class Store;

// A behaviour attached to an object. The engine calls the hooks:
// - Wake when the object is first shown (at screen creation for objects that start shown,
//   at once for a copy made from a template);
// - Start once, before the first Update;
// - Update once per frame while the object is shown;
// - Press when a pointer or finger goes down on the object's collider;
// - Destroyed when the component goes away.
// A hidden object's components get no hooks at all.
class Component {
 public:
  virtual ~Component() = default;

  virtual const char* ClassName() const = 0;
  virtual std::unique_ptr<Component> Clone() const = 0;
  // Whether the component is of the class whose tag is `tag` (kClassTag below), its own or the
  // shared base it is built on: the look-up by class without C++'s type information, which the
  // browser build leaves out (Object::Get).
  virtual bool IsOf(const void* tag) const = 0;
  // Every field and operation, by name, once: instance and class-wide ones.
  virtual void Declare(Fields&) {}
  // What Declare gives, made at the first call and kept for the component's life: a touch
  // message, a button's call and the runner's queries read it without declaring again.
  const Fields& DeclaredFields();

  virtual void Wake() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void Press() {}
  virtual void Destroyed() {}

  Object& object() const { return *object_; }
  Engine& engine() const { return *engine_; }
  bool woken() const { return woken_; }
  bool started() const { return started_; }
  std::uint64_t serial() const { return serial_; }

  // Sets a field declared by the component, for the screens' wiring; false when the name or
  // the kind does not match a declared field.
  bool Bind(std::string_view field, Object* value);
  bool Bind(std::string_view field, std::vector<Object*> value);
  bool Bind(std::string_view field, std::vector<const Picture*> value);

 protected:
  Component() = default;
  Component(const Component& other) = default;

  // Shortcuts to the engine's services.
  Store& store() const;
  Random& random() const;
  float FrameTime() const;
  void Log(const std::string& line) const;
  const std::string& ScreenName() const;
  void LoadScreen(std::string_view name) const;
  // A delayed continuation: `then` runs in the first frame after `seconds` of real time,
  // unless this component is destroyed first.
  void After(float seconds, std::function<void()> then);

 private:
  friend class Engine;
  Object* object_ = nullptr;
  Engine* engine_ = nullptr;
  std::uint64_t serial_ = 0;
  bool woken_ = false;
  bool started_ = false;
  bool has_update_ = false;
  bool destroyed_ = false;
  // The fields point into the component that declared them: a copy declares its own.
  struct DeclaredOnce {
    std::unique_ptr<Fields> fields;
    DeclaredOnce() = default;
    DeclaredOnce(const DeclaredOnce&) {}
    DeclaredOnce& operator=(const DeclaredOnce&) {
      fields.reset();
      return *this;
    }
  };
  DeclaredOnce declared_;
};

// One byte per component class, whose address is that class's tag.
template <class Class>
inline constexpr char kClassTag = 0;

// The base of every component class: `Self::kClassName` names the class for the runner.
// `Base` is Component or a shared base of several classes.
template <class Self, class Base = Component>
class Behaviour : public Base {
 public:
  const char* ClassName() const override { return Self::kClassName; }
  bool IsOf(const void* tag) const override {
    return tag == &kClassTag<Self> || tag == &kClassTag<Base>;
  }
  std::unique_ptr<Component> Clone() const override {
    return std::make_unique<Self>(static_cast<const Self&>(*this));
  }
};

// Whether a component class has a per-frame update of its own: those without one cost
// nothing per frame.
template <class T>
constexpr bool kHasUpdate = !std::is_same_v<decltype(&T::Update), void (Component::*)()>;
