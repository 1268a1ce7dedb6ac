#pragma once

#include <string>

#include "engine/component.h"

class Store;
struct ShareOutcome;

// A result panel's share button: a picture of the training just finished (menus/result_picture.h)
// goes to the front end, which saves it as a file (the window) or hands it to the system's
// sharing or a download (the page); the line under the panel's buttons says where it went, in
// the player's language. Where the front end offers no sharing the button is hidden. A result
// that the game could not save yet says so on that line as the panel shows.
class ResultSharer : public Behaviour<ResultSharer> {
 public:
  static constexpr const char* kClassName = "ResultSharer";

  void Declare(Fields& fields) override;
  void Wake() override;

  void Share();

  Object* share_button = nullptr;
  Object* share_text = nullptr;
};

// A path or a reason fitted to the panel's line: one of more than 48 characters (not bytes:
// a character of UTF-8 is never cut) keeps its first 14 and its last 33 around a "…".
std::string FittedToLine(const std::string& text);

// The line that says where the picture went, in the player's language; empty for none.
std::string ShareOutcomeLine(const Store& store, const ShareOutcome& outcome);
