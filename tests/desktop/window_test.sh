#!/usr/bin/env bash
# The window build as a new player meets it, on an X server of the test's own (run through
# with_xvfb.sh). A first run: screenshots of the menu in both languages, the chooser,
# Reaction_1 during an attempt and its result panel, with Play and the panel's Menu clicked
# through X. A second run on the same data folder: the language and the records are kept,
# and Escape pressed through X goes back. A third, on a data folder of its own and a locale set
# to English: screenshots of the moments that say "well done" and of the boosters explained.
# Usage: window_test.sh SHARIK SCREENSHOT_CHECK SCRIPTS_DIR OUTPUT_DIR
set -euo pipefail
sharik=$1
check=$2
scripts=$3
out=$4

source "$scripts/clicks_through_x.sh"

rm -rf "$out"
mkdir -p "$out" "$out/pictures"
cd "$out"
pids=()
trap 'for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done' EXIT

failed=0
run_game() {  # run_game SCRIPT OUTPUT: starts the game in the background
  # No interstitial comes between the trainings of this test: it is about the window.
  XDG_PICTURES_DIR="$out/pictures" \
    "$sharik" --window 1280x720 --data-dir "$out/data" --ads-fill no --script "$scripts/$1" >"$2" 2>&1 &
  game=$!
  pids+=($game)
}
finish_game() {  # finish_game OUTPUT
  local status=0
  wait "$game" || status=$?
  if [ "$status" -ne 0 ]; then
    echo "the game exited with $status:"
    cat "$1"
    failed=1
  fi
}

# First run. The field fills the 1280 x 720 window: 72 pixels a world unit, the origin at
# (640, 360). Play is at (-3, -0.09), where the menu's layout puts it.
run_game first_run.sim first.out
wait_for menu-en.png
xdotool mousemove --window "$(window_id)" 424 367 click 1
# The result panel's Menu button, at (-2.5, -3.6).
wait_for result.png
xdotool mousemove --window "$(window_id)" 460 619 click 1
finish_game first.out

# Second run, on the same data folder: Escape on the chooser goes back to the menu.
run_game second_run.sim second.out
wait_for chooser-again.png
xdotool mousemove --window "$(window_id)" 640 360 key Escape
finish_game second.out

# Third run: the moments, with ads that fill (the boosters' video), on a locale of English.
XDG_PICTURES_DIR="$out/pictures" LANGUAGE=en_US LANG=en_US.UTF-8 LC_ALL= LC_MESSAGES= \
  "$sharik" --window 1280x720 --data-dir "$out/moments-data" --script "$scripts/moments.sim" \
  >moments.out 2>&1 &
game=$!
pids+=($game)
finish_game moments.out

records_first=$(grep -E '^(float|int|missing)' first.out || true)
records_second=$(grep -E '^(float|int|missing)' second.out || true)
if [ -z "$records_first" ] || grep -q "float 10000" <<<"$records_first"; then
  echo "the first run set no record: $records_first"
  failed=1
fi
if [ "$records_first" != "$records_second" ]; then
  echo "the records changed between runs: '$records_first' then '$records_second'"
  failed=1
fi

# The balls of the main menu, at (-4.2, 0.98), (-3, 0.98) and (-1.8, 0.98); the Play button's
# edge.
balls=(pixel 338 289 255 0 0 pixel 424 289 255 242 0 pixel 510 289 0 206 255
  pixel 254 367 60 100 170)
"$check" menu-ru.png not-blank "${balls[@]}" || failed=1
"$check" menu-en.png not-blank "${balls[@]}" differs menu-ru.png || failed=1
"$check" menu-again.png not-blank "${balls[@]}" differs menu-ru.png || failed=1
# A chooser card's face, above its name.
"$check" chooser.png not-blank pixel 120 169 42 70 118 differs menu-en.png || failed=1
# Reaction_1's ball, 3 units wide at (0, 0.3): yellow during an attempt.
"$check" reaction-attempt.png not-blank pixel 640 338 255 242 0 pixel 560 338 255 242 0 || failed=1
# The result panel covers the ball's place (the panel's colour over the backdrop), and its Menu
# button stands in front of it.
"$check" result.png not-blank pixel 640 338 44 56 88 2 pixel 338 619 60 100 170 \
  differs reaction-attempt.png || failed=1

# The moments: the hint beside the language button, the level's box over the buttons and the
# card (its inside at (-5.31, 3.19)), the result panel over the field, the boosters panel (at
# (-5, -3)), the ad card's light card (at (0, 2.9)).
"$check" moments-hint.png not-blank differs menu-ru.png || failed=1
"$check" moments-level.png not-blank pixel 258 130 44 56 88 2 differs moments-hint.png || failed=1
"$check" moments-panel.png not-blank pixel 640 338 44 56 88 2 || failed=1
"$check" moments-boosters.png not-blank pixel 280 576 44 56 88 2 || failed=1
"$check" moments-ad-skip.png not-blank pixel 640 151 238 241 247 differs moments-boosters.png ||
  failed=1
"$check" moments-skipped.png not-blank differs moments-boosters.png || failed=1

# The result's picture, shared in English and in Russian: two files in the pictures folder, each
# the picture's size with the game's three balls, its panel and its backdrop, the panel saying
# where each went.
mapfile -t shared < <(ls -tr "$out"/pictures/sharik-*.png 2>/dev/null)
if [ "${#shared[@]}" -ne 2 ] || [ ! -s "${shared[0]}" ]; then
  echo "the shared pictures are not in $out/pictures: ${shared[*]}"
  failed=1
else
  looks=(not-blank size 1200 675 pixel 152 135 255 0 0 pixel 20 20 28 36 58 pixel 600 600 44 56 88)
  "$check" "${shared[0]}" "${looks[@]}" || failed=1
  "$check" "${shared[1]}" "${looks[@]}" differs "${shared[0]}" || failed=1
  # A long path keeps its start and its end, the file's name.
  for line in "\"Saved to .*/${shared[0]##*/}\"" "\"Сохранено: .*/${shared[1]##*/}\""; do
    grep -qx "$line" first.out || { echo "the panel did not say $line"; failed=1; }
  done
fi

[ "$failed" -eq 0 ] && echo "window test passed; screenshots in $out"
exit "$failed"
