#!/usr/bin/env bash
# Every C++ file of the project is as .clang-format sets it (Debian's clang-format). Names the
# files that differ and exits 1; with --fix, formats them in place instead (./run.sh format).
#   check_format.sh [--fix] [ROOT]   (default ROOT: the project)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
fix=0
if [ "${1:-}" = "--fix" ]; then
  fix=1
  shift
fi
root=${1:-$here/../..}
if ! command -v clang-format >/dev/null; then
  echo "clang-format is not installed (./run.sh test and ./run.sh format install it)"
  exit 1
fi
mapfile -t files < <("$here/code_files.sh" "$root")
cd "$root"
if [ ${#files[@]} -eq 0 ]; then
  echo "1 passed, 0 failed"
  exit 0
fi
if [ "$fix" -eq 1 ]; then
  clang-format -i --style=file "${files[@]}"
  exit 0
fi
# It says each place that differs as "FILE:LINE:COLUMN: warning: ..."; the files are what
# matters.
if ! said=$(clang-format --dry-run --style=file "${files[@]}" 2>&1); then
  echo "clang-format failed: $(head -n 1 <<<"$said")"
  exit 1
fi
mapfile -t drifting < <(sed -nE 's/^(.+):[0-9]+:[0-9]+: (warning|error): .*/\1/p' <<<"$said" |
  LC_ALL=C sort -u)
if [ ${#drifting[@]} -ne 0 ]; then
  echo "these files differ from .clang-format: ${drifting[*]}"
  echo "run ./run.sh format to format them"
  exit 1
fi
echo "1 passed, 0 failed"
