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
BOOT_STEEL = ramp("#0e1015", "#23272f", "#434956", "#eceef2")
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


def bezier(p0, p1, p2, p3, steps=64):
    """Points along a cubic curve, with the unit normal on its left."""
    out = []
    for i in range(steps + 1):
        t = i / steps
        u = 1 - t
        x = u**3 * p0[0] + 3 * u * u * t * p1[0] + 3 * u * t * t * p2[0] + t**3 * p3[0]
        y = u**3 * p0[1] + 3 * u * u * t * p1[1] + 3 * u * t * t * p2[1] + t**3 * p3[1]
        dx = 3 * u * u * (p1[0] - p0[0]) + 6 * u * t * (p2[0] - p1[0]) + 3 * t * t * (p3[0] - p2[0])
        dy = 3 * u * u * (p1[1] - p0[1]) + 6 * u * t * (p2[1] - p1[1]) + 3 * t * t * (p3[1] - p2[1])
        n = math.hypot(dx, dy)
        out.append(((x, y), (dy / n, -dx / n)))
    return out


def rod(points, half):
    """A bar of varying width along a centre line: its pixels, and for each the fraction along
    the line and the normal its surface has there. half(t) is the half width at fraction t."""
    cells = {}
    n = len(points) - 1
    for y in range(ITEM):
        for x in range(ITEM):
            px, py = x + 0.5, y + 0.5
            best = None
            for i, ((cx, cy), normal) in enumerate(points):
                dist = (px - cx) ** 2 + (py - cy) ** 2
                if best is None or dist < best[0]:
                    best = (dist, i, cx, cy, normal)
            dist, i, cx, cy, (nx, ny) = best
            w = half(i / n)
            if dist <= w * w:
                offset = ((px - cx) * nx + (py - cy) * ny) / max(w, 0.5)
                cells[(x, y)] = (i / n, tilted(nx, ny, max(-1.0, min(1.0, offset)) * 0.85))
    return cells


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


