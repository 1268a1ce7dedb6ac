#!/usr/bin/env bash
# SIGTERM ends the window within a frame: in play, as closing the window does (exit 0); in a
# script's frame paced to last for ages, at once, with exit status 3 and the line it stopped on.
# Run through with_xvfb.sh. Usage: stop_signal_test.sh SHARIK SCRIPTS_DIR OUTPUT_DIR
set -euo pipefail
sharik=$1
scripts=$2
out=$3

if ! command -v xdotool >/dev/null; then
  echo "SKIPPED: xdotool is not installed (./run.sh test installs it)"
  exit 77
fi
rm -rf "$out"
mkdir -p "$out"
cd "$out"
game=
trap '[ -z "$game" ] || kill -KILL "$game" 2>/dev/null || true' EXIT
failed=0

# Waits for the game to end (CTest's timeout stops a game that never does) and keeps its exit
# status in $status.
ended() {
  status=0
  wait "$game" || status=$?
  game=
}

# In play: once the window is up, SIGTERM closes it.
"$sharik" --window 640x360 --data-dir "$out/data" >play.out 2>&1 &
game=$!
xdotool search --sync --onlyvisible --name '^sharik$' >/dev/null
kill -TERM "$game"
ended
if [ "$status" -ne 0 ] || [ -s play.out ]; then
  echo "in play, SIGTERM ended the game with $status:"
  cat play.out
  failed=1
fi

# In a script, during a frame paced to last 1e30 seconds.
"$sharik" --window 640x360 --data-dir "$out/data" --script "$scripts/stop_paced.sim" \
  >script.out 2>&1 &
game=$!
until [ -s ready.png ]; do
  kill -0 "$game" 2>/dev/null || break
  sleep 0.05
done
kill -TERM "$game" 2>/dev/null || true
ended
expected="sharik: the window closed at line 8, before the end of the script"
if [ "$status" -ne 3 ] || [ "$(cat script.out)" != "$expected" ]; then
  echo "in a paced script, SIGTERM ended the game with $status, saying:"
  cat script.out
  failed=1
fi

[ "$failed" -eq 0 ] && echo "the window answers SIGTERM"
exit "$failed"
