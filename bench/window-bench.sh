#!/usr/bin/env bash
# The window build's figures, on an X server of its own: the player's start (no script, the
# system's sound) to the first presented main-menu frame and the peak memory, side by side with
# a minimal SDL2 program that opens the same window and presents one cleared frame (and the
# same with one textured quad drawn, the floor); the stripped binary's size; drawing a frame of
# 90 balls with their labels; a presented frame of "Attention_3" beside a minimal SDL2 program
# that clears and draws as many circles (the floor). Usage: bench/window-bench.sh BUILD_DIR
set -euo pipefail
build=${1:-build-bench}
here=$(cd "$(dirname "$0")" && pwd)
if [ -z "${DISPLAY:-}" ] || [ "${WINDOW_BENCH_OWN_SERVER:-}" != 1 ]; then
  # Tall enough for the window held upright (720 x 1280) too.
  exec env WINDOW_BENCH_OWN_SERVER=1 SHARIK_XVFB_SCREEN=1280x1280 "$here/../tests/desktop/with_xvfb.sh" "$0" "$@"
fi
sharik=$build/desktop/sharik
empty=$build/bench/bench-empty-window
shim=$build/bench/libexit-at-first-present.so
data=$(mktemp -d)
trap 'rm -rf "$data"' EXIT

median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
measure() {  # measure COMMAND...: prints "WALL_MS PEAK_KB"
  local start end peak
  start=$EPOCHREALTIME
  /usr/bin/time -f '%M' -o "$data/peak" "$@" >/dev/null 2>&1 || true
  end=$EPOCHREALTIME
  peak=$(cat "$data/peak")
  echo "$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.1f", (b - a) * 1000}') $peak"
}

echo "== the player's start, to the first presented main-menu frame (median of 20 runs, side by side)"
# As a player starts it: no script, the store made by a first run, the sound as the system has
# it (the default audio driver, and SDL's dummy one). Every program is ended right after its
# first present by the preloaded bench/exit_at_first_present.cpp, the floors too, so that each
# is timed to that frame and its peak memory is what it took to get there.
game=(--window 1280x720 --data-dir "$data")
first_present=(env LD_PRELOAD="$shim")
"${first_present[@]}" "$sharik" "${game[@]}" >/dev/null 2>&1 || true  # the first run, warm caches
"${first_present[@]}" "$empty" >/dev/null 2>&1 || true
"${first_present[@]}" "$empty" quad >/dev/null 2>&1 || true
kinds=(default dummy empty quad)
declare -A walls=() peaks=()
for _ in $(seq 20); do
  for kind in "${kinds[@]}"; do
    case $kind in
      default) read -r wall peak < <(measure "${first_present[@]}" "$sharik" "${game[@]}") ;;
      dummy)
        read -r wall peak < <(measure "${first_present[@]}" SDL_AUDIODRIVER=dummy "$sharik" "${game[@]}")
        ;;
      empty) read -r wall peak < <(measure "${first_present[@]}" "$empty") ;;
      quad) read -r wall peak < <(measure "${first_present[@]}" "$empty" quad) ;;
    esac
    walls[$kind]+="$wall " peaks[$kind]+="$peak "
  done
done
declare -A wall_of=() peak_of=()
for kind in "${kinds[@]}"; do
  # shellcheck disable=SC2086  # the lists are words
  wall_of[$kind]=$(median ${walls[$kind]}) peak_of[$kind]=$(median ${peaks[$kind]})
done
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2f", a / b}'; }
# The memory's goal is near its floor: three places, so that 1.064 does not print as met.
ratio3() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.3f", a / b}'; }
line() {  # line LABEL KIND
  printf '%-44s %6s ms   peak memory %s KB\n' "$1" "${wall_of[$2]}" "${peak_of[$2]}"
}
line "sharik, the default audio driver:" default
line "sharik, SDL_AUDIODRIVER=dummy:" dummy
line "empty window:" empty
line "empty window with a quad (the floor):" quad
for kind in default dummy; do
  echo "sharik ($kind driver) to the one-quad floor: start $(ratio "${wall_of[$kind]}" "${wall_of[quad]}")" \
    "(goal: at most 1.10)   peak memory $(ratio3 "${peak_of[$kind]}" "${peak_of[quad]}") (goal: at most 1.06)"
done
echo "the quad to the empty window: start $(ratio "${wall_of[quad]}" "${wall_of[empty]}")   peak memory" \
  "$(ratio "${peak_of[quad]}" "${peak_of[empty]}")"

echo "== the stripped binary"
strip -o "$data/sharik" "$sharik"
size=$(stat -c %s "$data/sharik")
echo "sharik: $size bytes ($(awk -v s="$size" 'BEGIN {printf "%.2f", s / 1048576}') MB; goal: at most 3 MB)"

echo "== a presented frame of \"Attention_3\" beside the floor (median CPU of the process over 600 frames,"
echo "   Mesa's rasteriser in the game's own thread: LP_NUM_THREADS=0)"
floor=$(LP_NUM_THREADS=0 "$build/bench/bench-circles-floor" 90)
bare=$(LP_NUM_THREADS=0 "$build/bench/bench-circles-floor" 0)
balls=$(LP_NUM_THREADS=0 "$build/bench/bench-window-frames" balls)
countdown=$(LP_NUM_THREADS=0 "$build/bench/bench-window-frames" countdown)
echo "floor, 90 circles:       $floor ms   (a minimal SDL2 program, same window and renderer)"
echo "bare clear and present:  $bare ms"
echo "Attention_3, 90 balls:   $balls ms   ratio to the floor $(ratio "$balls" "$floor")   (goal: at most 1.2)"
echo "Attention_3, countdown:  $countdown ms   over a bare clear and present" \
  "$(awk -v a="$countdown" -v b="$bare" 'BEGIN {printf "%.3f", a - b}') ms   (goal: at most 1.5 ms)"

echo "== ten effects running on a frame of \"Attention_3\" (frames with and without them taking turns,"
echo "   median CPU of the process over 600 frames each; goal: within 0.1 ms)"
read -r with without more < <(LP_NUM_THREADS=0 "$build/bench/bench-window-frames" effects-drawn)
echo "drawn, not presented:    $with ms with, $without ms without: $more ms more"
read -r with without more < <(LP_NUM_THREADS=0 "$build/bench/bench-window-frames" effects)
echo "presented (Mesa's pixels on this CPU): $with ms with, $without ms without: $more ms more"

echo "== a press handled to its sound starting in the window's audio callback (300 presses)"
"$build/bench/bench-sound-latency"

echo "== input timing in the window: an event's time stamp to the start of the frame that handles it,"
echo "   and the intervals between frames (\"Attention_3\", 600 frames)"
"$build/bench/bench-input-timing"

echo "== drawing a frame of 90 balls with their labels, sideways and upright (goal: upright within 1.05"
echo "   times sideways), and with a focus ring (CPU time of the drawing thread)"
"$build/bench/sharik-draw-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true 2>/dev/null | grep -E '_median|^Benchmark'
