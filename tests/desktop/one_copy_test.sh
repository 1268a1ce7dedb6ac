#!/usr/bin/env bash
# One copy of the game at a time on a save, so that nothing one copy does is written over by
# another: while a runner plays on a store, a second runner on it and `sharik --import` into its
# folder each say so in one line, exit 4 and change nothing; once the first has ended, the
# second plays and the import goes in, and every training of both counts. A copy killed while
# it holds the save leaves it free at once.
# Usage: one_copy_test.sh SHARIK SHARIK_SIM WORK_DIR
set -uo pipefail
sharik=$1
sim=$2
work=$3
rm -rf "$work"
mkdir -p "$work/data"
store="$work/data/prefs.sqlite3"
failed=0
fail() { echo "$*"; failed=1; }
pids=()
trap 'for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done' EXIT

# One finished Speed_1 training, on whatever the store holds.
cat >"$work/play.sim" <<'SIM'
ads fill no
load MainMenu
frame
dt 0.015625
load Speed_1
until value StartTextControllerSpeed.start_game = true
frame 2
press /Field/Ball1
until shown /ResultPanel = true max 2000
SIM

source "$(dirname "$0")/save_lock_held.sh"
# start_holder: a runner on the store that reads its script from a pipe, kept open on fd 3, and
# holds the store until the pipe closes; returns once it holds it (30 s at most).
start_holder() {
  rm -f "$work/pipe"
  mkfifo "$work/pipe"
  "$sim" --store "$store" <"$work/pipe" >"$work/holder.out" 2>&1 &
  holder=$!
  pids+=("$holder")
  exec 3>"$work/pipe"
  for _ in $(seq 600); do save_lock_held "$holder" "$store" && return 0; sleep 0.05; done
  fail "the first runner did not take the store"
  return 1
}
snapshot() { "$sharik" --data-dir "$work/data" --export "$work/$1.json" || fail "export $1 failed"; }
# refused NAME STATUS PATTERN COMMAND...: the command exits STATUS and says PATTERN in one line.
refused() {
  local name=$1 status=$2 pattern=$3
  shift 3
  local output
  output=$("$@" 2>&1)
  local got=$?
  [ "$got" -eq "$status" ] || fail "$name: exit status $got, not $status: $output"
  [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] && grep -Eq "$pattern" <<<"$output" ||
    fail "$name: not one line saying why: $output"
}

"$sim" --store "$store" "$work/play.sim" || fail "the first training did not finish"
snapshot first
sed 's/"SpeedGames": 1/"SpeedGames": 20/' "$work/first.json" >"$work/import.json"

start_holder
refused "second runner" 4 \
  "^sharik-sim: the game is open already on $store \(another copy holds it\); close that one first$" \
  "$sim" --store "$store" "$work/play.sim"
refused "import" 4 \
  "^sharik: cannot import $work/import.json: the game is open on $work/data \(another copy holds it\); close it and import again; nothing has changed$" \
  "$sharik" --data-dir "$work/data" --import "$work/import.json"
# An export only reads: it is taken while the game runs.
snapshot during
cmp -s "$work/first.json" "$work/during.json" || fail "a refused copy changed the store"

# The first runner plays its training and ends; then the second plays its own.
cat "$work/play.sim" >&3
exec 3>&-
wait "$holder" || fail "the first runner failed: $(cat "$work/holder.out")"
"$sim" --store "$store" "$work/play.sim" || fail "the second runner could not play after the first"
printf 'expect store SpeedGames = int 3\nexpect history Speed_1 = 1 1 1 | 1 1 1 | 1 1 1\n' \
  >"$work/three.sim"
"$sim" --store "$store" "$work/three.sim" || fail "a training of one of the copies was lost"

# With no copy running, the import goes in, and the next copy plays on from it.
"$sharik" --data-dir "$work/data" --import "$work/import.json" || fail "the import failed"
"$sim" --store "$store" "$work/play.sim" || fail "no training after the import"
printf 'expect store SpeedGames = int 21\nexpect history Speed_1 = 1 1 1 | 1 1 1\n' \
  >"$work/imported.sim"
"$sim" --store "$store" "$work/imported.sim" || fail "the import was undone"

# A copy killed while it holds the store leaves it free.
start_holder
kill -9 "$holder"
wait "$holder" 2>/dev/null
exec 3>&-
"$sim" --store "$store" "$work/imported.sim" || fail "a killed copy left the store locked"

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
exit "$failed"
