/*
 * Converts history rows to lines of five words parted by single spaces, and back. Decoding checks
 * every word before it accepts a row, and a bad line costs only itself. A screen's name must hold
 * no space or newline, since either would break its line apart.
 */
#include "storage/history_text.h"

#include <charconv>
#include <cmath>

#include "numbers/numbers.h"

namespace {

template <class Integer>
bool ReadInteger(std::string_view word, Integer* out) {
  // The number must fill the whole word: "12x" stops early and fails, as does a value too large
  // for the type.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), *out);
  return error == std::errc() && end == word.data() + word.size();
}

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  std::size_t start = 0;
  // The <= lets a trailing space yield a last empty word, so "a b " gives three words and stray
  // spaces spoil the count of five.
  while (start <= line.size()) {
    const std::size_t end = std::min(line.find(' ', start), line.size());
    words.push_back(line.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

}  // namespace

std::string EncodeHistoryText(const std::vector<HistoryRow>& rows) {
  std::string text;
  for (const HistoryRow& row : rows) {
    text += row.screen + ' ' + std::to_string(row.time) + ' ' + FormatNumber(row.result) + ' ' +
            FormatNumber(row.points) + ' ' + FormatNumber(row.experience) + '\n';
  }
  return text;
}

std::vector<HistoryRow> DecodeHistoryText(std::string_view text, int* left_out) {
  std::vector<HistoryRow> rows;
  *left_out = 0;
  std::size_t start = 0;
  while (start < text.size()) {
    // Without a final newline, find gives npos and min turns it into the text's end, so the last
    // line is still read.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::vector<std::string_view> words = Words(text.substr(start, end - start));
    start = end + 1;
    HistoryRow row;
    const std::optional<float> result = words.size() == 5 ? ParseFloat(words[2]) : std::nullopt;
    if (!result || words[0].empty() || !ReadInteger(words[1], &row.time) ||
        !ReadInteger(words[3], &row.points) || !ReadInteger(words[4], &row.experience)) {
      ++*left_out;
      continue;
    }
    row.screen = std::string(words[0]);
    row.result = *result;
    rows.push_back(std::move(row));
  }
  return rows;
}
