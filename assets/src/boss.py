"""The boss picture: a huge dark-red dragon rearing toward the viewer, 280 x 320.

Painted back to front: smoky sky with bands of cloud, sun, far peaks, rock slope, wings, the jet
of fire and its smoke, then the dragon's body, legs, arms, neck and head, and last the haze over
everything. Light comes from the sun at the top right and the fire at the bottom right, so forms
are lit on their right and top. The pose is not a mirror image: the head tilts toward the fire,
the right wing is raised higher, the right arm is bent and the right foot set forward.
All scattered detail (smoke, cracks, flames, embers) comes from one seeded generator, so every
run paints the same picture.
"""

import math
import random

from drawing import canvas, fill_and_outline, fill_background, finish, glow, linear, polygon, radial, rgb, set_paint
from drawing import smooth_path, stroke

WIDTH, HEIGHT = 280, 320
CENTRE_X = 140
LIGHT = (0.6, -0.8)  # toward the sun, top right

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


def side_point(side, x, y):
    """A point x to the viewer's left (side -1) or right (side 1) of the centre line."""
    return (CENTRE_X + side * x, y)


def tapered(ctx, p0, p1, w0, w1):
    """A limb-like path: from p0 (width w0) to p1 (width w1), with rounded ends."""
    theta = math.atan2(p1[1] - p0[1], p1[0] - p0[0])
    nx, ny = -math.sin(theta), math.cos(theta)
    ctx.move_to(p0[0] + nx * w0 / 2, p0[1] + ny * w0 / 2)
    ctx.line_to(p1[0] + nx * w1 / 2, p1[1] + ny * w1 / 2)
    ctx.arc_negative(p1[0], p1[1], w1 / 2, theta + math.pi / 2, theta - math.pi / 2)
    ctx.line_to(p0[0] - nx * w0 / 2, p0[1] - ny * w0 / 2)
    ctx.arc_negative(p0[0], p0[1], w0 / 2, theta - math.pi / 2, theta - 3 * math.pi / 2)
    ctx.close_path()


