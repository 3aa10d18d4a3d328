#!/usr/bin/env bash
# Sets up a Debian 12 machine, builds Welo and then runs it or its tests.
#   ./setup.sh run    build and start the game window
#   ./setup.sh test   build and run every test, also under the sanitizers
set -euo pipefail
cd "$(dirname "$0")"

PAKETE=(build-essential clang libclang-rt-14-dev cmake ninja-build libgtest-dev libgmock-dev libbenchmark-dev
        qt6-base-dev qt6-multimedia-dev qt6-svg-dev qt6-translations-l10n fonts-liberation2 xdg-utils
        espeak-ng espeak-ng-data sox kdegames-card-data-kf5)

als_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

pakete_installieren() {
  local fehlend=()
  for p in "${PAKETE[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || fehlend+=("$p")
  done
  if [ ${#fehlend[@]} -gt 0 ]; then
    als_root apt-get update
    als_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${fehlend[@]}"
  fi
}

bauen() {  # directory, compiler, extra cmake options...
  local dir=$1 compiler=$2; shift 2
  # A directory set up with another compiler starts afresh: while switching,
  # CMake would drop the options of this call.
  if [ -f "$dir/CMakeCache.txt" ] &&
     ! grep -qx "CMAKE_CXX_COMPILER:[A-Z]*=$(command -v "$compiler")" "$dir/CMakeCache.txt"; then
    rm -rf "$dir/CMakeCache.txt" "$dir/CMakeFiles"
  fi
  cmake -S . -B "$dir" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" "$@"
  cmake --build "$dir" --parallel "$(nproc)"
}

case "${1:-}" in
  run)
    pakete_installieren
    bauen build g++ -DWELO_TESTS=OFF
    exec build/welo
    ;;
  test)
    pakete_installieren
    bauen build g++ -DWELO_TESTS=ON
    (cd build && ctest --output-on-failure --parallel "$(nproc)")
    # The sanitizer build uses Clang, so every run exercises both compilers.
    bauen build-sanitize clang++ -DWELO_SANITIZE=ON -DCMAKE_BUILD_TYPE=Debug
    (cd build-sanitize && ctest --output-on-failure --parallel "$(nproc)")
    ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac
