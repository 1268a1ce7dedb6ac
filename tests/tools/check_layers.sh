#!/usr/bin/env bash
# Every include points down the layers: a folder may include only the folders that the table
# lists for it, every folder that holds code has its row in the table (a new folder is added
# to it first), and the table itself may hold no cycle (a folder that could reach itself
# through the others). Prints each include that breaks the rule, each folder without its row,
# or the cycle; exits 1 if there is one.
#   check_layers.sh [TABLE [ROOT]]   (default: layers.table beside this script, the project)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
table=${1:-$here/layers.table}
root=${2:-$here/../..}

declare -A allowed=()
while IFS= read -r line; do
  line=${line%%#*}
  [[ $line =~ ^[[:space:]]*$ ]] && continue
  if [[ ! $line =~ ^[[:space:]]*([a-z_]+):(.*)$ ]]; then
    echo "$table: not a line of the table: $line"
    exit 2
  fi
  allowed[${BASH_REMATCH[1]}]=" $(xargs <<<"${BASH_REMATCH[2]}") "
done <"$table"

# A depth-first walk over the table; a folder met again while it is still on the path closes
# a cycle.
declare -A state=()  # unset: not seen; 1: on the path; 2: done
path=()
cycle=""
visit() {
  local folder=$1 next
  state[$folder]=1
  path+=("$folder")
  for next in ${allowed[$folder]:-}; do
    [ "$next" = "$folder" ] && continue
    if [ "${state[$next]:-}" = 1 ]; then
      local i from=0
      for i in "${!path[@]}"; do [ "${path[$i]}" = "$next" ] && from=$i; done
      cycle="$(printf '%s -> ' "${path[@]:$from}")$next"
      return 1
    fi
    if [ -z "${state[$next]:-}" ]; then visit "$next" || return 1; fi
  done
  unset 'path[${#path[@]}-1]'
  state[$folder]=2
}
for folder in $(printf '%s\n' "${!allowed[@]}" | sort); do
  if [ -z "${state[$folder]:-}" ] && ! visit "$folder"; then
    echo "the table of layers has a cycle: $cycle"
    exit 1
  fi
done

cd "$root"
broken=0
# The folder that each file of code stands in, at the top of the tree.
while IFS= read -r folder; do
  if [ -z "${allowed[$folder]+listed}" ]; then
    echo "$folder/ holds code but has no row in the table of layers $table"
    broken=1
  fi
done < <("$here/code_files.sh" . | sed -n 's|/.*||p' | sort -u)
[ "$broken" -eq 0 ] || exit 1
for folder in "${!allowed[@]}"; do
  [ -d "$folder" ] || continue
  while IFS= read -r line; do
    included=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$line")
    case "${allowed[$folder]}" in
      *" $included "*) ;;
      *) echo "$line"; broken=1 ;;
    esac
  done < <(grep -rnE '^#include "[a-z_]+/' "$folder" --include='*.h' --include='*.cpp' || true)
done
if [ "$broken" -ne 0 ]; then
  echo "includes above point up or sideways across the layers"
  exit 1
fi
echo "1 passed, 0 failed"
