#pragma once

#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/host.h"

// What the game did that a script can ask about: debug-log lines, opened URLs, touch
// messages and whether it asked to quit. `Mark` forgets the lines gathered so far.
class Recorder : public LogSink, public Host {
 public:
  // Log lines also go to `forward`, if given (the window build's --log file).
  explicit Recorder(LogSink* forward = nullptr) : forward_(forward) {}

  void Line(const std::string& line) override;
  void OpenUrl(const std::string& url) override;
  void Quit() override { quit_ = true; }
  bool OffersProgressFiles() const override { return files_ && files_->OffersProgressFiles(); }
  void SaveProgressFile() override {
    if (files_) files_->SaveProgressFile();
  }
  void OpenProgressFile() override {
    if (files_) files_->OpenProgressFile();
  }
  void Message(const SentMessage& message);

  void Mark();
  const std::vector<std::string>& log() const { return log_; }
  const std::vector<std::string>& opened() const { return opened_; }
  const std::vector<std::string>& messages() const { return messages_; }
  bool quit() const { return quit_; }

  // Where opened URLs go besides the record (the window build's real opener).
  void SetUrlOpener(Host* opener) { opener_ = opener; }
  // Who saves and opens the player's progress files (the page's); none by default.
  void SetProgressFiles(Host* files) { files_ = files; }

 private:
  LogSink* forward_;
  Host* opener_ = nullptr;
  Host* files_ = nullptr;
  std::vector<std::string> log_;
  std::vector<std::string> opened_;
  std::vector<std::string> messages_;
  bool quit_ = false;
};
