#!/usr/bin/env bash
# Sets up, builds and runs sharik.
# Usage: ./run.sh play | web | test | package | bench | build | builds | format
#   play   installs what is missing, builds, starts the game in a window (options after
#          "play" go to the game: ./run.sh play --fullscreen)
#   web    installs what is missing, builds the browser page and serves it on 127.0.0.1 with
#          npm's serve-static (port 8080, or the one after "web": ./run.sh web 9000); with
#          --lan on the machine's network address too, printing the address to open on a
#          phone of the same network (./run.sh web --lan); a bad port or flag is refused
#          before anything is installed or built
#   test   installs what is missing, builds, runs every test through CTest, the window's and
#          the browser's included (--sanitize: the native tests under the address and
#          undefined-behaviour sanitizers; --fuzz: a short libFuzzer run of the runner's
#          interpreter and of the progress document's reader, built with clang)
#   package installs what is missing, builds as a packager does (Release), makes the Debian
#          package build-package/sharik_VERSION_ARCH.deb with CPack, and checks it: it holds
#          what `cmake --install` puts in place and nothing else, and lintian finds no error
#   bench  installs what is missing, builds with optimisation, runs the benchmarks
#   builds installs what is missing and builds every build type with GCC and with clang
#   format installs clang-format if it is missing and formats every C++ file as .clang-format
#          sets it (the tests fail on a file that differs)
set -euo pipefail
cd "$(dirname "$0")"

packages=(g++ cmake ninja-build pkg-config libsqlite3-dev libgtest-dev libgmock-dev libbenchmark-dev
  libsdl2-dev libsdl2-ttf-dev libasound2-dev libfontconfig-dev libpng-dev fonts-dejavu-core
  nlohmann-json3-dev)
# The window's tests and benchmarks run it under an X server of their own and click in it; SDL's
# plain X11 message box (the game's when no desktop dialog tool is there) needs the server's
# proportional fonts.
window_test_packages=(xvfb xdotool xfonts-75dpi)
# The browser build needs emscripten (which needs Node) and terser, which makes the page's own
# scripts smaller; its test and benchmark drive Chromium with npm's playwright-core.
web_packages=(emscripten node-terser)
web_test_packages=(chromium)
# The fuzz run builds with clang and its libFuzzer.
fuzz_packages=(clang libclang-rt-14-dev)
# The installed game's test checks its menu entry, its software-centre entry and its manual
# page with their own tools.
install_test_packages=(desktop-file-utils appstream man-db groff-base)
# The Debian package: CPack's DEB generator (dpkg-shlibdeps, file) and lintian.
package_packages=(dpkg-dev file lintian "${install_test_packages[@]}")
# The tests check, and ./run.sh format sets, the C++ files' format.
format_packages=(clang-format)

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

# Node and npm count as there when they are on PATH, however they were installed. Every build
# needs node, which draws the icons; `want_node --no-npm` asks for node alone.
want_node() {
  command -v node >/dev/null || packages+=(nodejs)
  [ "${1:-}" = --no-npm ] || command -v npm >/dev/null || packages+=(npm)
}

build_web() {  # the page in build-web/page; emscripten's tools find their modules on NODE_PATH
  export NODE_PATH=/usr/share/nodejs
  emcmake cmake -S . -B build-web -G Ninja -DCMAKE_BUILD_TYPE=Release \
    -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
  cmake --build build-web
}

# npm modules from a folder's committed lock file into a folder of the build:
# install_modules SOURCE_DIR DIR (npm ci again only when the lock file changed). The copy of
# the lock that says "installed" is written only after npm ci succeeded, so that a run stopped
# half-way through an install installs again next time.
install_modules() {
  local source=$1 dir=$2
  if ! cmp -s "$source/package-lock.json" "$dir/installed-lock.json" || [ ! -d "$dir/node_modules" ]; then
    mkdir -p "$dir"
    rm -f "$dir/installed-lock.json"
    cp "$source/package.json" "$source/package-lock.json" "$dir/"
    (cd "$dir" && npm ci --no-audit --no-fund)
    cp "$source/package-lock.json" "$dir/installed-lock.json"
  fi
}

# What serves the page (serve-static), into build-web/server-node.
install_server_modules() {
  install_modules web/server build-web/server-node
}

# playwright-core into build-web/node, and the server the tests start.
install_test_modules() {
  install_modules web/test build-web/node
  install_server_modules
}

