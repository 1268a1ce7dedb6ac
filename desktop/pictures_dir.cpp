/*
 * Tries the sources of a pictures folder in order of precedence and returns the first that is an
 * existing absolute folder; the data folder at the end is returned unchecked. PicturesDir hands
 * the text of the user-dirs file to PicturesDirOfUserDirs, which trims each line, undoes the
 * quoting and puts the home folder in place of $HOME. Nothing is kept between calls, and a missing
 * or malformed source just gives way to the next.
 */
#include "desktop/pictures_dir.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

bool IsFolder(const std::string& path) {
  // With an error_code the lookup answers false on failure instead of throwing.
  std::error_code failure;
  return !path.empty() && path.front() == '/' && std::filesystem::is_directory(path, failure);
}

// The quoted value with its escapes undone; none when it is not one quoted value.
std::optional<std::string> Unquoted(std::string_view value) {
  if (value.size() < 2 || value.front() != '"' || value.back() != '"') return std::nullopt;
  std::string text;
  for (std::size_t i = 1; i + 1 < value.size(); ++i) {
    char c = value[i];
    if (c == '"') return std::nullopt;
    if (c == '\\') {
      // A backslash just before the last quote escapes that quote, so the value has no end and is
      // refused.
      if (i + 2 >= value.size()) return std::nullopt;
      c = value[++i];
    }
    text.push_back(c);
  }
  return text;
}

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r')) {
    text.remove_suffix(1);
  }
  return text;
}

}  // namespace

std::optional<std::string> PicturesDirOfUserDirs(std::string_view text, std::string_view home) {
  constexpr std::string_view kKey = "XDG_PICTURES_DIR=";
  std::optional<std::string> found;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view line = Trimmed(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (!line.starts_with(kKey)) continue;
    const std::optional<std::string> value = Unquoted(line.substr(kKey.size()));
    if (!value) continue;
    // The last setting holds, as in the shell.
    if (*value == "$HOME" || value->starts_with("$HOME/")) {
      // The five characters dropped are $HOME: with /home/ann as home, $HOME/Pictures becomes
      // /home/ann/Pictures. With no home known, an earlier setting stands.
      if (!home.empty()) found = std::string(home) + value->substr(5);
    } else if (value->starts_with("/")) {
      found = *value;
    }
  }
  return found;
}

std::string PicturesDir(const char* xdg_pictures_dir, const char* xdg_config_home, const char* home,
                        const std::string& data_dir) {
  if (xdg_pictures_dir && IsFolder(xdg_pictures_dir)) return xdg_pictures_dir;
  const std::string home_dir = home ? home : "";
  std::string config;
  // An empty or relative value counts as unset, and .config under the home folder is used.
  if (xdg_config_home && xdg_config_home[0] == '/') {
    config = xdg_config_home;
  } else if (!home_dir.empty()) {
    config = home_dir + "/.config";
  }
  if (!config.empty()) {
    std::ifstream file(config + "/user-dirs.dirs");
    std::stringstream text;
    // A file that cannot be opened leaves the text empty, which names no folder.
    text << file.rdbuf();
    const std::optional<std::string> folder = PicturesDirOfUserDirs(text.str(), home_dir);
    if (folder && IsFolder(*folder)) return *folder;
  }
  return data_dir;
}

std::string ShownPath(const std::string& path, const char* home) {
  const std::string_view home_dir = home ? home : "";
  // The slash test keeps /home/annette/x whole when home is /home/ann; the size test keeps a home
  // of "/" from matching.
  if (home_dir.size() > 1 && path.starts_with(home_dir) &&
      (path.size() == home_dir.size() || path[home_dir.size()] == '/')) {
    return "~" + path.substr(home_dir.size());
  }
  return path;
}
