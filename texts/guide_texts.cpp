#include "texts/guide_texts.h"

#include "numbers/numbers.h"
#include "progress/experience.h"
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

std::string ExpBoosterAboutText(const Store& store) {
  return Filled(TextOf(store, TextId::kExpBoosterAbout),
                {{"factor", FormatNumber(FactorWithMultiplier(store))}});
}

std::string AllBoosterAboutText(const Store& store) {
  return TextOf(store, TextId::kAllBoosterAbout);
}

void SpeedHintLang::Start() {
  SetText(Label(0), HintOf(store(), FindRegime(ScreenName()), kRows[0].text, engine().pointing()));
}