def rounded_paint(p0, p1, width, dark, mid, light):
    """Shading across a limb from p0 to p1, bright on the side that faces the light."""
    theta = math.atan2(p1[1] - p0[1], p1[0] - p0[0])
    nx, ny = -math.sin(theta), math.cos(theta)
    if nx * LIGHT[0] + ny * LIGHT[1] < 0:
        nx, ny = -nx, -ny
    mx, my = (p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2
    half = width / 2
    return linear(mx - nx * half, my - ny * half, mx + nx * half, my + ny * half, (0, dark), (0.5, mid), (0.82, light), (1, mid))


def limb(ctx, p0, p1, w0, w1, colours=(SCALE_DARK, SCALE, SCALE_LIGHT)):
    tapered(ctx, p0, p1, w0, w1)
    fill_and_outline(ctx, rounded_paint(p0, p1, max(w0, w1), *colours), SCALE_DARK, 1.0)


def muscle(ctx, p0, p1, w0, bulge, w1, at=0.35, lean=0.0, colours=(SCALE_DARK, SCALE, SCALE_LIGHT)):
    """A limb segment shaped by its muscle: w0 wide at p0, swelling to `bulge` a third of the way,
    tapering to w1 at p1; lean pushes the swelling to one side (in widths, + to the left of travel)."""
    theta = math.atan2(p1[1] - p0[1], p1[0] - p0[0])
    ux, uy = math.cos(theta), math.sin(theta)
    nx, ny = -uy, ux
    length = math.dist(p0, p1)

    def at_point(t, across):
        return (p0[0] + ux * length * t + nx * across, p0[1] + uy * length * t + ny * across)

    widths = ((0.0, w0), (at, bulge), (0.75, (bulge + w1) / 2 * 0.92), (1.0, w1))
    left = [at_point(t, w / 2 + (lean * w if 0 < t < 1 else 0)) for t, w in widths]
    right = [at_point(t, -w / 2 + (lean * w * 0.5 if 0 < t < 1 else 0)) for t, w in widths]
    cap_end = at_point(1.0 + w1 / length * 0.45, 0)
    cap_start = at_point(-w0 / length * 0.45, 0)
    smooth_path(ctx, [*left, cap_end, *right[::-1], cap_start])
    fill_and_outline(ctx, rounded_paint(p0, p1, bulge, *colours), SCALE_DARK, 1.0)
    # A line of shadow under the swelling on the side away from the light: the muscle's edge.
    sx, sy = nx, ny
    if sx * LIGHT[0] + sy * LIGHT[1] > 0:
        sx, sy = -sx, -sy
    a = (p0[0] + ux * length * 0.15 + sx * w0 * 0.3, p0[1] + uy * length * 0.15 + sy * w0 * 0.3)
    b = (p0[0] + ux * length * 0.7 + sx * bulge * 0.2, p0[1] + uy * length * 0.7 + sy * bulge * 0.2)
    m = (p0[0] + ux * length * at + sx * bulge * 0.38, p0[1] + uy * length * at + sy * bulge * 0.38)
    ctx.move_to(*a)
    ctx.curve_to(*m, *m, *b)
    stroke(ctx, (*SCALE_DARK, 0.55), 1.4)


def claw(ctx, base, direction, length, width, curl):
    """A pale hooked claw from base, pointing along direction (radians), curling by curl."""
    dx, dy = math.cos(direction), math.sin(direction)
    nx, ny = -dy, dx
    tip = (base[0] + dx * length + nx * curl, base[1] + dy * length + ny * curl)
    ctx.move_to(base[0] + nx * width / 2, base[1] + ny * width / 2)
    ctx.curve_to(base[0] + dx * length * 0.6 + nx * width * 0.4, base[1] + dy * length * 0.6 + ny * width * 0.4, tip[0], tip[1], *tip)
    ctx.curve_to(base[0] + dx * length * 0.5 - nx * curl * 0.2, base[1] + dy * length * 0.5 - ny * curl * 0.2, base[0] - nx * width / 2, base[1] - ny * width / 2, base[0] - nx * width / 2, base[1] - ny * width / 2)
    ctx.close_path()
    fill_and_outline(ctx, linear(*base, *tip, (0, BONE_SHADE), (0.5, BONE), (1, BONE_DARK)), SCALE_DARK, 0.5)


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


WING_TURN = {-1: -0.05, 1: -0.1}


def wing(ctx, side):
    """One leathery wing spread out to the side: arm, finger bones and the membrane between them."""
    # The right wing is raised a little higher than the left, so the pose is not a mirror image.
    ctx.save()
    ctx.translate(*side_point(side, 30, 130))
    ctx.rotate(WING_TURN[side])
    ctx.translate(*(-c for c in side_point(side, 30, 130)))
    shoulder = side_point(side, 30, 130)
    elbow = side_point(side, 72, 104)
    wrist = side_point(side, 106, 52)
    tips = [side_point(side, 144, 36), side_point(side, 150, 102), side_point(side, 148, 162), side_point(side, 124, 210), side_point(side, 80, 200)]
    root = side_point(side, 34, 186)
    edge = tips + [root]

    # Membrane panels between neighbouring fingers, trailing edges scalloped toward the wrist.
    for k, (a, b) in enumerate(zip(edge, edge[1:])):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        pull = 0.22
        cx, cy = mx + (wrist[0] - mx) * pull, my + (wrist[1] - my) * pull
        ctx.move_to(*wrist)
        ctx.line_to(*a)
        ctx.curve_to(cx, cy, cx, cy, *b)
        if b == root:
            ctx.line_to(*shoulder)
            ctx.line_to(*elbow)
        ctx.close_path()
        lit = MEMBRANE_LIT if side == 1 else tuple(c * 0.8 for c in MEMBRANE_LIT)
        far = MEMBRANE_DARK if k % 2 else tuple(c * 1.25 for c in MEMBRANE_DARK)
        fill_and_outline(ctx, radial(*wrist, 190, (0, lit), (0.45, MEMBRANE), (1, far)), SCALE_DARK, 1.0)
        if side == 1 and k < 2:
            # The sun behind shines through the thin skin near the top.
            ctx.save()
            ctx.move_to(*wrist)
            ctx.line_to(*a)
            ctx.curve_to(cx, cy, cx, cy, *b)
            ctx.close_path()
            ctx.clip()
            glow(ctx, 252, 40, 70, rgb("#ff8a40"), 0.45)
            ctx.restore()
        # Veins running out from the finger toward the edge.
        for t in (0.35, 0.6, 0.85):
            sx, sy = wrist[0] + (a[0] - wrist[0]) * t, wrist[1] + (a[1] - wrist[1]) * t
            ctx.move_to(sx, sy)
            ctx.curve_to(sx + (cx - sx) * 0.3, sy + (cy - sy) * 0.4, cx, cy, cx + (b[0] - cx) * 0.1 * t, cy + (b[1] - cy) * 0.1 * t)
            stroke(ctx, (*MEMBRANE_DARK, 0.45), 0.6)
    # Finger bones, thick at the wrist and thin at the tips.
    for tip in tips[:-1]:
        limb(ctx, wrist, tip, 5, 1.6, (SCALE_DARK, SCALE, SCALE_MID))
    # The arm of the wing, with a hooked thumb claw at the wrist.
    limb(ctx, shoulder, elbow, 16, 10)
    limb(ctx, elbow, wrist, 10, 6)
    claw(ctx, wrist, math.atan2(-1, side * 0.3), 14, 4, -side * 4)
    ctx.restore()


def fire(ctx, rnd):
    """A jet of fire rising from the bottom-right corner, with smoke billowing above it."""
    base, top = (296, 336), (214, 206)
    theta = math.atan2(top[1] - base[1], top[0] - base[0])
    ux, uy = math.cos(theta), math.sin(theta)
    nx, ny = -uy, ux
    length = math.dist(base, top)

    # Smoke, lit from below, rolling up from the top of the jet.
    for _ in range(26):
        t = rnd.random()
        x = top[0] + 10 - t * 34 + rnd.uniform(-18, 18)
        y = top[1] + 4 - t * 80 + rnd.uniform(-10, 10)
        glow(ctx, x, y, rnd.uniform(12, 30), FIRE_SMOKE, rnd.uniform(0.5, 0.8))
        glow(ctx, x + 3, y + 6, rnd.uniform(6, 12), rgb("#a0502a"), 0.25)
    glow(ctx, 270, 300, 120, FIRE_ORANGE, 0.5)

    def at(t, across):
        return (base[0] + ux * length * t + nx * across, base[1] + uy * length * t + ny * across)

    def plume(scale, colour):
        """The jet's outline at one heat: narrow at the corner, flaring upward into tongues."""
        left, right = [], []
        for i in range(9):
            t = 0.85 * scale * i / 8
            half = (5 + 26 * (t / 0.85) ** 0.9) * scale + rnd.uniform(-2, 2)
            left.append(at(t, half))
            right.append(at(t, -half))
        crest = []
        tongues = 5
        for k in range(tongues):
            across = (1 - 2 * (k + 0.5) / tongues) * 28 * scale
            crest.append(at(scale * rnd.uniform(0.78, 0.86), across + 3 * scale))
            crest.append(at(scale * rnd.uniform(1.0, 1.3), across + rnd.uniform(-6, 6)))
        smooth_path(ctx, left + crest + right[::-1])
        set_paint(ctx, linear(*at(0, 0), *at(scale * 1.2, 0), (0, (*colour, 0.95)), (0.75, (*colour, 0.85)), (1, (*colour, 0.4))))
        ctx.fill()

    for scale, colour in ((1.0, FIRE_RED), (0.86, FIRE_ORANGE), (0.68, FIRE_YELLOW), (0.45, FIRE_CORE)):
        plume(scale, colour)
    # Loose flames torn off the top of the jet.
    for _ in range(6):
        cx, cy = at(rnd.uniform(1.05, 1.3), rnd.uniform(-26, 26))
        r = rnd.uniform(3, 6)
        ctx.move_to(cx - r, cy)
        ctx.curve_to(cx - r, cy - r, cx + ux * r * 3, cy + uy * r * 3 - r, cx + ux * r * 3.5, cy + uy * r * 3.5)
        ctx.curve_to(cx + r, cy - r, cx + r, cy + r, cx - r, cy)
        set_paint(ctx, (*FIRE_ORANGE, 0.7))
        ctx.fill()
    # Embers thrown off the jet.
    for _ in range(24):
        t = rnd.uniform(0.3, 1.1)
        x = base[0] + ux * length * t + nx * rnd.uniform(-30, 30)
        y = base[1] + uy * length * t + ny * rnd.uniform(-30, 30)
        glow(ctx, x, y, rnd.uniform(1.5, 3.2), FIRE_YELLOW, 0.9)


def fire_smoke(ctx, rnd):
    """Smoke rolling up off the jet in a widening plume, grey and heavy, lit orange from beneath."""
    for k in range(28):
        t = k / 27
        x = 226 - t * 36 + rnd.uniform(-10, 10) * (0.5 + t)
        y = 200 - t * 120 + rnd.uniform(-6, 6)
        r = 8 + t * 16 + rnd.uniform(-2, 3)
        alpha = 0.85 - t * 0.4
        ctx.arc(x, y, r, 0, 2 * math.pi)
        set_paint(ctx, radial(x - r * 0.25, y - r * 0.35, r, (0, (*rgb("#8a7a70"), alpha)), (0.55, (*FIRE_SMOKE, alpha * 0.9)),
                              (1, (*FIRE_SMOKE, 0))))
        ctx.fill()
        # The fire's light on the underside of the lower billows.
        if t < 0.5:
            glow(ctx, x + r * 0.2, y + r * 0.45, r * 0.6, rgb("#e0782e"), 0.35 * (1 - 2 * t))


def body(ctx, rnd):
    """The dark column of body from the chest down to the bottom edge, with belly plates."""
    outline = [(104, 132), (140, 122), (176, 132), (186, 180), (178, 226), (184, 272), (182, 324), (98, 324), (96, 272), (102, 226), (94, 180)]
    smooth_path(ctx, outline)
    fill_and_outline(ctx, linear(92, 0, 188, 0, (0, SCALE_DARK), (0.25, SCALE), (0.62, SCALE_MID), (0.86, SCALE_LIGHT), (1, SCALE)), SCALE_DARK, 1.4)
    # Scales in offset rows over the flanks, each a small lit arc.
    for row, y in enumerate(range(136, 324, 6)):
        for x in range(96 + (row % 2) * 3, 186, 6):
            if abs(x - CENTRE_X) < 22 + (y - 136) * 0.05:
                continue
            lit = 0.15 + 0.5 * max(0.0, (x - CENTRE_X) / 46)
            ctx.arc(x, y, 3.2, 0.15 * math.pi, 0.85 * math.pi)
            stroke(ctx, (*SCALE_DARK, 0.55), 0.7)
            ctx.arc(x, y - 0.8, 2.6, 1.2 * math.pi, 1.7 * math.pi)
            stroke(ctx, (*SCALE_SHINE, lit * rnd.uniform(0.5, 1.0)), 0.5)
    # Belly plates running down the centre, each lit along its upper rim.
    for y in range(140, 324, 12):
        half = 20 + (y - 140) * 0.05
        ctx.move_to(CENTRE_X - half, y)
        ctx.curve_to(CENTRE_X - half / 2, y + 5, CENTRE_X + half / 2, y + 5, CENTRE_X + half, y)
        ctx.line_to(CENTRE_X + half - 1, y + 10)
        ctx.curve_to(CENTRE_X + half / 2, y + 15, CENTRE_X - half / 2, y + 15, CENTRE_X - half + 1, y + 10)
        ctx.close_path()
        fill_and_outline(ctx, linear(CENTRE_X - half, y, CENTRE_X + half, y + 12, (0, BELLY_DARK), (0.55, BELLY), (0.9, BELLY_LIGHT), (1, BELLY)), SCALE_DARK, 0.8)
        ctx.move_to(CENTRE_X - half * 0.7, y + 3)
        ctx.curve_to(CENTRE_X - half * 0.3, y + 6, CENTRE_X + half * 0.3, y + 6, CENTRE_X + half * 0.8, y + 2.5)
        stroke(ctx, (*BELLY_LIGHT, 0.45), 0.7)
    # Shadow of the head and neck on the chest, and of the arms on the flanks.
    glow(ctx, CENTRE_X - 4, 150, 44, (0, 0, 0), 0.55)
    for side in (-1, 1):
        glow(ctx, *side_point(side, 40, 186), 26, (0, 0, 0), 0.35)
    # Fire light along the right flank; deepening shadow toward the ground.
    ctx.move_to(176, 140)
    ctx.curve_to(188, 190, 178, 230, 182, 320)
    stroke(ctx, (*RIM, 0.6), 2.2)
    smooth_path(ctx, outline)
    set_paint(ctx, linear(0, 200, 0, 324, (0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.45))))
    ctx.fill()