def bow():
    """The bow that takes the sword's place, drawn at full pull and filling the frame: ornate
    bone-white limbs banded in red arcing down the left side to red-capped tips near the top
    and bottom edges; a wrapped grip with an amber stone glowing left of the centre; the string
    one clean V from the two tips back to the arrow's nock at the right, where the arrow's
    jagged red-and-white fletching fills the right half; the arrow's head past the grip."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3c0a0d"), hexrgb("#160305"), centre=(0.4, 0.5), reach=0.8)
    s = Sprite(ITEM, ITEM, ground)
    pull = (45, 24)  # where the string is drawn back to: the arrow's nock, on its row
    tip = (27.0, 3.0)  # the upper limb's end; the lower one mirrors it about row 24

    def mirror(p):
        return (p[0], 48 - p[1])

    # The string: a hairline of light from each limb's tip straight to the nock, one pixel a
    # row, so each half is a clean staircase.
    string = set()
    for y in range(int(tip[1]) + 1, pull[1]):
        x = round(tip[0] + (pull[0] - tip[0]) * (y - tip[1]) / (pull[1] - tip[1]))
        string |= {(x, y), mirror((x, y))}
    s.add(string, BONE, lambda x, y: HIGHLIGHT if y < pull[1] else LIT, outlined=False, seam=False)
    # The shaft of the arrow, from its head to the nock, which stands out a little at its end.
    s.add({(x, 24) for x in range(6, pull[0])}, BONE, lambda x, y: LIT)
    s.add({(pull[0], 23), (pull[0], 24), (pull[0], 25)}, RED, lambda x, y: LIT if y < 25 else BASE)
    # The fletching: two red vanes before the nock, their outer edges cut into jagged teeth two
    # pixels wide, each tipped white; they stay well inside the string's V.
    teeth = {28: 6, 30: 8, 32: 5, 34: 7, 36: 4, 38: 5}
    for flip in (False, True):
        vane = {}
        for x0, top in teeth.items():
            for x in (x0, x0 + 1):
                for h in range(1, top + 1 - (x - x0)):
                    vane[(x, 24 - h if not flip else 24 + h)] = (h, top - (x - x0))
        white = {p for p, (h, top) in vane.items() if h >= top - 1 and top >= 4}
        s.add(set(vane) - white, RED, lambda x, y: LIT if y < 24 else BASE)
        s.add(white, BONE, lambda x, y: HIGHLIGHT if y < 24 else LIT, seam=False)
    # The limbs: thick at the grip and thinning to the tips, each capped in red.
    upper = bezier((10.0, 19.5), (7.5, 9.5), (15.5, 3.0), tip, 64)
    glow_centre = (9.5, 24.5)
    limbs = {}
    for flip in (False, True):
        pts = upper if not flip else [(mirror(p), (nx, -ny)) for p, (nx, ny) in upper]
        limbs.update(rod(pts, lambda t: 2.8 - 1.3 * t))
    bands = {p for p, (t, _) in limbs.items() if 0.46 <= t <= 0.54 or t >= 0.88}
    s.add(set(limbs) - bands, BONE, lambda x, y: shade_index(limbs[(x, y)][1]))
    s.add(bands, RED, lambda x, y: shade_index(limbs[(x, y)][1]), seam=False)  # inlaid, one piece with the limb
    # The arrow's head past the grip: a broad barbed blade, pointing left.
    head = raster(ITEM, ITEM, polygon([(1.5, 24.5), (5.5, 20.5), (5.0, 23.5), (7, 23.5), (7, 25.5), (5.0, 25.5), (5.5, 28.5)]))
    s.add(head, STEEL, lambda x, y: HIGHLIGHT if y < 24 and x < 4 else LIT if y <= 24 else BASE)
    # The grip, wrapped in leather, with the amber stone set in it.
    grip = {(x, y) for y in range(18, 31) for x in range(7, 13) if not (y in (18, 30) and x in (7, 12))}
    s.add(grip, WRAP, lambda x, y: max(SHADOW, shade_index(tilted(1, 0, (x - 9.5) / 3 * 0.8)) - (1 if y % 2 else 0)))
    stone = {(x, y) for y in range(22, 27) for x in range(8, 12) if not (y in (22, 26) and x in (8, 11))}
    s.add(stone, AMBER, lambda x, y: HIGHLIGHT if (x, y) in ((9, 23), (9, 24)) else LIT if x + y < 34 else BASE)

    def glow(x, y, part, step):
        # The stone's light falls on the bone and the grip near it, strongest close by.
        d = math.hypot(x + 0.5 - glow_centre[0], y + 0.5 - glow_centre[1])
        if part.material in (BONE, WRAP) and d < 9:
            return mix(part.material[step], AMBER[step], 0.7 * (1 - smoothstep(d / 9)))
        return None

    # A gradient of light round the stone: a bright core fading out over the ground.
    light_ground(s, glow_centre, (AMBER[SHADOW], 0.7, 13), (AMBER[BASE], 0.55, 6.5))
    return s.render(glow)


ARMOUR = [
    "................................................",
    "................................................",
    "................................................",
    "................................................",
    ".....................333332.....................",
    ".........33333......34443322......33333.........",
    ".......334W44433...3222222211...333333333.......",
    "......34422222333..3222222211..32222222222......",
    ".....3422222222222.3222222211.3222222222112.....",
    "....33222222222111.1111111111.22222222221112....",
    "....3322222222211133333312222211122222221111....",
    "....33222211111bbb333433122222bbb11111111111....",
    "....221111bbbbb33o334224122221o33bbbbb111111....",
    "....11cccc3333322o342224122211o2233333bbba11....",
    "....cc44442222211o3W2224122211o11222223333aa....",
    "...4442222111113o34222241222111o3111112222222...",
    "...2221111333332o34222241222111o2333331111111...",
    "...1114444222221o34222241222111o1222223333111...",
    "..44442222111113342222241222111111111122222222..",
    "..22221111.33333342222241222111111111.11111111..",
    "..1111.....33333342222241222111111111.....1111..",
    "...........23333342222241222111111111...........",
    "............223334222223122211111111............",
    "............223333422223122111111111............",
    "............222333342223122111111111............",
    ".............2222222332312111111111.............",
    ".............2222111111312111111111.............",
    ".............2221111111311111111111.............",
    "..............22111111131111111111..............",
    "..............21111111zyyx1111111...............",
    ".............gggggggggyffwgggggggcb.............",
    ".............fffffffffyffwffffffcdba............",
    ".............eeeeeeeeexwwweeeeeecbba............",
    "............3cb444443333333222obbabba...........",
    "............3ba222222222222222ocbaccba..........",
    "............111111111111111111ocdaccba..........",
    "...........3cb444443333333332ocdbaccbab.........",
    "...........3ba222222222222222ocdbaccbaca........",
    "...........111111111111111111ocdbacdbaca........",
    "..........3cb4444433333333332ocdbacdbacba.......",
    "..........3ba2222222222222222ocdbaccdbaca.......",
    "..........111111111111111111occdbaccbbacba......",
    ".........3cb4444433333333333occdbaccbbacba......",
    ".........3ba2222222222222222occcbaccbbaccba.....",
    ".........1111111111111111111occbbacbbbacbba.....",
    "........3cb44444333333333333oabbaoabbaoaba......",
    "........3ba222222222222222222obaooobaoooa.......",
    "........1111111111111111111111oo111oo111........",
]


def armour():
    """The body armour of the light set, seen from the front and filling most of the frame, the
    one large item (96 x 96, 48 x 48 art pixels): a rounded cap over two lames on each shoulder,
    trimmed in red along the cap's rim; a gorget; a breastplate curving out at the chest, a
    streak of light round its upper left and a ridge down its middle; a belt with a bronze
    buckle; and a skirt of five lames, a red rivet at the left end of each, reaching the bottom
    edge. Black and dark grey with pale highlights; a red cloth in three folds hangs from a knot
    at the belt's right end."""
    ground = radial_ground(96, 96, hexrgb("#4c8a3c"), hexrgb("#0d2410"), centre=(1.0, 0.0), reach=1.25)
    legend = {**shades("1234", BLACK_STEEL), **shades("abcd", RED), **shades("efgh", LEATHER), **shades("wxyz", BRONZE)}
    return drawn(ARMOUR, legend, ground, edges="b")


