"""The six item pictures of the enchant screen, drawn as pixel sprites at their own size.

One set: light from the top left, a 1-pixel dark outline, a few shades per material with the
shadows cooler and the lights warmer. Shapes are carried by light against dark so that the
JPEG coding, which halves the colour resolution, keeps them.
"""

import math

from pixels import OUTLINE, Sprite, ground_gradient, hexrgb, mix, ramp, raster

ITEM = 48

# Materials, dark to light.
STEEL = ramp("#262a3a", "#4b5266", "#7d869c", "#b4bccb", "#eceee6")
STEEL_PALE = ramp("#4a5266", "#7e889c", "#aab2c2", "#d2d8e0", "#f6f6ee")
BLACK_STEEL = ramp("#0e1016", "#20242e", "#383f4c", "#687282", "#d2d8de")
BRONZE = ramp("#2c120c", "#62301a", "#9c5624", "#d48c34", "#ffe49a")
LEATHER = ramp("#1a1424", "#2a2236", "#40344c", "#5e4e6a", "#98869e")
BONE = ramp("#5c3e30", "#9c7a5a", "#cdb48a", "#ece0c0", "#fffbea")
RED = ramp("#3a0812", "#6e1018", "#a8201c", "#dc4228", "#ff8a50")
CLOTH = ramp("#2c0610", "#5a0c16", "#8e1a1c", "#c2362a")
WRAP = ramp("#2a0c10", "#5a1a14", "#8c3418", "#c0622a")
GLOW = ramp("#b83a10", "#f07420", "#ffb040", "#ffe08a", "#fffbe0")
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
    # The blade: broad, with a bevel down its middle (the half toward the light bright, the other
    # darker), ending in a deliberate fork: two even, pointed tines either side of a deep V.
    length = 53
    ca, sa = math.cos(-math.pi / 4), math.sin(-math.pi / 4)

    def bevel(x, y):
        v = -(x + 0.5 - 5) * sa + (y + 0.5 - 43) * ca
        return 0.3 if v < -0.3 else -0.25

    s.part(poly([(19, -4.0), (length - 15, -4.0), (length, -4.4), (length - 13, 0), (length, 4.4), (length - 15, 4.0), (19, 4.0)], axis),
           STEEL_PALE, radius=1.5, contrast=0.8, tilt=0.2, grain=bevel)
    # The curved crosspiece across the middle, sweeping from upper left to lower right and
    # bowing toward the tip: a heavy bar with knobbed ends.
    s.part(curve([(16, -14.5), ((23, -7), (23, 7), (16, 14.5)), (20.5, 15.5), ((27.5, 7), (27.5, -7), (20.5, -15.5))], axis), STEEL,
           radius=2.2, contrast=1.3, tilt=0.3, line=line_dark)
    for v in (-15, 15):
        s.part(ellipse(5 + 18 * ca - v * sa, 43 + 18 * sa + v * ca, 2.2, 2.2), STEEL, radius=1.5, bias=0.1, line=line_dark)
    img = s.render()
    px = img.load()
    # Hand-placed glints where the light meets the blade's upper edge and the tips of the fork.
    for u, v in ((length - 0.8, -3.4), (length - 0.8, 3.4)):
        px[math.floor(5 + u * ca - v * sa), math.floor(43 + u * sa + v * ca)] = WHITE
    return img


def _bezier(p0, p1, p2, p3):
    """Point and unit tangent of a cubic curve at t."""

    def at(t):
        s = 1 - t
        x = s**3 * p0[0] + 3 * s * s * t * p1[0] + 3 * s * t * t * p2[0] + t**3 * p3[0]
        y = s**3 * p0[1] + 3 * s * s * t * p1[1] + 3 * s * t * t * p2[1] + t**3 * p3[1]
        dx = 3 * s * s * (p1[0] - p0[0]) + 6 * s * t * (p2[0] - p1[0]) + 3 * t * t * (p3[0] - p2[0])
        dy = 3 * s * s * (p1[1] - p0[1]) + 6 * s * t * (p2[1] - p1[1]) + 3 * t * t * (p3[1] - p2[1])
        n = math.hypot(dx, dy)
        return (x, y), (dx / n, dy / n)

    return at


