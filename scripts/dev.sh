#!/usr/bin/env bash
# The two ways into the project:
#   scripts/dev.sh start   installs what is missing, builds, and starts the studio
#   scripts/dev.sh test    installs what is missing, checks the formatting, builds with
#                          warnings as errors, runs clang-tidy over src/, and runs every test
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)

# $1: ON to make compiler warnings errors.
build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOR_WERROR="$1"
    cmake --build build -j "$jobs"
}

# Every C++ file of src/ and tests/ as .clang-format lays it out.
check_format() {
    echo "Checking the formatting (clang-format)"
    find src tests -name '*.cpp' -o -name '*.h' | sort | xargs clang-format --dry-run --Werror
}

# The checks of .clang-tidy over the sources of src/, with the build's compile commands.
check_tidy() {
    echo "Checking src/ with clang-tidy"
    find src -name '*.cpp' | sort |
        xargs -P "$jobs" -n 8 clang-tidy -p build --quiet 2>/dev/null
}

case "${1:-}" in
start)
    scripts/install-deps.sh
    build OFF
    exec build/zor/zor-studio
    ;;
test)
    scripts/install-deps.sh
    check_format
    build ON
    check_tidy
    ctest --test-dir build --output-on-failure -j "$jobs"
    # The core again under AddressSanitizer and UndefinedBehaviorSanitizer.
    cmake -S . -B build-sanitize -G Ninja -DCMAKE_BUILD_TYPE=Debug -DZOR_SANITIZE=ON -DZOR_CORE_ONLY=ON \
        -DZOR_WERROR=ON
    cmake --build build-sanitize -j "$jobs"
    ctest --test-dir build-sanitize --output-on-failure -j "$jobs"
    scripts/fuzz.sh 30
    ;;
*)
    echo "usage: scripts/dev.sh start|test" >&2
    exit 2
    ;;
esac
