#include "screens/spoken_names.h"

#include "engine/object.h"
#include "texts/language.h"
#include "texts/spoken_texts.h"

namespace {

template <std::size_t kCount>
const TextRow* Row(const std::array<TextRow, kCount>& rows, std::string_view name) {
  for (const TextRow& row : rows) {
    if (row.field == name) return &row;
  }
  return nullptr;
}

std::string Say(const Store& store, const TextRow& row) {
  return std::string(InLanguage(store, row.russian, row.english));
}

}  // namespace

std::string_view SpokenLanguage(const Store& store) { return IsRussian(store) ? "ru" : "en"; }

std::string ScreenTitle(const Store& store, std::string_view screen) {
  if (const TextRow* row = Row(spoken::kMenuTitles, screen)) return Say(store, *row);
  for (const TextRow& skill : spoken::kSkillTitles) {
    const std::string_view prefix = skill.field;
    if (screen.size() == prefix.size() + 1 && screen.substr(0, prefix.size()) == prefix &&
        screen.back() >= '1' && screen.back() <= '6') {
      return Say(store, skill) + screen.back();
    }
  }
  return "";
}

std::string ButtonName(const Store& store, const Object& button) {
  if (const TextRow* row = Row(spoken::kButtonNames, button.name())) return Say(store, *row);
  if (std::string title = ScreenTitle(store, button.name()); !title.empty()) return title;
  // The words it shows: its own label's, else those of the labels on it (the day's card's
  // entries), in order.
  std::string words = button.label() ? button.label()->text : "";
  if (words.empty()) {
    for (const Object* part : button.children()) {
      if (!part->label() || part->label()->text.empty() || !part->shown_self()) continue;
      if (!words.empty()) words += ", ";
      words += part->label()->text;
    }
  }
  for (char& c : words) {
    if (c == '\n') c = ' ';
  }
  return words;
}
