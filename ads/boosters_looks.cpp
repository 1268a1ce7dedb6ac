#include "ads/boosters_looks.h"

#include "ads/wath_video.h"
#include "engine/object.h"
#include "progress/saved_keys.h"
#include "progress/stored_values.h"
#include "texts/guide_texts.h"
#include "texts/language.h"

namespace {

// A use button with none left: disabled, which the drawing fades and a screen reader is told.
void Disable(Object* button, bool disabled) {
  if (button && button->button()) button->button()->enabled = !disabled;
}

}  // namespace

void BoostersLooks::Declare(Fields& fields) {
  fields.Add("title", title)
      .Add("video_line", video_line)
      .Add("exp_use", exp_use)
      .Add("all_use", all_use);
}

void BoostersLooks::Start() {
  SetText(title, TextOf(store(), kBoostersTitle));
  for (Object* use : {exp_use, all_use}) SetText(use, TextOf(store(), kUseBooster));
}

void BoostersLooks::Update() {
  const WathVideo* boosters = object().Get<WathVideo>();
  const WathVideo::Video video = boosters ? boosters->video() : WathVideo::Video::kWaiting;
  const TextRow& line = video == WathVideo::Video::kWaiting ? kNoAdYet
                        : video == WathVideo::Video::kSpent ? kNoAdNow
                                                            : kVideoShowsAnAd;
  SetText(video_line, TextOf(store(), line));
  Disable(exp_use, ReadCount(store(), keys::kExpBoost) < 1 &&
                       !BoosterUsable(store(), keys::kExpBoost, keys::kExpBoostAct));
  Disable(all_use, ReadCount(store(), keys::kAllBoost) < 1 &&
                       !BoosterUsable(store(), keys::kAllBoost, keys::kAllBoostAct));
}
