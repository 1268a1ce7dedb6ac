/*
 * Gives each listener an identity that can be kept after the listener itself has gone, and turns
 * the network's enums into the names used in log lines. Constructing an AdListener enters it in
 * one map for the whole program and destroying it takes it out. A queued callback can therefore
 * hold the number and ask Find on delivery, instead of holding a pointer that may dangle.
 */
#include "adnet/ads.h"

#include <unordered_map>

namespace {

// Built on first use, so a listener constructed during static initialisation still finds a map. It
// has no lock, so listeners must be created, looked up and destroyed on one thread.
std::unordered_map<std::uint64_t, AdListener*>& Live() {
  static std::unordered_map<std::uint64_t, AdListener*> live;
  return live;
}

// Numbers are not reused, so a late callback cannot reach a newer listener that happens to occupy
// the same memory. They start at 1, which leaves 0 to mean no listener.
std::uint64_t NextId() {
  static std::uint64_t next = 1;
  return next++;
}

}  // namespace

AdListener::AdListener() : listener_id_(NextId()) { Live()[listener_id_] = this; }

// A copy registers under a number of its own. If it shared the original's, destroying either one
// would unregister both.
AdListener::AdListener(const AdListener&) : AdListener() {}

AdListener::~AdListener() { Live().erase(listener_id_); }

AdListener* AdListener::Find(std::uint64_t id) {
  const auto found = Live().find(id);
  return found == Live().end() ? nullptr : found->second;
}

const char* AdCompletionName(AdCompletion completion) {
  // Without a default case a compiler can warn when a new enumerator has no name here. The return
  // after the switch also covers values outside the enum.
  switch (completion) {
    case AdCompletion::kCompleted:
      return "COMPLETED";
    case AdCompletion::kSkipped:
      return "SKIPPED";
    case AdCompletion::kUnknown:
      break;
  }
  return "UNKNOWN";
}

const char* AdInitErrorName(AdInitError error) {
  switch (error) {
    case AdInitError::kInternalError:
      return "INTERNAL_ERROR";
    case AdInitError::kInvalidArgument:
      return "INVALID_ARGUMENT";
    case AdInitError::kAdBlockerDetected:
      return "AD_BLOCKER_DETECTED";
    case AdInitError::kUnknown:
      break;
  }
  return "UNKNOWN";
}

const char* AdLoadErrorName(AdLoadError error) {
  switch (error) {
    case AdLoadError::kUnknown:
      return "UNKNOWN";
    case AdLoadError::kInitializeFailed:
      return "INITIALIZE_FAILED";
    case AdLoadError::kInternalError:
      return "INTERNAL_ERROR";
    case AdLoadError::kInvalidArgument:
      return "INVALID_ARGUMENT";
    case AdLoadError::kNoFill:
      return "NO_FILL";
    case AdLoadError::kTimeout:
      return "TIMEOUT";
  }
  return "UNKNOWN";
}

const char* AdShowErrorName(AdShowError error) {
  switch (error) {
    case AdShowError::kNotInitialized:
      return "NOT_INITIALIZED";
    case AdShowError::kNotReady:
      return "NOT_READY";
    case AdShowError::kVideoPlayerError:
      return "VIDEO_PLAYER_ERROR";
    case AdShowError::kInvalidArgument:
      return "INVALID_ARGUMENT";
    case AdShowError::kNoConnection:
      return "NO_CONNECTION";
    case AdShowError::kAlreadyShowing:
      return "ALREADY_SHOWING";
    case AdShowError::kInternalError:
      return "INTERNAL_ERROR";
    case AdShowError::kUnknown:
      break;
  }
  return "UNKNOWN";
}
