#!/usr/bin/env bash
# Runs every benchmark of a build folder and prints medians: ./bench/run-all.sh BUILD_DIR
# [WEB_BUILD_DIR] (the browser build, with its benchmark page, playwright-core in node/,
# Lighthouse in lighthouse/ and the page's server in server-node/)
set -euo pipefail
build=${1:-build-bench}
web=${2:-}
here=$(dirname "$0")

echo "== engine and store (median of 10 repetitions)"
"$build/bench/sharik-bench" --benchmark_repetitions=10 --benchmark_report_aggregates_only=true \
  --benchmark_display_aggregates_only=true 2>/dev/null | grep -E '_median|^Benchmark'

echo "== sharik-sim on a five-line script (median of 20 runs)"
walls=()
peaks=()
for _ in $(seq 20); do
  start=$EPOCHREALTIME
  peak=$( { /usr/bin/time -f '%M' "$build/sim/sharik-sim" "$here/startup.sim" >/dev/null; } 2>&1 )
  end=$EPOCHREALTIME
  walls+=("$(awk -v a="$start" -v b="$end" 'BEGIN {printf "%.2f", (b - a) * 1000}')")
  peaks+=("$peak")
done
median() { printf '%s\n' "$@" | sort -n | awk '{a[NR] = $1} END {print a[int((NR + 1) / 2)]}'; }
echo "wall: $(median "${walls[@]}") ms   peak memory: $(median "${peaks[@]}") KB"

echo "== sharik-sim on 10,000,000 frames of Reaction_3 with no mark (one run)"
/usr/bin/time -f 'wall: %e s   peak memory: %M KB' "$build/sim/sharik-sim" "$here/long_record.sim"

# The window build, where it was built (SDL2 found).
if [ -x "$build/bench/sharik-long-play" ]; then
  echo "== Reaction_3 for 100,000 frames through the window's assembly (goal: growth under 1 MB)"
  "$build/bench/sharik-long-play"
  "$build/bench/sharik-long-play" --recorder
fi
if [ -x "$build/desktop/sharik" ]; then
  "$here/window-bench.sh" "$build"
fi

if [ -n "$web" ]; then
  echo "== the browser page (headless Chromium, phone-like, 127.0.0.1)"
  NODE_PATH="$web/node/node_modules:$web/server-node/node_modules" node "$here/web_page_bench.js" "$web"
  echo "== what each part of the page weighs (its functions and data, each gzipped alone)"
  node "$here/page_weight.js" "$web"
  if [ -d "$web/lighthouse/node_modules" ]; then
    echo "== the page's accessibility and time to interactive (Lighthouse, headless Chromium as a phone)"
    NODE_PATH="$web/server-node/node_modules" node "$here/page_audit.mjs" "$web"
  fi
fi
