#include "menus/progress_file_buttons.h"

#include "engine/engine.h"
#include "texts/language.h"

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
  if (files_row) files_row->SetShown(engine().host().OffersProgressFiles());
  const Store& texts = store();
  SetText(caption_text, std::string(InLanguage(texts, "Прогресс в файле", "Progress as a file")));
  SetText(save_button, std::string(InLanguage(texts, "Экспорт", "Export")));
  SetText(open_button, std::string(InLanguage(texts, "Импорт", "Import")));
}

void ProgressFileButtons::SaveProgressFile() { engine().host().SaveProgressFile(); }

void ProgressFileButtons::OpenProgressFile() { engine().host().OpenProgressFile(); }

void ProgressFileButtons::ShowTransferResult(const std::string& result) {
  const Store& texts = store();
  if (result == "saved") {
    SetText(transfer_text,
            std::string(InLanguage(texts, "Прогресс сохранён в файл", "Progress saved to a file")));
  } else if (result == "loaded") {
    SetText(transfer_text, std::string(InLanguage(texts, "Прогресс загружен из файла",
                                                  "Progress loaded from the file")));
  } else if (result == "not_progress") {
    SetText(transfer_text,
            std::string(InLanguage(texts, "Это не файл прогресса, ничего не изменилось",
                                   "That is not a progress file; nothing has changed")));
  } else if (result == "unsaved") {
    SetText(transfer_text,
            std::string(InLanguage(texts, "Прогресс не удалось сохранить, ничего не изменилось",
                                   "The progress could not be saved; nothing has changed")));
  } else {
    SetText(transfer_text,
            std::string(InLanguage(texts, "Файл не подошёл, ничего не изменилось",
                                   "That file cannot be used; nothing has changed")));
  }
}
