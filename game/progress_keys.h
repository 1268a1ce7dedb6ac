#pragma once

// The progress document's saved keys, {"Lang": "ru", "R1Best": 2610.0, ...}: every key of the
// game with its value, each of its own kind.

#include <string>
#include <vector>

#include "game/progress_json.h"
#include "storage/store.h"

// Reads the part into `keys`; false, with `error`, at the first key that the game cannot take.
bool ReadKeys(const Json& part, std::vector<Store::Entry>* keys, std::string* error);

// Gives every first-run key that `keys` lacks its first-run value, and returns their names in
// the order a first start writes them. A document of an older game, or one edited by hand,
// may lack a key; a store without "ReactLevel" would have the next start of the main menu
// write its first-run values over everything imported, and a record missing would never be
// kept again.
std::vector<std::string> CompleteKeys(std::vector<Store::Entry>* keys);

// The part for what the store holds, sorted by name. A key that the game could not read back is
// left out, its name added to `left_out`: one that is not the game's, holds no value of its kind
// (a text that is not UTF-8, a number that is not finite) or cannot be read.
Json WriteKeys(const Store& store, std::vector<std::string>* left_out);
