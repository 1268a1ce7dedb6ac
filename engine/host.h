#pragma once

#include <string>
#include <vector>

// A result to show others, as a picture that the front end draws (draw/share_picture.h): its
// lines in the player's language, and the name of its file.
struct ResultPicture {
  std::string file_name;  // "sharik-20240301-153012.png"
  std::string regime;     // "Reaction · Yellow signal"
  std::string caption;    // "Average time"
  std::string result;     // "0.2833 s"
  std::string record;     // "Best: 0.2512 s"
  std::string date;       // "March 1, 2024"
  // Every line, the file's name first.
  std::vector<std::string> Lines() const {
    return {file_name, regime, caption, result, record, date};
  }
};

// What became of a shared picture: kept as a file (`where` is its path, as the player would
// write it), handed to the system's sharing, downloaded (`where`: the file's name), or not
// made (`where`: why).
struct ShareOutcome {
  enum class Kind { kNone, kSaved, kShared, kDownloaded, kFailed };
  Kind kind = Kind::kNone;
  std::string where;
};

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
  // A result panel's picture, where the front end offers it: drawn and saved, or shared.
  virtual bool OffersSharing() const { return false; }
  virtual ShareOutcome ShareResult(const ResultPicture&) { return {}; }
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
