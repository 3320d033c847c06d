#!/usr/bin/env bash
# Set-up and build for Fretlore Pro on Debian 12. Safe to run again.
#   ./build.sh run   install what is missing, make a release build, start the program
#   ./build.sh test  install what is missing, run the whole suite in a normal and in an
#                    AddressSanitizer + UndefinedBehaviorSanitizer build, then each fuzz
#                    target for FRETLORE_FUZZ_SECONDS (30) seconds
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(
  build-essential cmake pkg-config python3
  qt6-base-dev qt6-base-dev-tools libgl-dev libfontconfig-dev
  # lupdate and lrelease for the translation template and translations, and their CMake package
  qt6-l10n-tools qt6-tools-dev
  libfluidsynth-dev timgm6mb-soundfont libasound2-dev
  libgtest-dev libgmock-dev libbenchmark-dev help2man
  fonts-dejavu-core
  xvfb xdotool imagemagick
  clang-14 libfuzzer-14-dev libclang-rt-14-dev
  # the Debian package and its checks; rsvg-convert renders the icon sizes
  dpkg-dev file desktop-file-utils appstream lintian librsvg2-bin
)
JOBS=$(nproc 2>/dev/null || echo 2)

as_root() {
  if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi
}

install_missing() {
  local missing=()
  for package in "${PACKAGES[@]}"; do
    dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" ||
      missing+=("$package")
  done
  if [ ${#missing[@]} -gt 0 ]; then
    echo "Installing: ${missing[*]}"
    as_root apt-get update
    as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
  fi
}

configure_and_build() { # folder, then cmake options
  local folder=$1
  shift
  cmake -S . -B "$folder" "$@" >/dev/null
  cmake --build "$folder" --parallel "$JOBS"
}

run_suite() { # folder
  # --no-tests=error: a build that registered no test fails instead of passing quietly.
  ctest --test-dir "$1" --output-on-failure --no-tests=error --parallel "$JOBS"
}

case "${1:-}" in
  run)
    install_missing
    configure_and_build build/release -DCMAKE_BUILD_TYPE=Release -DFRETLORE_BUILD_TESTS=OFF -DFRETLORE_BUILD_BENCH=OFF
    exec build/release/src/app/fretlore "${@:2}"
    ;;
  test)
    install_missing
    configure_and_build build/debug -DCMAKE_BUILD_TYPE=Debug
    run_suite build/debug
    configure_and_build build/sanitize -DCMAKE_BUILD_TYPE=Debug -DFRETLORE_SANITIZE=ON -DFRETLORE_BUILD_BENCH=OFF
    ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
      run_suite build/sanitize
    fuzz/run.sh "${FRETLORE_FUZZ_SECONDS:-30}"
    ;;
  *)
    echo "usage: ./build.sh run|test" >&2
    exit 2
    ;;
esac
