#pragma once

#include <string>

#include "adnet/ads.h"
#include "engine/component.h"

// Initialises the ad network with the game's identifier as soon as its screen is created.
class AdsInitializer : public Behaviour<AdsInitializer>, public AdInitListener {
 public:
  static constexpr const char* kClassName = "AdsInitializer";
  // The game's identifier in the ad network.
  static constexpr const char* kGameId = "5183207";

  void Declare(Fields& fields) override;
  void Wake() override;
  void InitializeAds();

  void OnInitializationComplete() override;
  void OnInitializationFailed(AdInitError error, const std::string& message) override;

  std::string _androidGameId = kGameId;  // used on every platform
  std::string _iOsGameId = kGameId;      // not consulted
  bool _testMode = false;                // not consulted: test mode stays off
  bool _enablePerPlacementMode = false;  // not consulted

 private:
  std::string game_id_;
};
