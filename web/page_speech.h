#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "draw/live_lines.h"

class Game;

// What the page tells a screen reader, once a frame after the engine's step: the title of a
// screen that opens, the lines of the live labels (draw/live_lines.h), and the page buttons
// that mirror the reachable buttons in the keyboard's order (engine/focus.h), kept in step
// with them and with the game's focus (web/speech.js). Everything in the player's language.
class PageSpeech {
 public:
  explicit PageSpeech(Game& game) : game_(game) {}
  PageSpeech(const PageSpeech&) = delete;
  PageSpeech& operator=(const PageSpeech&) = delete;

  void Frame();
  // A page button took the focus, or was clicked: the game's button of that place in the last
  // list, if it is still reachable, takes the focus; a click is then Enter on it, a press and
  // a release at its middle in the next frame.
  void FocusMirrored(std::size_t index);
  void PressMirrored(std::size_t index);

 private:
  Object* Mirrored(std::size_t index) const;

  Game& game_;
  LiveLines live_;
  std::uint64_t screen_ = 0;
  std::vector<std::string> paths_;  // of the buttons last handed to the page
  std::string listed_;
  std::string focused_;
};

// The page buttons' events reach this one.
void ListenToPageButtons(PageSpeech& speech);
