#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/component.h"
#include "engine/host.h"
#include "engine/input.h"
#include "engine/object.h"

class AdNetwork;
class CueSink;
class Engine;
class History;
class Random;
class Settings;
class Store;
class Tunables;

// The table of screens: builds a screen's objects and components by its name.
class ScreenCatalog {
 public:
  virtual ~ScreenCatalog() = default;
  // Fills `root` with the screen's objects; false for a name that matches no screen.
  virtual bool Build(std::string_view name, Engine& engine, Object& root) const = 0;
  virtual bool Has(std::string_view name) const = 0;
  virtual std::vector<std::string> Names() const = 0;
};

// The game's services in one bundle: what the engine hands to the components and to whoever
// drives the game (a front end, the runner's scripts), through engine.store(), engine.ads(),
// services() and the like. Whoever makes the engine fills it once (the game's assembly, a
// test) and owns what it points to.
struct Services {
  Store* store = nullptr;
  Random* random = nullptr;
  LogSink* log = nullptr;
  Host* host = nullptr;
  AdNetwork* ads = nullptr;
  // The developer shortcuts act only in developer mode.
  bool developer_mode = false;
  // Null: a history in memory of the engine's own.
  History* history = nullptr;
  // The game's own parts that its components reach through the engine, which carries them
  // and never calls them: who hears the cues (the presentation), and the player's settings
  // (the settings screen's switches). Null: nobody hears, and there are no settings.
  CueSink* cues = nullptr;
  Settings* settings = nullptr;
  // The tunables that the front end read (the interstitials' pacing); null: every default.
  const Tunables* tunables = nullptr;
  // Told of every button's click, after its listeners (the game's click cue); null: nothing.
  void (*clicked)(const Engine& engine, const Object& button) = nullptr;
  // The button that Escape clicks: the screen's way back, by the game's rule, or null where
  // the screen has none. Null: Escape does nothing.
  const Object* (*way_back)(const Engine& engine) = nullptr;
  // The button that the focus's first step forward lands on: the screen's main action, by the
  // game's rule, or null where the screen names none. Null: the first in reading order.
  const Object* (*main_action)(const Engine& engine) = nullptr;
};

// What a ray cast met: the object and the point where the ray meets it.
struct RayHit {
  Object* object = nullptr;
  Vec3 point;
};

// A touch message sent to an object: recorded for inspection.
struct SentMessage {
  std::string name;
  std::string path;
  Vec3 point;
};

// A layout of some of a screen's objects that the engine keeps up to date with the view
// (screens/layout.h makes them): it gives its objects their places and sizes for a view.
class KeptLayout {
 public:
  virtual ~KeptLayout() = default;
  virtual void LayOut(const View& view) = 0;
  // Whether what it sized its objects from has changed since it last laid them out (a text
  // that a component has written since).
  virtual bool Stale() const = 0;
};

// The engine: one screen at a time, its objects and components, and the frame loop.
// A front end owns the clock, the input and the drawing, and calls Step once per frame.
class Engine {
 public:
  Engine(const ScreenCatalog& screens, Services services);
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  // One frame: input, due start hooks, per-frame updates, due delayed continuations,
  // destruction of the objects destroyed during the frame, then a screen change asked for.
  void Step(float frame_time);

  // Replaces the screen now, between frames; false (and nothing changes) for an unknown name.
  bool LoadNow(std::string_view name);
  // Replaces the screen at the end of the frame. An unknown name writes a log line and
  // changes nothing.
  void RequestScreen(std::string_view name);
  const std::string& screen_name() const { return screen_name_; }
  const ScreenCatalog& screens() const { return screens_; }

