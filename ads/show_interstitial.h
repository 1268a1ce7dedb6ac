#pragma once

#include <cstdint>
#include <string>

#include "adnet/ads.h"
#include "ads/placement.h"
#include "engine/component.h"

// An interstitial on about half of its screen's starts: each start draws whether to load one,
// and ShowAd, bound by the screen to an event of its own, shows it once it has loaded.
class ShowInterstitial : public Behaviour<ShowInterstitial>,
                         public AdLoadListener,
                         public LoggingShowListener<ShowInterstitial> {
 public:
  static constexpr const char* kClassName = "ShowInterstitial";

  void Declare(Fields& fields) override;
  void Wake() override;
  void Start() override;
  void LoadAd();
  void ShowAd();

  void OnAdLoaded(const std::string& placement) override;
  void OnAdLoadFailed(const std::string& placement, AdLoadError error,
                      const std::string& message) override;
  void OnShowComplete(const std::string& placement, AdCompletion completion) override;

  std::string _androidAdUnitId = "inter";
  std::string _iOsAdUnitId = "inter";
  bool ad_loaded = false;
  std::int32_t should_show = 0;  // this start's draw: 1 asks for an interstitial

 private:
  std::string ad_unit_id_;
};
