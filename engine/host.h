#pragma once

#include <string>
#include <vector>

// A result to show others, as a picture that the front end draws (draw/share_picture.h): its
// lines in the player's language, and the name of its file.
struct ResultPicture {
  std::string file_name;   // "sharik-20240301-153012.png"
  std::string regime;      // "Reaction · Yellow signal"
  std::string caption;     // "Average time"
  std::string result;      // "0.2833 s"
  std::string record;      // "Best: 0.2512 s"
  std::string date;        // "March 1, 2024"
  std::string new_record;  // "New record!" when the result was one; empty otherwise
  std::string level;       // the skill's level with this training: "Level 3"
  std::string streak;      // the day's card's streak: "Streak: 4 days"; empty for none
  // The one line that a share sends with the picture.
  std::string text;
  // Every line, the file's name first, those that are empty left out.
  std::vector<std::string> Lines() const {
    std::vector<std::string> lines;
    for (const std::string* line : {&file_name, &regime, &caption, &result, &record, &date,
                                    &new_record, &level, &streak, &text}) {
      if (!line->empty()) lines.push_back(*line);
    }
    return lines;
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