def helmet():
    """A bronze helmet in side view, facing left, drawn to be named from its outline alone: a
    tall dome whose back sweeps on without a break into a neck guard flaring down and out to a
    point at the lower right; a long pointed visor jutting forward from the brow; under it the
    dark face opening, closed behind by the cheek plate."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3a8272"), hexrgb("#0a2422"), centre=(0.42, 0.38), reach=0.85)
    s = Sprite(ITEM, ITEM, ground)
    # The dark inside, seen through the face opening under the visor.
    s.shape(path([(7.5, 30.0), (23.0, 28.0), (23.0, 39.5), ((19.0, 40.0), (14.0, 38.5), (11.5, 35.5)), (7.5, 30.0)]), INSIDE,
            lambda x, y: BASE if x > 18 else SHADOW)
    # The shell: the dome and the neck guard in one sweep, and the cheek plate below the ear.
    shell = [(12.0, 26.0), ((9.5, 16.0), (15.0, 6.5), (26.0, 5.8)), ((36.5, 5.2), (42.5, 13.0), (42.6, 22.0)),
             ((42.8, 30.0), (44.2, 36.5), (46.6, 42.6)), ((42.0, 42.8), (37.0, 41.0), (33.5, 38.0)),
             ((32.5, 40.5), (29.5, 42.2), (26.0, 42.0)), ((23.5, 41.5), (22.0, 39.5), (22.0, 36.0)), (22.0, 28.0)]
    cx, cy = 25.5, 25.0

    def shell_shade(x, y):
        r = math.hypot(x + 0.5 - 24.0, y + 0.5 - 12.0)
        if r > 19.5 and x > 29 and y > 24:
            # The neck guard in two lames round the back, each lit along its upper lip and
            # turning down and away from the light.
            k = (r - 19.5) % 6.5
            return LIT if k < 2.2 else BASE if k < 4.8 else SHADOW
        u, v = (x + 0.5 - (cx - 2.5)) / 19.0, (y + 0.5 - (cy + 3.0)) / 21.0
        step = shade_index(tilted(u, v, min(1.0, math.hypot(u, v)) ** 1.2), metal=True)
        return min(step, BASE) if y > 27 and x > 28 else step

    s.shape(path(shell), BRONZE, shell_shade)
    # The first lame's lower edge, a dark line lapping the second.
    s.set([p for p in s.parts[-1].mask if 25.6 <= math.hypot(p[0] + 0.5 - 24.0, p[1] + 0.5 - 12.0) < 26.6 and p[0] > 30 and p[1] > 25],
          OUTLINE)
    # The visor: a long beak jutting from the brow to a point at the left, its upper face lit,
    # its underside turned down into shadow.
    visor = path([(0.6, 31.6), ((5.0, 27.6), (10.0, 24.8), (15.0, 23.4)), (23.0, 22.8), (23.4, 28.0), ((17.0, 29.4), (9.0, 30.8), (0.6, 31.6))])
    s.shape(visor, BRONZE, lambda x, y: HIGHLIGHT if y <= 25.0 + (16 - x) * 0.45 else LIT if y <= 27.0 + (16 - x) * 0.3 else SHADOW)
    # Rivets along the brow behind the visor, lit above.
    for x in (27, 32, 37):
        s.set([(x, 24)], BRONZE[HIGHLIGHT])
        s.set([(x, 25)], BRONZE[SHADOW])
    s.set([(15, 12), (16, 11)], GLINT)
    return s.render()


class Frame:
    """A local frame for an object lying at an angle: u runs along its axis from `origin`, v
    across it toward the axis's left (up, for an axis pointing right)."""

    def __init__(self, origin, angle):
        self.ox, self.oy = origin
        a = math.radians(angle)
        self.a = (math.cos(a), -math.sin(a))
        self.n = (-math.sin(a), -math.cos(a))

    def px(self, u, v):
        return (self.ox + u * self.a[0] + v * self.n[0], self.oy + u * self.a[1] + v * self.n[1])

    def local(self, x, y):
        dx, dy = x + 0.5 - self.ox, y + 0.5 - self.oy
        return (dx * self.a[0] + dy * self.a[1], dx * self.n[0] + dy * self.n[1])

    def poly(self, points):
        return polygon([self.px(u, v) for u, v in points])

    def normal(self, du, dv):
        """The picture direction of a local one."""
        return (du * self.a[0] + dv * self.n[0], du * self.a[1] + dv * self.n[1])


