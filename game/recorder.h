#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/engine.h"
#include "engine/recent_lines.h"
#include "feedback/presentation.h"

// What the game did that a script can ask about: debug-log lines, opened URLs, touch
// messages, the effects started and sounds played, whether it asked to quit, and the last
// result picture shared. Only a runner
// attaches one (Game::Attach); ordinary play keeps no record. Each kind keeps only its last
// lines (RecentLines), so that a long script cannot fill the memory. `Mark` forgets the lines
// gathered so far.
class Recorder : public PresentationNotes {
 public:
  void Line(const std::string& line) { log_.Add(line); }
  void OpenUrl(const std::string& url) { opened_.Add(url); }
  void Quit() { quit_ = true; }
  // The last picture shared, its lines as ResultPicture::Lines gives them.
  void Shared(const ResultPicture& picture) { shared_ = picture.Lines(); }
  void Message(const SentMessage& message);
  void Effect(std::string_view word) override { effects_.Add(std::string(word)); }
  void Sound(std::string_view word) override { sounds_.Add(std::string(word)); }

  void Mark();
  std::vector<std::string> log() const { return log_.Lines(); }
  std::vector<std::string> opened() const { return opened_.Lines(); }
  std::vector<std::string> messages() const { return messages_.Lines(); }
  // The effects started and the sounds played, oldest first.
  std::vector<std::string> effects() const { return effects_.Lines(); }
  std::vector<std::string> sounds() const { return sounds_.Lines(); }
  bool quit() const { return quit_; }
  const std::vector<std::string>& shared() const { return shared_; }

 private:
  RecentLines log_;
  RecentLines opened_;
  RecentLines messages_;
  RecentLines effects_;
  RecentLines sounds_;
  bool quit_ = false;
  std::vector<std::string> shared_;
};
