/*
 * Checks one condition of a script line and reports whether it holds, with the expected and the
 * actual text for a message. CheckCondition first runs the query on the left, which moves `at` on
 * to the comparison word; that word decides whether the rest is raw line text, a second query or
 * one quoted line. False means that the condition could not be checked, while one that is merely
 * not met returns true with `holds` false.
 */
#include "script/conditions.h"

#include "script/queries.h"

namespace {

std::string JoinLines(const std::vector<std::string>& lines) {
  if (lines.empty()) return "nothing";
  std::string joined;
  for (const std::string& line : lines) {
    if (!joined.empty()) joined += " | ";
    joined += line;
  }
  return joined;
}

// Spaces and tabs go only at the front, and only carriage returns at the back, so trailing spaces
// count in the comparison.
std::string Trimmed(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && text.back() == '\r') text.remove_suffix(1);
  return std::string(text);
}

}  // namespace

bool IsComparison(std::string_view word) { return word == "=" || word == "==" || word == "has"; }

bool CheckCondition(const ScriptWorld& world, const std::vector<Token>& words, std::size_t at,
                    const std::string& line, ConditionOutcome* outcome, std::string* error) {
  std::vector<std::string> lines;
  if (!RunQuery(world, words, &at, &lines, error)) return false;
  if (at >= words.size() || !IsComparison(words[at].text)) {
    *error = "a condition is QUERY = VALUE, QUERY == QUERY or QUERY has \"LINE\"";
    return false;
  }
  const std::string op = words[at].text;
  // The value of `=` is cut from the raw line here, so its inner spacing and quotes are compared
  // as written.
  const std::size_t op_end = words[at].end;
  ++at;
  if (op == "=") {
    // Several lines compare as one, joined by " | "; no lines compare as the empty text.
    std::string printed;
    for (std::size_t i = 0; i < lines.size(); ++i) printed += (i ? " | " : "") + lines[i];
    outcome->expected = Trimmed(std::string_view(line).substr(op_end));
    outcome->holds = printed == outcome->expected;
    outcome->got = lines.empty() ? "nothing" : printed;
    return true;
  }
  if (op == "==") {
    std::vector<std::string> other;
    if (!RunQuery(world, words, &at, &other, error)) return false;
    if (at != words.size()) {
      *error = "unexpected " + words[at].text + " after the query";
      return false;
    }
    // Line by line and in order: the lines "a" and "b" do not equal the single line "a | b", as
    // they would under `=`.
    outcome->holds = lines == other;
    outcome->expected = JoinLines(other);
    outcome->got = JoinLines(lines);
    return true;
  }
  if (at + 1 != words.size() || !words[at].quoted) {
    *error = "has takes one quoted line";
    return false;
  }
  outcome->holds = false;
  for (const std::string& printed_line : lines) {
    outcome->holds = outcome->holds || printed_line == words[at].text;
  }
  outcome->expected = "a line " + Quote(words[at].text);
  outcome->got = JoinLines(lines);
  return true;
}
