#include "ads/boosters_looks.h"

#include "ads/wath_video.h"
#include "engine/object.h"
#include "progress/saved_keys.h"
#include "texts/guide_texts.h"
#include "texts/language.h"

void BoostersLooks::Declare(Fields& fields) {
  fields.Add("title", title)
      .Add("exp_about", exp_about)
      .Add("all_about", all_about)
      .Add("video_line", video_line)
      .Add("exp_use", exp_use)
      .Add("all_use", all_use);
}

void BoostersLooks::Start() {
  SetText(title, TextOf(store(), TextId::kBoosters));
  for (Object* use : {exp_use, all_use}) SetText(use, TextOf(store(), TextId::kUseBooster));
  SetText(exp_about, ExpBoosterAboutText(store()));
  SetText(all_about, AllBoosterAboutText(store()));
}

void BoostersLooks::Update() {
  const WathVideo* boosters = object().Get<WathVideo>();
  const WathVideo::Video video = boosters ? boosters->video() : WathVideo::Video::kWaiting;
  const TextId line = video == WathVideo::Video::kWaiting   ? TextId::kNoAdYet
                      : video == WathVideo::Video::kSkipped ? TextId::kVideoSkipped
                      : video == WathVideo::Video::kSpent   ? TextId::kNoAdNow
                                                            : TextId::kVideoShowsAnAd;
  SetText(video_line, TextOf(store(), line));
  // Disabled (which the drawing fades and a screen reader is told) while none is left: a use
  // spends nothing then (BoosterUsable), so the press the button no longer takes did nothing.
  SetEnabled(exp_use, BoosterOwned(store(), keys::kExpBoost));
  SetEnabled(all_use, BoosterOwned(store(), keys::kAllBoost));
}
