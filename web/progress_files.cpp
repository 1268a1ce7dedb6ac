#include "web/progress_files.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

#include "game/game.h"
#include "game/progress_document.h"
#include "platform/engine.h"
#include "platform/object.h"

namespace {

ProgressFiles* the_files = nullptr;

// A download of the document, named as the player will find it.
EM_JS(void, DownloadDocument, (const char* text), {
  const blob = new Blob([UTF8ToString(text)], {
    type:
      "application/json"
  });
  const link = document.createElement("a");
  link.href = URL.createObjectURL(blob);
  link.download = "sharik-progress.json";
  document.body.appendChild(link);
  link.click();
  link.remove();
  setTimeout(
      function() { URL.revokeObjectURL(link.href); }, 0);
});

// The file chooser; the chosen file's text goes to sharik_import_progress.
EM_JS(void, ChooseDocument, (), {
  const input = document.createElement("input");
  input.type = "file";
  input.accept = ".json,application/json";
  input.addEventListener(
      "change", function() {
        const file = input.files && input.files[0];
        if (!file) return;
        file.text().then(function(text) {
          const length = lengthBytesUTF8(text) + 1;
          const copy = _malloc(length);
          stringToUTF8(text, copy, length);
          _sharik_import_progress(copy);  // which frees it
        });
      });
  input.click();
});

EM_JS(void, WarnImport, (const char* text), { console.warn(UTF8ToString(text)); });

}  // namespace

// Takes the text that the chooser's malloc made, and frees it.
extern "C" EMSCRIPTEN_KEEPALIVE void sharik_import_progress(char* text) {
  if (the_files) the_files->Import(text);
  std::free(text);
}

ProgressFiles::ProgressFiles() { the_files = this; }

void ProgressFiles::SaveProgressFile() {
  if (!game_) return;
  DownloadDocument(ExportProgress(game_->store(), game_->settings(), game_->history()).c_str());
  Tell("saved");
}

void ProgressFiles::OpenProgressFile() { ChooseDocument(); }

void ProgressFiles::Import(const char* text) {
  if (!game_) return;
  Engine& engine = game_->engine();
  std::string error;
  if (!ImportProgress(text, engine.screens().Names(), game_->store(), game_->settings(),
                      game_->history(), &error)) {
    WarnImport(("sharik: the progress file was refused: " + error).c_str());
    Tell("refused");
    return;
  }
  // The screen opened again, so that every caption follows the imported language and progress.
  engine.LoadNow(engine.screen_name());
  Tell("loaded");
}

// The settings screen's file buttons say it to the player.
void ProgressFiles::Tell(const char* result) {
  for (Component* component : game_->engine().Components()) {
    if (std::string_view(component->ClassName()) == "ProgressFileButtons") {
      Listener::Operation(*component, "ShowTransferResult", Arg::String(result))();
    }
  }
}
