"""The six item pictures of the enchant screen, drawn as pixel sprites at their own size.

One set: light from the top left, a 1-pixel dark outline, a few shades per material with the
shadows cooler and the lights warmer. Shapes are carried by light against dark so that the
JPEG coding, which halves the colour resolution, keeps them.
"""

import math

from pixels import OUTLINE, Sprite, ground_gradient, hexrgb, mix, ramp

ITEM = 48

# Materials, dark to light.
STEEL = ramp("#262a3a", "#4b5266", "#7d869c", "#b4bccb", "#eceee6")
STEEL_PALE = ramp("#4a5266", "#7e889c", "#aab2c2", "#d2d8e0", "#f6f6ee")
BLACK_STEEL = ramp("#0e1016", "#20242e", "#383f4c", "#687282", "#d2d8de")
BRONZE = ramp("#3a1c16", "#6c3a1e", "#a4642a", "#d6983e", "#f8d884")
LEATHER = ramp("#100c16", "#1e1826", "#342a3a", "#564658", "#8a7488")
BONE = ramp("#5c3e30", "#9c7a5a", "#cdb48a", "#ece0c0", "#fffbea")
RED = ramp("#3a0812", "#6e1018", "#a8201c", "#dc4228", "#ff8a50")
CLOTH = ramp("#2c0610", "#5a0c16", "#8e1a1c", "#c2362a")
WRAP = ramp("#2a0c10", "#5a1a14", "#8c3418", "#c0622a")
GLOW = ramp("#b83a10", "#f07420", "#ffb040", "#ffe08a", "#fffbe0")
WARM_STEEL = ramp("#5a3a3a", "#96706a", "#d09c84", "#f4c8a8", "#fff2e0")
HOT_STEEL = ramp("#5a1c16", "#a83a1c", "#e8702c", "#ffb060", "#fff0c0")

WHITE = hexrgb("#fffff4")


def along(ox, oy, angle):
    """A transform for drawing along an axis: u from (ox, oy) at angle (radians), v across it."""

    def apply(ctx):
        ctx.translate(ox, oy)
        ctx.rotate(angle)

    return apply


def poly(points, frame=None):
    def draw(ctx):
        if frame:
            frame(ctx)
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.close_path()

    return draw


def curve(points, frame=None):
    """A closed path of straight lines and cubic curves: items are points or (c1, c2, p) triples."""

    def draw(ctx):
        if frame:
            frame(ctx)
        ctx.move_to(*points[0])
        for p in points[1:]:
            if len(p) == 3 and isinstance(p[0], tuple):
                ctx.curve_to(*p[0], *p[1], *p[2])
            else:
                ctx.line_to(*p)
        ctx.close_path()

    return draw


def ellipse(cx, cy, rx, ry):
    def draw(ctx):
        ctx.save()
        ctx.translate(cx, cy)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()

    return draw


def line(points):
    def draw(ctx):
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)

    return draw


def sword():
    """The weapon being enchanted: a pale forked sword lying from bottom left to top right."""
    ground = ground_gradient(ITEM, ITEM, hexrgb("#7a1c14"), hexrgb("#160406"), toward=(1.0, 0.0))
    s = Sprite(ITEM, ITEM, ground)
    axis = along(5, 43, -math.pi / 4)
    line_dark = hexrgb("#1a0c10")
    # Grip, bound with cord, and a round pommel at the bottom-left end.
    s.part(poly([(3, -2.1), (19, -2.1), (19, 2.1), (3, 2.1)], axis), STEEL, radius=1.6, contrast=1.2,
           grain=lambda x, y: -0.4 if (x + y) % 3 == 0 else 0.0)
    s.part(ellipse(5, 43, 3.4, 3.4), STEEL, radius=2.5, contrast=1.3, line=line_dark)
    # The blade: a long straight edge with a fuller, splitting into two points at the tip.
    length = 54
    s.part(poly([(19, -3.1), (length - 9, -3.1), (length + 0.5, -5.2), (length - 5.5, -0.3), (length - 5.5, 0.3),
                 (length + 0.5, 5.2), (length - 9, 3.1), (19, 3.1)], axis), STEEL_PALE, radius=2.8, contrast=1.4, tilt=0.2)
    # The curved crosspiece across the middle, sweeping from upper left to lower right and
    # bowing toward the tip.
    s.part(curve([(16.5, -14.5), ((23.5, -7), (23.5, 7), (16.5, 14.5)), (19.5, 15), ((26.5, 7), (26.5, -7), (19.5, -15))], axis), STEEL,
           radius=1.8, contrast=1.3, tilt=0.3, line=line_dark)
    img = s.render()
    px = img.load()
    # Hand-placed glints where the light meets the blade's upper edge.
    for p in ((29, 16), (30, 15), (37, 8), (38, 7)):
        px[p] = WHITE
    return img


