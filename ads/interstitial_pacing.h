#pragma once

#include <cstdint>
#include <span>

#include "engine/component.h"
#include "engine/object.h"
#include "tunables/tunable.h"

class Tunables;

// The pacing's numbers, which a front end may set (--ads-spacing 30).
inline constexpr Tunable kAdsFirstAfter{
    .name = "ads-first-after",
    .type = TunableType::kWhole,
    .help = "completed trainings since the start before an interstitial may come",
    .fallback = 3.0,
    .most = 1000.0};
inline constexpr Tunable kAdsSpacing{
    .name = "ads-spacing",
    .type = TunableType::kSeconds,
    .help = "real time from one interstitial asked for to the next",
    .fallback = 180.0,
    .most = 3600.0};

// The rows above, in the order --help lists them.
std::span<const Tunable> PacingTunables();

// When a screen asks for its interstitial: none before the player's third completed training
// since the game started, and then at most one every three minutes of real time, so that an
// ad comes only once the game has won the player (those numbers are the tunables' defaults).
// The screens bind the events that show an interstitial (the result panel's buttons) to
// AskForInterstitial, and a training's end to CountTraining. The draw and the load at the
// screen's start stay ShowInterstitial's own.
class InterstitialPacing : public Behaviour<InterstitialPacing> {
 public:
  static constexpr const char* kClassName = "InterstitialPacing";

  // Class-wide, so that they count for the whole run of the game, across its screens.
  static std::int32_t completed_trainings;
  // The real time of the last interstitial asked for, as the engine's clock keeps it (a float
  // would round 180 s after it to a time just short of the spacing); negative: none yet.
  static double last_interstitial_time;

  static void DeclareShared(Fields& fields);
  void Declare(Fields& fields) override;

  void CountTraining();
  // Shows the screen's interstitial (its ShowAd) when one is due; otherwise nothing.
  void AskForInterstitial();

  Object* interstitial = nullptr;  // the object that carries the screen's ShowInterstitial
};

// Whether an interstitial may be asked for `now` seconds of real time into the game, after
// that many completed trainings, the last one asked for at `last` (negative: none yet), with
// the pacing's numbers from `tunables`.
bool InterstitialDue(const Tunables& tunables, std::int32_t completed_trainings, double now,
                     double last);
