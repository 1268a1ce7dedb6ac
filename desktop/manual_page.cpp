/*
 * Builds roff text for the manual page from the command line's own tables of options and keys.
 * Each row becomes a tagged paragraph, escaped by RoffText, and ManualPage puts the joined
 * paragraphs in place of the template's markers.
 */
#include "desktop/manual_page.h"

#include <algorithm>

#include "desktop/command_line.h"

namespace {

// "--ads-fill yes|no", "--help, -h": the flags in bold, their values in italics.
std::string RoffName(std::string_view name) {
  std::string roff;
  while (!name.empty()) {
    const std::size_t end = std::min(name.find(' '), name.size());
    std::string_view word = name.substr(0, end);
    const bool comma = word.ends_with(',');
    // The comma is set aside so that it stays outside the font change: "--help, -h" gives
    // "\fB\-\-help\fR, \fB\-h\fR".
    if (comma) word.remove_suffix(1);
    if (!roff.empty()) roff += ' ';
    roff += (word.starts_with('-') ? "\\fB" : "\\fI") + RoffText(word) + "\\fR";
    if (comma) roff += ',';
    name.remove_prefix(std::min(end + 1, name.size()));
  }
  return roff;
}

std::string Entry(const std::string& tag, std::string_view words) {
  std::string flowing(words);
  for (char& c : flowing) {
    // With its line breaks turned to spaces the text is one roff line, so RoffText's check of the
    // first character is enough to keep it from reading as a request.
    if (c == '\n') c = ' ';
  }
  return ".TP\n" + tag + "\n" + RoffText(flowing) + "\n";
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // The search resumes after the inserted text, so a replacement that contains `from` cannot loop
  // forever.
  for (std::size_t at = text.find(from); at != std::string::npos;
       at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
  return text;
}

}  // namespace

std::string RoffText(std::string_view text) {
  std::string roff;
  if (text.starts_with('.') || text.starts_with('\'')) roff = "\\&";
  // Within a word that starts with a hyphen ("--ads-fill", "(-h"), every hyphen is a minus, so
  // that an option reads and copies as one.
  bool option = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    const bool word_start =
        i == 0 || text[i - 1] == ' ' || text[i - 1] == '(' || text[i - 1] == '\'';
    if (c == ' ') option = false;
    if (c == '-' && word_start) option = true;
    if (c == '\\') {
      roff += "\\e";
    } else if (c == '-' && option) {
      roff += "\\-";
    } else {
      roff += c;
    }
  }
  return roff;
}

std::string ManualOptions() {
  std::string roff;
  for (const Tunable& row : WindowTunables()) {
    const TunableHelp help = HelpOf(row);
    roff += Entry(RoffName(help.name), help.words);
  }
  return roff;
}

std::string ManualKeys() {
  std::string roff;
  for (const WindowKey& key : WindowKeys()) roff += Entry(".B " + RoffText(key.keys), key.words);
  return roff;
}

std::string ManualPage(std::string_view page_template, std::string_view version) {
  std::string page(page_template);
  // The marker's newline is replaced with it, as each entry ends with its own.
  page = ReplaceAll(page, "@OPTIONS@\n", ManualOptions());
  page = ReplaceAll(page, "@KEYS@\n", ManualKeys());
  return ReplaceAll(page, "@VERSION@", version);
}
