#!/usr/bin/env bash
# The Debian package that ./run.sh package made: it holds exactly what `cmake --install` puts in
# place under /usr and nothing else, runs no script of its own when it is installed or removed
# (the player's data in the XDG data folder is never the package's), its installed entries are
# sound, and lintian finds no error in it (what else lintian says is shown).
# Usage: check_package.sh BUILD_DIR PACKAGE.deb
set -euo pipefail
build=$1
deb=$2
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failed=0

DESTDIR=$work/stage cmake --install "$build" --prefix /usr >/dev/null
(cd "$work/stage" && find . -mindepth 1 | sed 's|^\.||') | LC_ALL=C sort >"$work/installed"
dpkg-deb -c "$deb" | awk '{print $6}' | sed 's|^\.||; s|/$||' | grep -v '^$' | LC_ALL=C sort \
  >"$work/packaged"
if ! diff -u "$work/installed" "$work/packaged" >"$work/difference"; then
  echo "$deb does not hold what cmake --install puts in place (- installed, + packaged):"
  cat "$work/difference"
  failed=1
fi

dpkg-deb -e "$deb" "$work/control"
scripts=$(cd "$work/control" && ls -1 | grep -vx -e control -e md5sums || true)
if [ -n "$scripts" ]; then
  echo "$deb has scripts of its own: $scripts"
  failed=1
fi

# The game's id is its menu entry's name.
entries=("$work"/stage/usr/share/applications/*.desktop)
id=$(basename "${entries[0]}" .desktop)
"$here/check_entries.sh" "$work/stage/usr" "$id" || failed=1

echo "lintian $deb:"
lintian --fail-on error --info "$deb" || failed=1

if [ "$failed" -eq 0 ]; then
  echo "$deb holds:"
  dpkg-deb -c "$deb" | awk '{print "  " $6}'
  dpkg-deb -f "$deb" Package Version Architecture Depends
fi
exit "$failed"
