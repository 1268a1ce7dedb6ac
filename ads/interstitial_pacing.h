#pragma once

#include <cstdint>

#include "engine/component.h"
#include "engine/object.h"

// When a screen asks for its interstitial: none before the player's third completed training
// since the game started, and then at most one every three minutes of real time, so that an
// ad comes only once the game has won the player. The screens bind the events that show an
// interstitial (the result panel's buttons) to AskForInterstitial, and a training's end to
// CountTraining. The draw and the load at the screen's start stay ShowInterstitial's own.
class InterstitialPacing : public Behaviour<InterstitialPacing> {
 public:
  static constexpr const char* kClassName = "InterstitialPacing";
  static constexpr std::int32_t kTrainingsFirst = 3;
  static constexpr float kSpacingSeconds = 180.0f;

  // Class-wide, so that they count for the whole run of the game, across its screens.
  static std::int32_t completed_trainings;
  // The real time of the last interstitial asked for; negative: none yet.
  static float last_interstitial_time;

  static void DeclareShared(Fields& fields);
  void Declare(Fields& fields) override;

  void CountTraining();
  // Shows the screen's interstitial (its ShowAd) when one is due; otherwise nothing.
  void AskForInterstitial();

  Object* interstitial = nullptr;  // the object that carries the screen's ShowInterstitial
};

// Whether an interstitial may be asked for `now` seconds of real time into the game, after
// that many completed trainings, the last one asked for at `last` (negative: none yet).
bool InterstitialDue(std::int32_t completed_trainings, double now, double last);
