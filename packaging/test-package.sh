#!/usr/bin/env bash
# Builds the Debian package and checks it the way a user meets it: its metadata and files, the
# desktop entry and the AppStream metainfo as validators see them, a real installation with
# apt-get, the program started from the installed desktop entry (offscreen), and the removal.
#
#     packaging/test-package.sh            # builds into build/ (or BUILD_DIR)
#
# It installs the package on this machine and removes it again, so it needs root (or sudo).
# The last line is "N passed, N failed"; the exit code is non-zero when anything failed.
set -uo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$root/build}"
app_id=org.example.velorna
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok - $1"; }
fail() { failed=$((failed + 1)); echo "FAIL - $1${2:+: $2}"; }
# check NAME COMMAND...: passes when the command succeeds; its output is shown on failure.
check() {
    local name="$1" out
    shift
    if out="$("$@" 2>&1)"; then pass "$name"; else fail "$name" "$out"; fi
}
finish() {
    echo "$passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}

# --- tools and the build -------------------------------------------------------------------
tools=(dpkg-dev file desktop-file-utils appstream)
"$root/scripts/install-missing.sh" "${tools[@]}"

if ! "$root/scripts/setup.sh" || ! BUILD_DIR="$build" "$root/scripts/build.sh"; then
    fail "the program builds"
    finish
fi

work="$(mktemp -d)"
program_pid=""
installed=0
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    if [ "$installed" = 1 ]; then
        DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq velorna >/dev/null 2>&1
    fi
    rm -rf "$work"
}
trap cleanup EXIT

rm -f "$build"/velorna_*.deb
if ! (cd "$build" && cpack -G DEB) >"$work/cpack.log" 2>&1; then
    fail "cpack builds the package" "$(tail -n 20 "$work/cpack.log")"
    finish
fi
debs=("$build"/velorna_*.deb)
if [ "${#debs[@]}" -ne 1 ] || [ ! -f "${debs[0]}" ]; then
    fail "cpack makes one velorna_*.deb" "$(ls "$build"/*.deb 2>&1)"
    finish
fi
deb="${debs[0]}"
pass "cpack builds $(basename "$deb") ($(du -k "$deb" | cut -f1) KiB)"

# --- metadata ------------------------------------------------------------------------------
field() { dpkg-deb -f "$deb" "$1"; }
version="$(sed -n 's/^project(velorna VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")"
check "Package is velorna" test "$(field Package)" = velorna
check "Version is the project's ($version)" test "$(field Version)" = "$version"
check "Architecture is this machine's" test "$(field Architecture)" = "$(dpkg --print-architecture)"
check "Maintainer has a name and an address" \
    grep -Eq '^[^<]+ <[^@ ]+@[^> ]+>$' <<<"$(field Maintainer)"
description="$(field Description)"
check "Description has a summary and a long text" \
    test "$(head -n 1 <<<"$description" | wc -w)" -ge 3 -a "$(wc -l <<<"$description")" -ge 3

# Depends, as bare package names (versions and alternatives dropped).
depends="$(field Depends | tr ',|' '\n\n' | sed 's/(.*)//; s/^ *//; s/ *$//' | sort -u)"
for package in libqt6widgets6 libqt6gui6 libqt6core6 \
    fonts-urw-base35 fonts-dejavu-core fonts-liberation; do
    check "Depends names $package" grep -qx "$package" <<<"$depends"
done

# Files: what is shipped, and nothing outside /usr or under /usr/local.
dpkg-deb -c "$deb" >"$work/contents"
files="$(awk '{print $NF}' "$work/contents" | sed 's|^\./|/|')"
for path in /usr/bin/velorna \
    "/usr/share/applications/$app_id.desktop" \
    "/usr/share/metainfo/$app_id.metainfo.xml" \
    /usr/share/icons/hicolor/32x32/apps/velorna.png \
    /usr/share/icons/hicolor/64x64/apps/velorna.png \
    /usr/share/icons/hicolor/128x128/apps/velorna.png \
    /usr/share/doc/velorna/copyright; do
    check "ships $path" grep -qx "$path" <<<"$files"
done
check "ships nothing outside /usr and nothing under /usr/local" \
    bash -c '! grep -v -e "^/$" -e "^/usr/" -e "^/usr$" <<<"$1" && ! grep "^/usr/local" <<<"$1"' _ "$files"
check "the program is executable by everyone" \
    grep -Eq '^-rwxr-xr-x .* \./usr/bin/velorna$' "$work/contents"

