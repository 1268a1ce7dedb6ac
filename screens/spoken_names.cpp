#include "screens/spoken_names.h"

#include <string>

#include "engine/object.h"
#include "numbers/numbers.h"
#include "progress/regimes.h"
#include "texts/language.h"
#include "texts/slots.h"
#include "texts/spoken_texts.h"

static_assert(spoken::kAchievementButtons.size() == kAchievementCount);
static_assert(spoken::kSkillTitles.size() == kSkillNames.size(), "a title per skill, in order");

namespace {

template <std::size_t kCount>
const TextRow* Row(const std::array<TextRow, kCount>& rows, std::string_view name) {
  for (const TextRow& row : rows) {
    if (row.field == name) return &row;
  }
  return nullptr;
}

std::string Say(const Store& store, const TextRow& row) { return TextOf(store, row.text); }

// The words of a label, on one line.
std::string Words(const Object* label) {
  if (!label || !label->label()) return "";
  std::string words = label->label()->text;
  for (char& c : words) {
    if (c == '\n') c = ' ';
  }
  return words;
}

// The words a button shows: its label's, or without one those of the labels on it, in order.
std::string ShownWords(const Object& button) {
  std::string words = Words(&button);
  if (!words.empty()) return words;
  for (const Object* part : button.children()) {
    const std::string more = part->shown_self() ? Words(part) : "";
    if (!more.empty()) words += (words.empty() ? "" : ", ") + more;
  }
  return words;
}

}  // namespace

std::string_view SpokenLanguage(const Store& store) { return LanguageOf(store).code; }

std::string ScreenTitle(const Store& store, std::string_view screen) {
  if (const TextRow* row = Row(spoken::kMenuTitles, screen)) return Say(store, *row);
  if (const Regime* regime = FindRegime(screen)) {
    return TextOf(store, spoken::kSkillTitles[regime->skill]) + FormatNumber(regime->number);
  }
  return "";
}

std::string ButtonName(const Store& store, const Object& button) {
  if (const TextRow* row = Row(spoken::kButtonNames, button.name())) {
    // The words the button shows, as the screen shows them, so that the two never differ.
    return Filled(Say(store, *row), {{"shown", ShownWords(button)}});
  }
  for (std::size_t i = 0; i < spoken::kAchievementButtons.size(); ++i) {
    if (button.name() != spoken::kAchievementButtons[i]) continue;
    return TextOf(store, TextId::kAchievementBefore) +
           TextOf(store, static_cast<int>(i), AchievementPart::kName) +
           TextOf(store, TextId::kAchievementAfter);
  }
  if (std::string title = ScreenTitle(store, button.name()); !title.empty()) {
    // A card that shows its regime's name says it after the title.
    const std::string name = Words(button.Child("Name"));
    return name.empty() ? title : title + std::string(spoken::kTitleAndName) + name;
  }
  return ShownWords(button);
}
