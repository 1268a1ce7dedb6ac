#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "storage/replacer.h"

class History;
class Settings;
class Store;

// The player's progress as one versioned JSON document: every saved key of the game with
// its value, every setting, and the whole training history.
//
//   {"game": "sharik", "version": 1,
//    "keys": {"Lang": "ru", "R1Best": 2610.0, "ReactLevel": 1, ...},
//    "settings": {"sound": true, "vibration": true, ...},
//    "history": [{"screen": "Speed_2", "time": 1766530000, "result": 24.0, "points": 20,
//                 "experience": 20}, ...]}
//
// Keys are sorted by name, rows by screen and then oldest first. Every document an export
// writes is one that an import takes, and it restores the same game.
inline constexpr int kProgressDocumentVersion = 1;
// The largest document an import reads, and how deep its values may nest (the document itself
// needs three levels: the document, its history, a row).
inline constexpr std::size_t kMostProgressDocumentBytes = 64u * 1024 * 1024;
inline constexpr int kMostProgressDocumentDepth = 16;
// The longest line that says what is wrong with a document or what an export left out.
inline constexpr std::size_t kMostProgressLineBytes = 200;

// The document of what the stores hold. What the game could not read back is left out: a key
// that is not the game's, holds no value of its kind (a text that is not UTF-8, a number that is
// not finite) or cannot be read; a row of a screen not among `screens` or whose result is not
// finite. `left_out` (when given) gets one line that says what was left out, or nothing.
std::string ExportProgress(const Store& store, const Settings& settings, const History& history,
                           const std::vector<std::string>& screens,
                           std::string* left_out = nullptr);

// How an import ended.
enum class ImportResult {
  kImported,
  kNotAProgressFile,  // too large, nested too deep, or JSON that is not this game's document
  kRefused,           // damaged or cut short, of a newer version, or with a wrong part
  kNotSaved,          // a good document that the stores' backend could not take
};

// The stores an import replaces, and what replaces them together in their backend.
struct ProgressStores {
  Store& store;
  Settings& settings;
  History& history;
  Replacer& replacer;
};

// Checks the whole document first: its size and depth, its game and version, every key's name
// and kind (only the game's own keys, each of its own kind), every setting (a known name, on
// or off; one left out takes its default), every row (a screen among `screens`, a time, a
// finite result, 32-bit points and experience). Every first-run key that the document lacks
// (one of an older game may never have had it) takes its first-run value, so that the store is
// whole and the next start of the main menu keeps what was imported. Then it puts the keys,
// settings and rows in place of every key, setting and row at once: whole, or not at all. On
// any fault nothing changes, and `error` says in one line of at most kMostProgressLineBytes
// where and what is wrong, never quoting a value. `completed` (when given) gets, once the import
// is in place, one line that says how many keys took their first-run value, or nothing.
ImportResult ImportProgress(std::string_view document, const std::vector<std::string>& screens,
                            const ProgressStores& stores, std::string* error,
                            std::string* completed = nullptr);

// The state a document holds, checked and completed as ImportProgress does it; nullopt and
// `error` (and the kind of fault in `result`) when it is refused. Nothing is changed.
// `completed` as ImportProgress's.
std::optional<KeptState> ReadProgress(std::string_view document,
                                      const std::vector<std::string>& screens, std::string* error,
                                      ImportResult* result = nullptr,
                                      std::string* completed = nullptr);

// The second half of ImportProgress: puts a state that ReadProgress accepted in place of every
// key, setting and row at once, whole or not at all (kNotSaved, with `error`).
ImportResult PutProgress(KeptState state, const ProgressStores& stores, std::string* error);