def barbed(root, tip, width):
    """A jagged spike from root to tip, with a barb half way along its lower edge."""
    dx, dy = tip[0] - root[0], tip[1] - root[1]
    length = math.hypot(dx, dy)
    ux, uy = dx / length, dy / length
    nx, ny = -uy, ux

    def at(t, across):
        return (root[0] + ux * length * t + nx * across, root[1] + uy * length * t + ny * across)

    return [at(0, -width), at(0.55, -width * 0.55), tip, at(0.62, width * 0.35), at(0.5, width * 1.5), at(0.35, width * 0.8),
            at(0, width)]


def bow():
    """The bow that takes the sword's place: pale limbs down the left, red and white fins to the right."""
    ground = ground_gradient(ITEM, ITEM, hexrgb("#621410"), hexrgb("#220406"), centre=(0.6, 0.5), reach=0.8)
    s = Sprite(ITEM, ITEM, ground)
    # The string, tip to tip, behind the fins; without an outline it stays one light line.
    s.part(line([(21.5, 3), (21.5, 45)]), BONE, stroke=1.0, radius=0.5, bias=0.25, outlined=False)
    for sign in (-1, 1):
        def m(points, sign=sign):
            """The upper fin's points, mirrored for the lower one."""
            return [(x, 24 + sign * (y - 24)) for x, y in points]

        # A fin along each limb: three jagged spines fanning out to the right over a red web,
        # each spine bone-white on its lit upper half and red below.
        s.part(poly(m([(17, 4), (27, 6), (33, 11), (31, 15.5), (9, 16.5), (9, 11)])), RED, radius=2, contrast=1.2, bias=-0.05,
               line=hexrgb("#1a0608"))
        for spine in (((19, 3), (35, 1), (13, 7.5)), ((14, 6.5), (43, 7), (10, 12)), ((10, 11.5), (40, 17), (9, 16.5))):
            # Mirroring swaps the roots; the upper one must stay first so the barb stays below
            # and the bone-white half stays on top, toward the light.
            root_a, root_b = sorted(m([spine[0], spine[2]]), key=lambda p: p[1])
            (tip,) = m([spine[1]])
            mid = (root_a[0] + (root_b[0] - root_a[0]) * 0.4 + 1, root_a[1] + (root_b[1] - root_a[1]) * 0.4)
            barb = (root_b[0] + (tip[0] - root_b[0]) * 0.55, root_b[1] + (tip[1] - root_b[1]) * 0.55 + 3.5)
            notch = (root_b[0] + (tip[0] - root_b[0]) * 0.62, root_b[1] + (tip[1] - root_b[1]) * 0.62 + 0.6)
            s.part(poly([root_a, tip, notch, barb, root_b]), RED, radius=1.5, contrast=1.3, tilt=0.2, line=hexrgb("#1a0608"))
            s.part(poly([root_a, tip, mid]), BONE, radius=1.0, bias=0.1)
    # The limbs: a pale crescent bowing out to the left, thick at the grip, thin at the tips.
    s.part(curve([(25, 0.5), ((12, 1), (3, 12), (3, 24)), ((3, 36), (12, 47), (25, 47.5)), (22, 45),
                  ((12, 42), (7.5, 33), (7.5, 24)), ((7.5, 15), (12, 6), (22, 3))]), BONE, radius=2.2, contrast=1.3,
           line=hexrgb("#1a0608"))
    # The wrapped grip, with the amber glow on it.
    s.part(curve([(1.5, 18.5), (9.5, 18.5), (9.5, 29.5), (1.5, 29.5)]), WRAP, radius=1.5,
           grain=lambda x, y: -0.35 if (y + x // 3) % 3 == 0 else 0.0)
    img = s.render()
    px = img.load()
    # The amber glow sits on the grip itself, brightest at its heart.
    for y in range(15, 34):
        for x in range(0, 14):
            d = math.hypot(x - 5.5, (y - 24) * 0.8)
            if d < 7 and (x, y) in s.covered and px[x, y] != OUTLINE:
                px[x, y] = mix(px[x, y], GLOW[3], max(0.0, 1 - d / 7) * 0.9)
    for p in ((5, 23), (6, 23), (5, 24)):
        px[p] = GLOW[4]
    return img


def armour():
    """The body armour of the light set, seen from the front, filling most of the frame."""
    size = 96
    ground = ground_gradient(size, size, hexrgb("#4e823e"), hexrgb("#0e2610"), toward=(1.0, 0.0))
    s = Sprite(size, size, ground)
    seam = hexrgb("#0a0a10")
    # Plated skirt: curved lames overlapping downward to the bottom edge, the lowest drawn first.
    for k in range(4, -1, -1):
        top = 61 + k * 7.5
        half = 24 + k * 1.6
        s.part(curve([(48 - half, top), ((40 - half / 2, top + 7), (56 + half / 2, top + 7), (48 + half, top)),
                      (48 + half + 1.6, top + 10), ((56 + half / 2, top + 18), (40 - half / 2, top + 18), (48 - half - 1.6, top + 10))]),
               BLACK_STEEL, radius=3, contrast=1.6, tilt=0.35, line=seam)
    # The red cloth panel hanging from the belt at the lower right, in front of the skirt.
    s.part(curve([(60, 64), (78, 62), ((80, 74), (82, 86), (85, 97)), (74, 93), (70, 97), (65, 93), ((64, 84), (62, 74), (60, 64))]),
           CLOTH, radius=4, contrast=1.2, line=seam, grain=lambda x, y: -0.3 if (x - y // 5) % 5 == 0 else 0.0)
    # Breastplate: broad at the chest, narrowing to the waist; its two halves meet in a ridge
    # down the centre, the one on the lit side brighter.
    for side, bias in ((-1, 0.06), (1, -0.16)):
        s.part(curve([(48, 17), ((48 + side * 16, 16), (48 + side * 26, 19), (48 + side * 27, 28)),
                      ((48 + side * 27, 42), (48 + side * 22, 54), (48 + side * 18, 64)),
                      ((48 + side * 12, 67), (48 + side * 4, 68), (48, 68))]),
               BLACK_STEEL, radius=5, contrast=1.4, tilt=0.45, bias=bias)
    # Belt across the waist with a buckle.
    s.part(curve([(29, 60), ((40, 64), (56, 64), (67, 60)), (66, 65), ((56, 69), (40, 69), (30, 65))]), LEATHER, radius=1.5, line=seam)
    s.part(poly([(44, 61.5), (52, 61.5), (52, 68), (44, 68)]), BRONZE, radius=1.2, line=seam)
    # Gorget at the neck.
    s.part(curve([(36, 13), ((42, 9), (54, 9), (60, 13)), (58, 20), ((52, 23), (44, 23), (38, 20))]), BLACK_STEEL, radius=3,
           contrast=1.5, line=seam)
    # Shoulder plates: a domed cap over three lames a side, each lame lower and further out,
    # the lowest drawn first so each one above overlaps it.
    for side in (-1, 1):
        def flip(p, side=side):
            return (48 + side * (p[0] - 48), p[1])

        def m(points):
            """The right shoulder's path, mirrored for the left one; curve items are triples."""
            return [tuple(flip(q) for q in c) if isinstance(c[0], tuple) else flip(c) for c in points]

        for k in (3, 2, 1):
            dx, dy = 1.2 * k, 5.5 * k
            s.part(curve(m([(57 + dx, 18 + dy), ((72, 11 + dy), (88 + dx, 14 + dy), (90 + dx, 28 + dy)), (87 + dx, 32 + dy),
                            ((82, 25 + dy), (70, 22 + dy), (58 + dx, 27 + dy))])),
                   BLACK_STEEL, radius=2.4, contrast=1.6, tilt=0.3, bias=-0.04 * k, line=seam)
        s.part(curve(m([(55, 16), ((68, 6), (88, 7), (91, 25)), (88, 30), ((82, 22), (70, 20), (57, 25))])), BLACK_STEEL,
               radius=5, contrast=1.6, tilt=0.4, line=seam)
    img = s.render()
    px = img.load()
    accent = hexrgb("#b42a20")
    # Rivets in dark red: on the shoulders, the chest and each lame.
    for side in (-1, 1):
        for x, y in ((48 + side * 33, 16), (48 + side * 12, 52), (48 + side * 20, 40)):
            px[round(x), y] = accent
            px[round(x), y + 1] = hexrgb("#5a0c10")
        for k in range(5):
            px[48 + side * (21 + k * 2), 67 + k * 7] = accent
    return img


def helmet():
    """A bronze helmet in side view, facing left: visor out to the left, guard hanging on the right."""
    ground = ground_gradient(ITEM, ITEM, hexrgb("#2e6a62"), hexrgb("#0c2624"), centre=(0.5, 0.4), reach=0.8)
    s = Sprite(ITEM, ITEM, ground)
    line_dark = hexrgb("#1a0c06")
    # The guard hanging down at the back: a plate flaring out over the neck, in three lames.
    def lames(x, y):
        band = round(y - (x - 28) * 0.3)
        return -0.45 if band in (29, 34) else (0.2 if band in (30, 35) else 0.0)

    s.part(curve([(27, 25), (40, 23), ((43, 29), (45, 36), (47, 42)), ((42, 43.5), (35, 42), (28, 38))]), BRONZE, radius=2.5,
           contrast=1.3, tilt=0.4, line=line_dark, grain=lames)
    # The rounded crown, lit from above.
    s.part(curve([(9, 29), ((8, 14), (17, 5), (27, 5)), ((37, 5), (42, 14), (41, 28)), ((30, 31), (20, 31), (9, 29))]), BRONZE,
           radius=9, contrast=1.3, tilt=0.25, line=line_dark)
    # A raised comb along the top.
    s.part(curve([(12, 15), ((16, 6), (28, 1), (38, 10)), (36, 11), ((28, 4.5), (18, 8), (14, 16))]), BRONZE, radius=1.2, bias=0.2)
    # The long visor reaching out to the left, its eye slit dark.
    s.part(curve([(20, 19), ((12, 19), (5, 22), (1, 26)), ((5, 31), (12, 35), (22, 36)), (24, 27)]), BRONZE, radius=3.5, contrast=1.3,
           line=line_dark)
    # A brow band where the visor pivots.
    s.part(ellipse(23.5, 27, 3.2, 3.2), BRONZE, radius=2, bias=0.1, line=line_dark)
    img = s.render()
    px = img.load()
    slit = hexrgb("#100604")
    for x in range(6, 20):
        px[x, 25] = slit
        if 8 <= x <= 18:
            px[x, 24 if x > 9 else 25] = slit
    for x, y in ((11, 30), (14, 31), (17, 31), (14, 28)):
        px[x, y] = slit
    for p in ((22, 6), (23, 6), (24, 5)):
        px[p] = hexrgb("#fff0b8")
    return img


def gauntlet():
    """A pale segmented gauntlet lying from lower left to upper right, its upper end glowing."""
    ground = ground_gradient(ITEM, ITEM, hexrgb("#3c7c72"), hexrgb("#0a2422"), toward=(1.0, 0.0))
    s = Sprite(ITEM, ITEM, ground)
    seam = hexrgb("#1c1418")
    ox, oy, angle = 5.5, 42.5, -math.pi / 4
    axis = along(ox, oy, angle)

    def finger_frame(u, v, turn):
        def apply(ctx):
            axis(ctx)
            ctx.translate(u, v)
            ctx.rotate(turn)

        return apply

    # Fingers first, so the back plate overlaps their roots: four jointed fingers fanning a
    # little, a dark seam at each joint.
    def joints(u0, v0, turn, marks):
        ca, sa = math.cos(angle), math.sin(angle)

        def grain(x, y):
            du, dv = x + 0.5 - ox, y + 0.5 - oy
            u = du * ca + dv * sa - u0
            v = -du * sa + dv * ca - v0
            along_finger = u * math.cos(turn) + v * math.sin(turn)
            return -0.45 if any(abs(along_finger - m) < 0.6 for m in marks) else 0.0

        return grain

    for v, turn, length in ((-5.2, -0.13, 14), (-1.8, -0.045, 16), (1.8, 0.045, 15), (5.2, 0.13, 12.5)):
        s.part(poly([(0, -1.7), (length - 1, -1.5), (length, 0), (length - 1, 1.5), (0, 1.7)], finger_frame(29, v, turn)), STEEL_PALE,
               radius=1.3, contrast=1.2, line=seam, grain=joints(29, v, turn, (5.5, 10.5)))
    # The thumb, reaching out from the side of the hand.
    s.part(poly([(0, -1.9), (10, -1.6), (11.5, 0), (10, 1.6), (0, 1.9)], finger_frame(22, -5.5, -0.7)), STEEL_PALE, radius=1.3,
           line=seam, grain=joints(22, -5.5, -0.7, (5,)))
    # The back-of-hand plate, widening to the knuckles.
    s.part(curve([(16, -5.3), (29, -7.2), ((32, -6), (32, 6), (29, 7.2)), (16, 5.3)], axis), STEEL_PALE, radius=3.5, contrast=1.3,
           tilt=0.3, line=seam)
    # Wrist lames.
    for u in (12.5, 15.5):
        s.part(poly([(u, -5.0), (u + 3.8, -5.3), (u + 3.8, 5.3), (u, 5.0)], axis), STEEL_PALE, radius=1.6, contrast=1.2, line=seam)
    # The flared cuff.
    s.part(poly([(0, -7.8), (13.5, -4.9), (13.5, 4.9), (0, 7.8)], axis), STEEL_PALE, radius=3, contrast=1.3, line=seam)
    img = s.render()
    px = img.load()
    # The upper end glows red-orange: the metal takes the heat's hue, keeping its light and dark,
    # and the heat lights the ground close around the fingertips.
    ca, sa = math.cos(angle), math.sin(angle)
    cx, cy = ox + ca * 44, oy + sa * 44
    for y in range(ITEM):
        for x in range(ITEM):
            c = px[x, y]
            u = (x + 0.5 - ox) * ca + (y + 0.5 - oy) * sa
            if (x, y) in s.covered:
                t = max(0.0, min(1.0, (u - 27) / 13))
                lum = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
                hot = (min(255, round(lum * 1.2 + 45)), round(lum * 0.72), round(lum * 0.32))
                px[x, y] = mix(c, hot, t * 0.9)
            else:
                d = math.hypot(x - cx, y - cy)
                if d < 11:
                    px[x, y] = mix(c, GLOW[0], (1 - d / 11) * 0.5)
    return img


def boots():
    """A pair of tall slim boots standing upright side by side, toes to the left."""
    ground = ground_gradient(ITEM, ITEM, hexrgb("#317268"), hexrgb("#0c2826"), centre=(0.5, 0.45), reach=0.8)
    s = Sprite(ITEM, ITEM, ground)
    edge = hexrgb("#06040a")
    lefts = (29, 12)  # the far boot first, the near one overlaps it
    for left in lefts:
        # Shaft with the calf swelling at the back, a narrow ankle, a heel standing out behind
        # and a long pointed toe in front, with the arch lifted between them.
        s.part(curve([(left + 0.5, 5), (left + 11, 5), ((left + 14.5, 12), (left + 14.5, 21), (left + 10.5, 31)),
                      ((left + 10, 35), (left + 10.5, 38), (left + 12.5, 40)), (left + 12.5, 44.5), (left + 7.5, 44.5),
                      ((left + 6, 42.5), (left + 3, 42.5), (left + 1, 44.5)), (left - 7, 44.5),
                      ((left - 11, 44.5), (left - 11, 42), (left - 7, 40.5)), ((left - 2, 39.5), (left + 1.5, 37), (left + 2, 32)),
                      ((left + 1.5, 24), (left - 0.5, 14), (left + 0.5, 5))]),
               LEATHER, radius=3.5, contrast=1.6, tilt=0.5, line=edge)
        # The turned-down cuff in red.
        s.part(curve([(left - 1, 2), (left + 12.5, 2), (left + 12.5, 7.5), ((left + 8, 8.5), (left + 3, 8.5), (left - 1, 7.5))]), RED,
               radius=1.8, contrast=1.2, bias=-0.1, line=edge)
        # Red soles under the toe and the heel, the arch between them left open.
        s.part(poly([(left - 10, 44), (left + 1.5, 44), (left + 1, 45.5), (left - 9, 45.5)]), RED, radius=0.6, bias=-0.05)
        s.part(poly([(left + 7.5, 44), (left + 12.5, 44), (left + 12.5, 45.5), (left + 7.5, 45.5)]), RED, radius=0.6, bias=-0.05)
    img = s.render()
    px = img.load()
    for left in lefts:
        for x in range(left + 1, left + 11):
            px[x, 3] = WHITE  # the lit top edge of each cuff
        for p in ((left - 9, 42), (left - 8, 41), (left - 7, 41), (left - 6, 41)):
            px[p] = WHITE  # the toe catching the light
        for y in range(11, 27):
            px[left + 2, y] = mix(px[left + 2, y], WHITE, 0.55)  # light down the shin
    return img
