/*
 * Compares the engine's state with what the page was last told and passes on only what differs;
 * live lines go out as they are taken. Page events come back through two exported C functions as a
 * place in the list, which is turned into a path and looked up afresh. Until ListenToPageButtons
 * has run, those events do nothing.
 */
#include "web/page_speech.h"

#include <emscripten.h>

#include "engine/focus.h"
#include "game/game.h"
#include "screens/spoken_names.h"

extern "C" {
// web/speech.js
void sharik_speech_language(const char* code);
void sharik_speech_say(const char* text);
void sharik_speech_buttons(const char* list);
void sharik_speech_focus(const char* path);
}

namespace {

PageSpeech* listener = nullptr;

}  // namespace

void ListenToPageButtons(PageSpeech& speech) { listener = &speech; }

extern "C" EMSCRIPTEN_KEEPALIVE void sharik_mirror_focus(int index) {
  // A negative index would turn into a huge std::size_t, so it is dropped before the cast.
  if (listener && index >= 0) listener->FocusMirrored(static_cast<std::size_t>(index));
}

extern "C" EMSCRIPTEN_KEEPALIVE void sharik_mirror_press(int index) {
  if (listener && index >= 0) listener->PressMirrored(static_cast<std::size_t>(index));
}

void PageSpeech::Frame() {
  Engine& engine = game_.engine();
  const Store& store = engine.store();
  if (engine.screen_loads() != screen_) {
    screen_ = engine.screen_loads();
    // The language goes out before the title, so the page has it when the title arrives.
    sharik_speech_language(std::string(SpokenLanguage(store)).c_str());
    const std::string title = ScreenTitle(store, engine.screen_name());
    if (!title.empty()) sharik_speech_say(title.c_str());
  }
  for (const std::string& line : live_.Take(engine)) sharik_speech_say(line.c_str());

  std::string list;
  std::vector<std::string> paths;
  // A disabled button is listed too, marked so, for a screen reader to say it is unavailable.
  for (const Object* button : ListedButtons(engine)) {
    // Paths and lines grow together, so line n of the list belongs to paths_[n].
    paths.push_back(button->Path());
    if (!list.empty()) list += '\n';
    list += paths.back() + '\t' + ButtonName(store, *button) + '\t' +
            (button->button()->enabled ? "" : "disabled");
  }
  if (list != listed_) {
    listed_ = list;
    paths_ = std::move(paths);
    sharik_speech_buttons(listed_.c_str());
    focused_.clear();  // the new buttons take the focus anew
  }
  const Object* focused = engine.focused();
  // With nothing focused the path is empty, and losing the focus is reported as a change too.
  const std::string focused_path = focused ? focused->Path() : "";
  if (focused_path != focused_) {
    focused_ = focused_path;
    sharik_speech_focus(focused_.c_str());
  }
}

Object* PageSpeech::Mirrored(std::size_t index) const {
  return index < paths_.size() ? game_.engine().FindPath(paths_[index]) : nullptr;
}

void PageSpeech::FocusMirrored(std::size_t index) {
  if (Object* button = Mirrored(index)) game_.engine().Focus(*button);
}

void PageSpeech::PressMirrored(std::size_t index) {
  Object* button = Mirrored(index);
  // Enter is queued only once Focus succeeds; otherwise it could reach another button.
  if (button && game_.engine().Focus(*button)) game_.engine().QueueKey(kKeyEnter);
}
