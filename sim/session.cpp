#include "sim/session.h"

#include "platform/ad_card.h"

Session::Session(std::unique_ptr<Store> store, const Options& options,
                 std::unique_ptr<History> history)
    : store_(std::move(store)),
      history_(history ? std::move(history) : std::make_unique<MemoryHistory>()),
      random_(options.seed),
      recorder_(options.forward_log) {
  ads_.settings() = options.ads;
  Services services;
  services.store = store_.get();
  services.history = history_.get();
  services.random = &random_;
  services.log = &recorder_;
  services.host = &recorder_;
  services.ads = &ads_;
  services.developer_mode = options.developer_mode;
  engine_ = std::make_unique<Engine>(options.screens ? *options.screens : screens_, services);
  ads_.Attach(*engine_);
  InstallAdCard(*engine_, ads_);
  engine_->SetMessageObserver([this](const SentMessage& message) { recorder_.Message(message); });
}

ScriptWorld Session::World(std::function<void(float)> step) {
  ScriptWorld world;
  world.engine = engine_.get();
  world.store = store_.get();
  world.history = history_.get();
  world.random = &random_;
  world.recorder = &recorder_;
  world.ads = &ads_;
  // Once the game has asked to quit, the process would be gone: no frame runs any more.
  world.step = step ? std::move(step) : [this](float frame_time) {
    if (!recorder_.quit()) engine_->Step(frame_time);
  };
  return world;
}
