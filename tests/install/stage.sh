#!/usr/bin/env bash
# Installs a build into a staging folder of its own, afresh, as a packager's `cmake --install`
# would under its prefix.
# Usage: stage.sh CMAKE BUILD_DIR STAGE_DIR
set -euo pipefail
rm -rf "$3"
"$1" --install "$2" --prefix "$3" >/dev/null