# The right leg is set a little forward: its foot is lower and turned out.
LEG_POSE = {
    -1: ((108, 232), (70, 266), (84, 298), 0),
    1: ((172, 234), (208, 270), (196, 302), 4),
}


def hind_leg(ctx, side):
    """A heavy thigh bent at the knee, a short shin and a clawed foot near the bottom edge."""
    hip, knee, ankle_at, drop = LEG_POSE[side]
    muscle(ctx, hip, knee, 40, 50, 24, at=0.42, lean=-0.1 * side, colours=(SCALE_DARK, SCALE_MID, SCALE_LIGHT))
    muscle(ctx, knee, ankle_at, 24, 24, 13, at=0.25, colours=(SCALE_DARK, SCALE, SCALE_LIGHT))
    # The kneecap catching light, and scales along the thigh.
    ctx.arc(knee[0], knee[1] - 2, 7, 0, 2 * math.pi)
    set_paint(ctx, radial(knee[0] + 2, knee[1] - 5, 9, (0, (*SCALE_LIGHT, 0.9)), (1, (*SCALE_MID, 0))))
    ctx.fill()
    for k in range(6):
        x = hip[0] + (knee[0] - hip[0]) * (0.2 + k * 0.12)
        y = hip[1] + (knee[1] - hip[1]) * (0.2 + k * 0.12) - 6
        ctx.arc(x, y, 3, 1.1 * math.pi, 1.8 * math.pi)
        stroke(ctx, (*SCALE_SHINE, 0.35), 0.6)
    # The foot: toes splayed on the ground, each ending in a pale talon.
    ankle = ankle_at
    for spread in (-1.0, -0.35, 0.3, 0.95):
        toe_end = (ankle[0] + spread * 16 + side * drop, 311 + drop)
        limb(ctx, ankle, toe_end, 9, 5.5)
        claw(ctx, (toe_end[0], toe_end[1] + 1), math.pi / 2 - spread * 0.35, 9, 4, -spread * 2.5)
    # Shadow on the ground under the foot.
    ctx.save()
    ctx.translate(ankle[0], 319 + drop / 2)
    ctx.scale(1, 0.22)
    ctx.arc(0, 0, 28, 0, 2 * math.pi)
    ctx.restore()
    set_paint(ctx, (0, 0, 0, 0.35))
    ctx.fill()


