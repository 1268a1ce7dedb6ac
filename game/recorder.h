#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/engine.h"

// What the game did that a script can ask about: debug-log lines, opened URLs, touch
// messages, the effects started and sounds played, and whether it asked to quit. Only a runner
// attaches one (Game::Attach); ordinary play keeps no record. `Mark` forgets the lines gathered so
// far.
class Recorder {
 public:
  void Line(const std::string& line) { log_.push_back(line); }
  void OpenUrl(const std::string& url) { opened_.push_back(url); }
  void Quit() { quit_ = true; }
  void Message(const SentMessage& message);
  void Effect(std::string_view word) { effects_.emplace_back(word); }
  void Sound(std::string_view word) { sounds_.emplace_back(word); }

  void Mark();
  const std::vector<std::string>& log() const { return log_; }
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& messages() const { return messages_; }
  // The effects started and the sounds played, oldest first.
  const std::vector<std::string>& effects() const { return effects_; }
  const std::vector<std::string>& sounds() const { return sounds_; }
  bool quit() const { return quit_; }

 private:
  std::vector<std::string> log_;
  std::vector<std::string> opened_;
  std::vector<std::string> messages_;
  std::vector<std::string> effects_;
  std::vector<std::string> sounds_;
  bool quit_ = false;
};
