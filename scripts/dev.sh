#!/usr/bin/env bash
# The two ways into the project:
#   scripts/dev.sh start   installs what is missing, builds, and starts the studio
#   scripts/dev.sh test    installs what is missing, checks the formatting, builds with
#                          warnings as errors, runs the checks of .clang-tidy over src/, and
#                          runs every test
#   scripts/dev.sh tidy    runs the checks of .clang-tidy over src/ (after a build)
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=$(nproc)

# A compiler cache, where one is installed, makes a build after a small change or a fresh
# checkout of known sources quick.
launcher=()
if command -v ccache >/dev/null; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi

# $1: ON to make compiler warnings errors.
build() {
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZOR_WERROR="$1" "${launcher[@]}"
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
    # One test more than cores: the tests wait for the Java machines they start, and another
    # test fills that time.
    ctest --test-dir build --output-on-failure -j "$((jobs + 1))"
    # The core again under AddressSanitizer and UndefinedBehaviorSanitizer, built with clang in
    # the fuzzers' build folder with scripts/fuzz.sh's options: its tests run there, then the
    # fuzzers, which need no build more.
    cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
        -DZOR_SANITIZE=ON -DZOR_CORE_ONLY=ON -DZOR_FUZZ=ON -DZOR_WERROR=ON "${launcher[@]}"
    cmake --build build-fuzz -j "$jobs"
    ctest --test-dir build-fuzz --output-on-failure -j "$jobs"
    scripts/fuzz.sh 30
    ;;
tidy)
    check_tidy
    ;;
*)
    echo "usage: scripts/dev.sh start|test|tidy" >&2
    exit 2
    ;;
esac
