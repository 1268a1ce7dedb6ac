#!/usr/bin/env bash
# The format check on a small tree of its own, with the project's .clang-format: it passes
# files as the style sets them, names each one that differs and says how to fix them, leaves
# hidden folders and build trees alone, and with --fix formats the files in place.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
checker=$here/check_format.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cp "$here/../../.clang-format" "$scratch/"
mkdir -p "$scratch/game" "$scratch/.cache" "$scratch/build"
printf 'int Sum(int a, int b) { return a + b; }\n' >"$scratch/game/sum.h"
touch "$scratch/build/CMakeCache.txt"
for folder in .cache build; do printf 'int  Drifts( ) {return 0;}\n' >"$scratch/$folder/x.cpp"; done

failures=0
# check NAME WANTED_STATUS WANTED_OUTPUT [--fix]: the checker's status and whole output.
check() {
  local name=$1 wanted_status=$2 wanted=$3
  shift 3
  local out status
  out=$("$checker" "$@" "$scratch" 2>&1)
  status=$?
  if [ "$status" -ne "$wanted_status" ] || [ "$out" != "$wanted" ]; then
    echo "FAILED $name: status $status (wanted $wanted_status), output:"
    sed 's/^/  /' <<<"$out"
    echo "  (wanted: $wanted)"
    failures=$((failures + 1))
  fi
}

check "files as the style sets them" 0 "1 passed, 0 failed"
printf 'int  Twice(int a) {return 2*a;}\n' >"$scratch/game/twice.cpp"
printf 'struct  Point { int x; };\n' >"$scratch/game/point.h"
check "files that differ" 1 "these files differ from .clang-format: game/point.h game/twice.cpp
run ./run.sh format to format them"
check "formatted in place" 0 "" --fix
check "nothing differs after the fix" 0 "1 passed, 0 failed"
if [ "$(cat "$scratch/game/twice.cpp")" != "int Twice(int a) { return 2 * a; }" ]; then
  echo "FAILED the fix: game/twice.cpp holds $(cat "$scratch/game/twice.cpp")"
  failures=$((failures + 1))
fi
for folder in .cache build; do
  if [ "$(cat "$scratch/$folder/x.cpp")" != "int  Drifts( ) {return 0;}" ]; then
    echo "FAILED the fix went into $folder/"
    failures=$((failures + 1))
  fi
done

if [ "$failures" -ne 0 ]; then exit 1; fi
echo "7 passed, 0 failed"
