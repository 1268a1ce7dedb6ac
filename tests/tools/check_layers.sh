#!/usr/bin/env bash
# Every include points down the layers: a folder may include only itself and the folders
# listed for it below. Prints each include that breaks the rule; exits 1 if there is one.
set -euo pipefail
cd "$(dirname "$0")/../.."

declare -A allowed=(
  [platform]="platform"
  [progress]="platform progress texts"
  [texts]="platform progress texts"
  [reaction]="platform progress texts reaction"
  [speed]="platform progress texts reaction speed"
  [attention]="platform progress texts reaction attention"
  [menus]="platform progress texts menus"
  [ads]="platform progress ads"
  [screens]="platform progress texts reaction speed attention menus ads screens"
  [sim]="platform progress texts reaction speed attention menus ads screens sim"
  [draw]="platform draw"
  [desktop]="platform screens sim draw desktop"
  [web]="platform screens sim draw web"
)

broken=0
for folder in "${!allowed[@]}"; do
  while IFS= read -r line; do
    file=${line%%:*}
    included=$(sed -E 's/.*#include "([^/"]+)\/.*/\1/' <<<"$line")
    case " ${allowed[$folder]} " in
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
