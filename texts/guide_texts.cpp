#include "texts/guide_texts.h"

const RegimeCardText* FindRegimeCardText(std::string_view screen) {
  for (const RegimeCardText& card : kRegimeCardTexts) {
    if (card.screen == screen) return &card;
  }
  return nullptr;
}

void SpeedHintLang::Start() {
  TextRow hint = kRows[0];
  for (const Hint& candidate : kHints) {
    if (candidate.screen == ScreenName()) hint = candidate.text;
  }
  SetText(Label(0), TextOf(store(), hint, engine().pointing()));
}
