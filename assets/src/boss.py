"""The boss picture: a huge dark-red dragon rearing upright toward the viewer, 280 x 320.

Painted back to front: smoky sky with bands of cloud, the sun, far peaks and the rock slope,
the wings, the ground with the fissure and its jet of fire and smoke, then the dragon's tail,
legs, body, arms, neck and head, and last the fire's light and the haze over everything.
Light comes from the sun at the top right and from the fire at the bottom right, so every form
is dark on its left and lit on its right, with a hot rim where it faces the fire. The pose is
not a mirror image: the left wing is raised high and the right one spread low, the left arm
hangs while the right one reaches up and out, the head is turned a little toward the fire and
the right foot is set forward.
All scattered detail (smoke, cracks, flames, embers) comes from one seeded generator, so every
run paints the same picture.
"""

import math
import random

import cairo

from drawing import canvas, fill_and_outline, fill_background, finish, glow, linear, polygon, radial, rgb, set_paint
from drawing import smooth_path, stroke

WIDTH, HEIGHT = 280, 320

SKY_TOP = rgb("#24100c")
SKY_MID = rgb("#6e3020")
SKY_LOW = rgb("#4e2014")
SKY_BOTTOM = rgb("#1c0a06")
SMOKE_DARK = rgb("#2e1c18")
SMOKE_WARM = rgb("#84462c")
SUN = rgb("#ffe2b4")
SUN_EDGE = rgb("#f4a462")
ROCK_DARK = rgb("#140a08")
ROCK = rgb("#2a1712")
ROCK_LIT = rgb("#5a3426")

SCALE_DARK = rgb("#140302")
SCALE = rgb("#440a06")
SCALE_MID = rgb("#6c140c")
SCALE_LIGHT = rgb("#a83220")
SCALE_SHINE = rgb("#e07a50")
BELLY_DARK = rgb("#100302")
BELLY = rgb("#2a0b06")
BELLY_LIGHT = rgb("#7a3418")
MEMBRANE_DARK = rgb("#3a0806")
MEMBRANE = rgb("#5c120c")
MEMBRANE_LIT = rgb("#a8361a")
BONE = rgb("#f4ead2")
BONE_SHADE = rgb("#a08a6a")
BONE_DARK = rgb("#5a4634")
FIRE_CORE = rgb("#fffbe6")
FIRE_YELLOW = rgb("#ffd43c")
FIRE_ORANGE = rgb("#ff7a16")
FIRE_RED = rgb("#c42a06")
FIRE_SMOKE = rgb("#5e4c44")
EYE = rgb("#ffe45a")
EYE_HOT = rgb("#ff9a1a")
MOUTH = rgb("#2a0202")
MOUTH_GLOW = rgb("#f06a22")
RIM = rgb("#ff9a48")

SEED = 3172


def sky(ctx, rnd):
    fill_background(ctx, linear(0, 0, 0, HEIGHT, (0, SKY_TOP), (0.4, SKY_MID), (0.72, SKY_LOW), (1, SKY_BOTTOM)), WIDTH, HEIGHT)
    glow(ctx, 150, 150, 150, rgb("#9a4a28"), 0.35)  # haze lit behind the rock
    # Smoke drifting across in banks: dark and heavy high up, warmer low where the fire lights it.
    for _ in range(90):
        x = rnd.uniform(-30, WIDTH + 30)
        y = rnd.uniform(-20, HEIGHT * 0.85)
        r = rnd.uniform(12, 46)
        warmth = min(1.0, max(0.0, (y - 20) / (HEIGHT * 0.7) + rnd.uniform(-0.15, 0.15)))
        colour = tuple(a + (b - a) * warmth for a, b in zip(SMOKE_DARK, SMOKE_WARM))
        glow(ctx, x, y, r, colour, rnd.uniform(0.2, 0.5))


def far_range(ctx, rnd):
    """Distant peaks on both sides, paler and warmer than the crag in front: the haze between."""
    for colour, alpha, base, height in ((rgb("#6a3020"), 0.55, 236, 70), (rgb("#3e1a12"), 0.8, 262, 50)):
        points = [(-6, HEIGHT)]
        x = -6
        while x < WIDTH + 12:
            points.append((x, base - rnd.uniform(0.3, 1.0) * height))
            x += rnd.uniform(14, 30)
        points.append((WIDTH + 12, HEIGHT))
        polygon(ctx, points)
        set_paint(ctx, linear(0, base - height, 0, base + 30, (0, (*colour, alpha)), (1, (*SKY_BOTTOM, alpha))))
        ctx.fill()


def cloud_bands(ctx, rnd):
    """Long bands of cloud across the sky, larger and darker high up, thinner and lit low down."""
    for k in range(9):
        y = 14 + k * 22 + rnd.uniform(-5, 5)
        depth = k / 8
        cx = rnd.uniform(0, WIDTH)
        rx, ry = rnd.uniform(90, 150) * (1.2 - depth * 0.5), rnd.uniform(6, 11) * (1.3 - depth * 0.6)
        ctx.save()
        ctx.translate(cx, y)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        dark = tuple(a + (b - a) * depth for a, b in zip(SMOKE_DARK, SMOKE_WARM))
        set_paint(ctx, radial(cx, y, rx, (0, (*dark, 0.55)), (1, (*dark, 0))))
        ctx.fill()
        # The lower edge of each band catches the glow from below.
        ctx.move_to(cx - rx * 0.7, y + ry * 0.6)
        ctx.curve_to(cx - rx * 0.2, y + ry * 1.1, cx + rx * 0.3, y + ry * 1.1, cx + rx * 0.7, y + ry * 0.5)
        stroke(ctx, (*rgb("#b0603a"), 0.18 + depth * 0.2), 1.2)


def sun(ctx):
    cx, cy, r = 248, 30, 17
    glow(ctx, cx, cy, 90, SUN_EDGE, 0.4)
    glow(ctx, cx, cy, 34, SUN, 0.5)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    set_paint(ctx, radial(cx - 4, cy - 5, r * 1.3, (0, SUN), (0.7, rgb("#fcc88a")), (1, SUN_EDGE)))
    ctx.fill()
    # Thin bands of smoke drawn across the disc.
    for dy, alpha in ((-7, 0.3), (3, 0.4), (10, 0.25)):
        ctx.move_to(cx - 36, cy + dy)
        ctx.curve_to(cx - 12, cy + dy - 3, cx + 12, cy + dy + 3, cx + 40, cy + dy - 2)
        stroke(ctx, (*SMOKE_DARK, alpha), 2.5)


