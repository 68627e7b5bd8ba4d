#!/bin/sh
# Games in the emulator: a failure that the game caught makes the run end with status 4; a
# MIDlet asking for the desktop's and the emulator's classes by name gets neither; a class calling a method of the desktop's Java that the phone lacks stops the
# run with a message naming it; a game timing itself with sleep, wait, notify and join sees
# exact moments of its own clock; headless runs served by one
# Java machine behave as runs of their own; and games handed to a serving emulator replace one
# another in the same Java machine, each with a fresh class loader and fresh record stores, each
# first frame announced on the standard output.
# usage: run.sh STAGED_WTK_FOLDER WORK_FOLDER
set -eu
wtk=$1
work=$2
here=$(cd "$(dirname "$0")" && pwd)
libs="$wtk/lib/cldcapi11.jar:$wtk/lib/midpapi20.jar"

fail() {
    echo "FAIL: $*" >&2
    [ -f "$work/out.txt" ] && cat "$work/out.txt" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"

# The MIDlets, compiled at source level 1.3 in one go; the desktop's Java is the boot class
# path, as it was for the studio's builds, so that its methods compile.
ecj -source 1.3 -target 1.3 -nowarn -classpath "$libs" -d "$work/classes" "$here"/src/*.java

# Packs one MIDlet class as the suite named $2 (default: the class).
pack() {
    suite=${2:-$1}
    printf 'MIDlet-1: %s, , %s\nMIDlet-Name: %s\nMIDlet-Vendor: ZOR\nMIDlet-Version: 1.0\n' \
        "$1" "$1" "$suite" >"$work/$suite.mf"
    files=$(cd "$work/classes" && ls "$1".class "$1"'$'*.class 2>/dev/null || true)
    (cd "$work/classes" && jar cfm "$work/$suite.jar" "$work/$suite.mf" $files)
}

pack AsksForClasses
if "$wtk/bin/emulator" --headless --time-ms 1000 --rms-dir "$work/rms" \
        "$work/AsksForClasses.jar" >"$work/out.txt" 2>&1; then
    fail "a MIDlet that threw made the emulator succeed"
fi
grep -q "refused java.io.File (игре доступны только её классы" "$work/out.txt" ||
    fail "the desktop's java.io.File was found: $(cat "$work/out.txt")"
grep -q "refused zor.wtk.Device" "$work/out.txt" ||
    fail "the emulator's own class was found: $(cat "$work/out.txt")"
grep -q "found java.lang.String;" "$work/out.txt" ||
    fail "an API class was not found: $(cat "$work/out.txt")"

pack CallsDesktopMethod
status=0
"$wtk/bin/emulator" --headless --time-ms 1000 --rms-dir "$work/rms" \
    "$work/CallsDesktopMethod.jar" >"$work/out.txt" 2>&1 || status=$?
[ "$status" -eq 2 ] || fail "a class outside the API ran (status $status): $(cat "$work/out.txt")"
grep -q "класс игры CallsDesktopMethod обращается к java.lang.String.isEmpty()Z" "$work/out.txt" ||
    fail "the refusal does not name the method: $(cat "$work/out.txt")"

# A failure the game caught and ran on after still makes the run fail, with a status of its own.
pack CatchesFailure
status=0
"$wtk/bin/emulator" --headless --time-ms 1000 --rms-dir "$work/rms" \
    "$work/CatchesFailure.jar" >"$work/out.txt" 2>&1 || status=$?
[ "$status" -eq 4 ] || fail "a caught failure ended with status $status"
grep -q "emulator: the game ran on after 1 failure(s)" "$work/out.txt" ||
    fail "the caught failure is not told: $(cat "$work/out.txt")"

pack Waits
"$wtk/bin/emulator" --headless --time-ms 5000 --rms-dir "$work/rms" "$work/Waits.jar" \
    >"$work/out.txt" 2>&1 || fail "the timing MIDlet failed: $(cat "$work/out.txt")"
for line in "notified at 250" "timed out at 350" "joined at 600" "slept at 1000" \
        "the MIDlet ended itself at 1000 ms"; do
    grep -qx "\(emulator: \)\?$line" "$work/out.txt" ||
        fail "no \"$line\" in: $(cat "$work/out.txt")"
done
# Two suites of the same MIDlet, with record stores of their own.
pack Counts A
pack Counts B
# Waits until the output holds the line this many times.
await() {
    tries=0
    until [ "$(grep -cx "$1" "$work/out.txt" || true)" -ge "$2" ]; do
        tries=$((tries + 1))
        [ $tries -le 600 ] || fail "no \"$1\" ($2 times) within a minute"
        sleep 0.1
    done
}

# Headless runs served one after another by one Java machine end as runs of their own, each
# with the MIDlet's classes loaded afresh: the counting MIDlet twice, with a refused one between
# them, keeps its record store and starts its static count anew; a run may not change the screen.
tab=$(printf '\t')
{
    echo "$work/served1.txt$tab--time-ms${tab}1000$tab--rms-dir$tab$work/served-rms$tab$work/A.jar"
    echo "$work/served2.txt$tab--time-ms${tab}1000$tab$work/CallsDesktopMethod.jar"
    echo "$work/served3.txt$tab--time-ms${tab}1000$tab--rms-dir$tab$work/served-rms$tab$work/A.jar"
    echo "$work/served4.txt$tab--screen${tab}176x220$tab--time-ms${tab}1000$tab$work/A.jar"
} | "$wtk/bin/emulator" --headless --serve-runs >"$work/out.txt" 2>&1 ||
    fail "the serving emulator ended with status $?"
[ "$(tr '\n' '|' <"$work/out.txt")" = \
    "emulator: run ended 0|emulator: run ended 2|emulator: run ended 0|emulator: run ended 2|" ] ||
    fail "the served runs did not end as runs of their own: $(cat "$work/out.txt")"
[ "$(cat "$work/served1.txt")" = "A: starts 1, records 1" ] ||
    fail "the first served run: $(cat "$work/served1.txt")"
[ "$(cat "$work/served3.txt")" = "A: starts 1, records 2" ] ||
    fail "the third served run did not start afresh: $(cat "$work/served3.txt")"
grep -q "обращается к java.lang.String.isEmpty()Z" "$work/served2.txt" ||
    fail "the served refusal does not name the method: $(cat "$work/served2.txt")"
grep -q "a served run has the emulator's screen" "$work/served4.txt" ||
    fail "a served run changed the screen: $(cat "$work/served4.txt")"

mkfifo "$work/commands"
# Each suite keeps its record stores in a folder of its own under the data folder.
XDG_DATA_HOME="$work/data" "$wtk/bin/emulator" --serve --headless "$work/A.jar" \
    <"$work/commands" >"$work/out.txt" 2>&1 &
emulator=$!
exec 3>"$work/commands"
await "emulator: first frame of $work/A.jar" 1
echo "run $work/B.jar" >&3
await "emulator: first frame of $work/B.jar" 1
echo "run $work/A.jar" >&3
await "emulator: first frame of $work/A.jar" 2
echo "run $work/missing.jar" >&3
await "emulator: cannot run $work/missing.jar" 1
exec 3>&-
wait $emulator || fail "the emulator ended with status $?"

# The static count starts anew with each game; A's store keeps its record, and B has its own.
[ "$(grep -x '[AB]: .*' "$work/out.txt" | tr '\n' '|')" = \
    "A: starts 1, records 1|B: starts 1, records 1|A: starts 1, records 2|" ] ||
    fail "the games did not start afresh"
echo "games in the emulator: all checks passed"
