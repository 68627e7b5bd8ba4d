#!/usr/bin/env bash
# Makes the Debian package of the studio and prints its path:
#   scripts/package.sh [BUILD_FOLDER]     (default build-package)
# `apt install ./zor-studio_*.deb` installs it with every package it needs.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-package}

scripts/install-deps.sh
# The optimisation the project is built and tested with; cpack strips the debug information.
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >&2
# Only what the package holds: the two programs, the toolkit and the icons (the rest of data/ is
# installed from the source tree).
cmake --build "$build" -j "$(nproc)" --target zorc zor-studio wtk desktop_icons >&2
(cd "$build" && cpack -G DEB) >&2
ls "$build"/zor-studio_*.deb