def rock_slope(ctx, rnd):
    """A dark crag rising behind the dragon's head, its sunward faces catching a little light."""
    ridge = [(-4, 262), (30, 200), (58, 150), (82, 118), (96, 88), (114, 56), (126, 34), (138, 14), (146, 8), (156, 20), (166, 36), (178, 58), (192, 84), (206, 108), (226, 146), (250, 196), (284, 250)]
    polygon(ctx, [*ridge, (284, HEIGHT), (-4, HEIGHT)])
    set_paint(ctx, linear(0, 8, 0, HEIGHT, (0, ROCK), (0.6, ROCK_DARK), (1, rgb("#0c0504"))))
    ctx.fill()
    # Facets: slanted slabs down the right-hand, sunward face, each a little lighter at its top.
    for k in range(9):
        top = ridge[8 + k % 7]
        depth = rnd.uniform(20, 46)
        slab = [top, (top[0] + rnd.uniform(6, 16), top[1] + depth * 0.4), (top[0] + rnd.uniform(-4, 6), top[1] + depth)]
        polygon(ctx, slab)
        set_paint(ctx, linear(*top, slab[2][0], slab[2][1], (0, (*ROCK_LIT, 0.7)), (1, (*ROCK, 0))))
        ctx.fill()
    ctx.move_to(*ridge[0])
    for p in ridge[1:]:
        ctx.line_to(*p)
    stroke(ctx, (*ROCK_LIT, 0.8), 1.2)
    for _ in range(22):
        x = rnd.uniform(96, 196)
        y = rnd.uniform(30, 130)
        ctx.move_to(x, y)
        ctx.line_to(x + rnd.uniform(-8, 8), y + rnd.uniform(6, 16))
        ctx.line_to(x + rnd.uniform(-10, 10), y + rnd.uniform(16, 26))
        stroke(ctx, (*ROCK_DARK, 0.7), 0.8)




# Where the light on the dragon comes from: mostly the right, the fire's side.
KEY = (1.0, -0.15)
FIRE_SIDE = (0.75, 0.65)
FIRE_AT = (256, 296)
VENT = (252, 308)  # where the jet comes out of the ground


def unit(v):
    n = math.hypot(*v)
    return (v[0] / n, v[1] / n)


def box(points):
    xs = [p[0] for p in points]
    ys = [p[1] for p in points]
    return min(xs), min(ys), max(xs), max(ys)


def rim(ctx, draw, colour, toward, width, alpha=1.0):
    """A band of light along the edge of the shape `draw` builds that faces `toward`: the shape
    minus itself moved back from the light."""
    ux, uy = unit(toward)
    ctx.save()
    draw(ctx)
    ctx.clip()
    ctx.new_path()
    ctx.rectangle(-10, -10, WIDTH + 20, HEIGHT + 20)
    ctx.save()
    ctx.translate(-ux * width, -uy * width)
    draw(ctx)
    ctx.restore()
    ctx.set_fill_rule(1)  # even-odd: the frame minus the moved shape
    set_paint(ctx, (*colour, alpha))
    ctx.fill()
    ctx.restore()


def form(ctx, points, dark=SCALE_DARK, mid=SCALE, light=SCALE_LIGHT, toward=KEY, fire=0.8, outline=1.0):
    """A rounded piece of the body: shaded across from dark to light toward the key light, with a
    hot rim on the side that faces the fire (`fire` its strength) and a dark outline."""

    def draw(c):
        smooth_path(c, points)

    x0, y0, x1, y1 = box(points)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    ext = max(x1 - x0, y1 - y0) / 2
    ux, uy = unit(toward)
    draw(ctx)
    set_paint(ctx, linear(cx - ux * ext, cy - uy * ext, cx + ux * ext, cy + uy * ext, (0, dark), (0.45, mid), (0.85, light), (1, light)))
    ctx.fill()
    if fire:
        rim(ctx, draw, RIM, FIRE_SIDE, 2.2, fire)
        rim(ctx, draw, SCALE_SHINE, (0.4, -1.0), 1.2, fire * 0.5)  # the sun's thinner light along the tops
    if outline:
        draw(ctx)
        stroke(ctx, SCALE_DARK, outline)
    return draw


def inside(ctx, draw, paint_fn):
    """Paint within a shape only."""
    ctx.save()
    draw(ctx)
    ctx.clip()
    ctx.new_path()
    paint_fn()
    ctx.restore()


def swell(ctx, draw, x, y, rx, ry, angle, colour, alpha):
    """The light on a muscle's rounded mass: a soft oval, kept within its limb."""

    def paint():
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(angle)
        ctx.scale(rx, ry)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        set_paint(ctx, radial(x, y, max(rx, ry), (0, (*colour, alpha)), (0.6, (*colour, alpha * 0.45)), (1, (*colour, 0))))
        ctx.fill()

    inside(ctx, draw, paint)


def crease(ctx, points, alpha=0.7, width=1.2, colour=SCALE_DARK):
    """A dark line where one muscle meets the next."""
    smooth_path(ctx, points, closed=False)
    stroke(ctx, (*colour, alpha), width)


def claw(ctx, base, direction, length, width, curl):
    """A pale hooked claw from base, pointing along direction (radians), curling by curl."""
    dx, dy = math.cos(direction), math.sin(direction)
    nx, ny = -dy, dx
    tip = (base[0] + dx * length + nx * curl, base[1] + dy * length + ny * curl)
    ctx.move_to(base[0] + nx * width / 2, base[1] + ny * width / 2)
    ctx.curve_to(base[0] + dx * length * 0.6 + nx * width * 0.5, base[1] + dy * length * 0.6 + ny * width * 0.5, tip[0], tip[1], *tip)
    ctx.curve_to(base[0] + dx * length * 0.5 - nx * width * 0.1 + nx * curl * 0.3, base[1] + dy * length * 0.5 - ny * width * 0.1 + ny * curl * 0.3,
                 base[0] - nx * width / 2, base[1] - ny * width / 2, base[0] - nx * width / 2, base[1] - ny * width / 2)
    ctx.close_path()
    fill_and_outline(ctx, linear(base[0] - nx * width, base[1] - ny * width, base[0] + nx * width, base[1] + ny * width,
                                 (0, BONE_DARK), (0.5, BONE_SHADE), (1, BONE)), SCALE_DARK, 0.7)


def bone_spur(ctx, base, tip, width):
    """A thin pale spike from base to tip."""
    ux, uy = unit((tip[0] - base[0], tip[1] - base[1]))
    nx, ny = -uy * width / 2, ux * width / 2
    polygon(ctx, [(base[0] + nx, base[1] + ny), tip, (base[0] - nx, base[1] - ny)])
    fill_and_outline(ctx, linear(*base, *tip, (0, SCALE_MID), (0.55, BONE_SHADE), (1, BONE)), SCALE_DARK, 0.6)


def bar(ctx, p0, p1, w0, w1, colours=(SCALE_DARK, SCALE, SCALE_LIGHT), outline=0.8):
    """A tapering bone or finger from p0 to p1."""
    ux, uy = unit((p1[0] - p0[0], p1[1] - p0[1]))
    nx, ny = -uy, ux
    ctx.move_to(p0[0] + nx * w0 / 2, p0[1] + ny * w0 / 2)
    ctx.line_to(p1[0] + nx * w1 / 2, p1[1] + ny * w1 / 2)
    ctx.arc_negative(p1[0], p1[1], w1 / 2, math.atan2(ny, nx), math.atan2(-ny, -nx))
    ctx.line_to(p0[0] - nx * w0 / 2, p0[1] - ny * w0 / 2)
    ctx.arc_negative(p0[0], p0[1], w0 / 2, math.atan2(-ny, -nx), math.atan2(ny, nx))
    ctx.close_path()
    sx, sy = (nx, ny) if nx * KEY[0] + ny * KEY[1] > 0 else (-nx, -ny)
    mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
    w = max(w0, w1) / 2
    fill_and_outline(ctx, linear(mx - sx * w, my - sy * w, mx + sx * w, my + sy * w, (0, colours[0]), (0.5, colours[1]), (1, colours[2])),
                     SCALE_DARK, outline)


