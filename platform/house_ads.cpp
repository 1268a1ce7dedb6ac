/*
 * Stands in for an ad network inside the game: calls are logged, answers are posted through the
 * engine, and showing_ holds the one ad on screen. Show sets showing_ and keeps the listener's id;
 * End clears it and reports to that id. Presenter callbacks run at once, listener callbacks later.
 */
#include "platform/house_ads.h"

#include "platform/engine.h"

template <class Listener, class Call>
void HouseAds::Deliver(std::uint64_t listener, Call call, float delay) {
  // Carries the listener's id, not a pointer, and looks it up only when the call runs, so a
  // listener destroyed meanwhile is skipped.
  engine_->Post(
      [listener, call = std::move(call)] {
        if (auto* alive = dynamic_cast<Listener*>(AdListener::Find(listener))) call(*alive);
      },
      delay);
}

void HouseAds::Initialize(const std::string& game_id) { calls_.push_back("initialize " + game_id); }

void HouseAds::Load(const std::string& placement, AdLoadListener& listener) {
  calls_.push_back("load " + placement);
  // Taken now, so a settings change during the delay does not alter this answer.
  const bool fill = settings_.fill;
  Deliver<AdLoadListener>(
      listener.listener_id(),
      [placement, fill](AdLoadListener& to) {
        if (fill) {
          to.OnAdLoaded(placement);
        } else {
          to.OnAdLoadFailed(placement, AdLoadError::kNoFill, "no house ad to fill " + placement);
        }
      },
      settings_.load_delay);
}

void HouseAds::Show(const std::string& placement, AdShowListener& listener) {
  calls_.push_back("show " + placement);
  if (settings_.fail_next_show || showing_) {
    // An ad already showing decides the error even if fail_next_show is set, yet the flag is used
    // up either way.
    const AdShowError error = showing_ ? AdShowError::kAlreadyShowing : AdShowError::kInternalError;
    settings_.fail_next_show = false;
    Deliver<AdShowListener>(listener.listener_id(), [placement, error](AdShowListener& to) {
      to.OnShowFailed(placement, error, "the house ad could not be shown");
    });
    return;
  }
  showing_ = placement;
  show_listener_ = listener.listener_id();
  Deliver<AdShowListener>(show_listener_,
                          [placement](AdShowListener& to) { to.OnShowStart(placement); });
  if (on_show_) on_show_(placement);
}

bool HouseAds::End(AdCompletion completion) {
  if (!showing_) return false;
  const std::string placement = *showing_;
  // Cleared before on_end_ runs, so a presenter that calls Show from there is not refused as
  // already showing.
  showing_.reset();
  Deliver<AdShowListener>(show_listener_, [placement, completion](AdShowListener& to) {
    to.OnShowComplete(placement, completion);
  });
  if (on_end_) on_end_();
  return true;
}