# The arms are posed differently: the left one hangs, the right one is bent, its hand lifted
# a little and turned toward the viewer.
ARM_POSE = {
    -1: ((112, 146), (76, 166), (68, 196), 0.0),
    1: ((168, 146), (206, 158), (214, 184), -0.25),
}


def foreleg(ctx, side):
    """A long arm hanging from the shoulder, its clawed hand at mid-height."""
    shoulder, elbow, wrist, turn = ARM_POSE[side]
    muscle(ctx, shoulder, elbow, 22, 25, 12, at=0.4, lean=0.1 * side)
    muscle(ctx, elbow, wrist, 13, 16, 8, at=0.3, lean=-0.1 * side)
    claw(ctx, elbow, math.atan2(-0.2, side), 10, 5, -side * 2)  # spur at the elbow
    ctx.arc(*wrist, 6, 0, 2 * math.pi)
    set_paint(ctx, radial(wrist[0] + 2, wrist[1] - 2, 7, (0, SCALE_MID), (1, SCALE_DARK)))
    ctx.fill()
    # Four long fingers spread downward, each with a hooked talon.
    for spread in (-1.0, -0.35, 0.3, 0.9):
        angle = math.pi / 2 + side * spread * 0.55 + turn
        knuckle = (wrist[0] + math.cos(angle) * 12, wrist[1] + math.sin(angle) * 12)
        limb(ctx, wrist, knuckle, 5, 3.5)
        claw(ctx, knuckle, angle, 11, 3.4, -side * 2.5)


