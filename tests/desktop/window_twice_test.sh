#!/usr/bin/env bash
# The window started a second time on a data folder that a window holds (run through
# with_xvfb.sh): it opens no window of its own, says in one line on standard error that the game
# is open already and exits 4. Started by a player, it says so in a message box too, and ends
# once the box is closed; under a script it shows none.
# Usage: window_twice_test.sh SHARIK OUTPUT_DIR
set -uo pipefail
sharik=$1
out=$2

if ! command -v xdotool >/dev/null; then
  echo "SKIPPED: xdotool is not installed (./run.sh test installs it)"
  exit 77
fi
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run this through with_xvfb.sh"; exit 1; }

rm -rf "$out"
mkdir -p "$out/data"
store="$out/data/prefs.sqlite3"
failed=0
fail() { echo "$*"; failed=1; }
pids=()
trap 'for pid in "${pids[@]}"; do kill -9 "$pid" 2>/dev/null; done' EXIT

# The first window waits for the rest of its script on a pipe.
mkfifo "$out/pipe"
"$sharik" --window 640x360 --data-dir "$out/data" --script "$out/pipe" >"$out/first.out" 2>&1 &
first=$!
pids+=("$first")
exec 3>"$out/pipe"
printf 'load MainMenu\nframe\nstore set Lang string "en"\nframe\n' >&3
xdotool search --sync --onlyvisible --name '^sharik$' >/dev/null
source "$(dirname "$0")/save_lock_held.sh"
for _ in $(seq 600); do save_lock_held "$first" "$store" && break; sleep 0.05; done
save_lock_held "$first" "$store" || fail "the first window did not take the data folder"
# Every window shown. (A box of SDL's has its name where a search by name does not look.)
windows() { xdotool search --onlyvisible --class '' 2>/dev/null | sort; }
first_windows=$(windows)

line="^sharik: the game is open already on $store \(another copy holds it\); close that one first$"
printf 'frame\n' >"$out/second.sim"
"$sharik" --data-dir "$out/data" --script "$out/second.sim" >"$out/second.out" 2>&1
status=$?
[ "$status" -eq 4 ] || fail "under a script: exit status $status, not 4"
[ "$(wc -l <"$out/second.out")" -eq 1 ] && grep -Eq "$line" "$out/second.out" ||
  fail "under a script: not one line saying why: $(cat "$out/second.out")"
[ "$(windows)" = "$first_windows" ] || fail "under a script, the second copy opened a window"

# As a player starts it: the box, which Enter closes.
"$sharik" --data-dir "$out/data" >"$out/third.out" 2>&1 &
third=$!
pids+=("$third")
box=""
for _ in $(seq 600); do
  box=$(comm -13 <(printf '%s\n' "$first_windows") <(windows) | head -1)
  [ -n "$box" ] && break
  sleep 0.05
done
if [ -z "$box" ]; then
  fail "the second copy showed no message box"
else
  name=$(xdotool getwindowname "$box")
  [ "$name" = sharik ] || fail "the box is named \"$name\""
  xdotool windowfocus --sync "$box" key Return
fi
wait "$third"
status=$?
[ "$status" -eq 4 ] || fail "started by a player: exit status $status, not 4"
grep -Eq "$line" "$out/third.out" || fail "started by a player: $(cat "$out/third.out")"

# The first window plays on.
printf 'expect store Lang = string "en"\n' >&3
exec 3>&-
wait "$first" || fail "the first window failed: $(cat "$out/first.out")"

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
exit "$failed"
