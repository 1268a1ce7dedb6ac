#!/usr/bin/env bash
# The window at 16:10 and at 21:9, in both languages (run through with_xvfb.sh): the backdrop,
# a panel's shade and the ad card's cover reach the window's edges, the corner buttons stand
# in its corners, and the field's own places stay as they are.
# Usage: window_shapes_test.sh SHARIK SCREENSHOT_CHECK SCRIPTS_DIR OUTPUT_DIR
set -euo pipefail
sharik=$1
check=$2
scripts=$3
out=$4
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run this through with_xvfb.sh"; exit 1; }
rm -rf "$out"
mkdir -p "$out"

failed=0
# Both shapes have 72 pixels a world unit and the field 1280 x 720: at 16:10 the field starts
# 40 pixels down, at 21:9 200 pixels in. The Menu and the Language buttons keep to the top
# left corner, the Back button to the bottom left, the Boosters to the bottom right.
background="28 36 58"
shaded="15 20 34 2"  # the panel's shade over the background
card_cover="9 11 18 2"
button="60 100 170"
for shape in 1280x800 1680x720; do
  dir="$out/$shape"
  mkdir -p "$dir"
  status=0
  (cd "$dir" && "$sharik" --window "$shape" --data-dir "$dir/data" --ads-delay 0.1 \
    --ads-countdown 30 --script "$scripts/shapes.sim" >game.out 2>&1) || status=$?
  if [ "$status" -ne 0 ]; then
    echo "the game exited with $status at $shape:"
    cat "$dir/game.out"
    failed=1
    continue
  fi
  width=${shape%x*}
  height=${shape#*x}
  if [ "$shape" = 1280x800 ]; then
    # The field from y 40 to 760: its middle at (640, 400).
    middle_x=640
    middle_y=400
    edge="640 5"         # above the field
    edge_other="640 795" # below it
  else
    middle_x=840
    middle_y=360
    edge="5 360"         # left of the field
    edge_other="1675 360"
  fi
  cd "$dir"
  for lang in ru en; do
    # The language button, in the top left corner: 108 x 81 pixels from (46, 17).
    "$check" "menu-$lang.png" not-blank pixel 52 58 $button pixel $edge $background \
      pixel $edge_other $background || failed=1
    # The chooser's Back and Boosters, in the bottom corners: 187 x 81 pixels, 28 and 18 in.
    "$check" "chooser-$lang.png" not-blank pixel 52 $((height - 58)) $button \
      pixel $((width - 52)) $((height - 58)) $button || failed=1
    # A result panel's shade reaches every edge and corner; the panel stands in the field's
    # middle (below its row of buttons, a little above its lower edge: Reaction_1's panel is
    # 9.4 units high, Speed_1's 7.9).
    [ "$lang" = ru ] && panel_low=324 || panel_low=272
    "$check" "result-$lang.png" not-blank pixel $edge $shaded pixel $edge_other $shaded \
      pixel 3 3 $shaded pixel $((width - 3)) $((height - 3)) $shaded \
      pixel $middle_x $((middle_y + panel_low)) 44 56 88 2 || failed=1
  done
  # Reaction_1's yellow ball where the field puts it, the Menu in the top left corner: 104 x 81
  # pixels from (18, 19).
  "$check" reaction-attempt.png not-blank pixel $middle_x $((middle_y - 22)) 255 242 0 \
    pixel 24 50 $button || failed=1
  # The new level's moment, a moment after the record's.
  "$check" level-ru.png not-blank differs result-ru.png || failed=1
  # The ad card's cover over everything, to every edge.
  "$check" ad-card.png not-blank pixel $edge $card_cover pixel 3 3 $card_cover \
    pixel $((width - 3)) $((height - 3)) $card_cover || failed=1
  cd - >/dev/null
done

[ "$failed" -eq 0 ] && echo "window shapes test passed; screenshots in $out"
exit "$failed"