def neck(ctx):
    smooth_path(ctx, [(124, 92), (156, 92), (162, 116), (172, 140), (140, 150), (108, 140), (118, 116)])
    fill_and_outline(ctx, linear(108, 0, 172, 0, (0, SCALE_DARK), (0.4, SCALE), (0.75, SCALE_MID), (1, SCALE)), SCALE_DARK, 1.2)
    for y in range(118, 146, 7):
        ctx.move_to(CENTRE_X - 14, y)
        ctx.curve_to(CENTRE_X - 6, y + 4, CENTRE_X + 6, y + 4, CENTRE_X + 14, y)
        stroke(ctx, (*BELLY_LIGHT, 0.5), 1.0)


def crown(ctx):
    """A fan of long thin spikes behind the head, and two long pale horns."""
    base = (CENTRE_X, 72)
    for k in range(-6, 7):
        angle = math.radians(-90 + k * 12.5)
        length = 64 - abs(k) * 3.8
        tip = (base[0] + math.cos(angle) * length, base[1] + math.sin(angle) * length)
        nx, ny = -math.sin(angle) * 2.6, math.cos(angle) * 2.6
        polygon(ctx, [(base[0] + nx, base[1] + ny), tip, (base[0] - nx, base[1] - ny)])
        fill_and_outline(ctx, linear(*base, *tip, (0, SCALE_DARK), (0.45, SCALE_MID), (0.8, SCALE_LIGHT), (1, BONE)), SCALE_DARK, 0.6)
    # A web of skin between the spikes, darker than the spikes themselves.
    ctx.move_to(*base)
    for k in range(-6, 7):
        angle = math.radians(-90 + k * 12.5)
        r = (64 - abs(k) * 3.8) * 0.5
        ctx.line_to(base[0] + math.cos(angle) * r, base[1] + math.sin(angle) * r)
    ctx.close_path()
    set_paint(ctx, (*MEMBRANE_DARK, 0.6))
    ctx.fill()
    for side in (-1, 1):
        root_in, root_out = side_point(side, 12, 72), side_point(side, 22, 84)
        ctx.move_to(*root_in)
        ctx.curve_to(*side_point(side, 30, 56), *side_point(side, 50, 40), *side_point(side, 58, 4))
        ctx.curve_to(*side_point(side, 54, 42), *side_point(side, 40, 64), *root_out)
        ctx.close_path()
        fill_and_outline(ctx, linear(*side_point(side, 14, 80), *side_point(side, 58, 4), (0, BONE_DARK), (0.35, BONE_SHADE), (0.7, BONE), (1, rgb("#fffaf0"))), SCALE_DARK, 0.9)
        for t in range(3):
            p = side_point(side, 22 + t * 9, 66 - t * 14)
            ctx.move_to(p[0] - 3, p[1] - 2 * side)
            ctx.line_to(p[0] + 3, p[1] + 2 * side)
            stroke(ctx, (*BONE_DARK, 0.6), 0.7)


