#!/bin/sh
# The tool chain end to end: compile a MIDlet at source level 1.3 against the two libraries,
# preverify it, pack it, run it headless with keys and check the last frame. The work folder's
# name has blanks and quotes, which every tool must survive.
# usage: run.sh STAGED_WTK_FOLDER TEST_CLASSES WORK_FOLDER
set -eu
wtk=$1
test_classes=$2
here=$(cd "$(dirname "$0")" && pwd)
work="$3/a b'c\"d"
java="${JAVA_HOME:-/usr/lib/jvm/default-java}/bin/java"
[ -x "$java" ] || java=java
libs="$wtk/lib/cldcapi11.jar:$wtk/lib/midpapi20.jar"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

rm -rf "$3"
mkdir -p "$work/tmpclasses" "$work/classes" "$work/pack"
ecj -source 1.3 -target 1.3 -encoding Cp1251 -classpath "$libs" -d "$work/tmpclasses" \
    "$here/src/Probe.java" "$here/src/ProbeCanvas.java"
"$wtk/bin/preverify" -classpath "$libs" -d "$work/classes" "$work/tmpclasses"
javap -v -cp "$work/classes" ProbeCanvas | grep -q "StackMap: number_of_entries" ||
    fail "no StackMap attribute in the preverified class"
javap -v -cp "$work/classes" ProbeCanvas | grep -q "major version: 47" ||
    fail "the preverified class is not of version 47"

cp "$work/classes/"*.class "$here/res/sprite.png" "$work/pack/"
(cd "$work/pack" && jar cmf "$here/MANIFEST.MF" "$work/Probe game.jar" *.class sprite.png)

# A jar as input gives class files too, as a folder does.
"$wtk/bin/preverify" -classpath "$libs" -d "$work/from jar" "$work/Probe game.jar"
[ -f "$work/from jar/ProbeCanvas.class" ] || fail "preverify of a jar wrote no class files"

# Plays the probe of an archive: play JAR SCREENSHOT; a second run fails it, its trace in err.txt.
play() {
    "$wtk/bin/emulator" --headless --time-ms 1500 --keys "300:RIGHT+ 400:RIGHT- 500:RIGHT+ 600:RIGHT- 800:FIRE+ 801:FIRE-" \
        --screenshot "$2" --rms-dir "$work/rms" "$1" ||
        fail "the emulator failed on $1"
    # Background from the manifest; the sprite moved twice; its second frame keeps a transparent
    # corner.
    "$java" -cp "$test_classes" zor.wtk.test.PngProbe "$2" \
        5,5=336699 100,100=336699 104,104=00FF00 0,101=336699 ||
        fail "the last frame of $1 is not as expected"
    if "$wtk/bin/emulator" --headless --time-ms 3000 --keys "300:9+" "$1" 2>"$work/err.txt"; then
        fail "a failing MIDlet made the emulator succeed"
    fi
    grep -q "the probe was asked to fail" "$work/err.txt" || fail "no stack trace of the failure"
}
play "$work/Probe game.jar" "$work/shot.png"

# Shrunk, with its mapping beside the archive, the game still runs; the emulator tells its
# failure with the original names.
mkdir -p "$work/small/pack"
"$wtk/bin/preverify" -classpath "$libs" -shrink -mapping "$work/small/Probe game.map" \
    -d "$work/small/classes" "$work/tmpclasses"
[ ! -f "$work/small/classes/ProbeCanvas.class" ] || fail "-shrink kept the class names"
grep -q "^ProbeCanvas -> " "$work/small/Probe game.map" || fail "no mapping written"
cp "$here/res/sprite.png" "$work/small/pack/"
# The archiver packs as the studio does: the manifest first, every entry deflated with its sizes
# in its header, or stored where deflating would make it larger (as with most small pictures), no
# folder entries.
"$wtk/bin/archive" "$here/MANIFEST.MF" "$work/small/Probe game.jar" "$work/small/classes" \
    "$work/small/pack" || fail "the archiver failed"
zipinfo -1 "$work/small/Probe game.jar" | head -n 1 | grep -qx "META-INF/MANIFEST.MF" ||
    fail "the manifest is not the archive's first entry"
! zipinfo -1 "$work/small/Probe game.jar" | grep -q '/$' || fail "the archive has folder entries"
! zipinfo -v "$work/small/Probe game.jar" | grep -q "extended local header: *yes" ||
    fail "the archive has data descriptors"
! unzip -v "$work/small/Probe game.jar" | grep -E '(META-INF/MANIFEST.MF|\.class)$' |
    grep -vq ' Defl:' || fail "the manifest or a class is not deflated"
unzip -v "$work/small/Probe game.jar" | awk '$2 ~ /^(Defl|Stored)/ && $3 > $1 { bad = 1 }
    END { exit bad }' || fail "an entry is larger in the archive than its file"
play "$work/small/Probe game.jar" "$work/small/shot.png"
grep -q "at ProbeCanvas.run" "$work/err.txt" || fail "the failure's trace is not retraced"

mkdir -p "$work/desktop"
ecj -source 1.3 -target 1.3 -classpath "$libs" -d "$work/desktop" "$here/src/UsesDesktopApi.java"
if "$wtk/bin/preverify" -classpath "$libs" -d "$work/refused" "$work/desktop" 2>"$work/err.txt"; then
    fail "preverify accepted a class outside CLDC"
fi
grep -q "java.util.ArrayList" "$work/err.txt" || fail "preverify did not name the missing class"
echo "tool chain: all checks passed"
