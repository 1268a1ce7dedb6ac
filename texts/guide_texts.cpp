#include "texts/guide_texts.h"

#include "numbers/numbers.h"
#include "progress/special_regimes.h"

std::string LockedCardText(const Store& store) {
  return TextOf(store, TextId::kLevelCaption) + FormatNumber(kSpecialRegimesLevel) +
         TextOf(store, TextId::kLockedCardPass);
}

void SpeedHintLang::Start() {
  SetText(Label(0), HintOf(store(), FindRegime(ScreenName()), kRows[0].text, engine().pointing()));
}
