#!/usr/bin/env bash
# Sets up, builds and runs sharik. Usage: ./run.sh play | test | bench | build
#   play   installs what is missing, builds, starts the game in a window (options after
#          "play" go to the game: ./run.sh play --fullscreen)
#   test   installs what is missing, builds, runs every test through CTest
#          (--sanitize: the same under the address and undefined-behaviour sanitizers)
#   bench  installs what is missing, builds with optimisation, runs the benchmarks
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libfontconfig-dev fonts-dejavu-core)
# The window's tests and benchmarks run it under an X server of their own and click in it.
window_test_packages=(xvfb xdotool)

install_missing() {
  local missing=()
  for package in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  [ ${#missing[@]} -eq 0 ] && return 0
  echo "Installing Debian packages: ${missing[*]}"
  local sudo=()
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "run.sh: need root or sudo to install ${missing[*]}" >&2; exit 1; }
    sudo=(sudo)
  fi
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -q
  "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}

build() {  # build DIR [cmake options...]
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
  cmake --build "$dir"
}

jobs=$(nproc 2>/dev/null || echo 2)
command=${1:-}
case "$command" in
  play)
    install_missing
    build build
    exec ./build/desktop/sharik "${@:2}"
    ;;
  test)
    packages+=("${window_test_packages[@]}")
    install_missing
    if [ "${2:-}" = "--sanitize" ]; then
      build build-sanitize -DSHARIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
      ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    else
      build build
      ctest --test-dir build --output-on-failure -j "$jobs"
    fi
    ;;
  bench)
    packages+=(time "${window_test_packages[@]}")
    install_missing
    build build-bench -DCMAKE_BUILD_TYPE=Release -DSHARIK_TESTS=OFF
    bench/run-all.sh build-bench
    ;;
  build)
    install_missing
    build build
    ;;
  *)
    echo "usage: ./run.sh play | test [--sanitize] | bench | build" >&2
    exit 2
    ;;
esac