  // Input for the next frame.
  void QueueKey(Key key) { next_keys_.push_back(key); }
  void QueueTouches(std::vector<Touch> touches) { next_touches_ = std::move(touches); }
  void QueuePress(Object& object);
  void QueuePressAt(float x, float y);
  // A pointer going down is a press at that point and holds a button there; coming up
  // inside the held button clicks it.
  void QueuePointerDown(float x, float y);
  void QueuePointerUp(float x, float y);
  // The keyboard: Tab, Right and Down move the focus to the next reachable button in reading
  // order, Left and Up to the one before (engine/focus.h), round at the ends; from no focus,
  // forward lands on the screen's main action (Services::main_action), else the first, and
  // back on the last. Enter, or Space, clicks the focused button by a press and a release at
  // its middle, as the mouse would, and Escape so clicks the screen's way back
  // (Services::way_back), whatever covers it stopping that click as it stops the mouse. The
  // focus starts on no button with each screen and holds no button that has stopped being
  // reachable (hidden, disabled, covered). A focused button that something covers (a panel
  // that it opened, a full-screen card) takes the focus back, at the end of the frame in which
  // it is uncovered, when the focus is then on no reachable button: when a panel closes, the
  // focus returns to the button that opened it.
  Object* focused() const;
  // Focuses that button if it is reachable (a front end's own control for it took the focus).
  bool Focus(Object& button);
  // A key that presses an object of the screen (Space presses a training's one ball): while a
  // press at the object's middle would reach it, the key going down is such a press; otherwise
  // the key does what it does anyway. The binding ends with the screen.
  void BindKeyPress(Key key, Object& object);
  // A key that does nothing while `object` is shown (Space during a training's countdown, so
  // that a player getting ready clicks no focused button). The binding ends with the screen.
  void MuteKeyWhileShown(Key key, const Object& object);
  // Counts the screens loaded: a front end that keeps notes on the screen's objects starts
  // afresh when it changes (the same screen loaded again included).
  std::uint64_t screen_loads() const { return screen_loads_; }

  // Work handed over from elsewhere (the ad network's callbacks), done in the input step of
  // the first frame at least `delay` seconds of real time later (the next frame for 0).
  void Post(std::function<void()> task, float delay = 0.0f) {
    posted_.push_back({real_time_ + delay, std::move(task)});
  }

  // What this frame's components see.
  float frame_time() const { return frame_time_; }
  double real_time() const { return real_time_; }
  std::uint64_t frame_count() const { return frame_count_; }
  bool KeyDown(Key key) const;
  const std::vector<Touch>& touches() const { return touches_; }
  Store& store() const { return *services_.store; }
  Random& random() const { return *services_.random; }
  Host& host() const { return *services_.host; }
  AdNetwork& ads() const { return *services_.ads; }
  History& history() const { return *services_.history; }
  bool developer_mode() const { return services_.developer_mode; }
  void Log(const std::string& line) const { services_.log->Line(line); }
  const Services& services() const { return services_; }

  // The object tree. The overlay holds objects that outlive screen changes and are drawn
  // and hit above the screen.
  Object& root() const { return *root_; }
  Object& overlay() const { return *overlay_; }
  Object& CreateObject(std::string name, Object& parent);
  template <class T>
  T& AddComponent(Object& object);
  // A copy of `original` and its subtree, shown, under the same parent, at `position`; its
  // components wake at once. References to objects inside the copied subtree are redirected
  // to their copies, and a button's listeners that call components of the subtree call their
  // copies. A button in the subtree with a listener of no component is a fault: the program
  // stops with a line saying which button.
  Object& Instantiate(const Object& original, Vec3 position);
  // Destroyed at the end of the frame; from now on it gets no hooks. Destroying an object
  // that is already destroyed does nothing.
  void Destroy(Object& object);
  // The path "/Name/Child" from the screen's root (or "/overlay/Name" for the overlay).
  Object* FindPath(std::string_view path) const;
  // The frontmost shown object with a collider at the point, among the layers of `mask`:
  // the overlay before the screen, a smaller z before a larger one, and among equals the
  // one later in the tree.
  Object* HitTest(float x, float y, std::uint32_t mask = 0xffffffffu) const;
  // The camera is orthographic, so the ray through a world point (x, y) runs along z and
  // meets the object that HitTest finds there, at (x, y, the object's z). The record is
  // cleared first: after a miss it holds no object and the point (0, 0, 0).
  bool RayCast(float x, float y, std::uint32_t mask, RayHit* hit) const;
  // Every object in drawing order, back to front: screen first, then the overlay.
  std::vector<const Object*> DrawOrder() const;