# The wings: shoulder, elbow, wrist, the finger tips along the trailing edge, and where the
# membrane meets the flank. The left one is raised high, the right one spread low and wide.
WINGS = {
    -1: dict(shoulder=(120, 140), elbow=(76, 108), wrist=(50, 38), tips=[(10, 12), (2, 82), (8, 142), (34, 186)], root=(100, 192)),
    1: dict(shoulder=(162, 140), elbow=(212, 122), wrist=(244, 84), tips=[(284, 66), (284, 134), (266, 182), (228, 200)],
            root=(184, 196)),
}


def wing(ctx, rnd, side):
    """A leathery wing: arm, finger bones and the membrane between them, scalloped toward the
    wrist; the sun shines through the skin of the right one."""
    w = WINGS[side]
    wrist, tips, root = w["wrist"], w["tips"], w["root"]
    edge = tips + [root]
    for k, (a, b) in enumerate(zip(edge, edge[1:])):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        cx, cy = mx + (wrist[0] - mx) * 0.2, my + (wrist[1] - my) * 0.2

        def panel(c, a=a, b=b, cx=cx, cy=cy, last=(b == root)):
            c.move_to(*wrist)
            c.line_to(*a)
            c.curve_to(cx, cy, cx, cy, *b)
            if last:
                c.line_to(*w["shoulder"])
                c.line_to(*w["elbow"])
            c.close_path()

        lit = MEMBRANE_LIT if side == 1 else tuple(c * 0.75 for c in MEMBRANE_LIT)
        far = MEMBRANE_DARK if k % 2 else tuple(min(1.0, c * 1.3) for c in MEMBRANE_DARK)
        panel(ctx)
        fill_and_outline(ctx, radial(*wrist, 200, (0, lit), (0.4, MEMBRANE), (1, far)), SCALE_DARK, 1.0)
        if side == 1 and k < 2:
            inside(ctx, panel, lambda: glow(ctx, 250, 34, 90, rgb("#ff8a40"), 0.5))
        # Veins from the finger toward the edge, and creases in the skin.
        for t in (0.3, 0.55, 0.8):
            sx, sy = wrist[0] + (a[0] - wrist[0]) * t, wrist[1] + (a[1] - wrist[1]) * t
            ctx.move_to(sx, sy)
            ctx.curve_to(sx + (cx - sx) * 0.3, sy + (cy - sy) * 0.45, cx, cy, cx + (b[0] - cx) * 0.15 * t, cy + (b[1] - cy) * 0.15 * t)
            stroke(ctx, (*MEMBRANE_DARK, 0.5), 0.7)
    for tip in tips[:-1]:
        bar(ctx, wrist, tip, 5.5, 1.8, (SCALE_DARK, SCALE, SCALE_MID))
    # The wing's arm grows out of the upper back in a thick root of muscle and thins to the wrist.
    limb(ctx, [w["shoulder"], w["elbow"], wrist], [(0, 13, 13), (0.2, 11, 12), (0.45, 6.5, 7), (0.55, 6, 6.5), (1, 3.5, 3.5)],
         masses=[(0.15, 0.3, 12, 0.6, 0.5), (0.5, 0.3, 8, 0.5, 0.4)], creases=[], texture=4, fire=0.3)
    claw(ctx, wrist, math.atan2(-1, side * 0.4), 15, 4.5, -side * 4)


def ground(ctx, rnd):
    """The broken rock the dragon stands on, and the fissure in the bottom-right corner that the
    fire comes out of; the rock near the fissure lit by it."""
    edge = [(-4, 300)]
    x = -4
    while x < WIDTH + 8:
        x += rnd.uniform(10, 22)
        edge.append((x, 298 + rnd.uniform(-5, 4) - max(0, x - 200) * 0.12))
    polygon(ctx, [*edge, (WIDTH + 8, HEIGHT + 4), (-4, HEIGHT + 4)])
    set_paint(ctx, linear(0, 290, 0, HEIGHT, (0, ROCK), (1, rgb("#0a0403"))))
    ctx.fill()
    ctx.move_to(*edge[0])
    for p in edge[1:]:
        ctx.line_to(*p)
    stroke(ctx, (*ROCK_LIT, 0.7), 1.0)
    # The vent: a crack in the rock at the bottom-right corner, widest where the jet comes out
    # of it, white-hot inside; the lips of rock to each side lit by it from below.
    glow(ctx, *VENT, 80, FIRE_ORANGE, 0.55)
    crack = [(212, 320), (226, 314), (238, 311), (246, 306), (262, 305), (272, 300), (284, 296), (284, 303), (270, 309),
             (258, 313), (246, 317), (232, 321)]
    polygon(ctx, crack)
    set_paint(ctx, radial(*VENT, 34, (0, FIRE_CORE), (0.25, FIRE_YELLOW), (0.6, FIRE_ORANGE), (1, FIRE_RED)))
    ctx.fill()
    for lip, toward in (([(206, 312), (222, 306), (238, 303), (246, 299), (252, 301)], -1),
                        ([(258, 300), (268, 296), (278, 291), (286, 288)], -1)):
        ctx.move_to(*lip[0])
        for q in lip[1:]:
            ctx.line_to(*q)
        stroke(ctx, (*FIRE_YELLOW, 0.8), 1.3)
    # Boulders beside the vent, dark against its light, their faces toward it glowing.
    for cx, cy, rx, ry in ((226, 306, 13, 8), (276, 292, 10, 7)):
        def stone(c, cx=cx, cy=cy, rx=rx, ry=ry):
            smooth_path(c, [(cx - rx, cy + ry * 0.6), (cx - rx * 0.7, cy - ry * 0.6), (cx, cy - ry), (cx + rx * 0.8, cy - ry * 0.5),
                            (cx + rx, cy + ry * 0.6)])

        stone(ctx)
        set_paint(ctx, linear(cx - rx, cy, cx + rx, cy, (0, ROCK_DARK), (1, ROCK)))
        ctx.fill()
        rim(ctx, stone, FIRE_ORANGE, (VENT[0] - cx, VENT[1] - cy - 6), 2.2, 0.9)
    for _ in range(14):
        x, y = VENT[0] + rnd.uniform(-26, 22), VENT[1] + rnd.uniform(-4, 10)
        glow(ctx, x, y, rnd.uniform(1.0, 2.0), FIRE_YELLOW, 0.9)


