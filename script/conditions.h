#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "script/script.h"
#include "script/tokens.h"

// The conditions that `expect` and `until` check: QUERY = VALUE, QUERY == QUERY and
// QUERY has "LINE".

// The words that compare a query with what follows it.
bool IsComparison(std::string_view word);

struct ConditionOutcome {
  bool holds = false;
  std::string expected;  // what a failure reports as expected
  std::string got;       // and as what the game gave
};

// Checks the condition that starts at words[at]; `line` is the line's text, of which the value
// after `=` is the rest. False with `error` for a condition that is malformed or names nothing.
bool CheckCondition(const ScriptWorld& world, const std::vector<Token>& words, std::size_t at,
                    const std::string& line, ConditionOutcome* outcome, std::string* error);
