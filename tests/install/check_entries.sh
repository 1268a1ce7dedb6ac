#!/usr/bin/env bash
# The installed game's entries, under PREFIX as `cmake --install` laid them out: the menu entry
# that desktop-file-validate accepts, naming an icon that is there at every size and a program
# that is the installed one; the software centre's entry that appstreamcli accepts; the manual
# page that man formats without a warning. Exits 77 (a skip, for CTest) when a tool is missing.
# Usage: check_entries.sh PREFIX APP_ID
set -euo pipefail
prefix=$1
id=$2

for tool in desktop-file-validate appstreamcli man; do
  if ! command -v "$tool" >/dev/null; then
    echo "SKIPPED: $tool is not installed (./run.sh test installs it)"
    exit 77
  fi
done

failed=0
fail() {
  echo "$*"
  failed=1
}

entry=$prefix/share/applications/$id.desktop
metainfo=$prefix/share/metainfo/$id.metainfo.xml
page=$prefix/share/man/man6/sharik.6.gz
for file in "$entry" "$metainfo" "$page"; do
  [ -s "$file" ] || fail "not installed: $file"
done
[ "$failed" -eq 0 ] || exit 1

# Hints and warnings count as well as errors.
said=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate refuses $entry"
[ -z "$said" ] || fail "desktop-file-validate: $said"
appstreamcli validate --no-net --pedantic "$metainfo" >"${TMPDIR:-/tmp}/metainfo.$$" 2>&1 ||
  fail "appstreamcli refuses $metainfo: $(cat "${TMPDIR:-/tmp}/metainfo.$$")"
rm -f "${TMPDIR:-/tmp}/metainfo.$$"
grep -qx "<launchable type=\"desktop-id\">$id.desktop</launchable>" <(sed 's/^ *//' "$metainfo") ||
  fail "$metainfo does not launch $id.desktop"

# The entry starts the installed program (in bin/, or games/ as Debian keeps games) and shows
# the installed icon.
value() { sed -n "s/^$1=//p" "$entry"; }
program=$(value Exec | cut -d' ' -f1)
found=$(PATH=$prefix/bin:$prefix/games command -v "$program" || true)
[ "$found" = "$prefix/bin/sharik" ] || [ "$found" = "$prefix/games/sharik" ] ||
  fail "the entry's Exec, $(value Exec), is not the installed game under $prefix"
[ "$(value Icon)" = "$id" ] || fail "the entry's icon is $(value Icon), not $id"
[ "$(value StartupWMClass)" = "$id" ] || fail "the entry's window class is not $id"
for side in 16 24 32 48 64 128 256 512; do
  icon=$prefix/share/icons/hicolor/${side}x${side}/apps/$id.png
  # A PNG file's width and height, from its header.
  size=$(od -An -tu4 --endian=big -j16 -N8 "$icon" 2>/dev/null | xargs || true)
  [ "$size" = "$side $side" ] || fail "$icon is not a $side x $side PNG picture ($size)"
done

# man formats the page with every warning on, in UTF-8, and says nothing.
said=$(LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
[ -z "$said" ] || fail "man warns about $page: $said"
for section in NAME SYNOPSIS DESCRIPTION OPTIONS KEYS FILES "EXPORT AND IMPORT" "EXIT STATUS"; do
  zgrep -qx "\\.SH $section" "$page" || fail "the manual page has no $section"
done
zgrep -q '^\\fB\\-\\-data\\-dir\\fR \\fIDIR\\fR$' "$page" || fail "the manual page lists no --data-dir"

[ "$failed" -eq 0 ] && echo "the installed entries under $prefix are sound"
exit "$failed"
