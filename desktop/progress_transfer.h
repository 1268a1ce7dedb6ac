#pragma once

#include <string>

// `sharik --export FILE` and `--import FILE` on the saved progress in `store_path`; each
// returns the program's exit status and says what went wrong in one line on standard error.
// An export reads the store without changing or making anything, and replaces FILE only
// once the whole document is written; one that cannot be written exits 1 and leaves FILE as
// it was. An import that cannot be read or is refused exits 2, one that the store cannot take
// exits 1; neither changes anything, and a refused one makes not even the data folder. One that
// gave keys the document lacked their first-run values says how many, in one line.
int ExportProgressFile(const std::string& store_path, const std::string& file);
int ImportProgressFile(const std::string& data_dir, const std::string& store_path,
                       const std::string& file);
