#pragma once

#include <string>

// One copy of the game at a time on a save: the window and the runner hold a lock on their
// store's folder (storage/save_lock.h), the page a lock of the browser's for its origin. What a
// copy says when another one holds the save, and how it ends.

// The exit status of a program that ends, or refuses an import, because another copy of the
// game holds its save.
inline constexpr int kSaveTakenStatus = 4;

enum class SaveNotice {
  kOpenInAnotherWindow,  // the window's, when the game is open already
  kOpenInAnotherTab,     // the page's, while another tab holds the save
  kPlayHere,             // the page's button that takes the save over
  kTakenOver,            // the page's, once another tab took the save over
};

// In each of the game's languages, a line each in the order of the list of languages, as the
// page's notices are shown (one comes before the game has read the player's language).
std::string SaveNoticeLines(SaveNotice notice);

// The one line that a program (`sharik`, `sharik-sim`) writes on standard error when it ends
// because another copy holds the store at `store_path`.
std::string SaveTakenLine(const std::string& program, const std::string& store_path);