def head(ctx):
    """The head seen from the front, jaws open with pale fangs and fire glowing inside."""
    cx = CENTRE_X
    # Cheek frills: short spikes fanning out and down from the jaw hinges.
    for side in (-1, 1):
        for k in range(4):
            base = side_point(side, 24, 92 + k * 3)
            tip = (base[0] + side * (14 - k * 2), base[1] + 6 + k * 4)
            polygon(ctx, [(base[0], base[1] - 3), tip, (base[0], base[1] + 3)])
            fill_and_outline(ctx, linear(*base, *tip, (0, SCALE), (1, BONE_SHADE)), SCALE_DARK, 0.5)
    # Skull and brow.
    smooth_path(ctx, [(cx - 28, 72), (cx, 62), (cx + 28, 72), (cx + 25, 90), (cx + 15, 106), (cx - 15, 106), (cx - 25, 90)])
    fill_and_outline(ctx, radial(cx + 6, 68, 44, (0, SCALE_LIGHT), (0.45, SCALE_MID), (1, SCALE_DARK)), SCALE_DARK, 1.2)
    # Lower jaw, hanging open.
    smooth_path(ctx, [(cx - 17, 106), (cx + 17, 106), (cx + 13, 130), (cx, 138), (cx - 13, 130)])
    fill_and_outline(ctx, linear(cx - 17, 106, cx + 17, 138, (0, SCALE_DARK), (0.6, SCALE), (1, SCALE_MID)), SCALE_DARK, 1.0)
    # The open mouth, lit by the fire inside, with a tongue.
    smooth_path(ctx, [(cx - 14, 104), (cx + 14, 104), (cx + 10, 122), (cx, 128), (cx - 10, 122)])
    set_paint(ctx, radial(cx, 118, 16, (0, rgb("#ffb040")), (0.35, MOUTH_GLOW), (1, MOUTH)))
    ctx.fill()
    smooth_path(ctx, [(cx - 5, 120), (cx + 5, 120), (cx + 3, 127), (cx - 3, 127)])
    set_paint(ctx, rgb("#8a1a14"))
    ctx.fill()
    # Fangs: long canines at the corners, smaller teeth between; lower fangs point up.
    for x, length in ((-12, 12), (-7, 7), (-3, 5), (3, 5), (7, 7), (12, 12)):
        polygon(ctx, [(cx + x - 1.8, 104), (cx + x + 1.8, 104), (cx + x * 0.9, 104 + length)])
        fill_and_outline(ctx, linear(cx + x - 2, 0, cx + x + 2, 0, (0, BONE_SHADE), (0.6, BONE), (1, BONE_SHADE)), SCALE_DARK, 0.4)
    for x, length in ((-9, 10), (-4, 5), (4, 5), (9, 10)):
        polygon(ctx, [(cx + x - 1.6, 126), (cx + x + 1.6, 126), (cx + x * 0.95, 126 - length)])
        fill_and_outline(ctx, BONE, SCALE_DARK, 0.4)
    # Upper snout between the eyes and the mouth, nostrils smoking at its end.
    smooth_path(ctx, [(cx - 15, 84), (cx + 15, 84), (cx + 16, 100), (cx, 106), (cx - 16, 100)])
    fill_and_outline(ctx, linear(cx - 16, 84, cx + 16, 106, (0, SCALE), (0.5, SCALE_MID), (1, SCALE_LIGHT)), SCALE_DARK, 0.9)
    ctx.move_to(cx, 86)
    ctx.line_to(cx, 100)
    stroke(ctx, (*SCALE_DARK, 0.5), 0.8)
    for x in (-6, 6):
        ctx.save()
        ctx.translate(cx + x, 99)
        ctx.scale(1.4, 0.9)
        ctx.arc(0, 0, 1.6, 0, 2 * math.pi)
        ctx.restore()
        set_paint(ctx, SCALE_DARK)
        ctx.fill()
        glow(ctx, cx + x * 1.3, 94, 6, rgb("#6a5048"), 0.35)
    # Glowing slanted eyes with slit pupils under a heavy brow.
    for side in (-1, 1):
        glow(ctx, *side_point(side, 14, 80), 11, EYE_HOT, 0.55)
        polygon(ctx, [side_point(side, 7, 81), side_point(side, 22, 75), side_point(side, 19, 82)])
        fill_and_outline(ctx, linear(*side_point(side, 7, 81), *side_point(side, 22, 75), (0, EYE_HOT), (1, EYE)), SCALE_DARK, 0.6)
        ctx.move_to(*side_point(side, 14, 78))
        ctx.line_to(*side_point(side, 14.5, 81.5))
        stroke(ctx, SCALE_DARK, 1.0)
        ctx.move_to(*side_point(side, 4, 77))
        ctx.curve_to(*side_point(side, 10, 74), *side_point(side, 18, 71), *side_point(side, 27, 70))
        stroke(ctx, SCALE_DARK, 2.4)
        ctx.move_to(*side_point(side, 6, 75.5))
        ctx.curve_to(*side_point(side, 12, 72.5), *side_point(side, 18, 70), *side_point(side, 26, 68.5))
        stroke(ctx, (*SCALE_SHINE, 0.7), 0.8)


