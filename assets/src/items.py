"""The six item pictures of the enchant screen, pixel sprites drawn by the set's rules (pixels.py)."""

import math

from pixels import BASE, GLINT, HIGHLIGHT, LIT, OUTLINE, SHADOW, Sprite, hexrgb, mix, path, polygon, radial_ground, ramp, smoothstep
from pixels import drawn, raster, shade_index, tilted

ITEM = 48

# Materials, each shadow, base, light, highlight (pixels.ramp).
STEEL = ramp("#3a4250", "#7c8796", "#c2cad4", "#f6f7f2")
BLACK_STEEL = ramp("#101218", "#272c38", "#4a5262", "#a9b1bd")
BRONZE = ramp("#4e2410", "#8e4c1c", "#c98a34", "#f6cf78")
BONE = ramp("#6e4e3a", "#b08e68", "#e2cc9e", "#fbf3da")
RED = ramp("#4a0a10", "#8e1818", "#c8361e", "#f47a46")
GRIP = ramp("#4a2a1c", "#8a5432", "#bc8350", "#e8b878")
WRAP = ramp("#2a0c0e", "#5a1e16", "#8c3c1e", "#c0702e")
BOOT_STEEL = ramp("#0e1015", "#2a2f39", "#5b6375", "#eceef2")
LEATHER = ramp("#1c1418", "#3a2a28", "#5e4638", "#8c6c52")
# Glows, four steps each too: light, not a surface. A glow turns the steps of the steel it falls
# on into its own, index for index.
WARM = ramp("#5e4a48", "#b88a6c", "#f2bc7c", "#fff0c8")  # steel in the glow's light
HOT = ramp("#7a1c0c", "#d8461a", "#ff8a2a", "#ffd27a")  # steel glowing red-orange
CORE = ramp("#a8340e", "#ff7e24", "#ffd264", "#fffbe4")  # the glow's white-hot heart
INSIDE = ramp("#07090a", "#121614", "#1e2421", "#2c3430")  # the dark inside of the helmet
AMBER = ramp("#b0400e", "#f07a1a", "#ffbe46", "#fff2b8")


def diagonal(x, y, shift=0):
    """Coordinates along the frame's rising diagonal: s grows toward the top right, d toward the
    bottom right; both in half-diagonal steps, so a pixel step changes each by one. `shift`
    moves the origin that far toward the top right."""
    return x - y - shift, x + y - (ITEM - 1)


def knob(cx, cy, r, material):
    """A round knob: its pixels, material and shading as a dome, for Sprite.add."""
    mask = {(x, y) for y in range(ITEM) for x in range(ITEM) if (x + 0.5 - cx) ** 2 + (y + 0.5 - cy) ** 2 <= r * r}

    def shade(x, y):
        u, v = (x + 0.5 - cx) / r, (y + 0.5 - cy) / r
        return shade_index(tilted(u, v, min(1.0, math.hypot(u, v)) * 0.85), metal=True)

    return mask, material, shade


def dome(cx, cy, rx, ry, reach=0.9, metal=True):
    """Shading of a dome or a rounded plate centred at (cx, cy)."""

    def shade(x, y):
        u, v = (x + 0.5 - cx) / rx, (y + 0.5 - cy) / ry
        return shade_index(tilted(u, v, min(1.0, math.hypot(u, v)) * reach), metal)

    return shade


def ellipsoid(ox, oy, rx, ry, metal=True, flat=3.0):
    """Shading of a shell centred at (ox, oy) with radii rx and ry: broad and nearly flat in
    the middle, rolling over at its rim (the more so the higher `flat`), so the light gathers
    in a crescent along the rim that faces it."""

    def shade(x, y):
        u, v = (x + 0.5 - ox) / rx, (y + 0.5 - oy) / ry
        r = math.hypot(u, v)
        return shade_index(tilted(u, v, min(1.0, r) ** flat), metal)

    return shade


def across(d, centre, half, roundness=0.8):
    """The step of a rounded bar lying along the diagonal, at row d of it."""
    return shade_index(tilted(1, 1, (d - centre) / half * roundness))


