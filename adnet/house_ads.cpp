/*
 * Plays an ad network inside the game: calls change a little state here, and the answers to
 * listeners are posted to the engine instead of being made on the spot. Load puts a placement into
 * ready_, Show takes it out and makes it showing_, and End clears that, so each show needs a load
 * of its own. The presenter, unlike the listeners, is called directly. Attach must come before any
 * call that posts.
 */
#include "adnet/house_ads.h"

#include <algorithm>

#include "engine/engine.h"

// A listener's identity is never given to another: while it is found, `to` is there.
template <class Listener, class Call>
void HouseAds::Deliver(std::uint64_t id, Listener* to, Call call, float delay) {
  // Find returns the AdListener base, a virtual one that static_cast cannot turn back into
  // Listener, so the typed pointer travels along and the identity only tells whether it may be
  // used.
  engine_->Post(
      [id, to, call = std::move(call)] {
        if (AdListener::Find(id)) call(*to);
      },
      delay);
}

bool HouseAds::IsRewarded(const std::string& placement) const {
  return std::find(settings_.rewarded.begin(), settings_.rewarded.end(), placement) !=
         settings_.rewarded.end();
}

std::string HouseAds::Answering(const std::string& placement) {
  if (!misnamed_) return placement;
  std::string named = std::move(*misnamed_);
  // A moved-from optional still holds a value, so without the reset every later answer would be
  // misnamed too.
  misnamed_.reset();
  return named;
}

void HouseAds::Note(std::string call) {
  if (keep_calls_) calls_.Add(std::move(call));
}

void HouseAds::Initialize(const std::string& game_id, bool, AdInitListener* listener) {
  Note("initialize " + game_id);
  if (!listener) return;
  Deliver(listener->listener_id(), listener, [game_id](AdInitListener& to) {
    if (game_id.empty()) {
      to.OnInitializationFailed(AdInitError::kInvalidArgument, "a game identifier is needed");
    } else {
      to.OnInitializationComplete();
    }
  });
}

void HouseAds::Load(const std::string& placement, AdLoadListener& listener) {
  Note("load " + placement);
  const std::uint64_t id = listener.listener_id();
  // The placement is ready once the answer comes, whether or not its listener is still there
  // to hear it.
  engine_->Post(
      [this, id, to = &listener, placement, fill = settings_.fill, named = Answering(placement)] {
        if (fill) ready_.insert(placement);
        if (!AdListener::Find(id)) return;
        if (fill) {
          to->OnAdLoaded(named);
        } else {
          to->OnAdLoadFailed(named, AdLoadError::kNoFill, "no house ad to fill " + placement);
        }
      },
      settings_.load_delay);
}

void HouseAds::FailShow(const std::string& placement, AdShowListener& listener, AdShowError error,
                        std::string message) {
  Deliver(listener.listener_id(), &listener,
          [placement, error, message = std::move(message)](AdShowListener& to) {
            to.OnShowFailed(placement, error, message);
          });
}

// The order of the checks matters: the forced failure and the refusal while another ad is up both
// come before the erase, so neither uses up a loaded placement.
void HouseAds::Show(const std::string& placement, AdShowListener& listener) {
  Note("show " + placement);
  if (settings_.fail_next_show) {
    settings_.fail_next_show = false;
    FailShow(placement, listener, AdShowError::kInternalError, "the house ad could not be shown");
    return;
  }
  if (showing_) {
    FailShow(placement, listener, AdShowError::kAlreadyShowing, "another house ad is up");
    return;
  }
  // The erase is test and use in one: it returns 0 for a placement that was not ready.
  if (!ready_.erase(placement)) {
    FailShow(placement, listener, AdShowError::kNotReady, placement + " is not loaded");
    return;
  }
  showing_ = placement;
  show_listener_ = listener.listener_id();
  show_to_ = &listener;
  Deliver(show_listener_, show_to_, [placement](AdShowListener& to) { to.OnShowStart(placement); });
  if (presenter_) {
    const bool rewarded = IsRewarded(placement);
    presenter_->Present({placement, rewarded, rewarded ? settings_.countdown : 0.0f});
  }
}

bool HouseAds::End(AdCompletion completion) {
  if (!showing_) return false;
  const std::string named = Answering(*showing_);
  showing_.reset();
  // Deliver copies the identity and the pointer, so a new Show may overwrite both before this
  // answer arrives.
  Deliver(show_listener_, show_to_,
          [named, completion](AdShowListener& to) { to.OnShowComplete(named, completion); });
  if (presenter_) presenter_->Dismiss();
  return true;
}