mkdir "$work/unpacked"
dpkg-deb -x "$deb" "$work/unpacked"
check "the program is stripped" \
    bash -c 'file "$1" | grep -q ", stripped"' _ "$work/unpacked/usr/bin/velorna"
check "the 32 x 32 icon is the program's own" \
    cmp "$root/content/icon.png" "$work/unpacked/usr/share/icons/hicolor/32x32/apps/velorna.png"
if command -v rsvg-convert >/dev/null; then
    check "the 64 and 128 px icons are rendered from the current icon source" \
        python3 "$root/packaging/make-icons.py" --check
fi

# --- the desktop entry and the metainfo ----------------------------------------------------
desktop="$work/unpacked/usr/share/applications/$app_id.desktop"
metainfo="$work/unpacked/usr/share/metainfo/$app_id.metainfo.xml"
entry() { sed -n "s/^$1=//p" "$desktop" | head -n 1; }
check "desktop-file-validate accepts the desktop entry" desktop-file-validate "$desktop"
check "the desktop entry's Name is Russian" test "$(entry Name)" = "Велорна"
check "the desktop entry's Comment is Russian" grep -q "^Справочник" <<<"$(entry Comment)"
check "the desktop entry's Icon is the installed icon's name" test "$(entry Icon)" = velorna
check "appstreamcli validate --no-net accepts the metainfo" \
    appstreamcli validate --no-net "$metainfo"
check "the metainfo's id is its file name's" grep -q "<id>$app_id</id>" "$metainfo"
check "the metainfo launches the shipped desktop entry" \
    grep -q "<launchable type=\"desktop-id\">$app_id.desktop</launchable>" "$metainfo"
check "the metainfo has a content rating" grep -q '<content_rating type="oars-1.1">' "$metainfo"

# --- install, start, remove ----------------------------------------------------------------
if dpkg-query -W -f='${Status}' velorna 2>/dev/null | grep -q 'install ok installed'; then
    echo "note: velorna was installed before this test; it is replaced and removed at the end"
fi
if DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "$deb" \
    >"$work/install.log" 2>&1; then
    installed=1
    pass "apt-get installs the package"
else
    fail "apt-get installs the package" "$(tail -n 20 "$work/install.log")"
    finish
fi
check "dpkg lists velorna $version as installed" \
    test "$(dpkg-query -W -f='${Status} ${Version}' velorna)" = "install ok installed $version"
check "the installed desktop entry validates" \
    desktop-file-validate "/usr/share/applications/$app_id.desktop"
check "every library the program needs is found" \
    bash -c '! ldd /usr/bin/velorna | grep "not found"'

# The Exec line without field codes, run from / with the system PATH: the program must need
# nothing of the source tree or the build.
exec_line="$(sed -n 's/^Exec=//p' "/usr/share/applications/$app_id.desktop" | head -n 1 \
    | sed 's/ %[fFuUdDnNickvm]//g')"
read -r -a command_words <<<"$exec_line"
system_path=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin
resolved="$(cd / && export PATH="$system_path" && command -v "${command_words[0]}")"
check "the Exec line's program is the installed one" test "$resolved" = /usr/bin/velorna
(cd / && exec env -i PATH="$system_path" HOME="$work" QT_QPA_PLATFORM=offscreen \
    "${command_words[@]}") \
    >"$work/run.log" 2>&1 &
program_pid=$!
sleep 4
if kill -0 "$program_pid" 2>/dev/null; then
    pass "the program started from the desktop entry is still running after 4 s"
    kill "$program_pid"
    wait "$program_pid" 2>/dev/null
else
    wait "$program_pid"
    fail "the program started from the desktop entry is still running after 4 s" \
        "it exited with $?: $(tail -n 20 "$work/run.log")"
fi
program_pid=""
if [ -s "$work/run.log" ]; then
    echo "note: the program printed:"
    sed 's/^/    /' "$work/run.log"
fi

if DEBIAN_FRONTEND=noninteractive $sudo apt-get remove -y -qq velorna >"$work/remove.log" 2>&1; then
    installed=0
    pass "apt-get removes the package"
else
    fail "apt-get removes the package" "$(tail -n 20 "$work/remove.log")"
fi
check "nothing of the package is left in /usr" bash -c \
    '! ls /usr/bin/velorna /usr/share/applications/$1.desktop /usr/share/metainfo/$1.metainfo.xml /usr/share/icons/hicolor/32x32/apps/velorna.png 2>/dev/null' \
    _ "$app_id"

finish
