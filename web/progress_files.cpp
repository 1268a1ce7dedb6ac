#include "web/progress_files.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "engine/engine.h"
#include "engine/object.h"
#include "game/game.h"
#include "game/progress_document.h"

// web/downloads.js: the text downloaded as the file NAME of the kind TYPE.
extern "C" void sharik_download_text(const char* text, const char* name, const char* type);

namespace {

ProgressFiles* the_files = nullptr;

// The file chooser; the chosen file's bytes go to sharik_import_progress, but never more than
// one past `most`: a file that large is no progress file, and is not read on.
EM_JS(void, ChooseDocument, (double most), {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = ".json,application/json";
  input.addEventListener(
      "change", function() {
        const file = input.files && input.files[0];
        if (!file) return;
        file.slice(0, most + 1).arrayBuffer().then(function(buffer) {
          const bytes = new Uint8Array(buffer);
          const copy = _malloc(bytes.length + 1);
          HEAPU8.set(bytes, copy);
          _sharik_import_progress(copy, bytes.length);  // which frees it
        });
      });
  input.click();
});

EM_JS(void, WarnProgress, (const char* text), { console.warn(UTF8ToString(text)); });
EM_JS(void, InformProgress, (const char* text), { console.info(UTF8ToString(text)); });

}  // namespace

// Takes the bytes that the chooser's malloc made, and frees them.
extern "C" EMSCRIPTEN_KEEPALIVE void sharik_import_progress(char* text, int length) {
  if (the_files) the_files->Import(std::string_view(text, static_cast<std::size_t>(length)));
  std::free(text);
}

ProgressFiles::ProgressFiles() { the_files = this; }

void ProgressFiles::SaveProgressFile() {
  if (!game_) return;
  const Engine& engine = game_->engine();
  std::string left_out;
  const std::string document = ExportProgress(engine.store(), game_->settings(), engine.history(),
                                              engine.screens().Names(), &left_out);
  sharik_download_text(document.c_str(), "sharik-progress.json", "application/json");
  if (!left_out.empty()) WarnProgress(("sharik: " + left_out).c_str());
  Tell("saved");
}

void ProgressFiles::OpenProgressFile() {
  ChooseDocument(static_cast<double>(kMostProgressDocumentBytes));
}

void ProgressFiles::Import(std::string_view text) {
  if (!game_) return;
  Engine& engine = game_->engine();
  std::string error;
  std::string completed;
  switch (ImportProgress(text, engine.screens().Names(),
                         {engine.store(), game_->settings(), engine.history(), replacer_}, &error,
                         &completed)) {
    case ImportResult::kImported:
      if (!completed.empty()) InformProgress(("sharik: " + completed).c_str());
      // The screen opened again, so that every caption follows the imported language and
      // progress.
      engine.LoadNow(engine.screen_name());
      Tell("loaded");
      return;
    case ImportResult::kNotAProgressFile:
      Tell("not_progress");
      break;
    case ImportResult::kRefused:
      Tell("refused");
      break;
    case ImportResult::kNotSaved:
      Tell("unsaved");
      break;
  }
  WarnProgress(("sharik: the progress file was refused: " + error).c_str());
}

// The settings screen's file buttons say it to the player.
void ProgressFiles::Tell(const char* result) {
  for (Component* component : game_->engine().Components()) {
    if (std::string_view(component->ClassName()) == "ProgressFileButtons") {
      Listener::Operation(*component, "ShowTransferResult", Arg::String(result))();
    }
  }
}
