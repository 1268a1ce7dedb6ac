#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "script/script.h"
#include "script/tokens.h"

// The runner's queries (`screen`, `store KEY`, `text TARGET`, ...), which only read the game.
// Reads the query that starts at words[*at] and moves *at past it; false with `error` for a
// query that is malformed or names nothing.
bool RunQuery(const ScriptWorld& world, const std::vector<Token>& words, std::size_t* at,
              std::vector<std::string>* lines, std::string* error);

// The same for one whole query line.
bool RunQuery(const ScriptWorld& world, const std::string& query, std::vector<std::string>* lines,
              std::string* error);

// Every query, in the reference's order: its name and its forms, separated by " | ".
std::vector<Script::Usage> Queries();
