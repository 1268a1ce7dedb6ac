#!/usr/bin/env bash
# The player's start never waits for sound: sharik, started as a player starts it (no script),
# presents its first frame while its audio device is still opening, and when there is no
# device at all. The device that never finishes opening is SDL's disk driver writing to a named
# pipe that nothing reads (opening it for writing waits for a reader); the program ends at its
# first present (the preloaded EXIT_SHIM). A start held up by the sound never ends: a watchdog
# ends it after a minute (a bound for the failure only; a start that passes is waited for as
# long as it takes, and takes well under a second). Run through with_xvfb.sh.
# Usage: sound_start_test.sh SHARIK EXIT_SHIM OUTPUT_DIR
set -euo pipefail
sharik=$1
shim=$2
out=$3
rm -rf "$out"
mkdir -p "$out"
mkfifo "$out/nobody-reads"
# A sanitizer's runtime would refuse a library preloaded before it.
export ASAN_OPTIONS="${ASAN_OPTIONS:+$ASAN_OPTIONS:}verify_asan_link_order=0"
failed=0
for case in "slow:disk:$out/nobody-reads" "missing:disk:$out/no-such-folder/sound.raw" \
            "missing-driver:no-such-driver:"; do
  IFS=: read -r name driver file <<<"$case"
  status=0
  timeout --signal=KILL 60 env SDL_AUDIODRIVER="$driver" SDL_DISKAUDIOFILE="$file" \
    LD_PRELOAD="$shim" "$sharik" --window 640x360 --data-dir "$out/data" >"$out/$name.out" 2>&1 || status=$?
  if [ "$status" -ne 0 ]; then
    echo "$name device: the game ended with $status before its first present:"
    cat "$out/$name.out"
    failed=1
  fi
done
exit "$failed"
