#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <sstream>
#include <string>

#include "sim/session.h"
#include "tests/support/class_wide_values.h"

// A runner script run on a fresh game, and the table of cases that checks how scripts end.

struct ScriptOutcome {
  int status;
  std::string out;
  std::string errors;
};

// Runs `text` as the main script; `opener`, when given, opens its included files.
inline ScriptOutcome RunScriptText(const std::string& text, Includes::Opener opener = {},
                                   const std::string& path = {}) {
  const KeepClassWideValues kept;
  std::ostringstream messages;
  Session session({}, messages);
  std::ostringstream out;
  std::ostringstream errors;
  Script script(session.World(), out, errors);
  if (opener) script.set_opener(std::move(opener));
  std::istringstream in(text);
  const int status = script.Run(in, path);
  return {status, out.str(), errors.str()};
}

struct ScriptCase {
  const char* what;
  const char* script;
  int status;
  const char* out;
  const char* errors;
};

// Each case's script, run on a fresh game (its includes opened by `opener`), ends as the case
// says.
template <std::size_t N>
void ExpectOutcomes(const ScriptCase (&cases)[N], const Includes::Opener& opener = {}) {
  for (const ScriptCase& c : cases) {
    SCOPED_TRACE(c.what);
    const ScriptOutcome outcome = RunScriptText(c.script, opener);
    EXPECT_EQ(outcome.status, c.status);
    EXPECT_EQ(outcome.out, c.out);
    EXPECT_EQ(outcome.errors, c.errors);
  }
}