  // The shape of the screen that a front end shows the field on (engine/view.h), turned when
  // it is taller than wide; the field's own until a front end sets another. Anchored objects,
  // of the screen and of the overlay, follow it at once (upright on the screen whatever the
  // turn), and those made later start in its places; the kept layouts lay out again. What the
  // game places keeps its place in the world. A press beyond the field's edges reaches only
  // what the view places: what the game places is seen only on the field.
  void SetView(const View& view);
  const View& view() const { return view_; }
  // Keeps a layout of the objects under `owner` (the screen's root, or an object of the
  // overlay): laid out at once for the view, again at once whenever the view changes, as the
  // anchored objects follow it, and at the end of every frame in which it is stale (after the
  // frame's screen change, so a screen's first frame lays out the texts that its components
  // wrote as they started). It lasts as long as its owner: a screen's ends with the screen.
  void KeepLaidOut(Object& owner, std::unique_ptr<KeptLayout> layout);

  // While a full-screen card in the overlay covers the screen (an ad), the screen is paused:
  // its start hooks, updates and delayed continuations wait, and presses and clicks reach
  // only the overlay. Real time goes on, so a continuation whose wait ends meanwhile resumes
  // in the first frame after the pause. Screen changes, posted work and the overlay's own
  // components go on as usual.
  void SetScreenPaused(bool paused) { screen_paused_ = paused; }
  bool screen_paused() const { return screen_paused_; }

  // How the player presses, as the front end last said: a finger unless it says a mouse. A
  // screen's words take it up when the screen starts.
  void SetPointing(Pointing pointing) { pointing_ = pointing; }
  Pointing pointing() const { return pointing_; }

  // The language of the device the game runs on, as the front end last said: a tag as the
  // system writes it ("en-US", "ru_RU.UTF-8"); empty when it is not known. Nothing stores it.
  void SetDeviceLanguage(std::string tag) { device_language_ = std::move(tag); }
  const std::string& device_language() const { return device_language_; }

  // Clicks a button now: its listeners run if it is shown and enabled (and, while the screen
  // is paused, in the overlay).
  bool Click(Object& button);
  // Sends a touch message to every component of the object that has an operation of that
  // name taking the point or no argument; nothing happens without a receiver.
  void SendMessage(Object& object, std::string_view name, Vec3 point);
  void SetMessageObserver(std::function<void(const SentMessage&)> observer) {
    message_observer_ = std::move(observer);
  }

  // Live components, in creation order.
  std::vector<Component*> Components() const;

  void After(Component& owner, float seconds, std::function<void()> then);
  std::size_t waiting_continuations() const { return continuations_.size(); }

 private:
  friend class Object;
  struct Continuation {
    Component* owner;
    double started;
    std::uint64_t started_frame;
    float seconds;
    std::function<void()> then;
  };
  struct InputEvent {
    enum class Kind { kPressObject, kPressAt, kPointerDown, kPointerUp };
    Kind kind;
    Object* object;
    float x;
    float y;
  };

  // Every object of the screen, then of the overlay, back to front, shown or not: kept
  // between changes of the trees or of a z, so that a hit test only walks it.
  struct Layers {
    std::vector<Object*> screen;
    std::vector<Object*> overlay;
  };
  // What a hit test reads of an object with a collider, side by side for all of them, front
  // to back: the overlay's, then the screen's.
  struct HitShape {
    Point2 centre;
    Point2 half_size;
    std::uint32_t layer_bit;  // 0 for a layer outside 0 to 31: never hit
    bool circle;
    bool shown;
    bool beyond_field;  // pressed beyond the field's edges too
    Object* object;
  };
  static HitShape ShapeOf(Object& object);
  void OrderChanged() { order_stale_ = true; }
  // A shown flag, a place or a size changed (not a z): the copy of it follows.
  void HitShapeChanged(const Object& object);
  const Layers& Order() const;

