/*
 * Fills in a result panel's record marks, experience bar and units of seconds. The marks and the
 * bar check the panel on each update and act once, when they first find it shown, reading the
 * store at that moment. The training's record and experience must therefore be stored before the
 * panel appears. The units are plain text written at the start.
 */
#include "statistics/result_guide.h"

#include <algorithm>

#include "engine/object.h"
#include "feedback/cue.h"
#include "numbers/numbers.h"
#include "progress/levels.h"
#include "progress/records.h"
#include "progress/stored_values.h"
#include "texts/amounts.h"
#include "texts/guide_texts.h"
#include "texts/text_component.h"

void NewRecordMark::Declare(Fields& fields) {
  fields.Add("result_panel", result_panel).Add("mark", mark).Add("mark2", mark2);
}

void NewRecordMark::Start() {
  regime_ = FindRegime(ScreenName());
  if (regime_) {
    before_ = ReadRecord(store(), regime_->record_key, regime_->record);
    if (!regime_->second_key.empty())
      before2_ = ReadRecord(store(), regime_->second_key, regime_->record);
  }
  if (mark) mark->Hide();
  if (mark2) mark2->Hide();
}

void NewRecordMark::Update() { Decide(); }

// Deciding here as well as in Update makes the answer independent of which component updates
// first. Until the panel is shown it returns false, and a later call can still return true.
bool NewRecordMark::Improved() {
  Decide();
  return improved_;
}

void NewRecordMark::Decide() {
  if (decided_ || !regime_ || !result_panel || !result_panel->shown()) return;
  // From here on the answer is fixed, and later changes to the stored record do not alter it.
  decided_ = true;
  const RecordKind kind = regime_->record;
  improved_ = RecordImproved(kind, before_, ReadRecord(store(), regime_->record_key, kind));
  if (mark) mark->SetShown(improved_);
  // For a regime without a second record this mark stays hidden, as Start left it.
  if (mark2 && !regime_->second_key.empty()) {
    mark2->SetShown(RecordImproved(kind, before2_, ReadRecord(store(), regime_->second_key, kind)));
  }
}

void ExperienceBar::Declare(Fields& fields) {
  fields.Add("result_panel", result_panel)
      .Add("level_text", level_text)
      .Add("numbers_text", numbers_text)
      .Add("bar", bar)
      .Add("fill", fill)
      .Add("level_waits_text", level_waits_text)
      .Add("level_key", level_key)
      .Add("experience_key", experience_key);
}

void ExperienceBar::Update() {
  if (shown_ || !result_panel || !result_panel->shown()) return;
  shown_ = true;
  const LevelAndExperience now{ReadLevel(store(), level_key), ReadCount(store(), experience_key)};
  const std::int32_t level = now.level;
  const std::int32_t needed = NeededPoints(level);
  // What the main menu's next start will make of it.
  const std::int32_t leads_to = LevelsPaid(now).level;
  const bool rises = leads_to > level;
  std::string line = TextOf(store(), TextId::kLevelCaption) + FormatNumber(level);
  if (rises) line += std::string(kLevelLeadsTo) + FormatNumber(leads_to);
  SetText(level_text, std::move(line));
  // Experience may exceed the cost: 13 held against a cost of 10 is written as "10/10" and fills
  // the bar, while 7 gives "7/10" and a share of 0.7.
  const std::int32_t held = std::min(now.experience, needed);
  SetText(numbers_text, FormatNumber(held) + "/" + FormatNumber(needed));
  SetText(level_waits_text, TextOf(store(), TextId::kLevelWaits));
  if (level_waits_text) level_waits_text->SetShown(rises);
  if (rises && bar) {
    After(kLevelUpDelay, [this] { Tell(engine(), Cue::Kind::kLevelUp, bar); });
  }
  // A cost of zero or less counts as a full bar, which also keeps the division from a zero
  // divisor.
  share_ = needed > 0
               ? std::clamp(static_cast<float>(held) / static_cast<float>(needed), 0.0f, 1.0f)
               : 1.0f;
  if (fill) fill->SetShown(share_ > 0.0f);
}

void SecondsUnits::Declare(Fields& fields) { fields.Add("units", units); }

void SecondsUnits::Start() {
  for (Object* unit : units) {
    SetText(unit, TextOf(store(), TextId::kSecondsUnit));
  }
}
