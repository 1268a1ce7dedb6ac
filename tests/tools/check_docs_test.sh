#!/usr/bin/env bash
# The Markdown checker on small trees of its own: it passes links and pictures that lead to
# files and headings that are there (and skips addresses and code), and fails on a link to a
# file or a heading that is not, on a README over 8 KB and on one that does not start with the
# two commands, saying which.
set -uo pipefail
checker=$(cd "$(dirname "$0")" && pwd)/check_docs.sh
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A sound tree, which each case then breaks in one place.
sound() {
  rm -rf "$scratch/tree"
  mkdir -p "$scratch/tree/docs" "$scratch/tree/build"
  cd "$scratch/tree" || exit 1
  cat >README.md <<'MD'
# sharik

On a fresh machine:

- `./run.sh play` plays.
- `./run.sh test` tests.

![A picture](docs/p.png)

## Read more

[The store](docs/store.md#a-damaged-file), [contributing](CONTRIBUTING.md), [docs](docs/),
[on the web](https://example.org/missing.md), `[in code](missing.md)`.
MD
  cat >CONTRIBUTING.md <<'MD'
# Contributing

[Back](README.md#read-more) and [here](#whats-where).

## What's where

```
[fenced](missing.md)
```
MD
  printf '# The store\n\n## A damaged file\n\n[Up](../README.md#sharik)\n' >docs/store.md
  touch docs/p.png
  # A build tree's files are not ours.
  touch build/CMakeCache.txt
  echo '[gone](gone.md)' >build/notes.md
}

failures=0
# check NAME WANTED_STATUS WANTED_LINE: runs the checker on the tree as it is now.
check() {
  local out status
  out=$("$checker" "$scratch/tree" 2>&1)
  status=$?
  if [ "$status" -ne "$2" ] || ! grep -qxF -- "$3" <<<"${out:-passed}"; then
    echo "FAILED $1: status $status (wanted $2), output:"
    sed 's/^/  /' <<<"$out"
    echo "  (wanted the line: $3)"
    failures=$((failures + 1))
  fi
}

sound
check "a sound tree" 0 "passed"
sound
sed -i 's|docs/store.md#a-damaged-file|docs/stores.md|' README.md
check "a link to a file that is not there" 1 "README.md: docs/stores.md: there is no docs/stores.md"
sound
sed -i 's|#whats-where|#what-is-where|' CONTRIBUTING.md
check "a link to a heading that is not there" 1 \
  "CONTRIBUTING.md: #what-is-where: CONTRIBUTING.md has no heading #what-is-where"
sound
sed -i 's|README.md#sharik|README.md#more|' docs/store.md
check "a link up to a heading that is not there" 1 \
  "docs/store.md: ../README.md#more: docs/../README.md has no heading #more"
sound
head -c 8200 /dev/zero | tr '\0' 'x' >>README.md
check "a README over 8 KB" 1 "README.md: 8484 bytes, more than 8 KB (8192): move reference to docs/"
sound
sed -i '3i ![A picture first](docs/p.png)' README.md
check "a README that starts with a picture" 1 \
  "README.md: does not start with ./run.sh play and ./run.sh test"

echo "$((6 - failures)) passed, $failures failed"
[ "$failures" -eq 0 ]
