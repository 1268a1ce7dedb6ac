/*
 * Keeps what the game did as text for a script to query, passing log lines and URLs on to a second
 * receiver if one is set.
 */
#include "sim/recorder.h"

#include "platform/numbers.h"

void Recorder::Line(const std::string& line) {
  log_.push_back(line);
  if (forward_) forward_->Line(line);
}

void Recorder::OpenUrl(const std::string& url) {
  opened_.push_back(url);
  if (opener_) opener_->OpenUrl(url);
}

void Recorder::Message(const SentMessage& message) {
  messages_.push_back(message.name + " " + message.path + " " + FormatNumber(message.point.x) +
                      " " + FormatNumber(message.point.y) + " " + FormatNumber(message.point.z));
}

// The quit flag stays as it is.
void Recorder::Mark() {
  log_.clear();
  opened_.clear();
  messages_.clear();
}