def light_ground(s, centre, *layers):
    """A glow's light on the ground: each layer (colour, strength, radius) mixed in over the
    last, by up to `strength` at `centre` and fading smoothly to nothing `radius` pixels away."""
    base = s.ground

    def ground(x, y):
        d = math.hypot(x + 0.5 - centre[0], y + 0.5 - centre[1])
        c = base(x, y)
        for colour, strength, radius in layers:
            c = mix(c, colour, strength * (1 - smoothstep(d / radius)))
        return c

    s.ground = ground


def shades(letters, material):
    """Legend entries: the letters for a material's shadow, base, light and highlight."""
    return dict(zip(letters, material))


SWORD = [
    "........................",
    "........................",
    "........................",
    "..................W.....",
    ".................43.23..",
    "................43o21...",
    "...............4321.....",
    "..............4321......",
    ".............4321.......",
    "............4321........",
    "......4....4321.........",
    "......4...4321..........",
    "......3..4321...........",
    "......344321............",
    ".......3321.............",
    ".......32...............",
    ".......ca22.............",
    "......bb..1122..........",
    ".....ca.................",
    "...322..................",
    "..3W21..................",
    "..2211..................",
    "........................",
    "........................",
]


def sword():
    """The weapon being enchanted: a long pale sword lying from the bottom-left corner to the
    top-right one, two bevels parted by the ridge, its point a swallowtail of two tines about a
    notch, a crescent guard curving across it, a wrapped grip and a round pommel."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#6a1a14"), hexrgb("#220608"), centre=(1.0, 0.0), reach=1.05)
    return drawn(SWORD, {**shades("1234", STEEL), **shades("abcd", GRIP)}, ground)


# Bone in the amber stone's light, for the limbs next to the grip.
BONE_IN_GLOW = ramp("#824a2d", "#c38851", "#ebc884", "#fcf3d0")

BOW = [
    "........................",
    "........................",
    ".........43cc...........",
    ".......4c22b.n..........",
    "......42b.....n.........",
    ".....kj........n........",
    ".....kj.....43..n.......",
    "....cccb...43c...n......",
    ".....yxw...ccb.43.n.....",
    ".....zyx..cbb.4cb..n....",
    "...v.ghf..bba.cba...n...",
    "..utjhWfo33333333333cb..",
    "...s.ffe..bba.bba...n...",
    ".....yyx..cba.3ba..n....",
    ".....xxw...cba.33.n.....",
    "....bbba...33b...n......",
    ".....kj.....32..n.......",
    ".....ki........n........",
    "......23c.....n.........",
    ".......2b33c.n..........",
    ".........22bb...........",
    "........................",
    "........................",
    "........................",
]


def bow():
    """The bow that takes the sword's place, drawn at full pull: bone-white limbs banded in red
    arcing down the left side to red-capped tips, a wrapped grip with an amber stone glowing
    left of the centre, the string one clean V from the two tips back to the arrow's nock at
    the right, the arrow's fletching two jagged red vanes tipped white on each side filling the
    right half, and the arrow's steel head past the grip."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3c0a0d"), hexrgb("#160305"), centre=(0.4, 0.5), reach=0.8)

    stone = (13.0, 23.0)  # the centre of the stone, art pixel (6, 11), in pixels

    def ground(x, y):
        # The stone's light on the ground: a bright core in a wide, smooth falloff.
        d = math.hypot(x + 0.5 - stone[0], y + 0.5 - stone[1])
        c = base(x, y)
        for colour, strength, radius in ((AMBER[SHADOW], 0.6, 16), (AMBER[BASE], 0.45, 8)):
            c = mix(c, colour, strength * (1 - smoothstep(d / radius)))
        return c

    legend = {**shades("1234", BONE), **shades("ijkl", BONE_IN_GLOW), **shades("abcd", RED), **shades("wxyz", WRAP),
              **shades("efgh", AMBER), **shades("stuv", STEEL), "n": hexrgb("#f6e6c4")}
    return drawn(BOW, legend, ground, hairline="n")


