#include "desktop/progress_transfer.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>

#include "desktop/data_dir.h"
#include "desktop/replace_file.h"
#include "feedback/settings.h"
#include "game/file_stores.h"
#include "game/progress_document.h"
#include "game/save_owner.h"
#include "screens/catalog.h"
#include "storage/save_lock.h"

namespace {

// The file's bytes, but never more than one past the largest document an import reads: a
// link to an endless device is not read on for ever.
bool ReadBounded(const std::string& file, std::string* text) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return false;
  constexpr std::size_t kChunk = 1 << 20;
  while (in && text->size() <= kMostProgressDocumentBytes) {
    const std::size_t had = text->size();
    text->resize(had + kChunk);
    in.read(text->data() + had, static_cast<std::streamsize>(kChunk));
    text->resize(had + static_cast<std::size_t>(in.gcount()));
  }
  return !in.bad();
}

}  // namespace

int ExportProgressFile(const std::string& store_path, const std::string& file) {
  std::optional<GameStores> stores = ReadFileStores(store_path, std::cerr);
  if (!stores) return 1;  // the store said why
  const Settings settings(std::move(stores->settings));
  std::string left_out;
  const std::string document =
      ExportProgress(*stores->saved, settings, *stores->history, GameScreens().Names(), &left_out);
  std::string error;
  if (!ReplaceFile(file, document, &error)) {
    std::cerr << "sharik: cannot export to " << file << " (" << error
              << "); the file is left as it was\n";
    return 1;
  }
  if (!left_out.empty()) std::cerr << "sharik: " << left_out << "\n";
  return 0;
}

int ImportProgressFile(const std::string& data_dir, const std::string& store_path,
                       const std::string& file) {
  std::string text;
  if (!ReadBounded(file, &text)) {
    std::cerr << "sharik: cannot import " << file << ": the file cannot be read\n";
    return 2;
  }
  // The document is checked before the store is opened: a refused one makes no folder and
  // moves no damaged store aside.
  std::string error;
  std::string completed;
  ImportResult result = ImportResult::kImported;
  std::optional<KeptState> state =
      ReadProgress(text, GameScreens().Names(), &error, &result, &completed);
  if (state) {
    if (!MakeDataDir(data_dir, &error)) {
      std::cerr << "sharik: " << error << "\n";
      return 1;
    }
    // The store's journal is made beside it: a folder that cannot be written takes nothing.
    if (access(data_dir.c_str(), W_OK) != 0) {
      std::cerr << "sharik: cannot import " << file << ": the data folder " << data_dir
                << " cannot be written (" << std::strerror(errno) << "); nothing has changed\n";
      return 1;
    }
    // A copy of the game that runs on the folder would write back over the import what it read
    // before it.
    const SaveLock save(store_path);
    if (save.state() == SaveLock::State::kTaken) {
      std::cerr << "sharik: cannot import " << file << ": the game is open on " << data_dir
                << " (another copy holds it); close it and import again; nothing has changed\n";
      return kSaveTakenStatus;
    }
    // What the stores say as they open (a damaged file moved aside) stands once the import is
    // in; a failed import says its own cause in its one line.
    std::ostringstream opening;
    GameStores stores = OpenFileStores(store_path, opening);
    Settings settings(std::move(stores.settings));
    result = PutProgress(std::move(*state),
                         {*stores.saved, settings, *stores.history, *stores.replacer}, &error);
    if (result == ImportResult::kImported) std::cerr << opening.str();
  }
  if (result == ImportResult::kImported) {
    if (!completed.empty()) std::cerr << "sharik: " << completed << "\n";
    return 0;
  }
  std::cerr << "sharik: cannot import " << file << ": " << error
            << (result == ImportResult::kNotSaved ? "; nothing has changed" : "") << "\n";
  return result == ImportResult::kNotSaved ? 1 : 2;
}
