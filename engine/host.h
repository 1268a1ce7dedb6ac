#pragma once

#include <string>

// What the game asks of the machine it runs on, apart from drawing and input.
class Host {
 public:
  virtual ~Host() = default;
  // Hands the URL to the system's opener as it comes, as one argument, never through a shell.
  virtual void OpenUrl(const std::string& url) = 0;
  virtual void Quit() = 0;
  virtual bool IsIos() const { return false; }
  // The player's progress as a file of their own, where the front end offers it (the page):
  // saving it (a download) and opening one that the player picks.
  virtual bool OffersProgressFiles() const { return false; }
  virtual void SaveProgressFile() {}
  virtual void OpenProgressFile() {}
};

// The debug log: plain lines, no levels, no time stamps.
class LogSink {
 public:
  virtual ~LogSink() = default;
  virtual void Line(const std::string& line) = 0;
};

// A log that drops every line.
class NullLog : public LogSink {
 public:
  void Line(const std::string&) override {}
};
