/*
 * Builds the locked card's line, finds a regime's card by its screen and sets the speed screens'
 * hint.
 */
#include "texts/guide_texts.h"

#include "numbers/numbers.h"
#include "progress/special_regimes.h"

namespace {

// What follows the level on a locked card.
constexpr TextRow kLockedCardPass{"locked", " или открывалка", " or an open-all pass"};

}  // namespace

std::string LockedCardText(const Store& store) {
  return TextOf(store, kLevelCaption) + FormatNumber(kSpecialRegimesLevel) +
         TextOf(store, kLockedCardPass);
}

const RegimeCardText* FindRegimeCardText(std::string_view screen) {
  // Names must match exactly. The pointer leads into a constant table, so it stays valid and is
  // not freed.
  for (const RegimeCardText& card : kRegimeCardTexts) {
    if (card.screen == screen) return &card;
  }
  return nullptr;
}

void SpeedHintLang::Start() {
  // The general hint stands unless the screen, such as "Speed_5", has its own.
  TextRow hint = kRows[0];
  for (const Hint& candidate : kHints) {
    if (candidate.screen == ScreenName()) hint = candidate.text;
  }
  SetText(Label(0), TextOf(store(), hint, engine().pointing()));
}
