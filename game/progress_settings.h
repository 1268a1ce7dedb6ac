#pragma once

// The progress document's settings, {"sound": true, "vibration": true, ...}: each setting of
// the game on or off.

#include <string>
#include <vector>

#include "game/progress_json.h"
#include "storage/store.h"

class Settings;

// Reads the part into `settings` as the settings' store holds them; a setting that the part
// leaves out takes its default, and so does every one when the document has no such part
// (`part` null: a document from before there were settings). False, with `error`, at the first
// name that is no setting or value that is not true or false.
bool ReadSettings(const Json* part, std::vector<Store::Entry>* settings, std::string* error);

// The part for every setting.
Json WriteSettings(const Settings& settings);
