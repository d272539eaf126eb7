#!/usr/bin/env bash
# Checks the menu entry and the AppStream data with the tools that desktops and software
# centres trust, then installs the build into a scratch prefix and checks that the program,
# menu entry, metainfo, icons and manual page land where the desktop looks for them.
#
# usage: desktop_files_test.sh BUILD_DIR APP_ID DESKTOP_FILE METAINFO_FILE
set -euo pipefail
build=$1
app_id=$2
desktop_file=$3
metainfo=$4
failed=0
fail() {
    echo "FAIL: $*"
    failed=1
}

# desktop-file-validate exits 0 on some faults it reports, so its "error:" lines count too.
check_desktop_file() {
    local report
    report=$(desktop-file-validate "$1" 2>&1) || fail "desktop-file-validate rejects $1"
    [ -n "$report" ] && echo "$report"
    if grep -q 'error:' <<<"$report"; then
        fail "desktop-file-validate reports errors in $1"
    fi
}

check_desktop_file "$desktop_file"
appstreamcli validate --no-net "$metainfo" || fail "appstreamcli rejects $metainfo"

stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
cmake --install "$build" --prefix "$stage/usr" >/dev/null
for file in \
    games/enchant-emulator \
    "share/applications/$app_id.desktop" \
    "share/metainfo/$app_id.metainfo.xml" \
    share/icons/hicolor/{32x32,64x64,128x128,256x256}/apps/"$app_id.png" \
    share/man/man6/enchant-emulator.6.gz; do
    [ -f "$stage/usr/$file" ] || fail "not installed: $file"
done
if readelf -d "$stage/usr/games/enchant-emulator" | grep -Eq 'RPATH|RUNPATH'; then
    fail "the installed program carries a library search path"
fi
appstreamcli validate-tree --no-net "$stage" || fail "appstreamcli rejects the installed tree"

[ "$failed" = 0 ] && echo "menu entry, metainfo and installed tree are valid"
exit "$failed"
