#!/usr/bin/env bash
# Regenerates the embedded comic face in assets/fonts/ from its npm package (`make fonts`):
# fetches the pinned version, checks its digest, and merges the Latin and Cyrillic subsets of
# each weight with fontTools. The result is committed, so building needs neither npm nor
# fontTools; this script makes the same bytes again.
set -euo pipefail
cd "$(dirname "$0")/.."
version=5.3.0
sha256=ef5a608d9d4750a798d9785bd8e75d509420af6e02e7f87e6260cf4ca49a5b0d

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
npm pack --silent --pack-destination "$work" "@fontsource/comic-relief@$version" >/dev/null
tarball=$work/fontsource-comic-relief-$version.tgz
echo "$sha256  $tarball" | sha256sum --check --quiet
tar -xzf "$tarball" -C "$work" package/LICENSE package/files
cp "$work/package/LICENSE" assets/fonts/LICENSE
for weight in Regular:400 Bold:700; do
    style=${weight%:*}
    number=${weight#*:}
    # Debian's fontTools belongs to the system's python3, which another python3 on PATH may hide.
    /usr/bin/python3 scripts/merge_fonts.py "assets/fonts/ComicRelief-$style.ttf" \
        "$work/package/files/comic-relief-latin-$number-normal.woff" \
        "$work/package/files/comic-relief-cyrillic-$number-normal.woff"
done
git status --short assets/fonts
