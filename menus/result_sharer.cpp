/*
 * Shares a result panel's training and reports on one text line. Wake sets up the button and may
 * put a warning on that line; Share builds the picture, gives it to the host and overwrites the
 * line with the outcome.
 */
#include "menus/result_sharer.h"

#include <vector>

#include "engine/engine.h"
#include "engine/host.h"
#include "engine/object.h"
#include "menus/result_picture.h"
#include "progress/local_days.h"
#include "storage/history.h"
#include "texts/language.h"

std::string FittedToLine(const std::string& text) {
  constexpr std::size_t kMost = 48;
  constexpr std::size_t kStart = 14;
  std::vector<std::size_t> starts;  // of each character, UTF-8 continuation bytes skipped
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Continuation bytes have the form 10xxxxxx: "é" is C3 A9, and only C3 is taken as a start.
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
  }
  if (starts.size() <= kMost) return text;
  // For 60 characters this is starts[60 - 33], the 28th character on; 14 + 1 + 33 makes exactly
  // 48. Cutting at recorded starts keeps characters whole.
  const std::size_t end_from = starts[starts.size() - (kMost - kStart - 1)];
  return text.substr(0, starts[kStart]) + "…" + text.substr(end_from);
}

std::string ShareOutcomeLine(const Store& store, const ShareOutcome& outcome) {
  switch (outcome.kind) {
    case ShareOutcome::Kind::kSaved:
      return TextOf(store, TextId::kPictureSaved) + FittedToLine(outcome.where);
    case ShareOutcome::Kind::kShared:
      return TextOf(store, TextId::kPictureShared);
    case ShareOutcome::Kind::kDownloaded:
      return TextOf(store, TextId::kPictureDownloaded) + FittedToLine(outcome.where);
    case ShareOutcome::Kind::kFailed:
      return TextOf(store, TextId::kPictureFailed) + FittedToLine(outcome.where);
    // No outcome gives an empty line, as does a kind not listed.
    case ShareOutcome::Kind::kNone:
      break;
  }
  return "";
}

void ResultSharer::Declare(Fields& fields) {
  fields.Add("share_button", share_button).Add("share_text", share_text);
  fields.Op("Share", [this] { Share(); });
}

void ResultSharer::Wake() {
  if (share_button) share_button->SetShown(engine().host().OffersSharing());
  // The result is kept in memory only for now (the storage is full, the folder cannot be
  // written): the player is told on the line under the buttons until a picture is shared.
  if (store().Unsaved() || engine().history().Unsaved()) {
    SetText(share_text, TextOf(store(), TextId::kResultNotSaved));
  }
}

void ResultSharer::Share() {
  LocalDays days;
  const std::optional<ResultPicture> picture =
      ResultPictureOf(store(), engine().history(), ScreenName(), days);
  // With no finished training the host is not called and the line keeps its text.
  if (!picture) return;
  SetText(share_text, ShareOutcomeLine(store(), engine().host().ShareResult(*picture)));
}
