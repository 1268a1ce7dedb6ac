#include "screens/spoken_names.h"

#include <string>

#include "engine/object.h"
#include "feedback/settings.h"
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
  // A null object or one without a label gives no words, so callers need not check first.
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
  // Only direct children are read, and those hidden or without words add no comma: labels "A", ""
  // and "B" give "A, B".
  for (const Object* part : button.children()) {
    const std::string more = part->shown_self() ? Words(part) : "";
    if (!more.empty()) words += (words.empty() ? "" : ", ") + more;
  }
  return words;
}

// The setting that a settings screen's switch turns on and off, or null for another button.
const SettingRow* SwitchedSetting(const Object& button) {
  const std::string_view name = button.name();
  if (name.substr(0, spoken::kSwitchPrefix.size()) != spoken::kSwitchPrefix) return nullptr;
  return FindSetting(name.substr(spoken::kSwitchPrefix.size()));
}

// "Звук: включено" / "Sound: on": the setting's caption beside the switch, and the state that
// the switch shows ("вкл") in words.
std::string SwitchName(const Store& store, const Object& button, const SettingRow& setting) {
  const std::string shown = ShownWords(button);
  std::string state = shown;
  if (shown == TextOf(store, TextId::kSwitchOn)) state = TextOf(store, TextId::kSwitchOnSpoken);
  if (shown == TextOf(store, TextId::kSwitchOff)) state = TextOf(store, TextId::kSwitchOffSpoken);
  return TextOf(store, setting.setting) + std::string(spoken::kSettingAndState) + state;
}

// The regime whose locked card this is named for, or null.
const Regime* LockedCardRegime(std::string_view name) {
  const std::string_view suffix = spoken::kLockedCardSuffix;
  if (name.size() <= suffix.size() || !name.ends_with(suffix)) return nullptr;
  return FindRegime(name.substr(0, name.size() - suffix.size()));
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
  if (const SettingRow* setting = SwitchedSetting(button))
    return SwitchName(store, button, *setting);
  if (const Regime* regime = LockedCardRegime(button.name())) {
    // A locked card: its screen's title and what it shows, the regime's name and when it opens.
    std::string name = ScreenTitle(store, regime->screen);
    for (const char* line : spoken::kLockedCardLines) {
      const Object* label = button.Child(line);
      const std::string words = label && label->shown_self() ? Words(label) : "";
      if (!words.empty()) name += std::string(spoken::kTitleAndName) + words;
    }
    return name;
  }
  if (const Regime* regime = FindRegime(button.name())) {
    // A regime's button (a chooser's card, a progress screen's number) says its title and the
    // regime's card name, then the line that a card shows under it: its rule or its record.
    std::string name = ScreenTitle(store, button.name()) + std::string(spoken::kTitleAndName) +
                       TextOf(store, *regime, RegimePart::kName);
    for (const char* line : spoken::kCardLines) {
      const Object* label = button.Child(line);
      const std::string words = label && label->shown_self() ? Words(label) : "";
      if (!words.empty()) name += std::string(spoken::kTitleAndName) + words;
    }
    return name;
  }
  return ShownWords(button);
}
