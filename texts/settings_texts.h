#pragma once

// The settings screen's texts beyond the settings' own captions (feedback/settings.h): its
// title, a switch's two states, and the row of progress files with how a transfer went.

#include <array>
#include <string_view>

#include "texts/text_component.h"

inline constexpr TextRow kSettingsTitle{"title", "Настройки", "Settings"};
inline constexpr TextRow kSwitchOn{"on", "вкл", "on"};
inline constexpr TextRow kSwitchOff{"off", "выкл", "off"};

inline constexpr TextRow kFilesCaption{"caption", "Файл прогресса", "Progress file"};
inline constexpr TextRow kExportButton{"export", "Экспорт", "Export"};
inline constexpr TextRow kImportButton{"import", "Импорт", "Import"};

// By the result that the front end tells; a result of no other row reads as "refused" (a
// progress file that cannot be used), the first row.
inline constexpr std::array<TextRow, 5> kTransferResults{{
    {"refused", "Этот файл не подходит. Прогресс не изменился.",
     "This file cannot be used. Nothing was changed."},
    {"saved", "Прогресс сохранён в файл", "Progress saved to file"},
    {"loaded", "Прогресс загружен из файла", "Progress loaded from file"},
    {"not_progress", "Это не файл прогресса. Прогресс не изменился.",
     "This is not a progress file. Nothing was changed."},
    {"unsaved", "Игре не удалось сохранить этот файл. Прогресс не изменился.",
     "The game could not store this file. Nothing was changed."},
}};

// The row of a result, the first ("refused") for one of no row.
const TextRow& TransferResultText(std::string_view result);