def shoulder(k, side, rim):
    """Shading of the k-th piece of a shoulder (0 the cap), set by hand by the set's light: the
    cap a shell lit at its upper left with a streak of light along its crown; a lame lit along
    its top edge and in shadow along its lower one; on the left shoulder the end toward the arm
    faces the light, on the right one it turns away."""

    def shade(x, y):
        lx = x + 0.5 if side < 0 else 96 - (x + 0.5)
        if k == 0:
            u, v = (lx - 22) / 15, (y + 0.5 - rim(lx) + 7) / 8
            n = (side * -u * 0.8, max(-1.0, min(1.0, v)) * 0.8, 1.0)
            step = min(LIT, shade_index(n))
            crown = 14 + 0.03 * (lx - 24) ** 2
            if side < 0 and 13 <= lx <= 31 and 0 <= y + 0.5 - crown < 1.3:
                return HIGHLIGHT
            return step
        v = y + 0.5 - rim(lx) - 6 * (k - 1) - 1
        if v < 2.2:
            step = HIGHLIGHT if side < 0 and lx < 24 else LIT
        else:
            step = BASE if v < 4.6 else SHADOW
        if side > 0 and lx < 14 and step > SHADOW:
            step -= 1
        return step

    return shade


def armour():
    """The body armour of the light set, seen from the front and filling most of the frame:
    shoulder pieces of a cap over three lames each, a gorget, a breastplate curving out at the
    chest with a ridge down its middle, a belt, and a skirt of lames reaching the bottom edge;
    black and dark grey with pale highlights, small dark-red accents, a red cloth at the lower
    right."""
    size = 96
    ground = radial_ground(size, size, hexrgb("#4c8a3c"), hexrgb("#0d2410"), centre=(1.0, 0.0), reach=1.25)
    s = Sprite(size, size, ground)
    cx = 48

    # The skirt: five lames, each a band round the body seen a little from above, so its edges
    # sag in the middle; the lowest, widest one is drawn first and runs off the bottom edge.
    for k in range(4, -1, -1):
        top = 63 + 6 * k
        half = 24 + 2 * k
        height = 9 if k < 4 else 14

        def sag(x, half=half):
            return round(2.5 * (1 - ((x + 0.5 - cx) / half) ** 2))

        mask = {(x, y) for x in range(cx - half, cx + half) for y in range(top + sag(x), min(size, top + sag(x) + height))}

        def lame(x, y, top=top, half=half, sag=sag):
            # Round across the body and, from top to bottom, turning from up to down: the
            # part of each lame that shows under the one above faces up, into the light.
            u = (x + 0.5 - cx) / half
            v = (y - top - sag(x) - 5) / 5
            return shade_index((math.sin(u * 1.3), max(-1.0, min(1.0, v)) * 0.8, math.cos(u * 1.3)), metal=True)

        s.add(mask, BLACK_STEEL, lame)
    # The red cloth hanging from a knot at the belt's right end, in front of the skirt: folds
    # fan out from the knot, so each is a ridge lit on its left face and in shadow on its right,
    # and the hem waves with them.
    def fold(x, y):
        # Folds gathered under the belt, spreading and swaying a little toward the hem.
        return (x + 0.5 - 61 - 1.2 * math.sin((y - 64) / 8)) / (1 + (y - 64) / 40) / 7.5 * 2 * math.pi

    cloth = {(x, y) for y in range(64, size) for x in range(56, 92)
             if 61 + (y - 64) * -0.06 <= x + 0.5 <= 78 + (y - 64) * 0.18 and y < 91 + 2.5 * math.cos(fold(x, y) + 0.6)}

    def cloth_shade(x, y):
        c = math.cos(fold(x, y) + 0.6)
        step = HIGHLIGHT if c > 0.97 and 70 < y < 80 else LIT if c > 0.45 else BASE if c > -0.5 else SHADOW
        # The belt shades the cloth just under it, and the cloth turns from the light on its
        # right.
        return step - (1 if (y < 67 or x > 76) and step > SHADOW else 0)

    s.add(cloth, RED, cloth_shade)
    # The breastplate: a rounded shell, broad at the chest and narrowing to the waist, with a
    # ridge down its middle that parts a lit left half from a darker right one.
    shell = raster(size, size, path([(cx, 17), ((cx + 17, 16), (cx + 26, 20), (cx + 26, 30)), ((cx + 26, 44), (cx + 21, 56), (cx + 18, 66)),
                                     (cx - 18, 66), ((cx - 21, 56), (cx - 26, 44), (cx - 26, 30)), ((cx - 26, 20), (cx - 17, 16), (cx, 17))]))

    def chest(x, y):
        # Round across like a barrel and bulging most at the chest, the two halves turned a
        # little apart at the ridge; the ridge itself is lit on its left face.
        if x == cx - 1 and 22 <= y <= 58:
            return HIGHLIGHT if 26 <= y <= 44 else LIT
        if x == cx and 22 <= y <= 58:
            return SHADOW
        u, v = (x + 0.5 - cx) / 26, (y + 0.5 - 34) / 30
        turn = u * 1.45 + (-0.22 if x < cx else 0.22)
        # A clean streak of light follows the chest's curve on its lit side.
        edge = cx - 14 + ((y + 0.5 - 36) / 14) ** 2 * 5
        if 27 <= y <= 46 and 0 <= x - edge < 1.6:
            return HIGHLIGHT
        step = shade_index((math.sin(turn), v * 0.9, math.cos(turn)))
        return min(LIT, step)

    s.add(shell, BLACK_STEEL, chest)
    # The belt with its buckle.
    belt = {(x, y) for y in range(61, 66) for x in range(cx - 20, cx + 20)}
    s.add(belt, LEATHER, lambda x, y: LIT if y == 61 else BASE if y < 65 else SHADOW)
    s.add({(x, y) for y in range(60, 67) for x in range(cx - 4, cx + 4)}, BRONZE,
          lambda x, y: HIGHLIGHT if (x, y) == (cx - 3, 61) else LIT if y < 63 else BASE if y < 66 else SHADOW)
    # The gorget round the neck.
    gorget = raster(size, size, path([(cx - 11, 13), ((cx - 5, 10), (cx + 5, 10), (cx + 11, 13)), (cx + 10, 19), ((cx + 5, 21), (cx - 5, 21), (cx - 10, 19))]))
    s.add(gorget, BLACK_STEEL, lambda x, y: LIT if y < 13 or (y < 15 and x < cx - 4) else BASE if x < cx + 5 else SHADOW)
    # The shoulder pieces: a rounded cap over three lames a side, each lame a little lower and
    # further out, all following the curve of the cap's lower rim.
    rivets = []

    def rim(lx):
        # The cap's lower rim on the left shoulder, falling from the neck to the arm.
        return 24 + 0.006 * (37 - lx) ** 2

    for side in (-1, 1):
        def fx(lx, side=side):
            return lx if side < 0 else 2 * cx - lx

        for k in (2, 1, 0):
            if k == 0:
                top = [(36, 20), ((30, 12), (20, 11), (14, 14)), ((10, 17), (8, 22), (8.5, 29.5))]
                ends = (36, 8.5)
            else:
                ends = (33 - 2 * k, 9 - 1.5 * k)
                top = [(ends[0], rim(ends[0]) + 6 * k + 1)]
                top += [(x, rim(x) + 6 * (k - 1)) for x in (ends[0], ends[0] - 8, 20, 13, ends[1] + 1.5)]
                top.append((ends[1], rim(ends[1]) + 6 * (k - 1) + 2))
            bottom = [(x, rim(x) + 6 * k + 1) for x in (ends[1] + 0.5, ends[1] + 6, 22, 28, ends[0])]
            outline = top + bottom
            s.shape(path([tuple((fx(q[0]), q[1]) for q in p) if isinstance(p[0], tuple) else (fx(p[0]), p[1]) for p in outline]),
                    BLACK_STEEL, shoulder(k, side, rim))
        # Small dark-red accents: a row of rivets along each cap's rim.
        for lx in (32, 26, 20, 14):
            rivets.append((fx(lx) - (1 if side > 0 else 0), rim(lx) - 2))
    rivets += [(cx - 22 - 2 * k, 68 + 6 * k) for k in range(5)]
    for x, y in rivets:
        x, y = int(x) // 2 * 2, int(round(y)) // 2 * 2  # on the JPEG's 2 x 2 colour grid, so the red stays red
        s.set([(x, y)], RED[LIT])
        s.set([(x + 1, y), (x, y + 1)], RED[LIT])
        s.set([(x + 1, y + 1)], RED[BASE])
    return s.render()


