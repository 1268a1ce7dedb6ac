/*
 * Sets up an Engine on an in-memory store, a log that keeps its lines and a host that ignores its
 * calls. A test adds a builder under a screen's name, asks the engine to load that name, and then
 * looks at the store, the log or the objects.
 */
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/engine.h"
#include "engine/random.h"
#include "storage/memory_store.h"

class CapturingLog : public LogSink {
 public:
  void Line(const std::string& line) override { lines.push_back(line); }
  std::vector<std::string> lines;
};

class NullHost : public Host {
 public:
  void OpenUrl(const std::string&) override {}
  void Quit() override {}
};

// Screens built by the test itself.
class TestScreens : public ScreenCatalog {
 public:
  using Builder = std::function<void(Engine&, Object&)>;
  // Adding a name again replaces its earlier builder.
  void Add(std::string name, Builder builder) { builders_[std::move(name)] = std::move(builder); }
  bool Build(std::string_view name, Engine& engine, Object& root) const override {
    const auto found = builders_.find(std::string(name));
    if (found == builders_.end()) return false;
    found->second(engine, root);
    return true;
  }
  bool Has(std::string_view name) const override { return builders_.count(std::string(name)) > 0; }
  std::vector<std::string> Names() const override {
    std::vector<std::string> names;
    for (const auto& entry : builders_) names.push_back(entry.first);
    return names;
  }

 private:
  std::map<std::string, Builder> builders_;
};

// An engine on a memory store with screens of the test's own.
struct TestWorld {
  TestWorld() {
    Services services;
    services.store = &store;
    services.random = &random;
    services.log = &log;
    services.host = &host;
    engine = std::make_unique<Engine>(screens, services);
  }
  // The engine is handed pointers to these members, so they stay declared before it: members are
  // destroyed in reverse order, and the engine goes first.
  MemoryStore store;
  Random random;
  CapturingLog log;
  NullHost host;
  TestScreens screens;
  std::unique_ptr<Engine> engine;
};
