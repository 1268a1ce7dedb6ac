// Fuzz target: any bytes as a progress document. The reader takes it, or refuses it in one
// short line: no crash, no undefined behaviour, no endless run, whatever its size, depth or
// values. A document it takes imports whole, and what it imported exports to a document that
// imports to the same state and exports the same document again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/invariant.h"
#include "feedback/settings.h"
#include "game/file_stores.h"
#include "game/progress_document.h"
#include "screens/catalog.h"

namespace {

[[noreturn]] void Broken(const std::string& what) { BrokenInvariant("progress-fuzz: " + what); }

// The game's stores in memory, with the settings as the game holds them.
struct Progress {
  GameStores stores = MemoryStores();
  Settings settings{std::move(stores.settings)};

  ImportResult Import(std::string_view document, const std::vector<std::string>& screens,
                      std::string* error) {
    return ImportProgress(document, screens,
                          {*stores.saved, settings, *stores.history, *stores.replacer}, error);
  }
  std::string Export(const std::vector<std::string>& screens) const {
    std::string left_out;
    std::string document =
        ExportProgress(*stores.saved, settings, *stores.history, screens, &left_out);
    if (!left_out.empty()) Broken("an import took what its export leaves out: " + left_out);
    return document;
  }
  KeptState State() const { return {stores.saved->Entries(), {}, stores.history->All()}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const std::vector<std::string> screens = GameScreens().Names();
  const std::string_view document(reinterpret_cast<const char*>(data), size);
  Progress first;
  std::string error;
  if (first.Import(document, screens, &error) != ImportResult::kImported) {
    if (error.empty() || error.size() > kMostProgressLineBytes ||
        error.find('\n') != std::string::npos) {
      Broken("a refusal that is not one short line: " + error.substr(0, 400));
    }
    return 0;
  }
  const std::string exported = first.Export(screens);
  Progress second;
  if (second.Import(exported, screens, &error) != ImportResult::kImported) {
    Broken("an export that its import refuses: " + error);
  }
  if (second.Export(screens) != exported) Broken("export, import and export differ");
  if (!(second.State() == first.State()) || second.settings.List() != first.settings.List()) {
    Broken("an export that imports to another state");
  }
  return 0;
}