HELMET = [
    "........................",
    "........................",
    "........................",
    "........................",
    "..........bccb..........",
    "........bccddccb........",
    ".......bcdddcccbb.......",
    "......bcdddWccbbba......",
    ".....bccdddccbbbbaa.....",
    ".....bccddcccbbbbbaa....",
    "....bbccccccbbbbbbaa....",
    "....abbbbbbbbbbbbaaaa...",
    "...iiiiiiiiicdccdccaa...",
    "..cddddddddWoccccccbaa..",
    "...bcccccccbaobbbbbbba..",
    "....abbbbbbaiiaaaaaaaa..",
    ".....aaaaa.iiiocccccba..",
    "..........iiiiobbbbbba..",
    "...........iiiaaaaaaaa..",
    "..............occcccba..",
    "...............abbbbaa..",
    "........................",
    "........................",
    "........................",
]


def helmet():
    """A bronze helmet in side view, facing left: a round dome lit from above, a long visor
    jutting forward under the eye slit, the brow band with its rivets, and behind the dark
    face opening a neck guard of three lames hanging down and flaring to the right."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3a8272"), hexrgb("#0a2422"), centre=(0.42, 0.38), reach=0.85)
    return drawn(HELMET, {**shades("abcd", BRONZE), **shades("ij", INSIDE[:2])}, ground)


GAUNTLET = [
    "........................",
    "........................",
    "...............hg.......",
    "..............fff.hg....",
    ".............43eohgfo...",
    "........4....42offfo....",
    "........43...4343eohg...",
    "........43..44332offf...",
    "........43.44333243e....",
    "........43443322222.....",
    ".........4o43222122.....",
    "........443o42211.......",
    "........4332o211........",
    "........34222o1.........",
    "......44o24211..........",
    "...444332o111...........",
    "..44433221..............",
    "...4432221..............",
    "....43221...............",
    ".....3321...............",
    "......331...............",
    ".......3................",
    "........................",
    "........................",
]


def gauntlet():
    """A slender plated gauntlet lying from the lower left to the upper right: a flared cuff,
    the wrist, two lames over the back of the hand, the thumb raised apart, and three fingers
    whose plates glow red-orange toward their tips, lighting the ground round them."""
    base = radial_ground(ITEM, ITEM, hexrgb("#3f8a7c"), hexrgb("#0c2a26"), centre=(0.85, 0.15), reach=1.0)

    def ground(x, y):
        d = math.hypot(x + 0.5 - 36, y + 0.5 - 11)
        return mix(base(x, y), hexrgb("#ff7a2a"), 0.45 * (1 - smoothstep(d / 16)))

    return drawn(GAUNTLET, {**shades("1234", STEEL), **shades("efgh", HOT)}, ground)


# The right boot is the left one set back a row and a boot's length over, its toe tucked
# behind the left heel so the two read as one pair.
BOOTS = [
    "........................",
    "........................",
    "...............44.......",
    ".....44........44443....",
    ".....44443.....ccbba....",
    ".....ccbba.....332221...",
    ".....332221....3322211..",
    ".....3322211...3222211..",
    ".....3222211...3222211..",
    ".....3222211....11111...",
    "......11111.....33221...",
    "......33221......3221...",
    ".......3221......321....",
    ".......321.......cccb...",
    ".......cccb......bbba...",
    ".......bbba.....32221...",
    "......32221...44o32221..",
    "....44o32221o433o22221..",
    "..4433o22221o2222o2221..",
    "..32222o2221.cbbbbbbba..",
    "...cbbbbbbba.......bba..",
    ".........bba............",
    "........................",
    "........................",
]


def boots():
    """A pair of tall slim boots standing upright side by side, both toes to the left and the
    right one set a little back: dark plated shafts cut high at the knee, the calf swelling over
    a narrow ankle, a strap round the ankle, a heel under an arch and a long toe cap; red trim
    along the tops, the straps and the soles, white light on the rims of the tops and on the
    toe caps. Lit from the top left, each shaft is lit down its front and turns into shadow at
    the back."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#5aa898"), hexrgb("#12403a"), centre=(0.5, 0.45), reach=0.9)
    return drawn(BOOTS, {**shades("1234", BOOT_STEEL), **shades("abcd", RED)}, ground)
