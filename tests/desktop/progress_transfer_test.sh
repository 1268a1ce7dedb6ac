#!/usr/bin/env bash
# sharik --export and --import on a store that the runner filled: the round trip gives the
# same document and the runner sees the rows again; damaged, cut short, foreign and newer
# documents are each refused (exit 2, one line) with nothing changed.
# Usage: progress_transfer_test.sh SHARIK SHARIK_SIM WORK_DIR
set -uo pipefail
sharik=$1
sim=$2
work=$3
rm -rf "$work"
mkdir -p "$work/data"
store="$work/data/prefs.sqlite3"
failed=0
fail() { echo "$*"; failed=1; }

cat >"$work/play.sim" <<'SIM'
store clear
history clear
ads fill no
load MainMenu
frame
dt 0.015625
load Speed_1
until value StartTextControllerSpeed.start_game = true
frame 2
press /Field/Ball1
until shown /ResultPanel = true max 2000
expect history Speed_1 = 1 1 1
SIM
"$sim" --store "$store" "$work/play.sim" || fail "the training did not finish as expected"

"$sharik" --data-dir "$work/data" --export "$work/first.json" || fail "export failed"
grep -q '"screen": "Speed_1"' "$work/first.json" || fail "the export holds no Speed_1 row"

printf 'store clear\nhistory clear\nexpect keys = 0\n' >"$work/clear.sim"
"$sim" --store "$store" "$work/clear.sim" || fail "clearing failed"
"$sharik" --data-dir "$work/data" --import "$work/first.json" || fail "import failed"
"$sharik" --data-dir "$work/data" --export "$work/second.json" || fail "second export failed"
cmp -s "$work/first.json" "$work/second.json" || fail "the round trip changed the document"
printf 'expect history Speed_1 = 1 1 1\nexpect store SpeedGames = int 1\n' >"$work/check.sim"
"$sim" --store "$store" "$work/check.sim" || fail "the runner does not see the imported progress"

head -c 200 "$work/first.json" >"$work/cut.json"
sed 's/"keys": {/"keys": {{/' "$work/first.json" >"$work/damaged.json"
sed 's/"game": "sharik"/"game": "other"/' "$work/first.json" >"$work/foreign.json"
sed 's/"version": 1/"version": 9/' "$work/first.json" >"$work/newer.json"
sed 's/"SpeedGames": 1/"SpeedGames": "1"/' "$work/first.json" >"$work/kind.json"
for bad in cut damaged foreign newer kind missing; do
  output=$("$sharik" --data-dir "$work/data" --import "$work/$bad.json" 2>&1)
  status=$?
  [ "$status" -eq 2 ] || fail "$bad: exit status $status, not 2"
  [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] &&
    grep -Eq "^sharik: cannot import [^ ]+/$bad.json: .+" <<<"$output" ||
    fail "$bad: not one line saying why: $output"
  "$sharik" --data-dir "$work/data" --export "$work/after.json"
  cmp -s "$work/first.json" "$work/after.json" || fail "$bad: the progress changed"
done
[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
exit "$failed"
