#pragma once

#include <string>

#include "adnet/ads.h"
#include "engine/engine.h"

// What the interstitial and the rewarded video do alike.

// The placement in use: the iOS one on iOS, the other one on every other platform.
std::string ChoosePlacement(const Engine& engine, const std::string& android,
                            const std::string& ios);

// Writes "Loading Ad: " and the placement, then asks the network to load it for `listener`.
void LoadPlacement(const Engine& engine, const std::string& placement, AdLoadListener& listener);

// The log line of a show that failed.
std::string ShowFailedLine(const std::string& placement, AdShowError error,
                           const std::string& message);

// The show listener of the component `Self` that shows a placement: a failed show goes to
// the debug log in those words.
template <class Self>
class LoggingShowListener : public AdShowListener {
 public:
  void OnShowFailed(const std::string& placement, AdShowError error,
                    const std::string& message) override {
    static_cast<const Self&>(*this).engine().Log(ShowFailedLine(placement, error, message));
  }
};
