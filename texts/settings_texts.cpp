/*
 * Turns the front end's word for a transfer's result into a text id.
 */
#include "texts/settings_texts.h"

TextId TransferResultText(std::string_view result) {
  for (const TextRow& row : kTransferResults) {
    if (row.field == result) return row.text;
  }
  // The fallback goes by position, so "refused" has to stay the first row.
  return kTransferResults.front().text;
}
