/*
 * Compares the saved booster counts with class-wide copies that outlive a chooser's reload, and
 * shows a timed notice when they rose. Start compares, then remembers the new counts; Update
 * lowers the remembered ones as boosters are used.
 */
#include "menus/boosters_guide.h"

#include <algorithm>

#include "engine/object.h"
#include "progress/saved_keys.h"
#include "progress/stored_values.h"
#include "storage/store.h"
#include "texts/amounts.h"
#include "texts/guide_texts.h"

std::int32_t RewardNotice::seen_received = -1;
std::int32_t RewardNotice::seen_exp = -1;
std::int32_t RewardNotice::seen_all = -1;

std::string EarnedText(const Store& store, std::int32_t count, NounId name) {
  return "+" + CountedText(store, count, name);
}

void RewardNotice::DeclareShared(Fields& fields) {
  fields.Shared("seen_received", seen_received)
      .Shared("seen_exp", seen_exp)
      .Shared("seen_all", seen_all);
}

void RewardNotice::Declare(Fields& fields) {
  DeclareShared(fields);
  fields.Add("notice", notice)
      .Add("notice_text", notice_text)
      .Add("about_text", about_text)
      .Add("seconds", seconds);
}

void RewardNotice::Remember() {
  seen_received = ReadCount(store(), keys::kBoostsReceived);
  seen_exp = ReadCount(store(), keys::kExpBoost);
  seen_all = ReadCount(store(), keys::kAllBoost);
}

void RewardNotice::Start() {
  if (notice) notice->Hide();
  const std::int32_t received = ReadCount(store(), keys::kBoostsReceived);
  // With 3 seen and 5 received, 2 were earned. While nothing has been seen (-1) this is 0, so
  // boosters already in the save are not announced.
  const std::int32_t earned = seen_received >= 0 ? received - seen_received : 0;
  if (earned > 0) {
    // The kind is the one whose count rose; experience is named when both did.
    const bool experience = ReadCount(store(), keys::kExpBoost) > seen_exp;
    const bool pass = ReadCount(store(), keys::kAllBoost) > seen_all;
    if (experience || pass) {
      SetText(notice_text, EarnedText(store(), earned,
                                      experience ? NounId::kExpBoosters : NounId::kAllBoosters));
      SetText(about_text, experience ? ExpBoosterAboutText(store()) : AllBoosterAboutText(store()));
      if (notice) notice->Show();
      After(seconds, [this] {
        if (notice) notice->Hide();
      });
    }
  }
  // Must follow the comparisons above, which need the previous chooser's counts.
  Remember();
}

// A booster used on the chooser lowers its count; a grant raises it just before the chooser
// reloads, so only falls are remembered here.
void RewardNotice::Update() {
  // With 3 seen and one used, this becomes 2, so a grant back to 3 still counts as a rise.
  seen_exp = std::min(seen_exp, ReadCount(store(), keys::kExpBoost));
  seen_all = std::min(seen_all, ReadCount(store(), keys::kAllBoost));
}