def bow():
    """The bow that takes the sword's place, drawn at full pull: pale recurved limbs down the left,
    their tips flicking forward, a wrapped grip with the amber glow on it, and the string pulled
    back into the right half, where the arrow's red-and-white fletching sits; the arrow's head
    shows past the grip at the left."""
    # Darker than the bone of the limbs by far, so the bow's shape is carried by value.
    ground = ground_gradient(ITEM, ITEM, hexrgb("#3e0a0c"), hexrgb("#160305"), centre=(0.4, 0.5), reach=0.85)
    s = Sprite(ITEM, ITEM, ground)
    dark = hexrgb("#140406")
    pull = (44, 24)  # where the string is drawn back to, on the arrow's row
    nock = (25, 5)  # the upper limb's nock; the string runs from it at 45 degrees, clean pixel steps

    def mirror(p):
        return (p[0], 49 - p[1])  # about the middle of row 24, the arrow's row

    # The string: one pixel of bright bone on each side of the pull; its outline keeps the ground
    # dark beside it, so the line survives the coding's halved colour by value alone.
    reach = pull[0] - nock[0]
    string = {(pull[0] - k, pull[1] + d * k) for k in range(reach + 1) for d in (-1, 1)}
    s.mask_part(string, BONE, shader=lambda x, y: 3)
    # The arrow's shaft, behind the grip, from the head to the string.
    s.mask_part({(x, 24) for x in range(5, pull[0])}, BONE, shader=lambda x, y: 2)
    # Fletching near the string: two jagged vanes, red with bone-white tips on their teeth.
    for flip in (False, True):
        f = mirror if flip else (lambda p: p)
        vane = raster(ITEM, ITEM, poly([f(p) for p in ((41, 24), (39, 18.8), (37.6, 22.2), (35.2, 18.4), (33.8, 22.2), (31.4, 18.8),
                                                        (29, 24))]))
        vane = {p for p in vane if p[1] != 24}
        # The outermost pixel of each tooth is bone-white.
        tips = {(x, y) for x, y in vane if (x, y - 1 if not flip else y + 1) not in vane and abs(y - 24) >= 4}
        s.mask_part(vane, RED[:4] + [BONE[4]], shader=lambda x, y, tips=tips, flip=flip: 4 if (x, y) in tips else (3 if not flip else 2))
    # Each limb runs from the grip up and out to its nock, then flicks forward past it (the
    # recurve), its tip capped in red.
    main = _bezier((10.5, 21), (10.2, 13), (15, 6.5), nock)
    flick = _bezier(nock, (27, 4), (25, 1.6), (21.5, 1.8))
    for flip in (False, True):
        def at(t, flip=flip):
            (x, y), (tx, ty) = main(t / 0.8) if t < 0.8 else flick((t - 0.8) / 0.2)
            return (mirror((x, y)), (tx, -ty)) if flip else ((x, y), (tx, ty))

        steps = 32
        left, right = [], []
        for i in range(steps + 1):
            t = i / steps
            (x, y), (tx, ty) = at(t)
            half = 2.3 - 1.1 * t
            left.append((x + ty * half, y - tx * half))
            right.append((x - ty * half, y + tx * half))
        s.part(poly(left + right[::-1]), BONE, radius=1.6, contrast=0.9, tilt=0.2, bias=0.25, line=dark)
        # The flicked tip capped in red.
        cap = [p for p in s.parts[-1].mask if (p[0] - 22) ** 2 + (p[1] + 0.5 - (2.2 if not flip else 46.8)) ** 2 < 6.5]
        s.mask_part(cap, RED, shader=lambda x, y: 3 if y < 24 else 2)
    # The arrow's head past the grip: a broad barbed blade, bone-white, pointing left.
    s.part(poly([(0.6, 24.5), (6.5, 20.4), (5.4, 23.4), (8, 23.4), (8, 25.6), (5.4, 25.6), (6.5, 28.6)]), STEEL_PALE, radius=1.0,
           contrast=0.9, bias=0.15, line=dark)
    # The wrapped grip, with the amber glow on it.
    s.part(curve([(8, 19.5), (14, 19.5), (14, 29.5), (8, 29.5)]), WRAP, radius=1.5, contrast=1.2,
           grain=lambda x, y: -0.4 if y % 2 == 0 else 0.0, line=dark)
    img = s.render()
    px = img.load()
    # The amber glow sits on the grip itself, brightest at its heart, and warms the ground a little.
    for y in range(12, 38):
        for x in range(0, 22):
            d = math.hypot(x - 10.5, (y - 24.5) * 0.7)
            if (x, y) in s.covered and px[x, y] != OUTLINE:
                if d < 5.0 and 7 <= x <= 14 and 19 <= y <= 30:
                    # In three flat rings: a smooth blend on the object would only blur it.
                    px[x, y] = mix(px[x, y], GLOW[3], math.ceil((1 - d / 5.0) * 3) / 3 * 0.85)
            elif (x, y) not in s.covered and d < 10:
                px[x, y] = mix(px[x, y], GLOW[0], (1 - d / 10) * 0.3)
    for p in ((10, 24), (11, 24), (10, 25)):
        px[p] = GLOW[4]
    return img


