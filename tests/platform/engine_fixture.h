/*
 * Runs an engine on in-memory services and test-built screens, and lets a test read back as text
 * which component hooks ran and in what order. The fixture fills the services with pointers to its
 * own members before it creates the engine, and points the probes' shared event list at its own
 * vector. Probes then append to that list as their hooks are called, and a test takes the list's
 * contents whenever it wants to compare them.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/engine.h"
#include "platform/memory_store.h"
#include "platform/random.h"

// A component that notes each hook it gets as "tag.hook", and runs optional actions.
class Probe : public Behaviour<Probe> {
 public:
  static constexpr const char* kClassName = "Probe";
  // Shared by every probe and owned by none: it must point at a live list before the first hook is
  // noted. As a static that is not inline, it needs its one definition in a source file.
  static std::vector<std::string>* events;

  void Declare(Fields& fields) override {
    fields.Add("target", target).Add("others", others).Add("count", count);
    fields.Op("Poke", [this] { Note("poke"); });
  }
  void Wake() override { Run("wake", on_wake); }
  void Start() override { Run("start", on_start); }
  void Update() override { Run("update", on_update); }
  void Press() override { Run("press", on_press); }
  // Unlike the other hooks, this one has no action to run; it only leaves its note.
  void Destroyed() override { Note("destroyed"); }

  void Note(const std::string& hook) { events->push_back(tag + "." + hook); }
  using Engine_ = Engine;
  Engine& Eng() { return engine(); }
  void Later(float seconds, std::function<void()> then) { After(seconds, std::move(then)); }

  std::string tag;
  Object* target = nullptr;
  std::vector<Object*> others;
  std::int32_t count = 0;
  std::function<void(Probe&)> on_wake, on_start, on_update, on_press;

 private:
  // The note comes before the action, so whatever the action sets off is listed after the hook
  // that caused it. The check matters because calling an empty std::function throws.
  void Run(const char* hook, const std::function<void(Probe&)>& action) {
    Note(hook);
    if (action) action(*this);
  }
};

// A component without a per-frame update.
class Quiet : public Behaviour<Quiet> {
 public:
  static constexpr const char* kClassName = "Quiet";
};

class CapturingLog : public LogSink {
 public:
  void Line(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

// Swallows both requests, so code under test can ask for a link or to quit without leaving the
// test.
class NullHost : public Host {
 public:
  void OpenUrl(const std::string&) override {}
  void Quit() override {}
};

// Screens built by the test itself.
class TestScreens : public ScreenCatalog {
 public:
  using Builder = std::function<void(Engine&, Object&)>;
  // Adding a name a second time replaces its builder.
  void Add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  // An unknown name returns false and leaves the root untouched. The name is copied into a
  // std::string because the map's lookup takes its key type.
  bool Build(std::string_view name, Engine& engine, Object& root) const override {
    const auto found = builders_.find(std::string(name));
    if (found == builders_.end()) return false;
    found->second(engine, root);
    return true;
  }
  bool Has(std::string_view name) const override { return builders_.count(std::string(name)) > 0; }
  // Names come out in the map's sorted order, not in the order they were added.
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& entry : builders_) names.push_back(entry.first);
    return names;
  }

 private:
  std::map<std::string, Builder> builders_;
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Each test has its own fixture object, so the static pointer is set anew here, before any
    // probe can exist.
    Probe::events = &events;
    Services services;
    services.store = &store;
    services.random = &random;
    services.log = &log;
    services.host = &host;
    engine = std::make_unique<Engine>(screens, services);
  }

  // An object with a probe tagged `tag`.
  Probe& ProbeOn(Engine& e, Object& parent, const std::string& tag, bool shown = true) {
    Object& object = e.CreateObject(tag, parent);
    // Shown or hidden is settled before the probe is added, so the probe never sees the object in
    // the other state.
    object.SetShown(shown);
    Probe& probe = object.Add<Probe>();
    // The tag is set once Add has returned; a hook noted during Add would read ".wake", with
    // nothing before the dot.
    probe.tag = tag;
    return probe;
  }
  Object& Find(const std::string& path) {
    Object* found = engine->FindPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  // Swapping empties the list, so the next call returns only what happened since this one.
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    taken.swap(events);
    return taken;
  }

  std::vector<std::string> events;
  MemoryStore store;
  Random random;
  CapturingLog log;
  NullHost host;
  TestScreens screens;
  // Must stay the last member: members are destroyed in reverse order, so the engine goes first,
  // while the services, the screens and the event list that a probe's Destroyed writes to still
  // exist.
  std::unique_ptr<Engine> engine;
  // A power of two is exact in a float, so 64 frames add up to exactly one second with no rounding
  // drift.
  static constexpr float kFrame = 1.0f / 64.0f;
};
