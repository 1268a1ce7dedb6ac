#!/usr/bin/env bash
# The game as installed under PREFIX, started from there as the desktop's menu starts it (its
# entry's Exec), by a player who has never played: it tells its version, finds its font through
# fontconfig, draws its first frame in a window whose class is the entry's id (so that the
# desktop shows the entry's icon for it), and keeps the player's data in the XDG data folder.
# Run through with_xvfb.sh; run from a folder of its own, so that nothing of the build or the
# source tree is at hand.
# Usage: installed_game_test.sh PREFIX APP_ID SCREENSHOT_CHECK SCRIPT OUTPUT_DIR
set -euo pipefail
prefix=$1
id=$2
check=$3
script=$4
out=$5

if ! command -v xdotool >/dev/null; then
  echo "SKIPPED: xdotool is not installed (./run.sh test installs it)"
  exit 77
fi
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run this through with_xvfb.sh"; exit 1; }

rm -rf "$out"
mkdir -p "$out/home"
cp "$script" "$out/first_frame.sim"
cd "$out"
failed=0
fail() {
  echo "$*"
  failed=1
}

# A player's environment: a home of its own, no data or config folders named, the installed
# game on the path (and the sanitizers' settings, in a sanitizer build).
player=(env -i "HOME=$out/home" "PATH=$prefix/bin:$prefix/games:/usr/bin:/bin" "DISPLAY=$DISPLAY")
for name in ASAN_OPTIONS LSAN_OPTIONS UBSAN_OPTIONS; do
  [ -z "${!name:-}" ] || player+=("$name=${!name}")
done
entry=$prefix/share/applications/$id.desktop
read -r -a exec < <(sed -n 's/^Exec=//p' "$entry")
[ "${#exec[@]}" -gt 0 ] || { echo "no Exec in $entry"; exit 1; }

version=$("${player[@]}" "${exec[@]}" --version) || fail "--version failed"
[[ $version =~ ^sharik\ [0-9]+\.[0-9]+\.[0-9]+$ ]] || fail "--version said '$version'"

"${player[@]}" "${exec[@]}" --window 1280x720 --ads-fill no --script first_frame.sim \
  >game.out 2>&1 &
game=$!
trap 'kill "$game" 2>/dev/null || true' EXIT
for _ in $(seq 300); do
  [ -s first-frame.png ] && break
  kill -0 "$game" 2>/dev/null || break
  sleep 0.1
done
# The window carries the entry's id as its class, by which the desktop ties it to the entry;
# Play, at (-3, -0.09) of the field, clicked in it.
window=$(xdotool search --onlyvisible --class "^$id\$" | head -1 || true)
if [ -n "$window" ]; then
  xdotool mousemove --window "$window" 424 367 click 1
else
  fail "no window of class $id is there"
  kill "$game" 2>/dev/null || true
fi
status=0
wait "$game" || status=$?
trap - EXIT
if [ "$status" -ne 0 ]; then
  fail "the installed game exited with $status:"
  cat game.out
fi

# The main menu with its three balls and the Play button's edge, in Russian at first (where the
# menu's layout puts them).
"$check" first-frame.png not-blank size 1280 720 pixel 338 289 255 0 0 pixel 424 289 255 242 0 \
  pixel 510 289 0 206 255 pixel 254 367 60 100 170 || failed=1
store=$out/home/.local/share/sharik/prefs.sqlite3
[ -s "$store" ] || fail "the player's data is not in the XDG data folder: no $store"

[ "$failed" -eq 0 ] && echo "the installed game started from its entry; screenshot in $out"
exit "$failed"
