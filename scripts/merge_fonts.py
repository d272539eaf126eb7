#!/usr/bin/env python3
"""Merges the per-script subsets of one weight of a web font into a single TrueType file.

Qt keeps one font file per family and style, so the Latin and the Cyrillic subsets that the
font package ships must become one file, or one of the scripts would fall back to another
face glyph by glyph.

usage: merge_fonts.py OUTPUT.ttf SUBSET.woff...
"""
import sys

from fontTools.merge import Merger
from fontTools.ttLib import TTFont


def main(argv):
    if len(argv) < 3:
        sys.exit(__doc__)
    output, subsets = argv[1], argv[2:]
    font = Merger().merge(subsets)
    # The subsets are WOFF; Qt reads plain TrueType most cheaply, and resources are compressed anyway.
    font.flavor = None
    # The merger dates its result now; the subsets' own dates make a rerun give the same bytes.
    heads = [TTFont(subset)["head"] for subset in subsets]
    font["head"].created = min(head.created for head in heads)
    font["head"].modified = max(head.modified for head in heads)
    font.recalcTimestamp = False
    font.save(output)


if __name__ == "__main__":
    main(sys.argv)
