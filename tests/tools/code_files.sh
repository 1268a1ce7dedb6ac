#!/usr/bin/env bash
# Prints the project's C++ files (*.h, *.cpp) under ROOT, one a line, relative to it and
# sorted: every folder but the hidden ones, the build trees (a CMakeCache.txt at their top) and
# npm's modules.
#   code_files.sh ROOT
set -euo pipefail
cd "$1"
find . -mindepth 1 -type d \( -name '.*' -o -name node_modules -o -exec test -e '{}/CMakeCache.txt' \; \) \
  -prune -o -type f \( -name '*.h' -o -name '*.cpp' \) -print | sed 's|^\./||' | LC_ALL=C sort
