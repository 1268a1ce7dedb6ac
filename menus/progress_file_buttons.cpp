/*
 * Labels the progress file row when the screen is created and passes presses of its two buttons to
 * the host. The outcome comes back separately, as a word given to the ShowTransferResult
 * operation.
 */
#include "menus/progress_file_buttons.h"

#include "engine/engine.h"
#include "texts/language.h"
#include "texts/settings_texts.h"

void ProgressFileButtons::Declare(Fields& fields) {
  fields.Add("files_row", files_row)
      .Add("caption_text", caption_text)
      .Add("save_button", save_button)
      .Add("open_button", open_button)
      .Add("transfer_text", transfer_text);
  fields.Op("SaveProgressFile", [this] { SaveProgressFile(); });
  fields.Op("OpenProgressFile", [this] { OpenProgressFile(); });
  fields.Op("ShowTransferResult",
            [this](const std::string& result) { ShowTransferResult(result); });
}

void ProgressFileButtons::Wake() {
  // The host's answer is asked once, here; the labels below are written whether the row shows or
  // not.
  if (files_row) files_row->SetShown(engine().host().OffersProgressFiles());
  const Store& texts = store();
  SetText(caption_text, TextOf(texts, TextId::kProgressFile));
  SetText(save_button, TextOf(texts, TextId::kExport));
  SetText(open_button, TextOf(texts, TextId::kImport));
}

void ProgressFileButtons::SaveProgressFile() { engine().host().SaveProgressFile(); }

void ProgressFileButtons::OpenProgressFile() { engine().host().OpenProgressFile(); }

// The word itself is never shown: TransferResultText picks the text for it, which replaces any
// earlier result.
void ProgressFileButtons::ShowTransferResult(const std::string& result) {
  SetText(transfer_text, TextOf(store(), TransferResultText(result)));
}
