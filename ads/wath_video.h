#pragma once

#include <string>
#include <string_view>

#include "adnet/ads.h"
#include "ads/placement.h"
#include "engine/component.h"

class Store;

// Whether one booster of the kind counted under `count_key` is owned.
bool BoosterOwned(const Store& store, std::string_view count_key);
// Whether a use of the booster kind counted under `count_key` would spend one: one is owned
// and the kind, `running_key`, is not running. A use does nothing otherwise.
bool BoosterUsable(const Store& store, std::string_view count_key, std::string_view running_key);

// The boosters panel: counts the two kinds of boosters, marks those running, spends one when
// the player uses it, and plays a rewarded video that, watched to the end, grants boosters of
// a kind drawn at random.
class WathVideo : public Behaviour<WathVideo>,
                  public AdLoadListener,
                  public LoggingShowListener<WathVideo> {
 public:
  static constexpr const char* kClassName = "WathVideo";

  void Declare(Fields& fields) override;
  void Wake() override;
  void Start() override;
  void Update() override;
  void Destroyed() override;

  void LoadAd();
  void ShowAd();
  void ExpBoostButton();
  void AllBoostButton();

  void OnAdLoaded(const std::string& placement) override;
  void OnAdLoadFailed(const std::string& placement, AdLoadError error,
                      const std::string& message) override;
  void OnShowFailed(const std::string& placement, AdShowError error,
                    const std::string& message) override;
  void OnShowComplete(const std::string& placement, AdCompletion completion) override;

  // Where the video button stands in its life on this screen, for the panel's looks: waiting
  // for the load, ready, showing, skipped (the player left it before its end, which brought
  // nothing) or spent (the load or the show failed, or it ended otherwise unwatched), the last
  // two until the screen loads again.
  enum class Video { kWaiting, kReady, kShowing, kSkipped, kSpent };
  Video video() const { return video_; }

  Object* _showAdButton = nullptr;
  std::string _androidAdUnitId = "rewardedVideo";
  std::string _iOsAdUnitId = "rewardedVideo";
  Object* exp_boost_num = nullptr;
  Object* all_boost_num = nullptr;
  Object* all_boost_active = nullptr;
  Object* exp_boost_active = nullptr;

 private:
  bool UseBooster(std::string_view count_key, std::string_view running_key, Object* label);
  void GrantBoosters();

  std::string ad_unit_id_;
  Video video_ = Video::kWaiting;
};