# The arguments of "web", [--lan] [PORT], into `port` and `serve_flags`; anything else stops
# the run at once, with one line that says what.
web_arguments() {
  local port_given=""
  for arg in "$@"; do
    if [ "$arg" = "--lan" ]; then
      serve_flags=(--lan)
    elif [ -z "$port_given" ] && [[ $arg =~ ^[0-9]{1,5}$ ]] && [ $((10#$arg)) -le 65535 ]; then
      port=$((10#$arg))
      port_given=yes
    else
      echo "run.sh: web takes [--lan] [PORT], PORT a number from 0 to 65535, not \"$arg\"" >&2
      exit 2
    fi
  done
}

build() {  # build DIR [cmake options...]: warnings are errors where we build
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" >/dev/null
  cmake --build "$dir"
}

jobs=$(nproc 2>/dev/null || echo 2)
command=${1:-}
case "$command" in
  play)
    want_node --no-npm
    install_missing
    build build
    exec ./build/desktop/sharik "${@:2}"
    ;;
  web)
    port=8080
    serve_flags=()
    web_arguments "${@:2}"
    packages+=("${web_packages[@]}")
    want_node
    install_missing
    build_web
    install_server_modules
    NODE_PATH=build-web/server-node/node_modules exec node web/server/serve.js build-web/page \
      "$port" "${serve_flags[@]}"
    ;;
  test)
    packages+=("${window_test_packages[@]}" "${install_test_packages[@]}" "${format_packages[@]}")
    want_node --no-npm
    if [ "${2:-}" = "--fuzz" ]; then
      packages+=("${fuzz_packages[@]}")
      install_missing
      CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DSHARIK_FUZZ=ON -DSHARIK_BENCH=OFF \
        -DCMAKE_COMPILE_WARNING_AS_ERROR=ON >/dev/null
      cmake --build build-fuzz --target script-fuzz progress-fuzz
      ctest --test-dir build-fuzz -R '^fuzz/' --output-on-failure
    elif [ "${2:-}" = "--sanitize" ]; then
      install_missing
      build build-sanitize -DSHARIK_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
      # Leaks are checked, all but the system libraries' own that tests/tools/lsan.supp names.
      # The window's X server has no GL here (SHARIK_XVFB_GL=no), so the window draws with SDL's
      # software renderer, as on a machine without GL: Mesa's GL driver leaks when it starts and
      # is unloaded before the check at exit, where its leaks have no library's name to go by.
      ASAN_OPTIONS=detect_leaks=1 \
        LSAN_OPTIONS="suppressions=$PWD/tests/tools/lsan.supp:print_suppressions=0" \
        UBSAN_OPTIONS=print_stacktrace=1 SHARIK_XVFB_GL=no \
        ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    else
      packages+=("${web_packages[@]}" "${web_test_packages[@]}")
      want_node
      install_missing
      build build
      ctest --test-dir build --output-on-failure -j "$jobs"
      build_web
      install_test_modules
      ctest --test-dir build-web --output-on-failure
    fi
    ;;
  package)
    packages+=("${package_packages[@]}")
    want_node --no-npm
    install_missing
    # Everything is built, the tests too, so that the build type every packager uses is
    # known to build; the package holds only what is installed. As Debian builds a package:
    # with its compiler's and linker's flags, hardening and all, and games in /usr/games.
    flags() { DEB_BUILD_MAINT_OPTIONS=hardening=+all dpkg-buildflags --get "$1"; }
    build build-package -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_BINDIR=games \
      "-DCMAKE_CXX_FLAGS=$(flags CPPFLAGS) $(flags CXXFLAGS)" \
      "-DCMAKE_EXE_LINKER_FLAGS=$(flags LDFLAGS)"
    rm -f build-package/sharik_*.deb
    (cd build-package && cpack -G DEB >/dev/null)
    tests/install/check_package.sh build-package build-package/sharik_*.deb
    ;;
  builds)
    packages+=(clang)
    want_node --no-npm
    install_missing
    for compiler in gcc clang; do
      for type in Release Debug RelWithDebInfo MinSizeRel; do
        echo "Building $type with $compiler"
        if [ "$compiler" = gcc ]; then cc=(gcc g++); else cc=(clang clang++); fi
        CC=${cc[0]} CXX=${cc[1]} build "build-builds/$compiler-$type" -DCMAKE_BUILD_TYPE=$type
      done
    done
    ;;
  bench)
    packages+=(time "${window_test_packages[@]}" "${web_packages[@]}" "${web_test_packages[@]}")
    want_node
    install_missing
    build build-bench -DCMAKE_BUILD_TYPE=Release -DSHARIK_TESTS=OFF
    build_web
    cmake --build build-web --target sharik-bench-page_files
    install_test_modules
    # Lighthouse, for the page's accessibility audit, into build-web/lighthouse.
    install_modules bench/lighthouse build-web/lighthouse
    bench/run-all.sh build-bench build-web
    ;;
  build)
    want_node --no-npm
    install_missing
    build build
    ;;
  format)
    packages=("${format_packages[@]}")
    install_missing
    tests/tools/check_format.sh --fix
    ;;
  *)
    echo "usage: ./run.sh play [OPTIONS] | web [--lan] [PORT] | test [--sanitize | --fuzz] | package | bench | build | builds | format" >&2
    exit 2
    ;;
esac
