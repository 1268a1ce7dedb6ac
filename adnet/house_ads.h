#pragma once

#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "adnet/ads.h"
#include "adnet/house_ads_tunables.h"
#include "engine/recent_lines.h"

class Engine;
class Tunables;

// The game's own ad network, which behaves like a real one so that every path of the game
// can be played by hand and scripted:
// - an initialisation completes in the next frame; one without a game identifier fails;
// - a load answers after `load_delay` seconds of real time (the next frame for 0) with
//   loaded, or with load-failed when there is no fill; a loaded placement stays ready until
//   it is shown;
// - a show of a ready placement starts at once and covers the screen (the presenter draws
//   the card) until End; it fails when `fail_next_show` is set (once), when another ad is up,
//   or when the placement is not ready.
// Callbacks go through the engine, so they arrive between frames; those for a listener that
// is gone are dropped.
class HouseAds : public AdNetwork {
 public:
  // The defaults are the tunables' (adnet/house_ads_tunables.h).
  struct Settings {
    bool fill = kAdsFill.fallback != 0.0;
    float load_delay = static_cast<float>(kAdsDelay.fallback);
    bool fail_next_show = false;
    // How long a rewarded video runs before closing it counts as watched to the end.
    float countdown = static_cast<float>(kAdsCountdown.fallback);
    // The placements served as rewarded videos; every other one is an interstitial. This is
    // the network's own set-up of the game's placements.
    std::vector<std::string> rewarded = {"rewardedVideo"};

    // The settings that a front end's tunables ask for.
    static Settings Tuned(const Tunables& tunables);
  };

  struct ShownAd {
    std::string placement;
    bool rewarded = false;
    float countdown = 0.0f;  // seconds; 0 for an interstitial
  };
  // What covers the screen while an ad is up.
  class Presenter {
   public:
    virtual ~Presenter() = default;
    virtual void Present(const ShownAd& ad) = 0;
    virtual void Dismiss() = 0;
  };

  // The engine through which callbacks are delivered; set before the first call.
  void Attach(Engine& engine) { engine_ = &engine; }
  // Null for none: shows then cover nothing (a test without a card).
  void SetPresenter(Presenter* presenter) { presenter_ = presenter; }

  std::string Name() const override { return "House Ads"; }
  void Initialize(const std::string& game_id, bool test_mode, AdInitListener* listener) override;
  void Load(const std::string& placement, AdLoadListener& listener) override;
  void Show(const std::string& placement, AdShowListener& listener) override;

  Settings& settings() { return settings_; }
  // The ad being shown, if any.
  const std::optional<std::string>& showing() const { return showing_; }
  // Ends the ad being shown with that state; false when none is shown.
  bool End(AdCompletion completion);
  // The next load answer or show end names `placement` instead of its own, as a network
  // that mixes up its placements would: for scripts of that path.
  void MisnameNextAnswer(std::string placement) { misnamed_ = std::move(placement); }

  // The calls the game made, one line each ("initialize ID", "load P", "show P"), while they
  // are kept: from the start, unless the game's assembly turns keeping off for ordinary play.
  // Only the last ones are kept (RecentLines).
  std::vector<std::string> calls() const { return calls_.Lines(); }
  void ForgetCalls() { calls_.Clear(); }
  void KeepCalls(bool keep) { keep_calls_ = keep; }

 private:
  template <class Listener, class Call>
  void Deliver(std::uint64_t id, Listener* to, Call call, float delay = 0.0f);
  bool IsRewarded(const std::string& placement) const;
  // The placement that an answer about `placement` names.
  std::string Answering(const std::string& placement);
  void Note(std::string call);
  void FailShow(const std::string& placement, AdShowListener& listener, AdShowError error,
                std::string message);

  Engine* engine_ = nullptr;
  Presenter* presenter_ = nullptr;
  Settings settings_;
  std::set<std::string> ready_;
  std::optional<std::string> showing_;
  std::uint64_t show_listener_ = 0;
  AdShowListener* show_to_ = nullptr;  // while show_listener_ is found
  std::optional<std::string> misnamed_;
  RecentLines calls_;
  bool keep_calls_ = true;
};