def atmosphere(ctx):
    """Haze over the whole scene: warm light from the fire, dark corners, smoke at the feet."""
    glow(ctx, 250, 300, 130, FIRE_ORANGE, 0.18)
    set_paint(ctx, radial(WIDTH / 2, HEIGHT / 2, 220, (0, (0, 0, 0, 0)), (0.6, (0, 0, 0, 0)), (1, (0, 0, 0, 0.55))))
    ctx.rectangle(0, 0, WIDTH, HEIGHT)
    ctx.fill()
    set_paint(ctx, linear(0, 290, 0, HEIGHT, (0, (*SMOKE_DARK, 0)), (1, (*SMOKE_DARK, 0.5))))
    ctx.rectangle(0, 290, WIDTH, HEIGHT - 290)
    ctx.fill()


def draw():
    rnd = random.Random(SEED)
    surface, ctx = canvas(WIDTH, HEIGHT)
    sky(ctx, rnd)
    cloud_bands(ctx, rnd)
    sun(ctx)
    far_range(ctx, rnd)
    rock_slope(ctx, rnd)
    for side in (-1, 1):
        wing(ctx, side)
    fire(ctx, rnd)
    fire_smoke(ctx, rnd)
    body(ctx, rnd)
    for side in (-1, 1):
        hind_leg(ctx, side)
    for side in (-1, 1):
        foreleg(ctx, side)
    # The head turns a little toward the fire, tilting on the neck.
    ctx.save()
    ctx.translate(CENTRE_X, 150)
    ctx.rotate(0.08)
    ctx.translate(-CENTRE_X + 3, -150)
    neck(ctx)
    crown(ctx)
    head(ctx)
    ctx.restore()
    atmosphere(ctx)
    return finish(surface, WIDTH, HEIGHT)
