/*
 * Chooses the folder for saved progress from the environment's values, and makes it when it is
 * missing.
 */
#include "desktop/data_dir.h"

#include <filesystem>
#include <system_error>

std::string DefaultDataDir(const char* xdg_data_home, const char* home) {
  // A relative XDG_DATA_HOME is invalid and is to be ignored.
  if (xdg_data_home && xdg_data_home[0] == '/') return std::string(xdg_data_home) + "/sharik";
  // An unset or empty HOME leads to the empty result, which RunApp reports as no data folder.
  if (home && home[0] != '\0') return std::string(home) + "/.local/share/sharik";
  return "";
}

bool MakeDataDir(const std::string& path, std::string* error) {
  std::error_code failure;
  if (std::filesystem::is_directory(path, failure)) return true;
  std::filesystem::create_directories(path, failure);
  if (failure) {
    *error = "cannot create the data folder " + path + ": " + failure.message();
    return false;
  }
  // Owner only (0700); a folder that already existed returned above and keeps its permissions.
  std::filesystem::permissions(path, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::replace, failure);
  return true;
}
