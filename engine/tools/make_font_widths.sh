#!/usr/bin/env bash
# Writes engine/font_widths_table.cpp again from the installed game font, the one that the
# window finds for "DejaVu Sans" (desktop/font_finder.cpp), formatted as the project's C++ is.
# Needs g++, pkg-config, FreeType's headers (libfreetype-dev), fontconfig and clang-format.
#   engine/tools/make_font_widths.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
font=$(fc-match -f '%{file}' 'DejaVu Sans:lang=ru')
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# shellcheck disable=SC2046  # pkg-config's flags are words
g++ -std=c++20 -O1 -Wall -Wextra -o "$work/maker" engine/tools/font_widths_maker.cpp \
  $(pkg-config --cflags --libs freetype2)
"$work/maker" "$font" >"$work/font_widths_table.cpp"
clang-format --style=file --assume-filename=engine/font_widths_table.cpp \
  <"$work/font_widths_table.cpp" >engine/font_widths_table.cpp
echo "engine/font_widths_table.cpp written from $font"
