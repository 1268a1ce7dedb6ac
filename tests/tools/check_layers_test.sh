#!/usr/bin/env bash
# The layers' checker on small trees and tables of its own: it passes includes that point
# down, and fails on one that points up, on a folder of code that the table leaves out and on a
# table that holds a cycle, saying which. Hidden folders and build trees are no folders of
# code.
set -uo pipefail
checker=$(cd "$(dirname "$0")" && pwd)/check_layers.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/low" "$scratch/mid" "$scratch/top"
echo '#include "low/a.h"' >"$scratch/mid/b.h"
echo '#include "mid/b.h"' >"$scratch/top/c.h"
mkdir -p "$scratch/.cache" "$scratch/out"
echo '#include "top/c.h"' >"$scratch/.cache/d.cpp"
touch "$scratch/out/CMakeCache.txt"
echo '#include "top/c.h"' >"$scratch/out/e.cpp"

failures=0
# check NAME WANTED_STATUS WANTED_LINE TABLE_LINES...: runs the checker on the scratch tree
# with a table of those lines; its status and one line of its output must be as wanted.
check() {
  local name=$1 wanted_status=$2 wanted_line=$3
  shift 3
  printf '%s\n' "$@" >"$scratch/table"
  local out status
  out=$("$checker" "$scratch/table" "$scratch" 2>&1)
  status=$?
  if [ "$status" -ne "$wanted_status" ] || ! grep -qxF -- "$wanted_line" <<<"$out"; then
    echo "FAILED $name: status $status (wanted $wanted_status), output:"
    sed 's/^/  /' <<<"$out"
    echo "  (wanted the line: $wanted_line)"
    failures=$((failures + 1))
  fi
}

check "includes that point down" 0 "1 passed, 0 failed" \
  "low: low" "mid: low mid" "top: low mid top"
check "an include that points up" 1 "mid/b.h:1:#include \"low/a.h\"" \
  "low: low" "mid: mid" "top: low mid top"
check "a table where two folders allow each other" 1 \
  "the table of layers has a cycle: low -> mid -> low" \
  "low: low mid" "mid: low mid" "top: low mid top"
check "a longer cycle, with comments and blank lines" 1 \
  "the table of layers has a cycle: low -> top -> mid -> low" \
  "# the layers" "" "low: low top" "mid: low mid  # the middle" "top: mid top"
check "a line that is not of the table" 2 "$scratch/table: not a line of the table: low low" \
  "low low"
check "a folder of code without its row" 1 \
  "top/ holds code but has no row in the table of layers $scratch/table" \
  "low: low" "mid: low mid"
mkdir -p "$scratch/new/deeper"
echo 'int x;' >"$scratch/new/deeper/f.cpp"
check "a new folder, its code further down" 1 \
  "new/ holds code but has no row in the table of layers $scratch/table" \
  "low: low" "mid: low mid" "top: low mid top"

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "7 passed, 0 failed"