  void Register(Object& object, std::unique_ptr<Component> component, bool has_update);
  bool Paused(const Object& object) const { return screen_paused_ && !object.persistent_; }
  void WakeShown(const std::vector<Object*>& objects);
  void WakeComponent(Component& component);
  void DeliverPress(Object& object);
  void HandleInput(const InputEvent& event);
  void HandleKey(Key key);
  void MoveFocus(int step);
  // The focused button, when something covers it, waits to take the focus back.
  void SetAsideCoveredFocus();
  // The focused button, known to be covered, set aside (on top of the others).
  void SetAsideFocus();
  // At the end of a frame: the focus leaves a button no longer reachable, and goes back to
  // the last button set aside that is uncovered again.
  void SettleFocus();
  void ClickAtMiddle(const Object& object);
  // The kept layouts that are stale lay out again; those of objects gone are dropped.
  void RefreshLayouts();
  void ForgetScreenKeys();
  void RunStarts();
  void RunUpdates();
  void RunContinuations();
  void FlushDestroyed();
  void DestroyComponents(Object& object);
  void DropDeadComponents();
  void ReplaceScreen(const std::string& name);
  // What a copy made: each object and component of the template with its copy.
  struct Copies {
    std::vector<std::pair<const Object*, Object*>> objects;
    std::unordered_map<const Component*, Component*> components;
  };
  Object& CopySubtree(const Object& original, Object& parent, Copies* copies);

  const ScreenCatalog& screens_;
  std::unique_ptr<History> own_history_;
  Services services_;
  std::string screen_name_;
  std::string pending_screen_;
  bool screen_requested_ = false;
  bool building_ = false;
  bool screen_paused_ = false;
  Pointing pointing_ = Pointing::kTouch;
  std::string device_language_;
  View view_;
  struct Kept {
    Object* owner;
    std::unique_ptr<KeptLayout> layout;
  };
  std::vector<Kept> layouts_;

  std::vector<std::unique_ptr<Object>> objects_;  // every object of the screen and overlay
  Object* root_ = nullptr;
  Object* overlay_ = nullptr;
  std::vector<Component*> components_;      // creation order
  std::vector<Component*> updaters_;        // those with an Update, creation order
  std::vector<Component*> pending_starts_;  // woken, not started yet
  std::vector<Object*> destroy_queue_;
  bool components_died_ = false;
  std::uint64_t next_serial_ = 1;

  float frame_time_ = 0.0f;
  double real_time_ = 0.0;
  std::uint64_t frame_count_ = 0;
  std::vector<Key> keys_;
  std::vector<Key> next_keys_;
  std::vector<Touch> touches_;
  std::vector<Touch> next_touches_;
  std::vector<InputEvent> input_;
  Object* held_button_ = nullptr;
  Object* focused_ = nullptr;
  std::vector<Object*> focus_set_aside_;  // the last one on top
  std::vector<std::pair<Key, Object*>> key_presses_;
  std::vector<std::pair<Key, const Object*>> muted_keys_;
  std::uint64_t screen_loads_ = 0;
  struct Posted {
    double due;
    std::function<void()> task;
  };
  std::vector<Posted> posted_;
  std::vector<Continuation> continuations_;
  std::function<void(const SentMessage&)> message_observer_;
  mutable Layers order_;
  mutable std::vector<HitShape> hit_shapes_;
  mutable bool order_stale_ = true;
};

template <class T>
T& Engine::AddComponent(Object& object) {
  auto component = std::make_unique<T>();
  T& added = *component;
  Register(object, std::move(component), kHasUpdate<T>);
  return added;
}

template <class T>
T& Object::Add() {
  return engine_->AddComponent<T>(*this);
}
