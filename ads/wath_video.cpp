/*
 * Keeps booster counts, running flags and the size of the video grant in the store, where a
 * reloaded screen finds them again. Wake fixes the placement and Start asks for its video; once
 * loaded it arms the button, ShowAd plays it, and a completed one grants boosters and loads the
 * screen anew. Spending takes a separate path, from the two booster buttons through UseBooster,
 * while Update carries the running flags from the store to the screen.
 */
#include "ads/wath_video.h"

#include "ads/placement.h"
#include "engine/engine.h"
#include "engine/random.h"
#include "numbers/numbers.h"
#include "progress/experience.h"
#include "progress/saved_keys.h"
#include "progress/stored_values.h"
#include "storage/store.h"

namespace {

// From this many boosters received on, each watched video grants three.
constexpr std::int32_t kBoostersForTripleGrant = 75;

}  // namespace

bool BoosterOwned(const Store& store, std::string_view count_key) {
  return ReadCount(store, count_key) >= 1;
}

// Only the exact text "no" counts as not running, so any other stored value also blocks a use.
bool BoosterUsable(const Store& store, std::string_view count_key, std::string_view running_key) {
  return BoosterOwned(store, count_key) && store.GetString(running_key) == "no";
}

void WathVideo::Declare(Fields& fields) {
  fields.Add("_showAdButton", _showAdButton)
      .Add("_androidAdUnitId", _androidAdUnitId)
      .Add("_iOsAdUnitId", _iOsAdUnitId)
      .Add("_adUnitId", ad_unit_id_)
      .Add("exp_boost_num", exp_boost_num)
      .Add("all_boost_num", all_boost_num)
      .Add("all_boost_active", all_boost_active)
      .Add("exp_boost_active", exp_boost_active);
  fields.Op("LoadAd", [this] { LoadAd(); })
      .Op("ShowAd", [this] { ShowAd(); })
      .Op("ExpBoostButton", [this] { ExpBoostButton(); })
      .Op("AllBoostButton", [this] { AllBoostButton(); });
}

// The placement must be chosen before Start, whose LoadAd passes it on; the button stays disabled
// until OnAdLoaded enables it.
void WathVideo::Wake() {
  ad_unit_id_ = ChoosePlacement(engine(), _androidAdUnitId, _iOsAdUnitId);
  SetEnabled(_showAdButton, false);
  video_ = Video::kWaiting;
}

void WathVideo::Start() {
  SetText(exp_boost_num, " " + FormatNumber(ReadCount(store(), keys::kExpBoost)));
  SetText(all_boost_num, " " + FormatNumber(ReadCount(store(), keys::kAllBoost)));
  if (all_boost_active) all_boost_active->Hide();
  if (exp_boost_active) exp_boost_active->Hide();
  LoadAd();
}

// Reads the store every frame, so a mark follows its flag whoever changed it, UseBooster included.
void WathVideo::Update() {
  if (all_boost_active) all_boost_active->SetShown(store().GetString(keys::kAllBoostAct) == "yes");
  if (exp_boost_active) exp_boost_active->SetShown(store().GetString(keys::kExpBoostAct) == "yes");
}

// The listener added in OnAdLoaded is bound to this component, so it must leave the button along
// with it; every other listener on that button goes too.
void WathVideo::Destroyed() {
  if (_showAdButton && _showAdButton->button()) _showAdButton->button()->RemoveAllListeners();
}

void WathVideo::LoadAd() { LoadPlacement(engine(), ad_unit_id_, *this); }

void WathVideo::ShowAd() {
  SetEnabled(_showAdButton, false);
  video_ = Video::kShowing;
  engine().ads().Show(ad_unit_id_, *this);
}

// A booster is spent only when one is owned and that kind is not running; the label then
// shows the new count without the leading blank of the start hook.
bool WathVideo::UseBooster(std::string_view count_key, std::string_view running_key,
                           Object* label) {
  // With 3 owned and the kind at rest, the store and the label go to 2 and the flag to "yes"; a
  // second press then stops here until the flag is "no" again.
  if (!BoosterUsable(store(), count_key, running_key)) return false;
  const std::int32_t owned = ReadCount(store(), count_key);
  store().SetInt(count_key, owned - 1);
  SetText(label, FormatNumber(owned - 1));
  store().SetString(running_key, "yes");
  return true;
}

void WathVideo::ExpBoostButton() {
  if (UseBooster(keys::kExpBoost, keys::kExpBoostAct, exp_boost_num)) {
    store().SetInt(keys::kExpBoostMult, kMultiplierBoost);
  }
}

void WathVideo::AllBoostButton() {
  // The chooser opens afresh with every special regime shown.
  if (UseBooster(keys::kAllBoost, keys::kAllBoostAct, all_boost_num)) LoadScreen("ChooseGame");
}

void WathVideo::OnAdLoaded(const std::string& placement) {
  Log("Ad Loaded: " + placement);
  if (placement != ad_unit_id_ || !_showAdButton || !_showAdButton->button()) return;
  _showAdButton->button()->AddListener(Listener::Method(*this, &WathVideo::ShowAd));
  SetEnabled(_showAdButton, true);
  video_ = Video::kReady;
}

void WathVideo::OnAdLoadFailed(const std::string& placement, AdLoadError error,
                               const std::string& message) {
  Log("Error loading Ad Unit " + placement + ": " + AdLoadErrorName(error) + " - " + message);
  if (placement == ad_unit_id_) video_ = Video::kSpent;
}

void WathVideo::OnShowFailed(const std::string& placement, AdShowError error,
                             const std::string& message) {
  // The qualified name reaches the inherited handler that this override replaces; unqualified, the
  // call would recurse without end.
  LoggingShowListener<WathVideo>::OnShowFailed(placement, error, message);
  if (placement == ad_unit_id_) video_ = Video::kSpent;
}

// Only a video of this panel's placement watched to the end grants anything.
void WathVideo::OnShowComplete(const std::string& placement, AdCompletion completion) {
  if (placement != ad_unit_id_) return;
  if (completion != AdCompletion::kCompleted) {
    video_ = completion == AdCompletion::kSkipped ? Video::kSkipped : Video::kSpent;
    return;
  }
  Log(engine().ads().Name() + " Rewarded Ad Completed");
  GrantBoosters();
  // The fresh screen shows the new counts and loads a new video.
  LoadScreen(ScreenName());
}

void WathVideo::GrantBoosters() {
  const std::string_view kind = random().Int(0, 2) == 0 ? keys::kExpBoost : keys::kAllBoost;
  // Read before the total is raised, so the video that reaches the threshold still pays the old
  // amount: at 74 received and a grant of 1 the total becomes 75, this video gives 1 and the next
  // one 3.
  const std::int32_t granted = ReadCount(store(), keys::kBoostBoostAchiev);
  AddToCount(store(), kind, granted);
  AddToCount(store(), keys::kBoostsReceived, granted);
  if (ReadCount(store(), keys::kBoostsReceived) >= kBoostersForTripleGrant) {
    store().SetInt(keys::kBoostBoostAchiev, 3);
  }
}