def armour():
    """The body armour of the light set, seen from the front, filling most of the frame."""
    size = 96
    ground = ground_gradient(size, size, hexrgb("#4e823e"), hexrgb("#0e2610"), toward=(1.0, 0.0))
    s = Sprite(size, size, ground)
    seam = hexrgb("#0a0a10")
    # Plated skirt: curved lames overlapping downward, the lowest drawn first; its hem, outline
    # and all, is the bottom row, so the armour reaches the edge without being cut by it.
    for k in range(4, -1, -1):
        top = 60 + k * 5.4
        half = 24 + k * 1.6
        s.part(curve([(48 - half, top), ((40 - half / 2, top + 7), (56 + half / 2, top + 7), (48 + half, top)),
                      (48 + half + 1.6, top + 9), ((56 + half / 2, top + 14), (40 - half / 2, top + 14), (48 - half - 1.6, top + 9))]),
               BLACK_STEEL, radius=3, contrast=1.6, tilt=0.35, line=seam)
    # The red cloth panel hanging from the belt at the lower right, in front of the skirt.
    s.part(curve([(60, 64), (78, 62), ((80, 72), (81.5, 82), (83, 91)), (75, 89), (71, 93.5), (66, 89), ((64, 80), (62, 72), (60, 64))]),
           CLOTH, radius=4, contrast=1.2, line=seam, grain=lambda x, y: -0.3 if x % 5 == 0 else 0.0)  # straight folds down the cloth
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
            px[48 + side * (21 + k * 2), 66 + round(k * 5.4)] = accent
    return img


def helmet():
    """A bronze helmet in side view, facing left: a tall dome, a riveted
    brow band, a dark eye slit, the visor projecting far to the left as a pointed plate, and a
    guard of three lames hanging down at the back. Flat shade bands decided pixel by pixel."""
    ground = ground_gradient(ITEM, ITEM, hexrgb("#2a625a"), hexrgb("#0c2624"), centre=(0.5, 0.4), reach=0.8)
    s = Sprite(ITEM, ITEM, ground)
    line_dark = hexrgb("#1a0c06")
    cx, cy, rx, ry = 24.5, 25.5, 15.5, 19.5

    def in_dome(x, y, grow=0.0):
        u, v = (x + 0.5 - cx) / (rx + grow), (y + 0.5 - cy) / (ry + grow)
        return u * u + v * v <= 1.0

    def dome_shade(x, y):
        # A sphere lit from the top left, cut into four flat bands.
        u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
        nz = math.sqrt(max(0.0, 1 - u * u - v * v))
        lit = -0.55 * u - 0.75 * v + 0.37 * nz
        if u * u + v * v > 0.8 and u > 0.5:
            return 2  # light thrown back onto the shadowed rim, which makes it read as metal
        return 4 if lit > 0.86 else 3 if lit > 0.6 else 2 if lit > 0.25 else 1

    # The guard at the back: three lames, each flaring further out, the upper one lapping over
    # the next; each has a lit upper lip and a shadowed lower edge.
    lames = ((38, 44, 47), (33, 39, 44.5), (27, 34, 42))
    for top, bottom, reach in lames:
        mask = {(x, y) for y in range(top, bottom) for x in range(28, ITEM - 1)
                if x <= reach - (bottom - 1 - y) * 0.5}
        s.mask_part(mask, BRONZE, line=line_dark,
                    shader=lambda x, y, t=top, b=bottom: 3 if y == t else (1 if y == b - 1 or x > 40 else 2))
    # The dome, tall and round.
    dome = {(x, y) for y in range(ITEM) for x in range(ITEM) if y < 25 and in_dome(x, y)}
    s.mask_part(dome, BRONZE, line=line_dark, shader=dome_shade)
    # The brow band, standing a pixel proud of the dome all round, riveted.
    band = {(x, y) for y in range(23, 28) for x in range(7, 42) if not (x == 7 and y in (23, 27))}
    s.mask_part(band, BRONZE, line=line_dark, shader=lambda x, y: 4 if y == 23 and x < 24 else 3 if y <= 24 else 2 if y <= 26 else 1)
    # The visor: a plate reaching out to a point at the left, its top edge under the slit lit,
    # a crease along its middle, its lower half turning away into shadow.
    visor = raster(ITEM, ITEM, poly([(0.5, 31.5), (6, 30), (31, 30), (32, 34), (29.5, 39.5), (21, 41.5), (12, 40.5), (5, 35)]))
    s.mask_part(visor, BRONZE, line=line_dark,
                shader=lambda x, y: 4 if y == 30 and x < 20 else 3 if y <= 33 else 1 if y >= 39 or x > 29 else 2)
    # The pivot of the visor.
    s.part(ellipse(27.5, 34.5, 2.2, 2.2), BRONZE, line=line_dark, shader=lambda x, y: 3 if x + y < 62 else 1)
    img = s.render()
    px = img.load()
    slit = hexrgb("#080302")
    for x in range(4, 30):
        px[x, 28] = slit  # the eye slit between brow and visor
        px[x, 29] = slit
    for x in (11, 19, 27, 35):
        px[x, 25] = BRONZE[4]  # rivets along the band
        px[x + 1, 26] = BRONZE[0]
    px[27, 34] = BRONZE[4]
    # The specular glint on the dome, up and to the left.
    for p in ((14, 14), (15, 13), (16, 12), (15, 14), (17, 12), (18, 11)):
        px[p] = WHITE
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
            if any(abs(along_finger - m) < 0.6 for m in marks):
                return -0.6
            return 0.15 if any(0.6 <= along_finger - m < 1.6 for m in marks) else 0.0  # each plate's lit lip

        return grain

    for v, turn, length in ((-5.4, -0.3, 13.5), (-1.9, -0.1, 15.5), (1.9, 0.1, 14.5), (5.4, 0.3, 12)):
        s.part(poly([(0, -1.7), (length - 1, -1.5), (length, 0), (length - 1, 1.5), (0, 1.7)], finger_frame(29, v, turn)), STEEL_PALE,
               radius=1.0, contrast=1.5, line=seam, grain=joints(29, v, turn, (4.5, 8.5, 12)))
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
    # The upper end glows red-orange. The plates stay steel: the glow is light falling on them,
    # warming their highlights, catching their edges and the fingertips, and lighting the ground
    # around the fingers, while the seams between the plates stay dark.
    ca, sa = math.cos(angle), math.sin(angle)
    cx, cy = ox + ca * 41, oy + sa * 41
    for y in range(ITEM):
        for x in range(ITEM):
            c = px[x, y]
            u = (x + 0.5 - ox) * ca + (y + 0.5 - oy) * sa
            if (x, y) in s.covered:
                if c == OUTLINE:
                    continue
                t = max(0.0, min(1.0, (u - 28) / 14))
                lum = 0.3 * c[0] + 0.59 * c[1] + 0.11 * c[2]
                if lum < 70:
                    continue  # seams and outlines stay dark
                rim = any(px[q] == OUTLINE for q in ((x + 1, y), (x, y - 1), (x + 1, y - 1)) if 0 <= q[0] < ITEM and 0 <= q[1] < ITEM)
                if rim and t > 0.55:
                    px[x, y] = mix(c, GLOW[2], 0.8)  # the glow catching the far edges
                elif lum > 170:
                    px[x, y] = mix(c, GLOW[4], round(t * 2) / 2 * 0.35)  # warmed highlights, in two flat steps
            else:
                d = math.hypot(x - cx, y - cy)
                if d < 14:
                    k = 1 - d / 14
                    px[x, y] = mix(c, mix(GLOW[0], GLOW[1], k), min(1.0, k * 1.4) * 0.85)
    return img


