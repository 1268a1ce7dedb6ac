#pragma once

#include <cstdint>
#include <string>

// The ad network, as the game talks to it: initialise with a game identifier, load a
// placement with a load listener, show a placement with a show listener. Every callback is
// delivered on the main thread between frames, and never to a listener that is gone.

enum class AdCompletion { kCompleted, kSkipped, kUnknown };
enum class AdInitError { kUnknown, kInternalError, kInvalidArgument, kAdBlockerDetected };
enum class AdLoadError {
  kUnknown,
  kInitializeFailed,
  kInternalError,
  kInvalidArgument,
  kNoFill,
  kTimeout
};
enum class AdShowError {
  kNotInitialized,
  kNotReady,
  kVideoPlayerError,
  kInvalidArgument,
  kNoConnection,
  kAlreadyShowing,
  kInternalError,
  kUnknown
};

const char* AdCompletionName(AdCompletion completion);
const char* AdInitErrorName(AdInitError error);
const char* AdLoadErrorName(AdLoadError error);
const char* AdShowErrorName(AdShowError error);

// A listener knows whether it is still alive: callbacks for one that has gone are dropped.
class AdListener {
 public:
  AdListener();
  AdListener(const AdListener&);
  AdListener& operator=(const AdListener&) { return *this; }
  virtual ~AdListener();
  std::uint64_t listener_id() const { return listener_id_; }
  // The live listener with that identity, or null.
  static AdListener* Find(std::uint64_t id);

 private:
  std::uint64_t listener_id_;
};

class AdInitListener : public virtual AdListener {
 public:
  virtual void OnInitializationComplete() = 0;
  virtual void OnInitializationFailed(AdInitError error, const std::string& message) = 0;
};

class AdLoadListener : public virtual AdListener {
 public:
  virtual void OnAdLoaded(const std::string& placement) = 0;
  virtual void OnAdLoadFailed(const std::string& placement, AdLoadError error,
                              const std::string& message) = 0;
};

// A show's start and click matter to few listeners: by default they are heard and ignored.
class AdShowListener : public virtual AdListener {
 public:
  virtual void OnShowFailed(const std::string& placement, AdShowError error,
                            const std::string& message) = 0;
  virtual void OnShowStart(const std::string& /*placement*/) {}
  virtual void OnShowClick(const std::string& /*placement*/) {}
  virtual void OnShowComplete(const std::string& placement, AdCompletion completion) = 0;
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  // The network's name, as log lines that name the advertising service write it.
  virtual std::string Name() const = 0;
  // The listener, if any, hears whether the initialisation worked.
  virtual void Initialize(const std::string& game_id, bool test_mode, AdInitListener* listener) = 0;
  virtual void Load(const std::string& placement, AdLoadListener& listener) = 0;
  virtual void Show(const std::string& placement, AdShowListener& listener) = 0;
};
