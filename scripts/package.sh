#!/usr/bin/env bash
# Builds the Debian package of a configured and built build directory with CPack, and has
# lintian check it: any error fails. Prints the package's path as the last line.
#
# usage: package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)

cpack --config "$build/CPackConfig.cmake" -B "$build/package" >&2
deb=$(find "$build/package" -maxdepth 1 -name '*.deb' -printf '%T@ %p\n' | sort -n | tail -1 | cut -d' ' -f2-)
[ -n "$deb" ] || { echo "package.sh: cpack made no .deb" >&2; exit 1; }
# Lintian warns that it should not run as root; that is all it warns about here.
lintian --fail-on error --display-info --tag-display-limit 0 "$deb" 2> >(grep -v 'running with root privileges' >&2) >&2
echo "$deb"