def fire(ctx, rnd):
    """A jet of fire rising from the fissure at the bottom-right corner, leaning up and to the
    left, torn into tongues at its top."""
    base, top = (VENT[0] + 2, VENT[1] + 4), (216, 184)
    theta = math.atan2(top[1] - base[1], top[0] - base[0])
    ux, uy = math.cos(theta), math.sin(theta)
    nx, ny = -uy, ux
    length = math.dist(base, top)

    def at(t, across):
        return (base[0] + ux * length * t + nx * across, base[1] + uy * length * t + ny * across)

    glow(ctx, *at(0.5, 0), 110, FIRE_ORANGE, 0.45)

    def plume(scale, colour, alpha):
        left, right = [], []
        for i in range(9):
            t = 0.85 * scale * i / 8
            half = (7 + 24 * (t / 0.85) ** 0.8) * scale + rnd.uniform(-1.5, 1.5)
            left.append(at(t, half))
            right.append(at(t, -half))
        crest = []
        for k in range(5):
            across = (1 - 2 * (k + 0.5) / 5) * 26 * scale
            crest.append(at(scale * rnd.uniform(0.8, 0.88), across + 3 * scale))
            crest.append(at(scale * rnd.uniform(1.02, 1.28), across + rnd.uniform(-5, 5)))
        smooth_path(ctx, left + crest + right[::-1])
        set_paint(ctx, linear(*at(0, 0), *at(scale * 1.2, 0), (0, (*colour, alpha)), (0.75, (*colour, alpha * 0.9)), (1, (*colour, 0.35))))
        ctx.fill()

    for scale, colour, alpha in ((1.0, FIRE_RED, 0.9), (0.86, FIRE_ORANGE, 0.95), (0.68, FIRE_YELLOW, 1.0), (0.45, FIRE_CORE, 1.0)):
        plume(scale, colour, alpha)
    for _ in range(7):
        cx, cy = at(rnd.uniform(1.05, 1.3), rnd.uniform(-24, 24))
        r = rnd.uniform(2.5, 5)
        ctx.move_to(cx - r, cy)
        ctx.curve_to(cx - r, cy - r, cx + ux * r * 3, cy + uy * r * 3 - r, cx + ux * r * 3.5, cy + uy * r * 3.5)
        ctx.curve_to(cx + r, cy - r, cx + r, cy + r, cx - r, cy)
        set_paint(ctx, (*FIRE_ORANGE, 0.75))
        ctx.fill()
    for _ in range(26):
        t = rnd.uniform(0.3, 1.3)
        x = base[0] + ux * length * t + nx * rnd.uniform(-34, 34)
        y = base[1] + uy * length * t + ny * rnd.uniform(-34, 34)
        glow(ctx, x, y, rnd.uniform(1.4, 3.0), FIRE_YELLOW, 0.9)


def fire_smoke(ctx, rnd):
    """Smoke rolling up off the top of the jet in a widening plume that drifts left and thins
    into the sky, grey and heavy, lit orange from beneath by the fire."""
    for k in range(30):
        t = k / 29
        x = 224 - t * 40 + rnd.uniform(-9, 9) * (0.5 + t)
        y = 200 - t * 140 + rnd.uniform(-6, 6)
        r = 9 + t * 18 + rnd.uniform(-2, 3)
        alpha = 0.85 - t * 0.55
        ctx.arc(x, y, r, 0, 2 * math.pi)
        set_paint(ctx, radial(x - r * 0.25, y - r * 0.35, r, (0, (*rgb("#8a7a70"), alpha)), (0.55, (*FIRE_SMOKE, alpha * 0.9)),
                              (1, (*FIRE_SMOKE, 0))))
        ctx.fill()
        if t < 0.55:
            glow(ctx, x + r * 0.2, y + r * 0.5, r * 0.7, rgb("#e0782e"), 0.4 * (1 - t / 0.55))


def outline_along(spine):
    """The closed outline of a limb along its spine: each spine point is (x, y, left, right),
    the limb's reach to the left and the right of the spine there, seen along its way."""
    left, right = [], []
    for i, (x, y, wl, wr) in enumerate(spine):
        ax, ay = spine[max(0, i - 1)][:2]
        bx, by = spine[min(len(spine) - 1, i + 1)][:2]
        ux, uy = unit((bx - ax, by - ay))
        nx, ny = uy, -ux  # to the left of the way
        left.append((x + nx * wl, y + ny * wl))
        right.append((x - nx * wr, y - ny * wr))
    x1, y1 = spine[-1][:2]
    ux, uy = unit((x1 - spine[-2][0], y1 - spine[-2][1]))
    end = (x1 + ux * spine[-1][3] * 0.5, y1 + uy * spine[-1][3] * 0.5)
    return [*left, end, *right[::-1]]


