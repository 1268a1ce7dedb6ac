/*
 * Fills the reaction screens' two labels: the menu caption, then the hint matching the screen's
 * name or the general one.
 */
#include "texts/screen_texts.h"

void ReaLang::Start() {
  const bool russian = IsRussian(store());
  SetText(Label(0), std::string(russian ? kRows[0].russian : kRows[0].english));
  TextRow hint = kRows[1];
  for (const Hint& candidate : kHints) {
    if (candidate.screen == ScreenName()) {
      hint = candidate.text;
      break;
    }
  }
  SetText(Label(1), std::string(russian ? hint.russian : hint.english));
}
