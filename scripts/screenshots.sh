#!/usr/bin/env bash
# Takes pictures of the studio under a virtual X server with a 1292 × 776 screen.
#   scripts/screenshots.sh [OUTPUT_FOLDER]   the main window and each dialog, for a person to
#                                            look at (default: build/screenshots)
#   scripts/screenshots.sh --guide           the user guide's first game, made step by step in
#                                            the real studio: docs/pictures/step-NN.png, then
#                                            made whole: docs/pictures/whole-NN.png
set -euo pipefail
cd "$(dirname "$0")/.."
guide=()
if [[ ${1:-} == --guide ]]; then
    guide=(--guide)
    out=$(realpath -m docs/pictures)
else
    out=$(realpath -m "${1:-build/screenshots}")
fi

cmake --build build --target gui_screenshots zor-studio zorc stage_data wtk

# A copy of the staged program folder, so that the pictures never change the real one.
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
cp -r build/zor/. "$root"/
mkdir -p "$root/System/draft"
if ! compgen -G "$root/System/draft/*.java" > /dev/null; then
    printf 'import javax.microedition.lcdui.*;\r\npublic class Etap1 extends Canvas {\r\n    public void paint(Graphics g) {\r\n        if (g == null) return;\r\n    }\r\n}\r\n' \
        > "$root/System/draft/Etap1.java"
fi

xvfb-run -a -s "-screen 0 1292x776x24" build/tests/gui_screenshots "${guide[@]}" "$root" "$out"
