/*
 * Wires one game together: the engine reaches the store, random source, recorder and ads through
 * pointers in Services, with the recorder as both log and host.
 */
#include "web/page_game.h"

namespace {

constexpr std::size_t kMostRecordedLines = 4096;

}  // namespace

PageGame::PageGame(const ScreenCatalog& screens, std::uint64_t seed) : random_(seed) {
  recorder_.SetUrlOpener(&opener_);
  Services services;
  services.store = &store_;
  services.random = &random_;
  services.log = &recorder_;
  services.host = &recorder_;
  services.ads = &ads_;
  engine_ = std::make_unique<Engine>(screens, services);
  // The ads need the engine, which was built with a pointer to them, so they attach afterwards.
  ads_.Attach(*engine_);
  engine_->SetMessageObserver([this](const SentMessage& message) { recorder_.Message(message); });
}

ScriptWorld PageGame::World() {
  ScriptWorld world;
  world.engine = engine_.get();
  world.store = &store_;
  world.random = &random_;
  world.recorder = &recorder_;
  world.ads = &ads_;
  return world;
}

void PageGame::TrimRecord() {
  const std::size_t lines = recorder_.log().size() + recorder_.messages().size() +
                            recorder_.opened().size() + ads_.calls().size();
  // A total of 4096 is still kept; 4097 clears both records.
  if (lines <= kMostRecordedLines) return;
  recorder_.Mark();
  ads_.ForgetCalls();
}
