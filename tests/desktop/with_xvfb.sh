#!/usr/bin/env bash
# Runs a command with DISPLAY set to an Xvfb server of its own (1280 x 720, or the size that
# SHARIK_XVFB_SCREEN gives as WIDTHxHEIGHT, on a display number that Xvfb finds free), and
# stops the server afterwards; with SHARIK_XVFB_GL=no the server has no GLX, and the game draws
# without GL. Exits 77 (a skip, for CTest) when Xvfb is not installed.
# Usage: with_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "SKIPPED: Xvfb is not installed (./run.sh test installs xvfb)"
  exit 77
fi
state=$(mktemp -d)
extensions=()
[ "${SHARIK_XVFB_GL:-yes}" = no ] && extensions=(-extension GLX)
Xvfb -displayfd 3 -screen 0 "${SHARIK_XVFB_SCREEN:-1280x720}x24" -nolisten tcp "${extensions[@]}" \
  3>"$state/display" 2>"$state/xvfb.log" &
server=$!
trap 'kill "$server" 2>/dev/null || true; wait "$server" 2>/dev/null || true; rm -rf "$state"' EXIT
for _ in $(seq 100); do [ -s "$state/display" ] && break; sleep 0.1; done
if [ ! -s "$state/display" ]; then
  echo "Xvfb did not start:"
  cat "$state/xvfb.log"
  exit 1
fi
export DISPLAY=":$(cat "$state/display")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
status=0
"$@" || status=$?
exit "$status"
