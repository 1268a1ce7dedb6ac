/*
 * Looks up a transfer result's texts by comparing names row by row.
 */
#include "texts/settings_texts.h"

const TextRow& TransferResultText(std::string_view result) {
  for (const TextRow& row : kTransferResults) {
    if (row.field == result) return row;
  }
  return kTransferResults.front();
}
