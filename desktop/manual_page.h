#pragma once

#include <string>
#include <string_view>

// The window's manual page (sharik.6) takes its options and keys from the rows that the
// command line is read by and --help lists, so that the two never differ.

// Text for a roff line: backslashes kept, the hyphens of an option ("--ads-fill") minus signs,
// and a line that would read as a request (".", "'") kept as text.
std::string RoffText(std::string_view text);

// The OPTIONS and KEYS sections' entries, each a tagged paragraph.
std::string ManualOptions();
std::string ManualKeys();

// The page from its template: the lines "@OPTIONS@" and "@KEYS@" become the entries, and
// "@VERSION@" anywhere the version.
std::string ManualPage(std::string_view page_template, std::string_view version);
