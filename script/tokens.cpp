/*
 * Splits a script line into bare words and quoted strings, and writes strings back in the quoted
 * form. Tokenize walks the line with one index, which ReadQuoted shares and leaves just past the
 * closing quote. Quote escapes exactly what ReadQuoted decodes, so quoted text reads back
 * unchanged.
 */
#include "script/tokens.h"

namespace {

// A carriage return counts as blank, so lines ending in CR LF split like those ending in LF.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

bool ReadQuoted(std::string_view line, std::size_t* at, std::string* out, std::string* error) {
  ++*at;  // the opening quote
  while (*at < line.size()) {
    const char c = line[*at];
    if (c == '"') {
      ++*at;
      return true;
    }
    if (c == '\\') {
      if (*at + 1 >= line.size()) break;
      const char escaped = line[*at + 1];
      if (escaped == '"' || escaped == '\\') {
        out->push_back(escaped);
      } else if (escaped == 'n') {
        out->push_back('\n');
      } else {
        *error = std::string("unknown escape \\") + escaped + " in a string";
        return false;
      }
      *at += 2;
      continue;
    }
    out->push_back(c);
    ++*at;
  }
  *error = "a string without its closing quote";
  return false;
}

}  // namespace

bool IsCommentOrBlank(std::string_view line) {
  std::size_t at = 0;
  while (at < line.size() && IsBlank(line[at])) ++at;
  return at == line.size() || line[at] == '#';
}

// On failure the tokens read before the bad string stay in the list.
bool Tokenize(std::string_view line, std::vector<Token>* tokens, std::string* error) {
  tokens->clear();
  std::size_t at = 0;
  while (true) {
    while (at < line.size() && IsBlank(line[at])) ++at;
    if (at >= line.size()) return true;
    Token token;
    if (line[at] == '"') {
      token.quoted = true;
      if (!ReadQuoted(line, &at, &token.text, error)) return false;
    } else {
      int braces = 0;
      bool in_string = false;
      // Inside braces blanks belong to the word, so `Ball{name="a b"}#1` is one token; an unclosed
      // brace runs to the end of the line.
      while (at < line.size() && (braces > 0 || !IsBlank(line[at]))) {
        const char c = line[at];
        if (in_string) {
          // The backslash and the character after it are both kept undecoded; stepping over the
          // pair stops an escaped quote from ending the string.
          if (c == '\\' && at + 1 < line.size()) {
            token.text.push_back(c);
            ++at;
          } else if (c == '"') {
            in_string = false;
          }
        } else if (c == '"' && braces > 0) {
          in_string = true;
        } else if (c == '{') {
          ++braces;
        } else if (c == '}') {
          --braces;
        }
        token.text.push_back(line[at]);
        ++at;
      }
    }
    token.end = at;
    tokens->push_back(std::move(token));
  }
}

std::string Quote(std::string_view text) {
  std::string quoted = "\"";
  for (const char c : text) {
    if (c == '"' || c == '\\') {
      quoted.push_back('\\');
      quoted.push_back(c);
    } else if (c == '\n') {
      quoted += "\\n";
    } else {
      quoted.push_back(c);
    }
  }
  quoted.push_back('"');
  return quoted;
}
