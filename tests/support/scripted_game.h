#pragma once

#include <sstream>
#include <string>

#include "sim/session.h"
#include "tests/support/class_wide_values.h"

// A fresh game, as the runner makes one, driven by lines of its script language while a test
// looks at the game between them; the class-wide values are put back afterwards.
class ScriptedGame {
 public:
  ScriptedGame() : session_({}, messages_), script_(session_.World(), out_, errors_) {}

  // Runs `lines` as a script: true when it ran to its end and every expect held.
  bool Run(const std::string& lines) {
    std::istringstream in(lines);
    return script_.Run(in) == 0;
  }
  // What the runs printed, and their errors, for a failure's message.
  std::string Said() const { return out_.str() + errors_.str(); }

  Game& game() { return session_.game(); }
  Engine& engine() { return session_.game().engine(); }

 private:
  KeepClassWideValues kept_;
  std::ostringstream messages_;
  Session session_;
  std::ostringstream out_;
  std::ostringstream errors_;
  Script script_;
};
