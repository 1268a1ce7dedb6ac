/*
 * Starts the ad network when the component wakes and logs the outcome. InitializeAds passes the
 * component itself as listener, and the network answers later through one of the two callbacks.
 */
#include "ads/ads_initializer.h"

#include "engine/engine.h"

void AdsInitializer::Declare(Fields& fields) {
  fields.Add("_androidGameId", _androidGameId)
      .Add("_iOsGameId", _iOsGameId)
      .Add("_testMode", _testMode)
      .Add("_enablePerPlacementMode", _enablePerPlacementMode)
      .Add("_gameId", game_id_);
  fields.Op("InitializeAds", [this] { InitializeAds(); });
}

void AdsInitializer::Wake() { InitializeAds(); }

void AdsInitializer::InitializeAds() {
  // Copied afresh on each call, so running the InitializeAds op after a change to _androidGameId
  // uses the new value.
  game_id_ = _androidGameId;
  engine().ads().Initialize(game_id_, false, this);
  Log("Initializing " + engine().ads().Name());
}

void AdsInitializer::OnInitializationComplete() {
  Log(engine().ads().Name() + " initialization complete");
}

void AdsInitializer::OnInitializationFailed(AdInitError error, const std::string& message) {
  Log(engine().ads().Name() + " Initialization Failed: " + AdInitErrorName(error) + " - " +
      message);
}
