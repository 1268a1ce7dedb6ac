#pragma once

#include <string>

#include "engine/component.h"
#include "engine/object.h"

// On the settings screen: the player's progress as a file of their own, where the front end
// offers files (the page). There a row shows its caption and two buttons, Export (a download)
// and Import (a file the player picks); elsewhere the row is hidden. The front end tells how it
// went, "saved", "loaded", "refused" (a progress file that cannot be used), "not_progress" (a
// file that is no progress file at all) or "unsaved" (the progress could not be kept), and the
// result line says it in the player's language.
class ProgressFileButtons : public Behaviour<ProgressFileButtons> {
 public:
  static constexpr const char* kClassName = "ProgressFileButtons";

  void Declare(Fields& fields) override;
  // At the screen's creation, so that a hidden row is never drawn.
  void Wake() override;

  void SaveProgressFile();
  void OpenProgressFile();
  void ShowTransferResult(const std::string& result);

  Object* files_row = nullptr;  // the caption, the buttons and the result line
  Object* caption_text = nullptr;
  Object* save_button = nullptr;
  Object* open_button = nullptr;
  Object* transfer_text = nullptr;
};
