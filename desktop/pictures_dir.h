#pragma once

#include <optional>
#include <string>
#include <string_view>

// Where the window saves the pictures a player shares: the user's pictures folder, as
// XDG_PICTURES_DIR names it in the environment or in the user-dirs file
// ($XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs), when it is an absolute
// path to a folder that is there; else the game's data folder. No shell runs to find it, and
// the file is read only when it is a regular one, and only its first 64 KB.

// XDG_PICTURES_DIR of a user-dirs file's text: "$HOME/Pictures" or "/absolute", quoted, with
// the shell's backslash escapes; none when it is not set so.
std::optional<std::string> PicturesDirOfUserDirs(std::string_view text, std::string_view home);

// The folder, given the environment's values (each null when unset) and the data folder.
std::string PicturesDir(const char* xdg_pictures_dir, const char* xdg_config_home, const char* home,
                        const std::string& data_dir);

// A path as the player writes it: the home folder as "~".
std::string ShownPath(const std::string& path, const char* home);
