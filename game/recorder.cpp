#include "game/recorder.h"

#include "platform/numbers.h"

void Recorder::Message(const SentMessage& message) {
  messages_.push_back(message.name + " " + message.path + " " + FormatNumber(message.point.x) +
                      " " + FormatNumber(message.point.y) + " " + FormatNumber(message.point.z));
}

void Recorder::Mark() {
  log_.clear();
  opened_.clear();
  messages_.clear();
  effects_.clear();
  sounds_.clear();
}
