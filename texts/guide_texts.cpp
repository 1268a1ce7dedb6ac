/*
 * Picks wording that depends on a regime: its record's caption, its speed hint, or the level that
 * unlocks it.
 */
#include "texts/guide_texts.h"

#include "numbers/numbers.h"
#include "progress/special_regimes.h"
#include "texts/amounts.h"
#include "texts/slots.h"

std::string LockedCardText(const Store& store) {
  return Filled(TextOf(store, TextId::kLockedCard),
                {{"level", NumberText(store, FormatNumber(kSpecialRegimesLevel))}});
}

TextId RecordCaptionOf(RecordKind kind) {
  return kind == RecordKind::kReactionTime ? TextId::kBestAverageCaption : TextId::kBestCaption;
}

void SpeedHintLang::Start() {
  // A screen that is no regime, or whose regime has no hint, keeps the first row's text.
  SetText(Label(0), HintOf(store(), FindRegime(ScreenName()), kRows[0].text, engine().pointing()));
}
