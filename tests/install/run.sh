#!/usr/bin/env bash
# The installed program: packs the build folder as the Debian package, unpacks it into a
# temporary root and checks it from there. zorc builds the demo with a fresh per-user folder and
# writes nothing in the installed tree; the desktop entry validates, and under a temporary
# XDG_DATA_HOME a *.zor file is a ZOR Studio project that the studio opens.
#   run.sh BUILD_FOLDER WORK_FOLDER
set -euo pipefail
build=$1
work=$2

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

rm -rf "$work"
mkdir -p "$work"
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/package" > "$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log"; fail "cpack"; }
deb=$(ls "$work"/package/zor-studio_*.deb)
depends=$(dpkg-deb -f "$deb" Depends)
echo "Depends: $depends"
for package in libqt6widgets6 libpng16-16 default-jdk-headless default-jre ecj proguard-cli \
    qt6-qpa-plugins qt6-translations-l10n; do
    [[ "$depends" == *"$package"* ]] || fail "the package does not depend on $package"
done

root=$work/root
dpkg -x "$deb" "$root"
data=$root/usr/share/zor-studio
version=$(dpkg-deb -f "$deb" Version)
[ "$("$root/usr/bin/zorc" --version)" = "zorc $version" ] || fail "zorc --version"

# A user who has never run the program.
export HOME=$work/home
export XDG_DATA_HOME=$HOME/.local/share
mkdir -p "$HOME"
user=$XDG_DATA_HOME/zor-studio
touch "$work/before-build"
"$root/usr/bin/zorc" build "$data/projects/demo.zor" > "$work/build.log" 2>&1 ||
    { cat "$work/build.log"; fail "zorc build of the demo"; }
archive=$(tail -n 1 "$work/build.log")
[[ "$archive" == "$user/System/bin/"*.jar && -s "$archive" ]] || fail "no archive: $archive"
[ -f "$user/projects/demo.zor" ] || fail "the per-user folder has no copy of the demo"
[ "$(sed -n 14p "$user/System/options.ini" | tr -d '\r')" = wtk ] ||
    fail "the toolkit is not the installed one"
written=$(find "$root" -newer "$work/before-build")
[ -z "$written" ] || fail "the build wrote into the installed tree: $written"
written=$(find "$HOME" -mindepth 1 ! -path "$user" ! -path "$user/*" ! -path "$HOME/.local" \
    ! -path "$XDG_DATA_HOME")
[ -z "$written" ] || fail "the build wrote outside the per-user folder: $written"
echo "built $archive"

desktop=$root/usr/share/applications/zor-studio.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate"
for size in 16 22 24 32 48 64 128 256; do
    for icon in apps/zor-studio mimetypes/application-x-zor-project; do
        png=$root/usr/share/icons/hicolor/${size}x${size}/$icon.png
        # The PNG header's width, a big-endian number at byte 16.
        width=$(od -An -tu1 -j18 -N2 "$png" | awk '{print $1 * 256 + $2}')
        [ "$width" = "$size" ] || fail "$png is not $size pixels wide"
    done
done

# The file type and the menu entry as a user's desktop gets them, in a fresh XDG_DATA_HOME.
export XDG_DATA_HOME=$work/xdg XDG_DATA_DIRS=/usr/share XDG_CONFIG_HOME=$work/config
mkdir -p "$XDG_DATA_HOME/mime/packages" "$XDG_DATA_HOME/applications"
cp "$root/usr/share/mime/packages/zor-studio.xml" "$XDG_DATA_HOME/mime/packages/"
cp "$desktop" "$XDG_DATA_HOME/applications/"
update-mime-database "$XDG_DATA_HOME/mime"
update-desktop-database "$XDG_DATA_HOME/applications"
query() {
    env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
        xdg-mime query "$@"
}
type=$(query filetype "$data/projects/demo.zor")
[ "$type" = application/x-zor-project ] || fail "demo.zor has the type '$type'"
default=$(query default application/x-zor-project)
[ "$default" = zor-studio.desktop ] || fail "projects open with '$default'"
echo "the installed program works"