def scales(ctx, x0, y0, width, height, size, side):
    """Small scales in offset rows over a limb, each a dark lower edge and a lit upper one."""
    for row, y in enumerate(range(int(y0), int(y0 + height), size)):
        for x in range(int(x0) + (row % 2) * size // 2, int(x0 + width), size):
            ctx.arc(x, y, size * 0.55, 0.15 * math.pi, 0.85 * math.pi)
            stroke(ctx, (*SCALE_DARK, 0.4), 0.6)
            ctx.arc(x, y - 0.6, size * 0.45, 1.2 * math.pi, 1.7 * math.pi)
            stroke(ctx, (*SCALE_SHINE, 0.25 if side > 0 else 0.12), 0.45)


def tail(ctx):
    """The tail, a dark column hanging from between the legs down to the bottom edge."""
    pts = [(120, 236), (160, 236), (162, 280), (156, 326), (122, 326), (116, 282)]
    draw = form(ctx, pts, dark=BELLY_DARK, mid=SCALE_DARK, light=SCALE, fire=0.5)
    for y in range(250, 324, 9):
        crease(ctx, [(121, y), (139, y + 4), (159, y)], 0.6, 1.0)
        crease(ctx, [(125, y + 1.5), (141, y + 5), (157, y + 1.5)], 0.25, 0.8, SCALE_LIGHT)
    return draw


def mass_outline(a, b, bend, widths):
    """The outline of a curved, tapering mass from a to b: its middle line bows `bend` to the
    left of the way, and widths lists (t, left, right), its reach to each side at fraction t."""
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    ux, uy = unit((b[0] - a[0], b[1] - a[1]))
    c = (mx + uy * bend * 2, my - ux * bend * 2)  # a quadratic curve's control point
    left, right = [], []
    for t, wl, wr in widths:
        x = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * c[0] + t * t * b[0]
        y = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * c[1] + t * t * b[1]
        tx, ty = unit((2 * (1 - t) * (c[0] - a[0]) + 2 * t * (b[0] - c[0]), 2 * (1 - t) * (c[1] - a[1]) + 2 * t * (b[1] - c[1])))
        nx, ny = ty, -tx
        left.append((x + nx * wl, y + ny * wl))
        right.append((x - nx * wr, y - ny * wr))
    return left + right[::-1]


def muscle(ctx, a, b, bend, widths, shine=0.5, fire=0.8):
    """A muscle mass or a bone under skin: a curved, tapering shape, shaded across toward the
    light, with its light gathered on the bulge and its core shadow along the far side."""
    points = mass_outline(a, b, bend, widths)
    draw = form(ctx, points, mid=SCALE_MID, fire=fire)
    peak = max(widths, key=lambda w: w[1] + w[2])
    t = peak[0]
    mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
    ux, uy = unit((b[0] - a[0], b[1] - a[1]))
    c = (mx + uy * bend * 2, my - ux * bend * 2)
    px = (1 - t) ** 2 * a[0] + 2 * (1 - t) * t * c[0] + t * t * b[0]
    py = (1 - t) ** 2 * a[1] + 2 * (1 - t) * t * c[1] + t * t * b[1]
    half = (peak[1] + peak[2]) / 2
    # The light on the bulge, toward the key light's side, and the core shadow opposite.
    kx, ky = unit(KEY)
    angle = math.atan2(b[1] - a[1], b[0] - a[0])
    length = math.dist(a, b)
    swell(ctx, draw, px + kx * half * 0.35, py + ky * half * 0.35, length * 0.3, half * 0.55, angle, SCALE_SHINE, shine)
    swell(ctx, draw, px - kx * half * 0.75, py - ky * half * 0.75, length * 0.35, half * 0.4, angle, SCALE_DARK, 0.55)
    return draw


def finger(ctx, base, angle, length, width, bend, side, claw_length):
    """A finger or toe in two tapering pads and a hooked claw at its end."""
    tip = (base[0] + math.cos(angle) * length, base[1] + math.sin(angle) * length)
    muscle(ctx, base, tip, bend, [(0, width * 0.45, width * 0.45), (0.3, width * 0.55, width * 0.5), (0.62, width * 0.38, width * 0.36),
                                   (0.72, width * 0.42, width * 0.4), (1, width * 0.28, width * 0.28)], shine=0.35, fire=0.5)
    claw(ctx, tip, angle + 0.35 * side, claw_length, width * 0.62, -side * claw_length * 0.3)


def hand(ctx, wrist, angle, spread, side, size=1.0):
    """A clawed hand: a palm and four long fingers fanning out from it."""
    palm_end = (wrist[0] + math.cos(angle) * 9 * size, wrist[1] + math.sin(angle) * 9 * size)
    for k, s in enumerate((-1.5, -0.5, 0.5, 1.5)):
        a = angle + s * spread
        base = (palm_end[0] + math.cos(a + math.pi / 2) * s * 2.2, palm_end[1] + math.sin(a + math.pi / 2) * s * 2.2)
        finger(ctx, base, a, (13 - abs(s) * 1.5) * size, 6.2 * size, side * 1.2, side, 10 * size)
    muscle(ctx, wrist, palm_end, 0, [(0, 5.5, 5.5), (0.5, 7.5, 7.5), (1, 6.5, 6.5)], shine=0.45, fire=0.6)


def along(points, profile, samples=28):
    """A limb's spine: a smooth curve through `points` sampled evenly, each sample (x, y, left,
    right) with the reach to each side read from profile, a list of (t, left, right)."""
    dense = []
    pts = [points[0], *points, points[-1]]
    for i in range(len(points) - 1):
        p0, p1, p2, p3 = pts[i], pts[i + 1], pts[i + 2], pts[i + 3]
        for k in range(12):
            t = k / 12
            dense.append(tuple(0.5 * (2 * p1[j] + (-p0[j] + p2[j]) * t + (2 * p0[j] - 5 * p1[j] + 4 * p2[j] - p3[j]) * t * t
                                      + (-p0[j] + 3 * p1[j] - 3 * p2[j] + p3[j]) * t ** 3) for j in (0, 1)))
    dense.append(points[-1])
    lengths = [0.0]
    for a, b in zip(dense, dense[1:]):
        lengths.append(lengths[-1] + math.dist(a, b))
    total = lengths[-1]

    def width(t):
        for (t0, l0, r0), (t1, l1, r1) in zip(profile, profile[1:]):
            if t0 <= t <= t1:
                f = (t - t0) / (t1 - t0)
                f = f * f * (3 - 2 * f)
                return l0 + (l1 - l0) * f, r0 + (r1 - r0) * f
        return profile[-1][1:]

    out = []
    for k in range(samples + 1):
        target = total * k / samples
        i = next(i for i in range(1, len(lengths)) if lengths[i] >= target - 1e-9)
        f = (target - lengths[i - 1]) / max(1e-9, lengths[i] - lengths[i - 1])
        x = dense[i - 1][0] + (dense[i][0] - dense[i - 1][0]) * f
        y = dense[i - 1][1] + (dense[i][1] - dense[i - 1][1]) * f
        out.append((x, y, *width(k / samples)))
    return out


def limb(ctx, points, profile, masses, creases, texture=5, fire=0.8):
    """A limb in one outline whose width swells and narrows with its muscles; inside it each
    mass (t, across, rx, ry, strength) takes its own light (or shadow, if negative), and a crease
    (t, from, to, curve) marks where one mass overlaps the next: a line across the limb at t
    from one side to the other (in fractions of its reach, + to the left of its way), bowed
    along it by curve."""
    spine = along(points, profile)
    outline = outline_along(spine)
    draw = form(ctx, outline, mid=SCALE_MID, fire=fire)
    x0, y0, x1, y1 = box(outline)
    inside(ctx, draw, lambda: scales(ctx, x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, texture, 1))
    n = len(spine) - 1

    def at(t, across):
        i = min(n - 1, int(t * n))
        (ax, ay, wl, wr), (bx, by, *_) = spine[i], spine[i + 1]
        ux, uy = unit((bx - ax, by - ay))
        w = wl if across > 0 else wr
        return ax + uy * across * w, ay - ux * across * w, math.atan2(uy, ux), (wl + wr) / 2

    for t, across, rx, ry, strength in masses:
        x, y, angle, half = at(t, across)
        colour = SCALE_SHINE if strength > 0 else SCALE_DARK
        swell(ctx, draw, x, y, rx, ry * half, angle, colour, abs(strength))
    for t, a0, a1, curve in creases:
        pts = [at(t + curve * math.sin(math.pi * k / 4), a0 + (a1 - a0) * k / 4)[:2] for k in range(5)]
        inside(ctx, draw, lambda pts=pts: crease(ctx, pts, 0.6, 1.1))
    return draw, spine


# The hind legs, hip, knee and ankle: the thigh a great mass of muscle swelling out from the
# hip and rounding off over the knee, the calf under it narrowing to a lean ankle; the right leg
# is set forward and out. Each profile gives the reach to the inner and the outer side.
LEGS = {
    -1: dict(points=[(122, 198), (98, 252), (102, 292)], toes=(-2.2, -1.75, -1.35, -0.95)),
    1: dict(points=[(160, 198), (186, 254), (186, 294)], toes=(-2.1, -1.65, -1.2, -0.8)),
}
LEG_PROFILE = [(0, 20, 22), (0.2, 21, 29), (0.42, 15, 19), (0.55, 11, 12.5), (0.66, 12.5, 15), (0.84, 8, 8.5), (1, 7, 7)]


def hind_leg(ctx, side):
    """A heavy thigh swelling with muscle over the top of a calf that narrows to the ankle, in
    one outline, and a clawed foot standing on the ground."""
    leg = LEGS[side]
    points = leg["points"]
    ankle = points[-1]
    # The foot first: four thick toes splayed on the ground, each ending in a pale talon.
    for k, a in enumerate(leg["toes"]):
        angle = math.pi / 2 + (a + 1.55) * -side * 0.9
        base = (ankle[0] + math.cos(angle) * 3, ankle[1] + 3)
        finger(ctx, base, angle, 15 - abs(k - 1.5) * 2, 10, -side * 0.5, side if k > 1 else -side, 9)
    profile = LEG_PROFILE if side < 0 else [(t, b, a) for t, a, b in LEG_PROFILE]
    inner = 1 if side < 0 else -1  # the sign of "across" toward the inner side
    lit = 1  # the left of a downward way is the picture's right, the lit side
    limb(ctx, points, profile,
         masses=[(0.2, lit * 0.25, 15, 0.7, 0.6 if side > 0 else 0.4), (0.3, -lit * 0.7, 18, 0.35, -0.55),
                 (0.5, lit * 0.1, 5, 0.45, 0.55), (0.68, lit * 0.3, 8, 0.5, 0.45), (0.7, -lit * 0.7, 9, 0.3, -0.4)],
         creases=[(0.46, -1.0, 0.7, 0.04), (0.12, inner * 0.55, inner * 0.2, 0.12), (0.62, -0.9, -0.2, 0.03)])
    # A horn of bone on the outside of the knee.
    knee = points[1]
    bone_spur(ctx, (knee[0] + side * 10, knee[1] - 6), (knee[0] + side * 22, knee[1] - 14), 5)
    ctx.save()
    ctx.translate(ankle[0], 312)
    ctx.scale(1, 0.2)
    ctx.arc(0, 0, 28, 0, 2 * math.pi)
    ctx.restore()
    set_paint(ctx, (0, 0, 0, 0.3))
    ctx.fill()


TORSO = [(110, 150), (94, 152), (82, 166), (84, 186), (96, 204), (110, 216), (108, 230), (118, 240), (140, 244), (162, 240),
         (174, 228), (172, 214), (186, 200), (198, 182), (198, 162), (188, 148), (172, 146), (140, 158)]


def body(ctx):
    """The torso, upright and deep: the chest's great muscles under the shoulders, a waist, the
    hips; down its middle a band of belly plates that curves round the body, broad at the chest
    and narrowing to the groin."""
    draw = form(ctx, TORSO, mid=SCALE_MID)

    def scales():
        for row, y in enumerate(range(140, 250, 6)):
            for x in range(86 + (row % 2) * 3, 198, 6):
                lit = 0.1 + 0.55 * max(0.0, (x - 140) / 56)
                ctx.arc(x, y, 3.2, 0.15 * math.pi, 0.85 * math.pi)
                stroke(ctx, (*SCALE_DARK, 0.5), 0.7)
                ctx.arc(x, y - 0.8, 2.6, 1.2 * math.pi, 1.7 * math.pi)
                stroke(ctx, (*SCALE_SHINE, lit), 0.5)

    inside(ctx, draw, scales)
    # The chest's muscles swelling under the shoulders, the right one lifted with its arm.
    for side, lift in ((-1, 0), (1, -3)):
        cx, cy = 140 + side * 24, 168 + lift
        swell(ctx, draw, cx + 3, cy - 2, 21, 13, side * 0.3, SCALE_LIGHT, 0.6 if side > 0 else 0.3)
        crease(ctx, [(140 + side * 4, cy - 8), (140 + side * 8, cy + 8), (140 + side * 24, cy + 13), (140 + side * 44, cy + 4)], 0.6, 1.3)
    # The ribs under the skin of the flanks.
    for side in (-1, 1):
        for k in range(3):
            y = 186 + k * 9
            crease(ctx, [(140 + side * 44, y), (140 + side * 36, y + 4), (140 + side * 28, y + 5)], 0.4, 1.0)
    # The belly: one band of plates down the middle, rounded across, each plate lit along its
    # lower rim by the fire below.

    top, bottom = 172, 244

    def band_half(y):
        t = (y - top) / (bottom - top)
        return 21 - 8 * t + 2 * math.sin(t * math.pi)

    def band_centre(y):
        return 141 - 3 * (y - top) / (bottom - top)

    band = [(band_centre(y) - band_half(y) * (0.6 if y == top else 1), y) for y in range(top, bottom + 1, 8)]
    band += [(band_centre(y) + band_half(y) * (0.6 if y == top else 1), y) for y in range(bottom, top - 1, -8)]
    smooth_path(ctx, band)
    set_paint(ctx, linear(112, 0, 168, 0, (0, BELLY_DARK), (0.35, BELLY), (0.8, rgb("#6a2210")), (1, BELLY)))
    ctx.fill()

    def band_path(c):
        smooth_path(c, band)

    y = top + 6.0
    while y < bottom - 2:
        half, cx = band_half(y), band_centre(y)
        bow = 4 + 2 * (1 - (y - top) / (bottom - top))
        crease(ctx, [(cx - half + 1, y - 1), (cx - half / 2, y + bow * 0.8), (cx, y + bow), (cx + half / 2, y + bow * 0.8), (cx + half - 1, y - 1)],
               0.45, 1.1)
        inside(ctx, band_path, lambda y=y, half=half, cx=cx, bow=bow: (
            smooth_path(ctx, [(cx - half * 0.5, y + bow * 0.55 - 1.6), (cx, y + bow - 1.6), (cx + half * 0.85, y + bow * 0.3 - 1.6)], closed=False),
            stroke(ctx, (*RIM, 0.2 + 0.25 * (y - top) / (bottom - top)), 1.0)))
        y += 9.5 - 3 * (y - top) / (bottom - top)
    band_path(ctx)
    stroke(ctx, (*SCALE_DARK, 0.8), 1.1)
    # Deepening shadow toward the hips, away from the sun.
    inside(ctx, draw, lambda: (ctx.rectangle(0, 200, WIDTH, 60), set_paint(ctx, linear(0, 196, 0, 250, (0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.35)))),
                               ctx.fill()))
    rim(ctx, draw, RIM, FIRE_SIDE, 2.5, 0.9)
    return draw


