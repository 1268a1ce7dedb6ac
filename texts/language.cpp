/*
 * Chooses the player's language and looks up texts in its table. LanguageOf turns the saved code
 * into one of the tables listed here, and the TextIn overloads then index or search that table,
 * with Words settling the wording where a text depends on how the player presses. The tables are
 * constants handed out by reference or pointer, so two languages are compared by address. The one
 * thing that changes is the override pointer for tests, which LanguageOf consults before the
 * store.
 */
#include "texts/language.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "progress/saved_keys.h"
#include "storage/store.h"

// Each language's table, in its own file.
extern const Language kRussian;
extern const Language kEnglish;

namespace {

// The list of languages, in the language button's order. A value of "Lang" that is none of
// their codes selects kDefault.
constexpr LanguageRow kLanguages[] = {
    {LanguageId::kRussian, &kRussian},
    {LanguageId::kEnglish, &kEnglish},
};
constexpr LanguageId kDefault = LanguageId::kEnglish;

const Language* language_for_tests = nullptr;

// The text's words for how the player presses.
std::string_view Words(const Phrase& text, Pointing pointing) {
  // A phrase without mouse words falls back to its touch words, so a table spells out only the
  // differences.
  return pointing == Pointing::kMouse && !text.mouse.empty() ? text.mouse : text.touch;
}

}  // namespace

std::span<const LanguageRow> Languages() { return kLanguages; }

const Language& LanguageTable(LanguageId id) {
  const auto row = std::find_if(std::begin(kLanguages), std::end(kLanguages),
                                [id](const LanguageRow& each) { return each.id == id; });
  return *row->table;
}

const Language& LanguageOf(const Store& store) {
  if (language_for_tests) return *language_for_tests;
  const std::string code = store.GetString(keys::kLang);
  for (const LanguageRow& row : kLanguages) {
    if (row.table->code == code) return *row.table;
  }
  return LanguageTable(kDefault);
}

std::string_view NextLanguageCode(const Store& store) {
  const Language& now = LanguageOf(store);
  const std::size_t count = std::size(kLanguages);
  for (std::size_t i = 0; i < count; ++i) {
    // Comparing addresses works because LanguageOf returns the listed table itself. With two rows,
    // index 1 leads to (1 + 1) % 2 = 0, the first again. An override table outside the list
    // matches nothing and gets the first code below.
    if (kLanguages[i].table == &now) return kLanguages[(i + 1) % count].table->code;
  }
  return kLanguages[0].table->code;
}

const Language* DeviceLanguageOf(std::string_view tag) {
  // The primary language: the letters before a region, a script, a code set or a modifier.
  const std::string_view primary = tag.substr(0, tag.find_first_of("-_.@"));
  // "C.UTF-8" has been cut to "C" by now, which names no language, so the answer is null. A real
  // but unlisted language, such as "fr_FR", goes on to the default instead.
  if (primary.empty() || primary == "C" || primary == "POSIX") return nullptr;
  std::string code(primary);
  // Taking unsigned char keeps bytes above 127 from reaching tolower as negative values, for which
  // its behaviour is undefined.
  std::transform(code.begin(), code.end(), code.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const LanguageRow& row : kLanguages) {
    if (row.table->code == code) return row.table;
  }
  return &LanguageTable(kDefault);
}

std::string LanguageHintText(const Store& store, std::string_view device_tag) {
  const Language& shown = LanguageOf(store);
  const SavedKey* lang = FindSavedKey(keys::kLang);
  if (!lang || shown.code != lang->first_string) return "";
  const Language* wanted = DeviceLanguageOf(device_tag);
  if (!wanted || wanted == &shown) return "";
  return std::string(TextIn(*wanted, TextId::kLanguageOwnName));
}

void OverrideLanguageForTests(const Language* language) { language_for_tests = language; }

std::string_view TextIn(const Language& language, TextId id, Pointing pointing) {
  return Words(language.texts[static_cast<std::size_t>(id)], pointing);
}

std::string_view TextIn(const Language& language, const Regime& regime, RegimePart part,
                        Pointing pointing) {
  for (const RegimeTexts& row : language.regimes) {
    if (row.skill != regime.skill || row.number != regime.number) continue;
    return Words(part == RegimePart::kName   ? row.name
                 : part == RegimePart::kRule ? row.rule
                                             : row.hint,
                 pointing);
  }
  return {};
}

std::string_view TextIn(const Language& language, Setting setting) {
  return language.settings[static_cast<std::size_t>(setting)].touch;
}

std::string_view TextIn(const Language& language, int achievement, AchievementPart part) {
  // Has to come before the array access, because the number itself is the index.
  if (!IsAchievementNumber(achievement)) return {};
  const AchievementTexts& texts = language.achievements[static_cast<std::size_t>(achievement)];
  return (part == AchievementPart::kName   ? texts.name
          : part == AchievementPart::kTask ? texts.task
                                           : texts.reward)
      .touch;
}

std::string HintOf(const Store& store, const Regime* regime, TextId otherwise, Pointing pointing) {
  const Language& language = LanguageOf(store);
  const std::string_view own =
      regime ? TextIn(language, *regime, RegimePart::kHint, pointing) : std::string_view{};
  return std::string(own.empty() ? TextIn(language, otherwise, pointing) : own);
}
