#!/usr/bin/env bash
# The Markdown files under ROOT: README.md is at most 8 KB and starts with the two commands that
# a new player types (./run.sh play, then ./run.sh test), and every relative link or picture in
# every .md file leads to a file or folder that is there and, after a "#", to one of that file's
# headings (as GitHub names them). Addresses with a scheme (https:, mailto:) are not followed;
# code, fenced or in backticks, holds no links. Prints what is wrong, a line each; exits 1 if
# anything is.
#   check_docs.sh [ROOT]   (default: the project)
set -euo pipefail
root=${1:-$(cd "$(dirname "$0")/../.." && pwd)}
cd "$root"
broken=0

readme_bytes=$(wc -c <README.md)
if [ "$readme_bytes" -gt 8192 ]; then
  echo "README.md: $readme_bytes bytes, more than 8 KB (8192): move reference to docs/"
  broken=1
fi
# Under the title, before any picture or heading, its first two items.
start=$(awk 'NR > 1 && /^(#|!\[)/ { exit } /^- / { print substr($0, 1, 17) }' README.md |
  head -2 | paste -sd' ' || true)
if [ "$start" != '- `./run.sh play` - `./run.sh test`' ]; then
  echo "README.md: does not start with ./run.sh play and ./run.sh test"
  broken=1
fi

# The text of a Markdown file outside its code.
prose() {
  awk '/^[[:space:]]*```/ { fenced = !fenced; next } !fenced { gsub(/`[^`]*`/, ""); print }' "$1"
}
# A file's headings, each as its anchor: lower case, blanks as hyphens, other marks dropped.
anchors() {
  prose "$1" | sed -n 's/^#\{1,6\}[[:space:]]\{1,\}//p' |
    LC_ALL=C sed -e 's/[[:space:]]*$//' -e 'y/ABCDEFGHIJKLMNOPQRSTUVWXYZ/abcdefghijklmnopqrstuvwxyz/' \
      -e 's/[^a-z0-9 _-]//g' -e 's/ /-/g'
}

while IFS= read -r file; do
  dir=$(dirname "$file")
  while IFS= read -r target; do
    [ -n "$target" ] || continue
    [[ $target =~ ^[a-zA-Z][a-zA-Z0-9+.-]*: ]] && continue
    path=${target%%#*}
    anchor=
    [[ $target == *"#"* ]] && anchor=${target#*#}
    linked=$file
    if [ -n "$path" ]; then
      linked=$dir/$path
      if [ ! -e "$linked" ]; then
        echo "$file: $target: there is no ${linked#./}"
        broken=1
        continue
      fi
    fi
    if [ -n "$anchor" ] && { [ -d "$linked" ] || ! anchors "$linked" | grep -qxF -- "$anchor"; }; then
      echo "$file: $target: ${linked#./} has no heading #$anchor"
      broken=1
    fi
  done < <(prose "$file" | grep -oE '\]\([^) ]+' | sed 's/^](//' || true)
done < <(find . -mindepth 1 -type d \( -name '.*' -o -name node_modules -o -exec test -e '{}/CMakeCache.txt' \; \) \
  -prune -o -type f -name '*.md' -print | sed 's|^\./||' | LC_ALL=C sort)

exit "$broken"