def plate(frame, u0, u1, v0, half, metal=True, along=0.55, reach=0.9):
    """Shading of a plate between u0 and u1 centred on v0, rounded across (half its half width)
    and a little along, so its ends turn from the light and plates in a row read apart."""
    mid, length = (u0 + u1) / 2, max(1.0, (u1 - u0) / 2)

    def shade(x, y):
        u, v = frame.local(x, y)
        p, q = (u - mid) / length * along, (v - v0) / half
        nx, ny = frame.normal(p, q)
        return shade_index(tilted(nx, ny, min(1.0, math.hypot(p, q)) * reach), metal)

    return shade


def banded(frame, u0, u1, v0, half, top=HIGHLIGHT):
    """Shading of a small plate in clean bands across it: a line of light along its upper
    (lit) edge, its lit half, its base and its shadowed lower edge; its last row before the
    next plate a step darker, so a row of plates reads apart."""

    def shade(x, y):
        u, v = frame.local(x, y)
        q = (v - v0) / half
        step = top if q > 0.68 else LIT if q > 0.12 else BASE if q > -0.55 else SHADOW
        if u > u1 - 1.1 and step > SHADOW:
            step -= 1
        return step

    return shade


def gauntlet():
    """A plated gauntlet lying from lower left to upper right, seen from the back of the hand: a
    short cuff flaring wide to a rolled rim, a narrow wrist lame, a broad back-of-hand plate,
    and four long fingers of three lames each fanned apart with ground between them, the thumb
    standing off on the upper side: a hand, broader than its wrist, that reads by its outline.
    The upper end glows: the fingers' steel turns red-orange toward their tips, and the light
    spills onto the ground round them."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#3a7a70"), hexrgb("#0a2624"), centre=(1.0, 0.0), reach=1.1)
    s = Sprite(ITEM, ITEM, ground)
    f = Frame((6.5, 41.5), 45)

    def finger(fr, length, w):
        """A finger of frame fr: three lames, each lit along its upper edge, its end rounded."""
        joints = (0.0, length * 0.4, length * 0.72, length)
        for k in range(3):
            a, b = joints[k], joints[k + 1] + (0.5 if k < 2 else 0)
            tip = k == 2
            shape = [(a, w), (b - (1.4 if tip else 0), w), *([(b - 0.3, w * 0.55), (b, 0), (b - 0.3, -w * 0.55)] if tip else []),
                     (b - (1.4 if tip else 0), -w), (a, -w)]
            s.shape(fr.poly(shape), STEEL, banded(fr, a, b, 0, w, top=LIT if k else HIGHLIGHT))

    # The fingers spread from the knuckles like a fan, the little finger shortest, so ground
    # shows between them; the lowest one is laid first, each lapped by none.
    for v, turn, length in ((-6.8, -34, 13.0), (-2.3, -11, 16.0), (2.3, 11, 16.5), (6.8, 34, 14.0)):
        finger(Frame(f.px(25.5, v), 45 + turn), length, 1.9)
    # The thumb, off the upper side of the hand, angled well away from the fingers.
    t = Frame(f.px(17.5, 6.0), 45 + 72)
    finger(t, 11.0, 2.0)
    # The back of the hand: broad over the knuckles and narrowing to the wrist, domed.
    s.shape(f.poly([(14.5, 4.6), (20, 8.0), (25.5, 9.0), (26.8, 4), (26.8, -4), (25.5, -9.0), (20, -8.0), (14.5, -4.6)]),
            STEEL, plate(f, 14.5, 26.8, 0.5, 9.0, metal=False, along=0.5))
    # A knuckle ridge across the hand's end.
    s.shape(f.poly([(23.8, 8.6), (26.4, 9.0), (27.2, 4), (27.2, -4), (26.4, -9.0), (23.8, -8.6)]), STEEL, banded(f, 23.8, 27.2, 0, 8.8))
    # The wrist: one lame, narrower than the hand and the cuff.
    s.shape(f.poly([(10.6, 4.0), (14.8, 4.0), (14.8, -4.0), (10.6, -4.0)]), STEEL, banded(f, 10.6, 14.8, 0, 4.0))
    # The cuff, short and flaring wide toward its open end, and its rolled rim.
    s.shape(f.poly([(4.0, 7.6), (11.0, 4.6), (11.0, -4.6), (4.0, -7.6)]), STEEL, banded(f, 4.0, 11.0, 0, 6.4, top=LIT))
    s.shape(f.poly([(2.0, 8.2), (4.4, 8.2), (4.4, -8.2), (2.0, -8.2)]), STEEL, banded(f, 2.0, 9, 0, 8.2, top=LIT))

    core = f.px(38.0, 0.0)  # where the glow is brightest, amid the fingers

    def heat(x, y):
        u, _ = f.local(x, y)
        r = math.hypot(x + 0.5 - core[0], y + 0.5 - core[1])
        return max(0.0, min(0.95, 1.3 - r / 16.0, (u - 26.5) / 7.0))

    def glow(x, y, part, step):
        h = heat(x, y)
        if h <= 0:
            return None
        # Steel, then steel in warm light, then glowing red-orange, then the white-hot heart.
        stops = ((0.0, STEEL), (0.35, WARM), (0.75, HOT), (1.0, CORE))
        for (h0, a), (h1, b) in zip(stops, stops[1:]):
            if h <= h1:
                return mix(a[step], b[step], (h - h0) / (h1 - h0))
        return CORE[step]

    def line(x, y):
        h = heat(x, y)
        return mix(OUTLINE, HOT[SHADOW], min(1.0, h * 0.4)) if h > 0 else None

    light_ground(s, core, (HOT[SHADOW], 0.6, 18), (HOT[BASE], 0.25, 10))
    return s.render(glow, line)


# One boot in side view, toe to the left: a shaft cut high in front over the knee, the calf
# swelling at the back over a narrow ankle, the shin leaning a little forward, then the instep
# falling to a long toe turned up at its point; under it a sole, the arch and a heel.
BOOT = [(9.6, 4.0), (15.0, 5.2), (20.0, 7.0), ((22.4, 10), (23.2, 15), (22.6, 20)), ((22.0, 25), (20.0, 28), (19.6, 31.0)),
        ((20.8, 33.5), (21.4, 37), (21.2, 43.0)), (16.6, 43.0), ((16.0, 41.4), (12.6, 41.4), (11.6, 43.0)), (4.6, 43.0),
        ((3.4, 42.8), (2.4, 41.6), (2.6, 40.2)), ((5.4, 39.4), (9.0, 37.6), (11.0, 35.4)), ((12.4, 33.8), (12.8, 32.5), (12.6, 30.5)),
        ((12.0, 22), (11.2, 12), (9.6, 4.0))]


def boots():
    """A pair of tall slim boots standing upright side by side, both toes to the left and the
    right one set a little back: dark plated shafts cut high at the knee, the calf swelling over
    a narrow ankle, a strap round the ankle, a heel under an arch and a long toe cap; red trim
    along the tops, the straps and the soles, white light on the rims of the tops and on the
    toe caps. Lit from the top left, each shaft is lit down its front and turns into shadow at
    the back."""
    ground = radial_ground(ITEM, ITEM, hexrgb("#5aa898"), hexrgb("#12403a"), centre=(0.5, 0.45), reach=0.9)
    s = Sprite(ITEM, ITEM, ground)
    for dx, dy in ((23.0, -1.0), (0.0, 1.0)):  # the far boot first
        outline = [tuple((q[0] + dx, q[1] + dy) for q in p) if isinstance(p[0], tuple) else (p[0] + dx, p[1] + dy) for p in BOOT]
        body = raster(ITEM, ITEM, path(outline))
        rows = {}
        for x, y in body:
            a, b = rows.get(y, (x, x))
            rows[y] = (min(a, x), max(b, x))
        foot = 35 + dy  # below it the foot: its upper face lit, its side in shadow

        def body_shade(x, y, rows=rows, foot=foot, dx=dx):
            a, b = rows[y]
            if y >= foot and x + 0.5 - dx < 12.5:
                return BASE if y < foot + 5 else SHADOW
            # The shaft round across: lit down the front, in shadow at the back.
            q = (x + 0.5 - a) / (b - a + 1)
            return LIT if q < 0.34 else BASE if q < 0.72 else SHADOW

        s.add(body, BOOT_STEEL, body_shade)
        # The toe cap over the foot, its upper edge white where the light strikes it.
        cap = {(x, y) for x, y in body if y < 42 + dy and x + 0.5 - dx < 9.5}
        top = {x: min(y for px, y in cap if px == x) for x, _ in cap}
        s.add(cap, BOOT_STEEL, lambda x, y, top=top: HIGHLIGHT if y <= top[x] + 1 else LIT if y == top[x] + 2 else BASE)
        # The ankle strap, and the sole and heel, in red.
        s.add({(x, y) for x, y in body if 29 + dy <= y < 32 + dy}, RED, lambda x, y, rows=rows, dy=dy:
              (LIT if y == 29 + dy else BASE) - (1 if x >= rows[y][1] - 1 else 0))
        s.add({(x, y) for x, y in body if y >= 42 + dy}, RED, lambda x, y: BASE)
        # The top: a white rim, then a band of red trim under it.
        edge = {x: min(y for px, y in body if px == x) for x, _ in body}
        s.add({(x, y) for x, y in body if y <= edge[x] + 1 and y < 12}, BOOT_STEEL,
              lambda x, y, rows=rows: HIGHLIGHT if x < rows[y][1] - 2 else LIT)
        s.add({(x, y) for x, y in body if edge[x] + 1 < y <= edge[x] + 4 and y < 14}, RED,
              lambda x, y, edge=edge: LIT if y == edge[x] + 2 else BASE if y == edge[x] + 3 else SHADOW, seam=False)
    return s.render()