# The forelimbs, shoulder, elbow and wrist. The left arm hangs, bent a little forward, its hand
# at mid-height; the right one is raised, reaching up and out toward the fire.
ARMS = {
    -1: dict(points=[(106, 142), (77, 182), (86, 208)], hand=math.pi / 2 + 0.25, spread=0.28,
             profile=[(0, 7, 7), (0.07, 14, 14), (0.2, 16, 15), (0.44, 10.5, 10.5), (0.56, 12, 13), (0.78, 9, 9), (1, 6, 6)]),
    1: dict(points=[(176, 144), (224, 176), (240, 132)], hand=-math.pi / 2 + 0.3, spread=0.42,
            profile=[(0, 7, 7), (0.07, 14, 14), (0.22, 14, 17), (0.46, 10, 10), (0.58, 12, 11), (0.8, 8, 7.5), (1, 5.5, 5.5)]),
}


def foreleg(ctx, side):
    """A long arm in one outline: the shoulder's cap, a bulging upper arm, a forearm thick under
    the elbow and tapering to the wrist, and a clawed hand."""
    arm = ARMS[side]
    points = arm["points"]
    if side < 0:
        hand(ctx, points[-1], arm["hand"], arm["spread"], side)
    limb(ctx, points, arm["profile"],
         masses=[(0.08, 0.2, 12, 0.7, 0.6), (0.25, 0.35 * -side, 11, 0.6, 0.5), (0.3, 0.7 * side, 12, 0.35, -0.5),
                 (0.6, -0.3 * side, 8, 0.6, 0.5), (0.65, 0.7 * side, 8, 0.3, -0.4)],
         creases=[(0.14, -0.9, 0.9, 0.05), (0.5, 0.9 * side, -0.5 * side, -0.03)], texture=4)
    if side > 0:
        hand(ctx, points[-1], arm["hand"], arm["spread"], side)
    elbow = points[1]
    claw(ctx, (elbow[0] + side * 6, elbow[1] + 4), math.atan2(1, side * 0.8), 9, 4.5, -side * 2)


