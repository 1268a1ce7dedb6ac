#!/usr/bin/env bash
# The window held upright, 720 x 1280 (run through with_xvfb.sh): the field turned a quarter
# turn, its 10 units across the window's width (72 pixels a unit), the main menu, the settings,
# the statistics, the achievements, the chooser and the progress screen laid out for it,
# clicked through X where they are drawn, and Reaction_1's ball far larger than on the field
# letterboxed into a 405-pixel band (11,341 pixels then). The result, boosters and ad panels
# across the window's width.
# Usage: window_upright_test.sh SHARIK SCREENSHOT_CHECK SCRIPTS_DIR OUTPUT_DIR
set -euo pipefail
sharik=$1
check=$2
scripts=$3
out=$4

source "$scripts/clicks_through_x.sh"
rm -rf "$out"
mkdir -p "$out"
cd "$out"
game=
trap '[ -n "$game" ] && kill "$game" 2>/dev/null || true' EXIT

"$sharik" --window 720x1280 --data-dir "$out/data" --ads-fill no --script "$scripts/upright.sim" \
  >game.out 2>&1 &
game=$!
# The turned screen: x across its 10 units, y down its long side. The gear keeps to the top
# right corner as it does sideways: its middle 2.64 units in from the right, 0.8 down.
wait_for menu-ru.png
xdotool mousemove --window "$(window_id)" 530 58 click 1
# Back keeps to the bottom left corner: its middle 1.69 units in from the left, 0.82 up.
wait_for settings-ru.png
xdotool mousemove --window "$(window_id)" 122 1221 click 1
# Progress keeps to the bottom right corner as Back to the bottom left.
wait_for statistics-ru.png
xdotool mousemove --window "$(window_id)" 598 1221 click 1
wait_for achievements-ru.png
xdotool mousemove --window "$(window_id)" 122 1221 click 1
# Play, the menu's first button, its middle at the window's middle across, 3.45 units up from
# the middle of the screen's long side; on the chooser the Speed tab, the middle of the tabs'
# row, 7.18 units up.
wait_for menu-again-ru.png
xdotool mousemove --window "$(window_id)" 360 392 click 1
wait_for chooser-ru.png
xdotool mousemove --window "$(window_id)" 360 123 click 1
# Boosters keeps to the bottom right corner as Back to the left.
wait_for chooser-boosters-ru.png
xdotool mousemove --window "$(window_id)" 598 1221 click 1
failed=0
status=0
wait "$game" || status=$?
game=
if [ "$status" -ne 0 ]; then
  echo "the game exited with $status:"
  cat game.out
  exit 1
fi

button="60 100 170"
background="28 36 58"
# The menu: its buttons a column the window's width (their edges 18 pixels in), the day's
# card under them; the language button in the top left corner.
for lang in ru en; do
  "$check" "menu-$lang.png" not-blank size 720 1280 pixel 24 391 $button pixel 696 391 $button \
    pixel 8 391 $background pixel 52 58 $button || failed=1
  "$check" "settings-$lang.png" not-blank size 720 1280 differs "menu-$lang.png" || failed=1
  "$check" "progress-$lang.png" not-blank size 720 1280 differs "menu-$lang.png" || failed=1
done
# The chooser: the chosen tab in its own colour, the other skill's cards after a tap on a tab.
"$check" chooser-ru.png not-blank size 720 1280 pixel 46 100 166 88 16 pixel 262 100 $button || failed=1
"$check" chooser-speed-ru.png not-blank pixel 262 100 166 88 16 pixel 46 100 $button \
  differs chooser-ru.png || failed=1
"$check" chooser-en.png not-blank pixel 262 100 166 88 16 || failed=1
panel="44 56 88"
shaded_panel="15 20 34 2"  # the hint panel's shade over the background
for lang in ru en; do
  # The statistics: the counters' panel the window's width (its edges 18 pixels in), under the
  # skills' rows.
  "$check" "statistics-$lang.png" not-blank size 720 1280 pixel 24 600 $panel pixel 696 600 $panel \
    pixel 8 600 $background pixel 560 704 $panel || failed=1
  # The achievements: two medals to a row, the fifth alone in the middle of the third.
  "$check" "achievements-$lang.png" not-blank size 720 1280 pixel 110 290 $button \
    pixel 457 290 $button pixel 284 827 $button || failed=1
  # A medal's hint: its panel the window's width, the rest shaded behind it.
  "$check" "achievement-hint-$lang.png" not-blank size 720 1280 pixel 24 640 $panel \
    pixel 696 640 $panel pixel 8 640 $shaded_panel differs "achievements-$lang.png" || failed=1
done
# Reaction_1's ball, 3 units wide at (0, 0.3): on the turned field 0.3 units right of the
# window's middle, 216 pixels across; at least 2.2 times the pixels of the letterboxed one.
"$check" reaction-attempt.png not-blank pixel 382 640 255 242 0 pixel 382 540 255 242 0 \
  pixel 290 640 255 242 0 count 255 242 0 24951 || failed=1
"$check" reaction-result.png not-blank differs reaction-attempt.png || failed=1
"$check" speed.png not-blank || failed=1
"$check" attention.png not-blank || failed=1
# The result panels across the window, 18 pixels in; the boosters panel over the chooser.
panel="44 56 88"
"$check" result-en.png not-blank pixel 24 640 $panel pixel 696 640 $panel || failed=1
for lang in ru en; do
  "$check" "boosters-$lang.png" not-blank differs chooser-boosters-ru.png pixel 24 640 $panel \
    pixel 696 640 $panel || failed=1
done
# The ad cards: the cover to every corner, the card across the window, 18 pixels in, in the
# middle of its height.
card="238 241 247"
cover="9 11 18 2"
for shot in ad-card-ru ad-card-en; do
  "$check" "$shot.png" not-blank pixel 3 3 $cover pixel 717 1277 $cover pixel 24 640 $card \
    pixel 696 640 $card pixel 8 640 $cover || failed=1
done
"$check" reward-ru.png not-blank differs chooser-boosters-ru.png || failed=1

[ "$failed" -eq 0 ] && echo "window upright test passed; screenshots in $out"
exit "$failed"
