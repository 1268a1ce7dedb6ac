/*
 * Turns touch messages into single lines of text and empties the gathered line logs together.
 */
#include "game/recorder.h"

#include "numbers/numbers.h"

void Recorder::Message(const SentMessage& message) {
  messages_.Add(message.name + " " + message.path + " " + FormatNumber(message.point.x) + " " +
                FormatNumber(message.point.y) + " " + FormatNumber(message.point.z));
}

// The quit flag and the last shared picture survive this.
void Recorder::Mark() {
  log_.Clear();
  opened_.Clear();
  messages_.Clear();
  effects_.Clear();
  sounds_.Clear();
}
