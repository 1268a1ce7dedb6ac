#pragma once

#include "engine/component.h"

// A result panel's share button: a picture of the training just finished (menus/result_picture.h)
// goes to the front end, which saves it as a file (the window) or hands it to the system's
// sharing or a download (the page); the line under the panel's buttons says where it went, in
// the player's language. Where the front end offers no sharing the button is hidden.
class ResultSharer : public Behaviour<ResultSharer> {
 public:
  static constexpr const char* kClassName = "ResultSharer";

  void Declare(Fields& fields) override;
  void Wake() override;

  void Share();

  Object* share_button = nullptr;
  Object* share_text = nullptr;
};
