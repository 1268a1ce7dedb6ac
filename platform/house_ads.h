#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/ads.h"

class Engine;

// The game's own ad network. A load answers after `load_delay` seconds of real time (the
// next frame for 0) with loaded, or with load-failed when there is no fill. A show starts at
// once and stays up until End, unless `fail_next_show` makes it fail. Callbacks go through
// the engine, so they arrive between frames; those for a listener that is gone are dropped.
class HouseAds : public AdNetwork {
 public:
  struct Settings {
    bool fill = true;
    float load_delay = 0.0f;
    bool fail_next_show = false;
  };

  // The engine through which callbacks are delivered; set before the first call.
  void Attach(Engine& engine) { engine_ = &engine; }

  std::string Name() const override { return "House Ads"; }
  void Initialize(const std::string& game_id) override;
  void Load(const std::string& placement, AdLoadListener& listener) override;
  void Show(const std::string& placement, AdShowListener& listener) override;

  Settings& settings() { return settings_; }
  // The ad being shown, if any.
  const std::optional<std::string>& showing() const { return showing_; }
  // Ends the ad being shown with that state; false when none is shown.
  bool End(AdCompletion completion);
  // Told when an ad starts showing and when it ends: the window draws its card.
  void SetPresenter(std::function<void(const std::string& placement)> on_show,
                    std::function<void()> on_end) {
    on_show_ = std::move(on_show);
    on_end_ = std::move(on_end);
  }

  // The calls the game made, one line each ("initialize ID", "load P", "show P").
  const std::vector<std::string>& calls() const { return calls_; }
  void ForgetCalls() { calls_.clear(); }

 private:
  template <class Listener, class Call>
  void Deliver(std::uint64_t listener, Call call, float delay = 0.0f);

  Engine* engine_ = nullptr;
  Settings settings_;
  std::optional<std::string> showing_;
  std::uint64_t show_listener_ = 0;
  std::vector<std::string> calls_;
  std::function<void(const std::string&)> on_show_;
  std::function<void()> on_end_;
};
