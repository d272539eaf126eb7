"""The program icon: two crossed swords forming an X on a transparent ground.

Drawn pixel by pixel in the swords' own diagonal coordinates. For the sword whose grip ends in
the bottom-left corner, s = x - y runs along it (from -31 at the grip end to 31 at the point in
the top-right corner) and d = x + y - 31 across it (0 on its centre line, positive toward the
lower right, which is the shaded side). The other sword is the same drawing mirrored left to
right, laid on top, so the crossing shows its outline.
"""

SIZE = 32

BLADE_LIGHT = "white"
BLADE_SHADE = "grey"
OUTLINE = "black"
BRASS = "yellow"
BRASS_SHADE = "olive"
GRIP_DARK = "black"

POINT = 31  # the point sits in the corner
BLADE_START = -8  # the blade runs from just below the crossing (s = 0) up to the point
GUARD = range(-12, -8)  # the cross-guard, below the crossing
GUARD_HALF_WIDTH = 7
GRIP = range(-27, -12)
POMMEL = range(-31, -27)


def sword_pixel(s, d):
    """The colour of one sword at diagonal coordinates (s, d), or None off the sword."""
    a = abs(d)
    if s in GUARD:
        if a > GUARD_HALF_WIDTH:
            return OUTLINE if a == GUARD_HALF_WIDTH + 1 else None
        if s == GUARD.start or s == GUARD.stop - 1 or a == GUARD_HALF_WIDTH:
            return OUTLINE if s == GUARD.start else BRASS_SHADE
        return BRASS_SHADE if d > 1 else BRASS
    if BLADE_START <= s <= POINT:
        # The blade is three pixels wide, narrowing to one over its last few steps.
        half = 1 if s < POINT - 4 else 0
        if a <= half:
            return BLADE_SHADE if d > 0 else BLADE_LIGHT
        if a <= half + 1:
            return OUTLINE
        return None
    if s in GRIP:
        if a <= 1:
            # Chequered wrapping: (s + d) / 2 is the pixel column, so this alternates both along
            # the grip and across it.
            return BRASS if ((s + d) // 2) % 2 == 0 else GRIP_DARK
        return OUTLINE if a == 2 else None
    if s in POMMEL:
        if a <= 2:
            return BRASS_SHADE if d > 0 or s == POMMEL.start else BRASS
        return None
    return None


def draw():
    """Rows of palette names (None where transparent), top row first."""
    rows = []
    for y in range(SIZE):
        row = []
        for x in range(SIZE):
            under = sword_pixel(x - y, x + y - 31)
            mirrored_x = SIZE - 1 - x
            over = sword_pixel(mirrored_x - y, mirrored_x + y - 31)
            row.append(over if over is not None else under)
        rows.append(row)
    return rows
