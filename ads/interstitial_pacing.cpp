/*
 * Holds interstitials back until the player has trained enough and enough time has passed since
 * the last one. CountTraining raises the count, and AskForInterstitial hands it to InterstitialDue
 * with the engine's clock and calls ShowAd only on a yes.
 */
#include "ads/interstitial_pacing.h"

#include <array>

#include "ads/show_interstitial.h"
#include "engine/engine.h"
#include "tunables/tunables.h"

namespace {

constexpr std::array kRows = {kAdsFirstAfter, kAdsSpacing};

}  // namespace

std::span<const Tunable> PacingTunables() { return kRows; }

std::int32_t InterstitialPacing::completed_trainings = 0;
double InterstitialPacing::last_interstitial_time = -1.0;

bool InterstitialDue(const Tunables& tunables, std::int32_t completed_trainings, double now,
                     double last) {
  // With the defaults, two trainings are refused at any time; with three and a last one at 100 s,
  // 279 s is refused and 280 s allowed.
  if (completed_trainings < tunables.Whole(kAdsFirstAfter)) return false;
  return last < 0.0 || now - last >= tunables.Seconds(kAdsSpacing);
}

void InterstitialPacing::DeclareShared(Fields& fields) {
  fields.Shared("completed_trainings", completed_trainings)
      .Shared("last_interstitial_time", last_interstitial_time);
}

void InterstitialPacing::Declare(Fields& fields) {
  fields.Add("interstitial", interstitial);
  DeclareShared(fields);
  fields.Op("CountTraining", [this] { CountTraining(); });
  fields.Op("AskForInterstitial", [this] { AskForInterstitial(); });
}

void InterstitialPacing::CountTraining() {
  // Stops at the largest value, as one more would overflow a signed integer.
  if (completed_trainings < INT32_MAX) ++completed_trainings;
}

void InterstitialPacing::AskForInterstitial() {
  ShowInterstitial* shows = interstitial ? interstitial->Get<ShowInterstitial>() : nullptr;
  const double now = engine().real_time();
  // An engine made without tunables paces on every default.
  static const Tunables kDefaults;
  const Tunables* tunables = engine().services().tunables;
  // A missing object or component means no ad, and the spacing is left untouched.
  if (!shows || !InterstitialDue(tunables ? *tunables : kDefaults, completed_trainings, now,
                                 last_interstitial_time)) {
    return;
  }
  // Only one that the network is asked to show starts the spacing: before it has loaded,
  // ShowAd shows nothing.
  if (shows->ad_loaded) last_interstitial_time = now;
  shows->ShowAd();
}
