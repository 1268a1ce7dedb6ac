#pragma once

#include <string>

// `sharik --export FILE` and `--import FILE` on the saved progress in `store_path`; each
// returns the program's exit status and says what went wrong in one line on standard error.
// An export that cannot be written exits 1; an import that cannot be read or is refused
// exits 2 and changes nothing.
int ExportProgressFile(const std::string& store_path, const std::string& file);
int ImportProgressFile(const std::string& store_path, const std::string& file);
