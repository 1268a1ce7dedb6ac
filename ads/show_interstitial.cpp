/*
 * Picks the placement on waking, then lets a random draw at the start decide whether to load an
 * interstitial. A successful load comes back through OnAdLoaded, which raises the flag that ShowAd
 * checks. A failed load is only logged, so the flag stays down and nothing here tries again.
 */
#include "ads/show_interstitial.h"

#include "ads/placement.h"
#include "engine/engine.h"
#include "engine/random.h"

void ShowInterstitial::Declare(Fields& fields) {
  fields.Add("_androidAdUnitId", _androidAdUnitId)
      .Add("_iOsAdUnitId", _iOsAdUnitId)
      .Add("_adUnitId", ad_unit_id_)
      .Add("ad_loaded", ad_loaded)
      .Add("should_show", should_show);
  fields.Op("LoadAd", [this] { LoadAd(); }).Op("ShowAd", [this] { ShowAd(); });
}

void ShowInterstitial::Wake() {
  ad_unit_id_ = ChoosePlacement(engine(), _androidAdUnitId, _iOsAdUnitId);
}

void ShowInterstitial::Start() {
  // Cleared before LoadAd: the other way round, a load that reported back during the call would
  // have its flag wiped.
  ad_loaded = false;
  should_show = random().Int(0, 2);
  if (should_show == 1) {
    Log("Should show is: " + std::to_string(should_show));
    LoadAd();
  } else {
    Log("No ads today ");
  }
}

void ShowInterstitial::LoadAd() { LoadPlacement(engine(), ad_unit_id_, *this); }

// Before the interstitial has loaded this does nothing, and nothing remembers the request.
void ShowInterstitial::ShowAd() {
  if (!ad_loaded) return;
  Log("Showing Ad: " + ad_unit_id_);
  engine().ads().Show(ad_unit_id_, *this);
}

void ShowInterstitial::OnAdLoaded(const std::string&) {
  ad_loaded = true;
  Log("Ad loaded");
}

void ShowInterstitial::OnAdLoadFailed(const std::string& placement, AdLoadError error,
                                      const std::string& message) {
  Log("Error loading Ad Unit: " + placement + " - " + AdLoadErrorName(error) + " - " + message);
}

void ShowInterstitial::OnShowComplete(const std::string&, AdCompletion) { Log("Ad shown"); }
