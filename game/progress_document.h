#pragma once

#include <string>
#include <string_view>
#include <vector>

class History;
class Settings;
class Store;

// The player's progress as one versioned JSON document: every saved key of the game with
// its value, every setting, and the whole training history.
//
//   {"game": "sharik", "version": 1,
//    "keys": {"Lang": "ru", "R1Best": 2610.0, "ReactLevel": 1, ...},
//    "settings": {"sound": true, "vibration": true, ...},
//    "history": [{"screen": "Speed_1", "time": 1766530000, "result": 24.0, "points": 20,
//                 "experience": 20}, ...]}
//
// Keys are sorted by name, rows by screen and then oldest first. A key whose stored value
// cannot be read is left out.
inline constexpr int kProgressDocumentVersion = 1;

std::string ExportProgress(const Store& store, const Settings& settings, const History& history);

// Checks the whole document first: its game and version, every key's name and kind (only the
// game's own keys, each of its own kind), every setting (a known name, on or off; one left
// out takes its default), every row (a screen among `screens`, a time, a
// finite result, 32-bit points and experience). Then it replaces every key and every row
// with the document's and returns true; on any fault it changes nothing and `error` says in
// one line what is wrong.
bool ImportProgress(std::string_view document, const std::vector<std::string>& screens,
                    Store& store, Settings& settings, History& history, std::string* error);
