#!/usr/bin/env bash
# sharik --export and --import on a store that the runner filled: the round trip gives the
# same document and the runner sees the rows again; damaged, cut short, foreign, newer, deeply
# nested and endless documents are each refused (exit 2, one line) with nothing changed. One
# that lacks keys (the progress block's guard, a record, others) imports with them at their
# first-run values, says so in one line, and the next main menu keeps what it brought. An
# export that cannot be written whole leaves the old file as it was; one without a store
# writes the first-run state and makes nothing.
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

# A value nested far deeper than a document goes, and files without an end.
{
  printf '{"game": "sharik", "version": 1, "keys": {"ReactLevel": '
  head -c 200000 /dev/zero | tr '\0' '['
  head -c 200000 /dev/zero | tr '\0' ']'
  printf '}, "history": []}'
} >"$work/nested.json"
ln -sf /dev/zero "$work/zero.json"
ln -sf /dev/urandom "$work/random.json"
for hostile in nested zero random; do
  output=$("$sharik" --data-dir "$work/data" --import "$work/$hostile.json" 2>&1)
  status=$?
  [ "$status" -eq 2 ] || fail "$hostile: exit status $status, not 2"
  [ "$(printf '%s\n' "$output" | wc -l)" -eq 1 ] && [ "${#output}" -le 300 ] &&
    grep -Eq "^sharik: cannot import [^ ]+/$hostile.json: the document (nests deeper|is larger)" \
      <<<"$output" || fail "$hostile: not one short line saying why: ${output:0:300}"
done
"$sharik" --data-dir "$work/data" --export "$work/after.json"
cmp -s "$work/first.json" "$work/after.json" || fail "a hostile file changed the progress"

# A document without "ReactLevel", "R1Best" and two more keys: the store gets every first-run
# key, those four at their first-run values, and the main menu's next start keeps the levels,
# the games and the language that the document brought.
sed -e '/"ReactLevel"/d' -e '/"R1Best"/d' -e '/"ExpBoostMult"/d' -e '/"BoostsReceived"/d' \
  -e 's/"Lang": "ru"/"Lang": "en"/' -e 's/"SpeedLevel": 1,/"SpeedLevel": 7,/' \
  -e 's/"AttentionLevel": 1,/"AttentionLevel": 3,/' -e 's/"ReactGames": 0,/"ReactGames": 12,/' \
  "$work/first.json" >"$work/older.json"
output=$("$sharik" --data-dir "$work/older" --import "$work/older.json" 2>&1)
status=$?
[ "$status" -eq 0 ] || fail "lacking keys: exit status $status, not 0: $output"
[ "$output" = 'sharik: the document lacked 4 keys ("ReactLevel", "R1Best", ...), now at their first-run values' ] ||
  fail "lacking keys: not the one line that says how many were completed: $output"
cat >"$work/older.sim" <<'SIM'
expect first-run-keys = exact
expect store ReactLevel = int 1
expect store R1Best = float 2610
expect store ExpBoostMult = int 0
expect store BoostsReceived = int 0
load MainMenu
frame
expect first-run-keys = exact
expect store Lang = string "en"
expect store SpeedLevel = int 7
expect store AttentionLevel = int 3
expect store ReactGames = int 12
expect store SpeedGames = int 1
expect history Speed_1 = 1 1 1
SIM
"$sim" --store "$work/older/prefs.sqlite3" "$work/older.sim" ||
  fail "the import of a document lacking keys did not give a whole store that the menu keeps"

# An export that the disk cannot hold (a file may not grow past 1 KB) fails and leaves the
# previous export whole, whether the write is refused or the program killed for it.
cp "$work/first.json" "$work/kept.json"
output=$( (trap '' XFSZ && ulimit -f 1 && "$sharik" --data-dir "$work/data" --export \
  "$work/kept.json") 2>&1)
status=$?
[ "$status" -eq 1 ] || fail "full disk: exit status $status, not 1"
grep -Eq "^sharik: cannot export to [^ ]+/kept.json \(.+\); the file is left as it was$" \
  <<<"$output" || fail "full disk: not one line saying why: $output"
[ -z "$(find "$work" -maxdepth 1 -name 'kept.json?*')" ] || fail "a failed export left a file"
{ (ulimit -f 1 && exec "$sharik" --data-dir "$work/data" --export "$work/kept.json"); } 2>/dev/null
cmp -s "$work/first.json" "$work/kept.json" || fail "a failed export damaged the previous one"

# Without a store the export is the first-run state, and nothing is made.
"$sharik" --data-dir "$work/none" --export "$work/fresh.json" || fail "first-run export failed"
[ ! -e "$work/none" ] || fail "the export made the data folder"
grep -q '"ReactLevel": 1,' "$work/fresh.json" || fail "the first-run export holds no first level"
"$sharik" --data-dir "$work/fresh" --import "$work/fresh.json" || fail "first-run import failed"

# A refused import makes nothing: no data folder where there was none, and a damaged store is
# neither moved aside nor replaced (that is for the game to do, once it has a document to put).
"$sharik" --data-dir "$work/never" --import "$work/cut.json" 2>/dev/null
[ ! -e "$work/never" ] || fail "a refused import made the data folder"
mkdir -p "$work/broken"
printf 'not a database, but the only copy of something' >"$work/broken/prefs.sqlite3"
"$sharik" --data-dir "$work/broken" --import "$work/cut.json" 2>/dev/null
[ "$(ls "$work/broken")" = "prefs.sqlite3" ] &&
  [ "$(cat "$work/broken/prefs.sqlite3")" = "not a database, but the only copy of something" ] ||
  fail "a refused import touched a damaged store: $(ls "$work/broken")"

[ "$failed" -eq 0 ] && echo "1 passed, 0 failed"
exit "$failed"
