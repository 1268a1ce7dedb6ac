#pragma once

#include <string>

// The folder of the player's saved progress: $XDG_DATA_HOME/sharik when that is set to an
// absolute path, else ~/.local/share/sharik. Empty when neither can be known.
std::string DefaultDataDir(const char* xdg_data_home, const char* home);

// Creates the folder and its missing parents (private to the user). False, with the reason in
// `error`, when it cannot be made.
bool MakeDataDir(const std::string& path, std::string* error);
