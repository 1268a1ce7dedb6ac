/*
 * Swaps the reaction screen's general hint for the one of its regime, once the base has written
 * both labels.
 */
#include "texts/screen_texts.h"

#include "progress/regimes.h"

void ReaLang::Start() {
  // The base writes row 1 too, so it has to run before the hint is set.
  TextComponent::Start();
  SetText(Label(1), HintOf(store(), FindRegime(ScreenName()), kRows[1].text, engine().pointing()));
}
