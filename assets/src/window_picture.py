"""The battle screen's 16 x 16 window picture: a white sheet with three small shapes on it.

Drawn as a character map. Apart from the ground, every colour comes from the classic
16-colour palette, so the picture looks the same on any display depth.
"""

from formats import CLASSIC16

GROUND = (136, 192, 184)

KEY = {
    ".": GROUND,
    "W": CLASSIC16["white"],
    "g": CLASSIC16["grey"],
    "N": CLASSIC16["navy"],
    "K": CLASSIC16["black"],
    "M": CLASSIC16["fuchsia"],
    "R": CLASSIC16["red"],
    "m": CLASSIC16["maroon"],
    "G": CLASSIC16["green"],
    "L": CLASSIC16["lime"],
    "C": CLASSIC16["aqua"],
    "B": CLASSIC16["blue"],
    "T": CLASSIC16["teal"],
}

# The sheet's left edge is the grey column, its top edge slants down to the right in grey and
# navy, and black shadow lines run along its right and bottom edges. On it: a goblet at the top
# centre, a green triangle over the left edge, and a blue-outlined shape at the bottom centre.
MAP = [
    "................",
    "..gN............",
    "..gWNN..........",
    "..gWWWNN........",
    "..gWWMMMMNN.....",
    "..gWWmRRmWWNN...",
    "..gWWmRRmWWWWNK.",
    "..gWWWmmWWWWWWK.",
    "..gWWWWKWWWWWWK.",
    "..GWWWKKKWWWWWK.",
    ".GLGWWWWWWWWWWK.",
    "GLLLGWWBWWWWWWK.",
    "GGGGGWBCBWWWWWK.",
    "..gWWBCCCBWWWWK.",
    "..gWWTTTTTWWWWK.",
    "..KKKKKKKKKKKKK.",
]


def draw():
    """Rows of (r, g, b), top row first."""
    assert len(MAP) == 16 and all(len(r) == 16 for r in MAP)
    return [[KEY[c] for c in row] for row in MAP]
