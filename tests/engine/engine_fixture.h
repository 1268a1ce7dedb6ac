/*
 * Records the hooks that the engine calls on test components, so that a test can compare their
 * exact order. Every Probe appends to one shared list through a static pointer, which the fixture
 * aims at its own vector in SetUp, before a test loads a screen. Tests build screens with ProbeOn,
 * step the engine and read the list with Take.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"
#include "storage/memory_store.h"
#include "tests/support/test_world.h"
#include "tests/support/value_kept.h"

// A component that notes each hook it gets as "tag.hook", and runs optional actions.
class Probe : public Behaviour<Probe> {
 public:
  static constexpr const char* kClassName = "Probe";
  static std::vector<std::string>* events;

  void Declare(Fields& fields) override {
    // Declared object references that point into a copied subtree are redirected to the copy by
    // Instantiate.
    fields.Add("target", target).Add("others", others).Add("count", count);
    fields.Op("Poke", [this] { Note("poke"); });
  }
  void Wake() override { Run("wake", on_wake); }
  void Start() override { Run("start", on_start); }
  void Update() override { Run("update", on_update); }
  void Press() override { Run("press", on_press); }
  void Destroyed() override { Note("destroyed"); }

  void Note(const std::string& hook) { events->push_back(tag + "." + hook); }
  using Engine_ = Engine;
  Engine& Eng() { return engine(); }
  void Later(float seconds, std::function<void()> then) { After(seconds, std::move(then)); }

  std::string tag;
  Object* target = nullptr;
  std::vector<Object*> others;
  std::int32_t count = 0;
  // Each action is handed the probe that runs it, so a copied probe's action can work on the copy.
  std::function<void(Probe&)> on_wake, on_start, on_update, on_press;

 private:
  void Run(const char* hook, const std::function<void(Probe&)>& action) {
    // Noted before the action runs, so whatever the action notes follows its hook, as in
    // "first.update", "first.key".
    Note(hook);
    if (action) action(*this);
  }
};

// A component without a per-frame update.
class Quiet : public Behaviour<Quiet> {
 public:
  static constexpr const char* kClassName = "Quiet";
};

class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override { Probe::events = &events; }

  // An object with a probe tagged `tag`.
  Probe& ProbeOn(Engine& e, Object& parent, const std::string& tag, bool shown = true) {
    Object& object = e.CreateObject(tag, parent);
    object.SetShown(shown);
    Probe& probe = object.Add<Probe>();
    // Set after Add, yet in time for the wake of an object built while its screen loads.
    probe.tag = tag;
    return probe;
  }
  Object& Find(const std::string& path) {
    Object* found = engine->FindPath(path);
    EXPECT_NE(found, nullptr) << path;
    return *found;
  }
  std::vector<std::string> Take() {
    std::vector<std::string> taken;
    // Swapping also empties the list, so each call returns only the events since the last.
    taken.swap(events);
    return taken;
  }

  std::vector<std::string> events;
  // Probe::events points into this test; the next test starts without it.
  KeepValue<std::vector<std::string>*> events_kept_{Probe::events};
  // Declared after the list and the kept pointer, so destroyed before them: a hook run during
  // teardown still finds a live list.
  TestWorld world;
  TestScreens& screens = world.screens;
  CapturingLog& log = world.log;
  // Refers to the pointer itself, so a test may replace the engine.
  std::unique_ptr<Engine>& engine = world.engine;
  // Exact in binary: 64 frames add up to one second without rounding.
  static constexpr float kFrame = 1.0f / 64.0f;
};