def boots():
    """A pair of tall slim boots standing upright side by side, toes to the left."""
    # The ground is lit behind the boots, so their dark leather stands against it down to the soles.
    ground = ground_gradient(ITEM, ITEM, hexrgb("#3f8a7c"), hexrgb("#16423e"), centre=(0.5, 0.6), reach=0.95)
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
        s.part(poly([(left - 10, 43.5), (left + 1.5, 43.5), (left + 1, 45.5), (left - 9, 45.5)]), RED, radius=0.6, bias=0.1)
        s.part(poly([(left + 7.5, 43.5), (left + 12.5, 43.5), (left + 12.5, 45.5), (left + 7.5, 45.5)]), RED, radius=0.6, bias=0.1)
    img = s.render()
    px = img.load()
    # A rim of light from the ground along each boot's shadowed back and sole, so the dark leather
    # keeps a clean edge against the ground.
    rim = hexrgb("#a8b4c8")
    back = [(x, y) for y in range(ITEM) for x in range(1, ITEM - 1)
            if px[x, y] != OUTLINE and (x, y) in s.covered and px[x + 1, y] == OUTLINE and (x + 2 >= ITEM or (x + 2, y) not in s.covered
                                                                                             or px[x + 2, y] != OUTLINE)]
    for p in back:
        if p[1] > 8:
            px[p] = mix(px[p], rim, 0.55)
    for left in lefts:
        for x in range(left + 1, left + 11):
            px[x, 3] = WHITE  # the lit top edge of each cuff
        for p in ((left - 9, 42), (left - 8, 41), (left - 7, 41), (left - 6, 41)):
            px[p] = WHITE  # the toe catching the light
        for y in range(11, 27):
            px[left + 2, y] = mix(px[left + 2, y], WHITE, 0.55)  # light down the shin
    return img
