/*
 * Picks the placement for the host platform, logs and starts its load, and words the line for a
 * failed show.
 */
#include "ads/placement.h"

#include "engine/engine.h"

std::string ChoosePlacement(const Engine& engine, const std::string& android,
                            const std::string& ios) {
  return engine.host().IsIos() ? ios : android;
}

void LoadPlacement(const Engine& engine, const std::string& placement, AdLoadListener& listener) {
  engine.Log("Loading Ad: " + placement);
  engine.ads().Load(placement, listener);
}

std::string ShowFailedLine(const std::string& placement, AdShowError error,
                           const std::string& message) {
  // For example: "Error showing Ad Unit rewardedVideo: NOT_READY - rewardedVideo is not loaded".
  return "Error showing Ad Unit " + placement + ": " + AdShowErrorName(error) + " - " + message;
}