def pectorals(ctx):
    """The chest's two great muscles, overlapping the roots of the arms: each swells from the
    breastbone out to the armpit, the right one lifted with its raised arm."""
    for side, lift in ((-1, 0), (1, -4)):
        pts = [(141, 150 + lift), (140 + side * 20, 146 + lift), (140 + side * 36, 150 + lift), (140 + side * 44, 160 + lift),
               (140 + side * 40, 172 + lift), (140 + side * 24, 180 + lift), (142, 178 + lift)]
        draw = form(ctx, pts, mid=SCALE_MID, fire=0.5)
        inside(ctx, draw, lambda: scales(ctx, 90, 130, 110, 60, 5, 1))
        swell(ctx, draw, 140 + side * 20 + 4, 160 + lift, 16, 9, side * 0.2, SCALE_SHINE, 0.55 if side > 0 else 0.35)
        swell(ctx, draw, 140 + side * 24 - 6, 172 + lift, 16, 6, side * 0.2, SCALE_DARK, 0.5)


def neck(ctx):
    """A thick neck rising from the chest to the head, leaning toward the fire, plated along its
    throat."""
    pts = [(126, 96), (160, 94), (166, 118), (176, 152), (140, 164), (104, 152), (116, 118)]
    draw = form(ctx, pts, mid=SCALE_MID)
    swell(ctx, draw, 160, 124, 9, 20, -0.25, SCALE_LIGHT, 0.45)
    for k, y in enumerate(range(110, 150, 7)):
        half = 11 + k * 2
        cx = 145 - k * 0.8
        crease(ctx, [(cx - half, y), (cx, y + 4), (cx + half, y - 1)], 0.55, 1.1)
        crease(ctx, [(cx - half * 0.6, y + 2), (cx + 2, y + 5.3), (cx + half * 0.8, y + 1)], 0.4, 0.8, BELLY_LIGHT)
    return draw


HEAD = (148, 74)  # the middle of the skull; the head is turned a little to the right, to the fire


def crown(ctx):
    """A fan of long thin spikes behind the head, and two long pale horns sweeping up and out."""
    base = (HEAD[0] - 1, HEAD[1] - 10)
    for k in range(-6, 7):
        angle = math.radians(-90 + k * 12.5 + 3)
        length = 64 - abs(k) * 3.6 - (3 if k > 0 else 0)
        tip = (base[0] + math.cos(angle) * length, base[1] + math.sin(angle) * length)
        bone_spur(ctx, base, tip, 5.2)
    ctx.move_to(*base)
    for k in range(-6, 7):
        angle = math.radians(-90 + k * 12.5 + 3)
        r = (64 - abs(k) * 3.6) * 0.45
        ctx.line_to(base[0] + math.cos(angle) * r, base[1] + math.sin(angle) * r)
    ctx.close_path()
    set_paint(ctx, (*MEMBRANE_DARK, 0.65))
    ctx.fill()
    # The horns: the left one seen full length, the right one a little shorter, turned away.
    for side, root_in, root_out, c1, c2, tip in ((-1, (132, 61), (122, 73), (106, 46), (88, 30), (82, 3)),
                                                   (1, (162, 59), (172, 71), (186, 44), (200, 30), (207, 6))):
        ctx.move_to(*root_in)
        ctx.curve_to(*c1, *c2, *tip)
        ctx.curve_to(c2[0] + side * 8, c2[1] + 10, c1[0] + side * 8, c1[1] + 14, *root_out)
        ctx.close_path()
        fill_and_outline(ctx, linear(root_out[0], root_out[1], *tip, (0, BONE_DARK), (0.3, BONE_SHADE), (0.7, BONE), (1, rgb("#fffaf0"))),
                         SCALE_DARK, 1.0)
        for t in (0.2, 0.38, 0.56):
            x = root_in[0] + (tip[0] - root_in[0]) * t
            y = root_in[1] + (tip[1] - root_in[1]) * t
            ctx.move_to(x - 4, y + side * 1.5)
            ctx.line_to(x + 4, y - side * 1.5 + 2)
            stroke(ctx, (*BONE_DARK, 0.6), 0.8)


