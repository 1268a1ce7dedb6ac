/*
 * Sets the hint label once at start, hiding it when there is no hint to give.
 */
#include "menus/language_hint.h"

#include "engine/engine.h"
#include "engine/object.h"
#include "texts/language.h"

void LanguageHint::Start() {
  const std::string hint = LanguageHintText(store(), engine().device_language());
  SetText(hint_text, hint);
  if (hint_text) hint_text->SetShown(!hint.empty());
}
