#!/usr/bin/env bash
# Runs a command and checks how it ends: its exit status, and its output (standard output and
# errors together) as one line matching an extended regular expression.
# Usage: expect_exit.sh [--stdin FILE] STATUS PATTERN COMMAND [ARGS...]
set -uo pipefail
input=/dev/null
if [ "$1" = "--stdin" ]; then
  input=$2
  shift 2
fi
want_status=$1
pattern=$2
shift 2
output=$("$@" <"$input" 2>&1)
status=$?
failed=0
if [ "$status" -ne "$want_status" ]; then
  echo "exit status $status, not $want_status"
  failed=1
fi
if [ "$(printf '%s\n' "$output" | wc -l)" -ne 1 ] || ! grep -Eqx -- "$pattern" <<<"$output"; then
  echo "the output does not match $pattern as one line"
  failed=1
fi
[ "$failed" -eq 0 ] || { echo "output:"; printf '%s\n' "$output"; }
exit "$failed"
