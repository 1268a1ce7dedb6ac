// The line under a result panel's buttons says where the share picture went: a long path or
// reason keeps its start and end, cut between characters, never inside one.

#include "menus/result_sharer.h"

#include <gtest/gtest.h>

#include "engine/host.h"
#include "progress/saved_keys.h"
#include "storage/memory_store.h"

namespace {

// Each entry pairs a text with the exact string expected back. The last path has 68 characters;
// its first 14 and last 33 stay, and with the ellipsis between them they make 14 + 1 + 33 = 48,
// the longest text that passes unchanged.
TEST(ResultSharer, ALongTextKeepsItsStartAndEndBetweenCharacters) {
  struct Case {
    std::string text;
    std::string fitted;
  };
  std::string cyrillic_48;
  // Appended in a loop because the letter takes two bytes in UTF-8, and std::string's repeat
  // constructor repeats a single char.
  for (int i = 0; i < 48; ++i) cyrillic_48 += "а";
  const Case kCases[] = {
      {"/home/я/sharik-2024-03-01.png", "/home/я/sharik-2024-03-01.png"},
      // 48 characters (96 bytes) fit as they stand; 49 do not.
      {cyrillic_48, cyrillic_48},
      {cyrillic_48 + "б", "аааааааааааааа…ааааааааааааааааааааааааааааааааб"},
      {"/home/пользователь/Изображения/sharik/sharik-2024-03-01-12-00-00.png",
       "/home/пользова…ik/sharik-2024-03-01-12-00-00.png"},
  };
  for (const Case& c : kCases) EXPECT_EQ(FittedToLine(c.text), c.fitted) << c.text;
}

TEST(ResultSharer, EachOutcomeHasItsLineInThePlayersLanguage) {
  using Kind = ShareOutcome::Kind;
  // Literals only: the table has nothing to destroy.
  constexpr const char* kLongPath =
      "/home/пользователь/Изображения/sharik/sharik-2024-03-01-12-00-00.png";
  struct Case {
    const char* language;
    Kind kind;
    const char* where;
    const char* line;
  };
  constexpr Case kCases[] = {
      {"en", Kind::kNone, "/tmp/a.png", ""},
      {"en", Kind::kSaved, "/tmp/a.png", "Saved to /tmp/a.png"},
      {"ru", Kind::kSaved, kLongPath,
       "Сохранено: /home/пользова…ik/sharik-2024-03-01-12-00-00.png"},
      {"en", Kind::kShared, "ignored", "Picture ready: choose where to send it"},
      {"ru", Kind::kShared, "", "Картинка готова: выберите, куда её отправить"},
      {"en", Kind::kDownloaded, "sharik.png", "Picture downloaded: sharik.png"},
      {"en", Kind::kFailed, "No room left on the disk",
       "Could not save the picture: No room left on the disk"},
      {"ru", Kind::kFailed, "Нет места", "Не удалось сохранить картинку: Нет места"},
  };
  for (const Case& c : kCases) {
    MemoryStore store;
    store.SetString(keys::kLang, c.language);
    EXPECT_EQ(ShareOutcomeLine(store, ShareOutcome{c.kind, c.where}), c.line) << c.where;
  }
}

}  // namespace
