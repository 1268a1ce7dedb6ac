#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "numbers/numbers.h"

// One word of a script line: a bare word, or a string written in double quotes with the
// escapes \", \\ and \n (`text` holds the string without its quotes).
struct Token {
  std::string text;
  bool quoted = false;
  std::size_t end = 0;  // where the token ends in the line
};

// A line of blanks, or one whose first other character is '#': skipped before it is split,
// so that a comment's quotes and backslashes are its own.
bool IsCommentOrBlank(std::string_view line);

// Splits a line into tokens; a bare word runs to the next blank, except inside {...}.
// Returns false with a message for an unterminated string or a bad escape.
bool Tokenize(std::string_view line, std::vector<Token>* tokens, std::string* error);

// Writes a string in the script's quoted form.
std::string Quote(std::string_view text);
