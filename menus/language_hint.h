#pragma once

#include "engine/component.h"

// Beside the main menu's language button: on a device whose language is not the one the game
// shows at its first start, the language that the device asks for, in its own words
// ("English"), so that a player who does not read the game's language sees where their own
// is. It reads the device's language as the front end gave it and never writes "Lang": only
// the button does.
class LanguageHint : public Behaviour<LanguageHint> {
 public:
  static constexpr const char* kClassName = "LanguageHint";

  void Declare(Fields& fields) override { fields.Add("hint_text", hint_text); }
  void Start() override;

  Object* hint_text = nullptr;
};
