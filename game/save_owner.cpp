/*
 * Builds the messages for a save held by another copy. A notice is mapped to one text, which is
 * then looked up in each language's own table, so no store is needed to choose a language.
 */
#include "game/save_owner.h"

#include "texts/language.h"

namespace {

TextId IdOf(SaveNotice notice) {
  switch (notice) {
    case SaveNotice::kOpenInAnotherWindow:
      return TextId::kOpenInAnotherWindow;
    case SaveNotice::kOpenInAnotherTab:
      return TextId::kOpenInAnotherTab;
    case SaveNotice::kPlayHere:
      return TextId::kPlayHere;
    case SaveNotice::kTakenOver:
      break;
  }
  return TextId::kTakenOver;
}

}  // namespace

std::string SaveNoticeLines(SaveNotice notice) {
  std::string lines;
  for (const LanguageRow& row : Languages()) {
    // The break goes before every line but the first, so the text neither starts nor ends with an
    // empty line.
    if (!lines.empty()) lines += '\n';
    lines += TextIn(*row.table, IdOf(notice));
  }
  return lines;
}

std::string SaveTakenLine(const std::string& program, const std::string& store_path) {
  return program + ": the game is open already on " + store_path +
         " (another copy holds it); close that one first";
}
