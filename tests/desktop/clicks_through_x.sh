# Sourced by the window's tests that click through the X server: it stops a test that has no
# xdotool (a skip, for CTest) or no display, and gives it wait_for and window_id.

if ! command -v xdotool >/dev/null; then
  echo "SKIPPED: xdotool is not installed (./run.sh test installs it)"
  exit 77
fi
[ -n "${DISPLAY:-}" ] || { echo "no DISPLAY: run this through with_xvfb.sh"; exit 1; }

wait_for() {  # wait_for FILE: until the game has written it (30 s at most)
  for _ in $(seq 300); do [ -s "$1" ] && return 0; sleep 0.1; done
  echo "the game did not write $1"
  return 1
}
window_id() { xdotool search --sync --onlyvisible --name '^sharik$' | head -1; }
