#pragma once

// The results of a transfer of a progress file, by the word that the front end tells.

#include <array>
#include <string_view>

#include "texts/text_component.h"

// By the result that the front end tells; a result of no other row reads as "refused" (a
// progress file that cannot be used), the first row.
inline constexpr std::array<TextRow, 5> kTransferResults{{
    {"refused", TextId::kFileRefused},
    {"saved", TextId::kFileSaved},
    {"loaded", TextId::kFileLoaded},
    {"not_progress", TextId::kNotProgressFile},
    {"unsaved", TextId::kFileUnsaved},
}};

// The text of a result, that of the first row ("refused") for one of no row.
TextId TransferResultText(std::string_view result);