def head(ctx):
    """The head seen from the front, turned a little to its left (the viewer's right): a wedge
    of a skull under a heavy brow, eyes burning in it, a long muzzle coming toward the viewer
    with smoking nostrils, and the jaws wide open on pale fangs and the fire inside."""
    cx, cy = HEAD
    snout = cx + 5  # the muzzle's middle, turned toward the fire
    # Cheek frills: spikes fanning out and down from the jaw hinges, longer on the near side.
    for side, reach in ((-1, 17), (1, 12)):
        for k in range(4):
            base = (cx + side * 25, cy + 4 + k * 5)
            tip = (base[0] + side * (reach - k * 2), base[1] + 6 + k * 4)
            bone_spur(ctx, base, tip, 5)
    skull = [(cx - 32, cy - 10), (cx - 14, cy - 22), (cx + 2, cy - 25), (cx + 18, cy - 22), (cx + 30, cy - 12), (cx + 29, cy + 4),
             (cx + 21, cy + 17), (cx + 14, cy + 25), (cx - 16, cy + 25), (cx - 25, cy + 15), (cx - 32, cy + 2)]
    draw = form(ctx, skull, mid=SCALE_MID, fire=0.6)
    swell(ctx, draw, cx + 10, cy - 16, 16, 7, 0, SCALE_SHINE, 0.5)
    for side in (-1, 1):  # the cheekbones
        swell(ctx, draw, cx + side * 22 + 3, cy + 6, 7, 9, side * 0.4, SCALE_LIGHT, 0.5 if side > 0 else 0.25)
    # The lower jaw, hanging wide open.
    jaw = [(snout - 23, cy + 20), (snout + 20, cy + 19), (snout + 16, cy + 46), (snout, cy + 60), (snout - 17, cy + 47)]
    form(ctx, jaw, fire=0.7)
    # The mouth, lit by the fire inside, with a tongue.
    mouth = [(snout - 19, cy + 22), (snout + 17, cy + 21), (snout + 13, cy + 43), (snout, cy + 53), (snout - 14, cy + 43)]
    smooth_path(ctx, mouth)
    set_paint(ctx, radial(snout, cy + 40, 22, (0, rgb("#ffc050")), (0.3, MOUTH_GLOW), (1, MOUTH)))
    ctx.fill()
    smooth_path(ctx, [(snout - 6, cy + 42), (snout + 7, cy + 42), (snout + 4, cy + 51), (snout - 4, cy + 51)])
    set_paint(ctx, rgb("#8a1a14"))
    ctx.fill()
    # Fangs: long canines at the corners, smaller teeth between; the lower ones point up.
    for x, length in ((-15, 15), (-10, 8), (-5, 6), (0, 5), (5, 6), (10, 8), (14, 14)):
        polygon(ctx, [(snout + x - 2, cy + 22), (snout + x + 2, cy + 22), (snout + x * 0.93, cy + 22 + length)])
        fill_and_outline(ctx, linear(snout + x - 2, 0, snout + x + 2, 0, (0, BONE_SHADE), (0.6, BONE), (1, BONE_SHADE)), SCALE_DARK, 0.5)
    for x, length in ((-12, 12), (-6, 6), (5, 6), (11, 11)):
        polygon(ctx, [(snout + x - 1.8, cy + 50 - abs(x) * 0.35), (snout + x + 1.8, cy + 50 - abs(x) * 0.35),
                      (snout + x * 0.95, cy + 50 - abs(x) * 0.35 - length)])
        fill_and_outline(ctx, BONE, SCALE_DARK, 0.5)
    # The muzzle, coming toward the viewer and narrowing to the nostrils.
    muzzle = [(snout - 15, cy - 2), (snout + 14, cy - 3), (snout + 13, cy + 14), (snout + 9, cy + 24), (snout - 10, cy + 25),
              (snout - 14, cy + 15)]
    draw_muzzle = form(ctx, muzzle, mid=SCALE_MID, fire=0.6)
    swell(ctx, draw_muzzle, snout + 5, cy + 4, 8, 9, 0, SCALE_SHINE, 0.45)
    crease(ctx, [(snout - 1, cy + 1), (snout, cy + 10), (snout - 1, cy + 18)], 0.45, 0.9)
    for x in (-6, 6):
        ctx.save()
        ctx.translate(snout + x, cy + 19)
        ctx.rotate(-x * 0.06)
        ctx.scale(2.0, 1.0)
        ctx.arc(0, 0, 1.5, 0, 2 * math.pi)
        ctx.restore()
        set_paint(ctx, SCALE_DARK)
        ctx.fill()
        glow(ctx, snout + x * 1.5, cy + 12, 6, rgb("#6a5048"), 0.35)
    # Burning slanted eyes with slit pupils under a heavy brow; the far one a little narrower.
    for side, width in ((-1, 1.0), (1, 0.82)):
        ex = cx + 3 + side * 17
        ey = cy - 7
        glow(ctx, ex, ey, 12, EYE_HOT, 0.6)
        polygon(ctx, [(ex - side * 8 * width, ey + 1), (ex + side * 8 * width, ey - 5), (ex + side * 5 * width, ey + 3)])
        fill_and_outline(ctx, linear(ex - side * 8, ey, ex + side * 8, ey - 5, (0, EYE_HOT), (1, EYE)), SCALE_DARK, 0.7)
        ctx.move_to(ex, ey - 3)
        ctx.line_to(ex + side * 0.5, ey + 1)
        stroke(ctx, SCALE_DARK, 1.1)
        # The brow ridge, heavy and angled down toward the muzzle.
        ridge = [(ex - side * 13 * width, ey - 2), (ex - side * 2, ey - 9), (ex + side * 14 * width, ey - 14),
                 (ex + side * 14 * width, ey - 10), (ex - side * 2, ey - 5), (ex - side * 12 * width, ey + 1)]
        form(ctx, ridge, dark=SCALE_DARK, mid=SCALE, light=SCALE_LIGHT, fire=0.0, outline=0.8)
        ctx.move_to(ex - side * 11 * width, ey - 3.5)
        ctx.curve_to(ex - side * 4, ey - 8, ex + side * 6, ey - 12, ex + side * 13 * width, ey - 13.5)
        stroke(ctx, (*SCALE_SHINE, 0.75), 0.9)


def light_over_dragon(ctx):
    """The scene's light over the dragon alone: its left side, away from the sun and the fire,
    falls into shadow, its feet are in the dark of the ground, and the fire warms its lower
    right."""
    ctx.set_operator(cairo.OPERATOR_ATOP)
    set_paint(ctx, linear(40, 0, 170, 0, (0, (0, 0, 0, 0.55)), (1, (0, 0, 0, 0))))
    ctx.paint()
    set_paint(ctx, linear(0, 262, 0, 320, (0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.25))))
    ctx.paint()
    set_paint(ctx, radial(*FIRE_AT, 170, (0, (*FIRE_ORANGE, 0.45)), (0.5, (*FIRE_ORANGE, 0.15)), (1, (*FIRE_ORANGE, 0))))
    ctx.paint()
    ctx.set_operator(cairo.OPERATOR_OVER)


def fire_light(ctx):
    """The fire's glow over everything near it, and its warm light on the right of the scene."""
    glow(ctx, *FIRE_AT, 150, FIRE_ORANGE, 0.16)
    glow(ctx, 238, 250, 60, FIRE_YELLOW, 0.08)


def atmosphere(ctx):
    """Haze over the whole scene: dark corners, smoke at the feet."""
    set_paint(ctx, radial(WIDTH / 2, HEIGHT / 2, 230, (0, (0, 0, 0, 0)), (0.62, (0, 0, 0, 0)), (1, (0, 0, 0, 0.5))))
    ctx.rectangle(0, 0, WIDTH, HEIGHT)
    ctx.fill()
    set_paint(ctx, linear(0, 300, 0, HEIGHT, (0, (*SMOKE_DARK, 0)), (1, (*SMOKE_DARK, 0.3))))
    ctx.rectangle(0, 296, WIDTH, HEIGHT - 296)
    ctx.fill()


LEAN = (-0.06, (140, 238))  # the upper body leans a little to its right, away from the fire, about the hips


def leaning(ctx, paint):
    """Paint with the upper body's lean."""
    angle, (px, py) = LEAN
    ctx.save()
    ctx.translate(px, py)
    ctx.rotate(angle)
    ctx.translate(-px, -py)
    paint()
    ctx.restore()


def draw():
    rnd = random.Random(SEED)
    surface, ctx = canvas(WIDTH, HEIGHT)
    sky(ctx, rnd)
    cloud_bands(ctx, rnd)
    sun(ctx)
    far_range(ctx, rnd)
    rock_slope(ctx, rnd)
    leaning(ctx, lambda: [wing(ctx, rnd, side) for side in (-1, 1)])
    ground(ctx, rnd)
    fire_smoke(ctx, rnd)
    fire(ctx, rnd)
    # The dragon is painted as one group, so the light of the scene can fall over it whole.
    ctx.push_group()
    tail(ctx)

    for side in (-1, 1):
        hind_leg(ctx, side)

    def upper():
        neck(ctx)
        body(ctx)

    leaning(ctx, upper)

    def front():
        for side in (-1, 1):
            foreleg(ctx, side)
        pectorals(ctx)
        crown(ctx)
        head(ctx)

    leaning(ctx, front)
    light_over_dragon(ctx)
    ctx.pop_group_to_source()
    ctx.paint()
    fire_light(ctx)
    atmosphere(ctx)
    return finish(surface, WIDTH, HEIGHT)
