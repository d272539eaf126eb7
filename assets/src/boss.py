"""The boss picture: a huge dark-red dragon rearing upright toward the viewer, 280 x 320.

Painted back to front: a hazy, smoky sky with billowing clouds, the sun, far peaks and the dark
crag, the ground with its fissure, the jet of fire, the lips of rock round its vent, the shadows
of the feet and the smoke climbing beside the jet; then the dragon as one group (wings, tail,
hips, neck, body, the band of belly plates, hind legs, arms, crown, head and horns) and the
scene's light over it, a dark line round its whole silhouette and a warm rim of light inside
that, the haze, and last the fire's own light. The crag behind the head is darker than the
dragon and fades out whole into the haze below it, so the head stands lit against the rock and
the body dark against the smoke.
Light comes from the sun at the top right, behind the dragon, and from the fire at the bottom
right, so every form is dark on its left and lit on its right, with a hot rim where it faces the
fire; the paler smoke of the sky rims its left edges. The pose is not a mirror image: the upper
body twists on the hips, the near wing raised high and the far one spread lower under the sun,
both within the frame; the chest turns toward the fire, the long arms hang at its sides to
mid-height, the left hand open, the right one with its fingers curled, clear of the fire, and the
big head, on a short thick neck, is turned and cocked toward the fire as it roars. Each shoulder
is one muscle sloping from the neck into the arm. The two horns grow from either side of the
skull, clear of the crest of spikes between them.
It rears on two hind legs alike in size, springing from broad hips and planted apart, the right
one stepped a little further toward the fire. The belly plates end at the groin; the tail leaves
the body behind the hips, drops between the legs in their shade (the dark column down the
middle) and curls away along the ground, whipping up at its end.
All scattered detail (smoke, cracks, flames, embers) comes from one seeded generator, so every
run paints the same picture.
"""

import contextlib
import math
import random

import cairo
from PIL import ImageFilter

from drawing import canvas, fill_and_outline, fill_background, finish, glow, linear, polygon, radial, rgb, set_paint
from drawing import blend, polyline, smooth_path, stroke

WIDTH, HEIGHT = 280, 320

SKY_TOP = rgb("#4a3430")
SKY_MID = rgb("#a07260")
SKY_LOW = rgb("#8c5e4a")
SKY_BOTTOM = rgb("#3a2620")
SMOKE_DARK = rgb("#5a4440")
SMOKE_WARM = rgb("#a87a62")
SUN = rgb("#ffc47a")
SUN_EDGE = rgb("#f08a3c")
ROCK_DARK = rgb("#140a08")
ROCK = rgb("#2a1712")
ROCK_LIT = rgb("#5a3426")

SCALE_DARK = rgb("#140302")
SCALE = rgb("#460a0a")
SCALE_MID = rgb("#6c1412")
SCALE_LIGHT = rgb("#a0261c")
SCALE_SHINE = rgb("#c8503a")
BELLY_DARK = rgb("#100302")
BELLY = rgb("#2a0b06")
BELLY_LIGHT = rgb("#64261a")
MEMBRANE_DARK = rgb("#260506")
MEMBRANE = rgb("#460b0c")
MEMBRANE_LIT = rgb("#8a2418")
BONE = rgb("#f4ead2")
BONE_SHADE = rgb("#a08a6a")
BONE_DARK = rgb("#5a4634")
FIRE_CORE = rgb("#fffbe6")
FIRE_YELLOW = rgb("#ffd43c")
FIRE_ORANGE = rgb("#ff7a16")
FIRE_RED = rgb("#c42a06")
EYE = rgb("#ffe45a")
EYE_HOT = rgb("#ff9a1a")
MOUTH = rgb("#2a0202")
MOUTH_GLOW = rgb("#f06a22")
GUM = rgb("#5a0c0c")
GUM_LIT = rgb("#c8503a")
RIM = rgb("#ff9a48")

SEED = 3172


def sky(ctx, rnd):
    fill_background(ctx, linear(0, 0, 0, HEIGHT, (0, SKY_TOP), (0.4, SKY_MID), (0.72, SKY_LOW), (1, SKY_BOTTOM)), WIDTH, HEIGHT)
    glow(ctx, 150, 150, 150, rgb("#b88a70"), 0.35)  # haze lit behind the rock
    # Smoke drifting across in banks: dark and heavy high up, warmer low where the fire lights it.
    for _ in range(90):
        x = rnd.uniform(-30, WIDTH + 30)
        y = rnd.uniform(-20, HEIGHT * 0.85)
        r = rnd.uniform(12, 46)
        warmth = min(1.0, max(0.0, (y - 20) / (HEIGHT * 0.7) + rnd.uniform(-0.15, 0.15)))
        colour = blend(SMOKE_DARK, SMOKE_WARM, warmth)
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


def clouds(ctx, rnd):
    """Heavy clouds of smoke, each a row of soft billows: dark on top, their undersides lit warm
    by the fire and the lava below, most strongly on the right, where the fire is."""
    for k in range(11):
        cy = 12 + k * 19 + rnd.uniform(-6, 6)
        cx = rnd.uniform(-20, WIDTH + 20)
        span = rnd.uniform(60, 130) * (1.15 - k * 0.04)
        depth = k / 10
        heat = min(1.0, 0.25 + depth * 0.6 + max(0.0, cx - 140) / 300)
        lit = blend(rgb("#a07c68"), rgb("#dca078"), heat)
        dark = blend(rgb("#5c4640"), SMOKE_WARM, depth * 0.6)
        billows = []
        for _ in range(rnd.randint(6, 10)):
            f = rnd.uniform(-1, 1)
            r = (1 - abs(f) * 0.55) * rnd.uniform(0.14, 0.22) * span
            billows.append((cx + f * span * 0.5, cy - r * 0.3 + rnd.uniform(-2, 2), r))
        for x, y, r in billows:  # the lit undersides first, then the billows' shadowed bodies over them
            glow(ctx, x + r * 0.15, y + r * 0.5, r * 1.05, lit, 0.3 + 0.25 * heat)
        for x, y, r in billows:
            glow(ctx, x - r * 0.1, y - r * 0.25, r * 1.05, dark, 0.5 - depth * 0.2)
        for x, y, r in billows[:3]:  # a few crowns of billows catch the sun
            glow(ctx, x + r * 0.3, y - r * 0.6, r * 0.5, rgb("#8a4a30"), 0.12 * (1 - depth))


def sun(ctx):
    """A pale orange disc low in a glowing halo: the smoke dims it to something the eye can rest on."""
    cx, cy, r = 256, 24, 15
    glow(ctx, cx, cy, 120, SUN_EDGE, 0.45)
    glow(ctx, cx, cy, 50, rgb("#ff9a48"), 0.6)
    glow(ctx, cx, cy, 28, SUN, 0.7)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    set_paint(ctx, radial(cx, cy, r, (0, rgb("#ffe2ae")), (0.6, SUN), (0.9, rgb("#ffa860")), (1, SUN_EDGE)))
    ctx.fill()


def rock_slope(ctx, rnd):
    """The crag rising behind the dragon's head: buttresses of dark rock split by gullies, each
    with a face turned to the sun at the top right and one turned away, cracks across them, the
    ridges edged with sunlight. It is much darker than the sky, so the head and the pale horns
    stand out against it; lower down, behind the body, it is lost in the smoky haze."""
    key = [(-6, 262), (20, 236), (40, 214), (54, 176), (66, 158), (74, 126), (86, 108), (92, 80), (104, 66), (110, 42), (124, 28),
           (132, 8), (141, -6), (152, -4), (160, 10), (172, 16), (180, 34), (192, 40), (200, 58), (210, 70), (218, 96), (228, 108),
           (236, 140), (248, 152), (258, 186), (272, 200), (286, 232)]
    ridge = []
    for a, b in zip(key, key[1:]):
        ridge.append(a)
        m = ((a[0] + b[0]) / 2 + rnd.uniform(-2, 2), (a[1] + b[1]) / 2 + rnd.uniform(-3, 2))
        ridge.append(m)
    ridge.append(key[-1])
    ctx.push_group()
    polygon(ctx, [*ridge, (286, HEIGHT), (-6, HEIGHT)])
    set_paint(ctx, linear(0, 0, 0, HEIGHT, (0, rgb("#201210")), (0.5, ROCK_DARK), (1, rgb("#0c0504"))))
    ctx.fill()
    peak = min(range(len(key)), key=lambda i: key[i][1])
    top_x = key[peak][0]
    # Buttresses: from points along the ridge a spur runs down and out, kinked where it breaks;
    # between two spurs the face is folded down its middle, one half turned to the sun at the top
    # right and lit, the other in shade.
    spurs = []
    for i in (0, 3, 5, 7, 9, 11, 12, 14, 16, 18, 20, 22, 24, 26):
        x, y = key[i]
        side = (i > peak) - (i < peak)
        drop = HEIGHT - y
        lean = side * rnd.uniform(0.3, 0.5) if side else -0.08
        pts = [(x, y)]
        for s in (0.22, 0.5, 1.0):
            pts.append((x + lean * drop * s + rnd.uniform(-6, 6), y + drop * s))
        spurs.append(pts)
    for a, b in zip(spurs, spurs[1:]):
        right_face = a[0][0] >= top_x
        mid = [((p[0] * 0.45 + q[0] * 0.55) + rnd.uniform(-4, 4), (p[1] + q[1]) / 2 + 6) for p, q in zip(a, b)]
        mid[0] = (mid[0][0], mid[0][1] + 4)
        for sunward, (l, r) in ((False, (a, mid)), (True, (mid, b))):
            if not right_face:  # on the left flank the halves swap: the sun reaches the faces turned right
                sunward = not sunward
            polygon(ctx, [*l, *r[::-1]])
            top = min(l[0][1], r[0][1])
            if sunward:
                colour, strength = (rgb("#6a3624"), 0.7) if right_face else (rgb("#3a2018"), 0.6)
            else:
                colour, strength = (rgb("#050201"), 0.6)
            strength *= rnd.uniform(0.8, 1.0)
            set_paint(ctx, linear(0, top, 0, top + 150, (0, (*colour, strength)), (0.5, (*colour, strength * 0.5)), (1, (*colour, 0.1))))
            ctx.fill()
        polyline(ctx, mid)
        stroke(ctx, (*rgb("#a05a3a"), 0.4) if right_face else (*ROCK_LIT, 0.25), 0.8)  # the fold's edge catches the light
    # The cracks between the faces, each a dark line with light catching its upper lip.
    for pts in spurs:
        polyline(ctx, pts)
        stroke(ctx, (*ROCK_DARK, 0.9), 1.3)
    for _ in range(70):  # ledges and fractures across the faces
        x, y = rnd.uniform(20, 262), rnd.uniform(10, 250)
        if not ridge_below(key, x, y, 6):
            continue
        pts = [(x, y)]
        for _ in range(3):
            x, y = x + rnd.uniform(3, 7) * rnd.choice((-1, 1)), y + rnd.uniform(1, 5)
            pts.append((x, y))
        polyline(ctx, pts)
        stroke(ctx, (*ROCK_DARK, 0.75), 0.8)
        polyline(ctx, [(x, y - 0.9) for x, y in pts])
        stroke(ctx, (*ROCK_LIT, 0.3 if x > top_x else 0.15), 0.5)
    # The ridge: a hard sunlit edge down the right, a faint one on the left.
    for part, colour, width in ((ridge[: 2 * peak + 1], (*rgb("#a0583a"), 0.5), 1.0), (ridge[2 * peak:], (*rgb("#ffa060"), 0.8), 1.3)):
        polyline(ctx, part)
        stroke(ctx, colour, width)
    glow(ctx, 222, 110, 60, rgb("#ff9a58"), 0.08)  # the sun's glare along the right-hand ridge
    # Lower down the rock is lost in the smoke: it fades out whole, flanks and all, so no edge of
    # it runs on down behind the body.
    ctx.pop_group_to_source()
    ctx.mask(linear(0, 96, 0, 200, (0, (0, 0, 0, 1)), (0.55, (0, 0, 0, 0.35)), (1, (0, 0, 0, 0))))
    # Smoke drifts across the left flank and low over the ground there, paler than the dark red
    # in front of it, so the far wing and the tail stand out against it.
    glow(ctx, 30, 170, 110, rgb("#b08a78"), 0.4)
    glow(ctx, 40, 270, 80, rgb("#a88068"), 0.4)


def ridge_below(key, x, y, margin):
    """Whether (x, y) lies on the rock, at least margin below its ridge."""
    for (x0, y0), (x1, y1) in zip(key, key[1:]):
        if x0 <= x <= x1:
            return y > y0 + (y1 - y0) * (x - x0) / (x1 - x0) + margin
    return False


# Where the light on the dragon comes from: mostly the right, the fire's side.
KEY = (1.0, -0.15)
FIRE_SIDE = (0.75, 0.65)
FIRE_AT = (248, 270)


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


def outline_path(ctx, points):
    """A closed curve through the points, smooth but at those marked as corners, (x, y, True)."""
    n = len(points)

    def tangent(i):
        if len(points[i]) > 2 and points[i][2]:
            return (0.0, 0.0)
        a, b = points[(i - 1) % n], points[(i + 1) % n]
        return ((b[0] - a[0]) / 2, (b[1] - a[1]) / 2)

    ctx.move_to(*points[0][:2])
    for i in range(n):
        p1, p2 = points[i], points[(i + 1) % n]
        t1, t2 = tangent(i), tangent((i + 1) % n)
        ctx.curve_to(p1[0] + t1[0] / 3, p1[1] + t1[1] / 3, p2[0] - t2[0] / 3, p2[1] - t2[1] / 3, p2[0], p2[1])
    ctx.close_path()


def clip_outside(ctx, circles):
    """Clip the painting to outside the circles (x, y, r)."""
    ctx.rectangle(-10, -10, WIDTH + 20, HEIGHT + 20)
    for m in circles:
        ctx.new_sub_path()
        ctx.arc(*m, 0, 2 * math.pi)
    ctx.set_fill_rule(cairo.FILL_RULE_EVEN_ODD)
    ctx.clip()
    ctx.set_fill_rule(cairo.FILL_RULE_WINDING)
    ctx.new_path()


def form(ctx, points, dark=SCALE_DARK, mid=SCALE, light=SCALE_LIGHT, toward=KEY, fire=0.8, outline=0.8, cast=0.0, merge=None):
    """A rounded piece of the body: shaded across from dark to light toward the key light, with a
    hot rim on the side that faces the fire (`fire` its strength) and a dark outline; `cast` is
    the strength of the shadow it throws on the parts behind it. Within the circle `merge`
    (x, y, r), or each of a list of them, where it grows out of the body, it has no edge: the
    two run into each other."""

    def draw(c):
        outline_path(c, points)

    ctx.save()
    if merge:
        clip_outside(ctx, merge if isinstance(merge, list) else [merge])
    if cast:
        shadow(ctx, draw, cast)
    ctx.restore()
    x0, y0, x1, y1 = box(points)
    cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
    ext = max(x1 - x0, y1 - y0) / 2
    ux, uy = unit(toward)
    draw(ctx)
    # The core shadow lies in from the dark edge, with the warm light thrown back off the ground
    # and the smoke rounding the form beyond it.
    bounce = blend(dark, mid, 0.55)
    set_paint(ctx, linear(cx - ux * ext, cy - uy * ext, cx + ux * ext, cy + uy * ext, (0, bounce), (0.2, dark), (0.5, mid), (0.85, light),
                          (1, light)))
    ctx.fill()
    ctx.save()
    if merge:
        clip_outside(ctx, merge if isinstance(merge, list) else [merge])
    if fire:
        rim(ctx, draw, RIM, FIRE_SIDE, 2.2, fire)
        rim(ctx, draw, SCALE_SHINE, (0.4, -1.0), 1.2, fire * 0.5)  # the sun's thinner light along the tops
        rim(ctx, draw, rgb("#c4603a"), (-1.0, -0.3), 1.3, fire * 0.7)  # the glow of the hazy sky behind, on the shadow side
    if outline:
        draw(ctx)
        stroke(ctx, SCALE_DARK, outline * 1.2)
    ctx.restore()
    return draw


def shadow(ctx, draw, alpha=0.5, offset=(-2.5, 3.5)):
    """The soft shadow a part casts on what is already painted behind it, away from the sun."""
    ctx.save()
    ctx.set_operator(cairo.OPERATOR_ATOP)
    for k in (1.0, 0.6, 0.3):
        ctx.save()
        ctx.translate(offset[0] * k, offset[1] * k)
        draw(ctx)
        ctx.restore()
        set_paint(ctx, (0, 0, 0, alpha / 3))
        ctx.fill()
    ctx.restore()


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


def claw(ctx, base, direction, length, width, curl, gleam=0.0):
    """A pale hooked claw from base, pointing along direction (radians), curling by curl; with
    `gleam` set, a glint of the fire along its back."""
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
    if gleam:
        ctx.move_to(base[0] + nx * width * 0.2 + dx, base[1] + ny * width * 0.2 + dy)
        ctx.curve_to(base[0] + dx * length * 0.55 + nx * width * 0.3, base[1] + dy * length * 0.55 + ny * width * 0.3,
                     tip[0] - dx * 2.5, tip[1] - dy * 2.5, tip[0] - dx * 1.5, tip[1] - dy * 1.5)
        stroke(ctx, (*rgb("#fff6e0"), gleam), 0.9)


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
# membrane meets the flank. They grow from the upper back, behind the shoulders. The left one is
# raised high, the right one spread lower, its first finger passing under the sun; both stay
# inside the frame.
WINGS = {
    -1: dict(shoulder=(126, 116), elbow=(88, 92), wrist=(62, 30), tips=[(10, 10), (5, 62), (9, 112), (32, 150)], root=(104, 168)),
    1: dict(shoulder=(158, 116), elbow=(196, 94), wrist=(222, 46), tips=[(271, 54), (275, 96), (267, 134), (244, 160)],
            root=(184, 168)),
}


def wing(ctx, rnd, side):
    """A leathery wing: arm, finger bones and the membrane between them, scalloped toward the
    wrist; the sun shines through the skin of the right one."""
    w = WINGS[side]
    wrist, tips, root = w["wrist"], w["tips"], w["root"]
    edge = tips + [root]
    for k, (a, b) in enumerate(zip(edge, edge[1:])):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        cx, cy = mx + (wrist[0] - mx) * 0.3, my + (wrist[1] - my) * 0.3

        def panel(c, a=a, b=b, cx=cx, cy=cy, last=(b == root)):
            c.move_to(*wrist)
            c.line_to(*a)
            c.curve_to(cx, cy, cx, cy, *b)
            if last:
                c.line_to(*w["shoulder"])
                c.line_to(*w["elbow"])
            c.close_path()

        # The skin lets some of what is behind it through: the sky, the smoke, the fire's glow.
        lit = MEMBRANE_LIT if side == 1 else tuple(c * 0.75 for c in MEMBRANE_LIT)
        far = MEMBRANE_DARK if k % 2 else tuple(min(1.0, c * 1.3) for c in MEMBRANE_DARK)
        skin = 0.78 if side == 1 else 0.9
        panel(ctx)
        fill_and_outline(ctx, radial(*wrist, 200, (0, (*lit, skin)), (0.4, (*MEMBRANE, skin)), (1, (*far, skin))), SCALE_DARK, 1.0)
        # Light shows through where the skin is thinnest, mid-panel, away from the bones.
        px = (wrist[0] + a[0] + b[0]) / 3
        py = (wrist[1] + a[1] + b[1]) / 3
        size = max(math.dist(wrist, a), math.dist(a, b)) * 0.45
        inside(ctx, panel, lambda px=px, py=py, size=size: glow(ctx, px, py, size, rgb("#ff7434"), 0.35 if side == 1 else 0.14))
        if side == 1:
            inside(ctx, panel, lambda: (glow(ctx, 250, 34, 90, rgb("#ff8a40"), 0.4), glow(ctx, *JET_TOP, 70, FIRE_ORANGE, 0.4)))
        # The skin sags between the fingers in a fold: taut and lit along the bone in front,
        # falling into shadow in the trough before the next one.
        fa = ((wrist[0] + a[0]) / 2, (wrist[1] + a[1]) / 2)
        fb = ((wrist[0] + b[0] + cx) / 3, (wrist[1] + b[1] + cy) / 3)
        inside(ctx, panel, lambda fa=fa, fb=fb: (ctx.rectangle(-10, -10, WIDTH + 20, HEIGHT + 20),
                                                  set_paint(ctx, linear(*fa, *fb, (0, (*SCALE_SHINE, 0.3)), (0.25, (*SCALE_SHINE, 0.06)),
                                                                        (0.7, (0, 0, 0, 0.25)), (1, (0, 0, 0, 0.45)))),
                                                  ctx.fill()))
        if side == 1:  # the sun behind shines through the thin hem of the far wing, so its edge reads against the sky
            inside(ctx, panel, lambda a=a, b=b, cx=cx, cy=cy: (ctx.move_to(*a), ctx.curve_to(cx, cy, cx, cy, *b),
                                                               stroke(ctx, (*rgb("#ffa060"), 0.55), 4.0)))
        ctx.move_to(*a)
        ctx.curve_to(cx, cy, cx, cy, *b)
        stroke(ctx, (*SCALE_DARK, 0.85), 1.6)  # the thicker hem of the trailing edge
        # Veins from the finger toward the edge, and creases in the skin.
        for t in (0.3, 0.55, 0.8):
            sx, sy = wrist[0] + (a[0] - wrist[0]) * t, wrist[1] + (a[1] - wrist[1]) * t
            ctx.move_to(sx, sy)
            ctx.curve_to(sx + (cx - sx) * 0.3, sy + (cy - sy) * 0.45, cx, cy, cx + (b[0] - cx) * 0.15 * t, cy + (b[1] - cy) * 0.15 * t)
            stroke(ctx, (*MEMBRANE_DARK, 0.5), 0.7)
    for tip in tips[:-1]:
        bar(ctx, wrist, tip, 5.5, 1.8, (SCALE_DARK, SCALE, SCALE_MID))
        if side == 1:  # the sun along the top of each finger
            ux, uy = unit((tip[0] - wrist[0], tip[1] - wrist[1]))
            nx, ny = (uy, -ux) if uy < ux else (-uy, ux)
            ctx.move_to(wrist[0] + nx * 1.6, wrist[1] + ny * 1.6)
            ctx.line_to(tip[0] + nx * 0.5 - ux * 2, tip[1] + ny * 0.5 - uy * 2)
            stroke(ctx, (*rgb("#ffb478"), 0.75), 0.9)
    # The wing's arm grows out of the upper back in a thick root of muscle and thins to the wrist.
    limb(ctx, [w["shoulder"], w["elbow"], wrist], [(0, 13, 13), (0.2, 11, 12), (0.45, 6.5, 7), (0.55, 6, 6.5), (1, 3.5, 3.5)],
         masses=[(0.15, 0.3, 12, 0.6, 0.3), (0.5, 0.3, 8, 0.5, 0.2)], creases=[], texture=4, fire=0.3)
    if side == 1:
        smooth_path(ctx, [(w["elbow"][0] + 2, w["elbow"][1] - 6), (wrist[0] + 2.5, wrist[1] + 2)], closed=False)
        stroke(ctx, (*rgb("#ffb478"), 0.7), 1.0)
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
    polyline(ctx, edge)
    stroke(ctx, (*ROCK_LIT, 0.7), 1.0)
    glow(ctx, *VENT, 100, FIRE_ORANGE, 0.55)  # the ground lit around the vent
    glow(ctx, 200, 304, 70, rgb("#ff8a30"), 0.2)  # and lit as far as the dragon's feet
    # The fissure the fire comes up through, splitting the rock down to the bottom edge and off
    # to the right: a crust of dark rock over lava that shows bright in the cracks.
    for crack in FISSURE:
        for width, colour, alpha in ((9, FIRE_RED, 0.35), (4.5, FIRE_ORANGE, 0.85), (1.8, FIRE_YELLOW, 1.0), (0.7, FIRE_CORE, 0.9)):
            polyline(ctx, crack)
            stroke(ctx, (*colour, alpha), width * (0.7 if crack[0] != VENT else 1))
    for _ in range(40):  # cracks in the rock, those near the vent glowing
        x = rnd.uniform(150, 284)
        y = rnd.uniform(300, 320)
        heat = max(0.0, 1 - math.dist((x, y), VENT) / 50)
        ctx.move_to(x, y)
        ctx.line_to(x + rnd.uniform(-10, 10), y + rnd.uniform(-3, 3))
        stroke(ctx, (*FIRE_YELLOW, heat * 0.8) if heat > 0.2 else (*ROCK_DARK, 0.6), 0.8)
    for _ in range(9):  # loose stones, their tops lit by the fire
        x, y = rnd.uniform(186, 284), rnd.uniform(302, 318)
        if math.dist((x, y), VENT) < 16:
            continue
        r = rnd.uniform(2.5, 5)
        ctx.save()
        ctx.translate(x, y)
        ctx.scale(1, 0.6)
        ctx.arc(0, 0, r, 0, 2 * math.pi)
        ctx.restore()
        heat = max(0.2, 1 - math.dist((x, y), VENT) / 80)
        fill_and_outline(ctx, linear(0, y - r * 0.6, 0, y + r * 0.6, (0, tuple(c * heat + d * (1 - heat) for c, d in zip(rgb("#e08040"), ROCK))),
                                     (0.5, ROCK), (1, ROCK_DARK)), ROCK_DARK, 0.6)


VENT = (252, 298)  # where the jet comes out of the ground
JET_TOP = (242, 150)
FISSURE = ([VENT, (244, 304), (236, 308), (230, 314), (222, 317), (214, 322)], [VENT, (262, 304), (270, 306), (278, 302), (286, 304)],
           [(236, 308), (240, 314), (238, 322)])


def jet_frame():
    """Where a point at fraction t along the jet and `across` pixels to its side lies."""
    ux, uy = unit((JET_TOP[0] - VENT[0], JET_TOP[1] - VENT[1]))
    length = math.dist(VENT, JET_TOP)
    return lambda t, across: (VENT[0] + ux * length * t - uy * across, VENT[1] + uy * length * t + ux * across)


def fire(ctx, rnd):
    """A jet of fire roaring up out of the vent, leaning up and to the left: white-hot where it
    leaves the rock, yellow and then orange as it widens, torn into tongues at its top. The
    tongues add their light, so where they cross the jet burns brighter."""
    at = jet_frame()
    glow(ctx, *at(0.45, 0), 120, FIRE_ORANGE, 0.4)
    glow(ctx, *at(0.15, 0), 45, FIRE_YELLOW, 0.45)
    ctx.set_operator(cairo.OPERATOR_ADD)
    for _ in range(75):
        t0 = rnd.uniform(0.0, 0.6)
        span = rnd.uniform(0.3, 0.7)
        side = rnd.uniform(-1, 1)
        width = rnd.uniform(4, 8) * (0.6 + t0)
        wave = rnd.uniform(-1, 1) * 6
        left, right = [], []
        for k in range(9):
            f = k / 8
            t = t0 + span * f
            across = side * (4 + 22 * t ** 0.9) + wave * math.sin(f * math.pi * 1.5)
            w = width * math.sin(math.pi * min(1.0, 0.15 + f)) ** 0.7 * (1 - 0.6 * f)
            left.append(at(t, across - w))
            right.append(at(t, across + w))
        smooth_path(ctx, left + right[::-1])
        hot = 1 - min(1.0, t0 * 1.6 + abs(side) * 0.5)
        colour = blend(FIRE_RED, FIRE_ORANGE, hot) if hot < 0.5 else FIRE_ORANGE
        strength = 0.6 * (1 - 0.5 * abs(side))
        set_paint(ctx, linear(*at(t0, 0), *at(t0 + span, 0), (0, (*colour, strength)), (0.6, (*colour, strength * 0.6)), (1, (*colour, 0))))
        ctx.fill()
    ctx.set_operator(cairo.OPERATOR_OVER)
    # The white-hot core, narrow where the jet leaves the vent.
    core = [at(0, -5), at(0.15, -7), at(0.4, -5), at(0.62, 0), at(0.4, 5), at(0.15, 7), at(0, 5)]
    smooth_path(ctx, core)
    set_paint(ctx, linear(*at(0, 0), *at(0.5, 0), (0, rgb("#fff6c8")), (0.35, (*FIRE_YELLOW, 0.85)), (1, (*FIRE_ORANGE, 0))))
    ctx.fill()
    for _ in range(30):  # sparks thrown up with the jet
        t = rnd.uniform(0.4, 1.4)
        x, y = at(t, rnd.uniform(-30, 30) * t)
        glow(ctx, x, y, rnd.uniform(1.2, 2.4), FIRE_YELLOW, 0.9)


def vent(ctx):
    """The broken lips of rock round the vent, drawn over the root of the jet so that it comes
    out of the ground: dark slabs whose tops and inner faces the fire lights."""
    for body, top, face in (([(224, 308), (228, 299), (233, 295), (238, 289), (244, 287), (248, 290), (250, 297), (247, 303), (248, 308)],
                             [(228, 299), (233, 295), (238, 289), (244, 287), (248, 290), (243, 294), (236, 297)],
                             [(248, 290), (250, 297), (247, 303), (248, 308), (244, 306), (243, 294)]),
                            ([(255, 308), (254, 302), (255, 296), (259, 288), (266, 286), (270, 283), (277, 288), (282, 296), (283, 308)],
                             [(259, 288), (266, 286), (270, 283), (277, 288), (271, 291), (262, 292)],
                             [(255, 296), (259, 288), (262, 292), (260, 302), (258, 308), (255, 308)])):
        polygon(ctx, body)
        set_paint(ctx, linear(VENT[0], 0, body[0][0], 0, (0, rgb("#4a2414")), (1, ROCK_DARK)))
        ctx.fill()
        polygon(ctx, top)
        set_paint(ctx, linear(*VENT, *top[0], (0, rgb("#ffa050")), (0.4, rgb("#c0622a")), (1, rgb("#5a2e1a"))))
        ctx.fill()
        polygon(ctx, face)
        set_paint(ctx, linear(VENT[0], 0, face[0][0], 0, (0, rgb("#ffb040")), (1, rgb("#a04418"))))
        ctx.fill()
        polygon(ctx, body)
        stroke(ctx, (*ROCK_DARK, 0.9), 0.8)
    glow(ctx, VENT[0], VENT[1] + 2, 9, FIRE_CORE, 0.95)


def plume_point(t):
    """The middle of the smoke column at fraction t of its climb: up from beside the vent along
    the right edge, leaning out of the frame, behind the far wing."""
    p0, p1, p2, p3 = (258, 286), (272, 240), (276, 190), (290, 110)
    s = 1 - t
    return tuple(s ** 3 * a + 3 * s * s * t * b + 3 * s * t * t * c + t ** 3 * d for a, b, c, d in zip(p0, p1, p2, p3))


def fire_smoke(ctx, rnd):
    """Smoke rising beside the jet: a narrow column at the vent that widens and billows as it
    climbs the right edge and passes behind the far wing, so the wing's lower edge stands out
    pale against it. The billows are painted opaque, the highest first so each lower one overlaps
    the one above with a firm round edge, and the whole plume is laid over the scene at once."""
    billows = []
    for k in range(17):
        t = (k / 16) ** 1.1
        x, y = plume_point(t)
        r = 3 + 19 * t
        x += rnd.uniform(-0.35, 0.35) * r
        # Each billow a cauliflower head: a main lobe and two smaller ones shouldering up beside it.
        lobes = [(x, y, r)] + [(x + f * r * rnd.uniform(0.5, 0.7), y - r * rnd.uniform(0.1, 0.4), r * rnd.uniform(0.55, 0.7)) for f in (-1, 1)]
        billows.append((t, y, lobes))
    ctx.push_group()
    # A stem under the billows, so they read as one column and not as a stack.
    left, right = [], []
    for k in range(13):
        t = k / 12
        x, y = plume_point(t)
        w = 2.5 + 15 * t
        left.append((x - w, y))
        right.append((x + w, y))
    smooth_path(ctx, left + right[::-1])
    set_paint(ctx, linear(*plume_point(0), *plume_point(0.6), (0, rgb("#ffb050")), (0.3, rgb("#d27a40")), (0.7, rgb("#5e4a44")), (1, rgb("#5e4a44"))))
    ctx.fill()
    for t, y, lobes in sorted(billows, key=lambda b: b[1]):
        heat = min(1.0, max(0.0, 1 - (t - 0.1) / 0.4)) ** 0.8
        r = lobes[0][2]
        # Low down the fire lights the billows from beneath, so their undersides burn brightest;
        # up high a grey-brown body whose crown catches the sun and whose underside stays in shadow.
        top = blend(rgb("#9a8274"), rgb("#e88232"), heat)
        body = blend(rgb("#65514a"), rgb("#f89640"), heat)
        under = blend(rgb("#3e3032"), rgb("#ffd070"), heat)
        for lx, ly, lr in lobes:
            ctx.new_sub_path()
            ctx.arc(lx, ly, lr, 0, 2 * math.pi)
        set_paint(ctx, linear(lobes[0][0] + r * 0.3, y - r * 1.1, lobes[0][0] - r * 0.2, y + r, (0, top), (0.45, body), (0.75, body), (1, under)))
        ctx.fill()
    plume = ctx.pop_group()
    # Thin where it leaves the flames, thickest low down, thinning again as it spreads up high.
    x0, y0 = plume_point(0)
    x1, y1 = plume_point(1)
    ctx.set_source(plume)
    ctx.mask(linear(x0, y0, x1, y1, (0, (0, 0, 0, 0.2)), (0.06, (0, 0, 0, 0.9)), (0.35, (0, 0, 0, 0.85)), (1, (0, 0, 0, 0.62))))
    # The flames' light, added over the plume's lower part only, so its foot glows.
    ctx.set_operator(cairo.OPERATOR_ADD)
    set_paint(ctx, linear(x0, y0, *plume_point(0.45), (0, (*FIRE_ORANGE, 0.5)), (0.5, (*FIRE_ORANGE, 0.22)), (1, (*FIRE_ORANGE, 0))))
    ctx.mask(plume)
    ctx.set_operator(cairo.OPERATOR_OVER)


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
    """Small scales in offset rows over a limb, each a dark lower edge and a lit upper one; they
    show where the light catches them, toward the lit side, and sink into the shadow on the other."""
    for row, y in enumerate(range(int(y0), int(y0 + height), size)):
        for x in range(int(x0) + (row % 2) * size // 2, int(x0 + width), size):
            lit = max(0.0, min(1.0, (x - x0) / max(1, width))) ** 1.6
            ctx.arc(x, y, size * 0.55, 0.15 * math.pi, 0.85 * math.pi)
            stroke(ctx, (*SCALE_DARK, 0.12 + 0.3 * lit), 0.6)
            ctx.arc(x, y - 0.6, size * 0.45, 1.2 * math.pi, 1.7 * math.pi)
            stroke(ctx, (*SCALE_SHINE, (0.4 if side > 0 else 0.2) * lit), 0.45)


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


def muscle(ctx, a, b, bend, widths, shine=0.5, fire=0.8, cast=0.0, merge=None):
    """A muscle mass or a bone under skin: a curved, tapering shape, shaded across toward the
    light, with its light gathered on the bulge and its core shadow along the far side."""
    points = mass_outline(a, b, bend, widths)
    draw = form(ctx, points, mid=SCALE_MID, fire=fire, cast=cast, merge=merge)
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


def finger(ctx, base, angle, length, width, bend, side, claw_length, knuckle=0.0, gleam=0.0):
    """A finger or toe in two tapering pads and a hooked claw at its end; with `knuckle` set it
    bends by that much at its middle joint, so the hand can grip or spread."""
    pads = [(0, width * 0.45, width * 0.45), (0.3, width * 0.55, width * 0.5), (0.62, width * 0.38, width * 0.36),
            (0.72, width * 0.42, width * 0.4), (1, width * 0.28, width * 0.28)]
    if not knuckle:
        tip = (base[0] + math.cos(angle) * length, base[1] + math.sin(angle) * length)
        muscle(ctx, base, tip, bend, pads, shine=0.35, fire=0.5)
        claw(ctx, tip, angle + 0.35 * side, claw_length, width * 0.62, -side * claw_length * 0.3, gleam)
        return
    joint = (base[0] + math.cos(angle) * length * 0.55, base[1] + math.sin(angle) * length * 0.55)
    turn = angle + knuckle
    tip = (joint[0] + math.cos(turn) * length * 0.5, joint[1] + math.sin(turn) * length * 0.5)
    muscle(ctx, base, joint, bend * 0.5, [(0, width * 0.48, width * 0.48), (0.5, width * 0.56, width * 0.52), (1, width * 0.44, width * 0.44)],
           shine=0.35, fire=0.5)
    muscle(ctx, joint, tip, bend * 0.5, [(0, width * 0.46, width * 0.44), (0.35, width * 0.42, width * 0.4), (1, width * 0.3, width * 0.3)],
           shine=0.4, fire=0.6)
    swell(ctx, lambda c: c.arc(*joint, width * 0.55, 0, 2 * math.pi), joint[0] + 1, joint[1] - 1, width * 0.4, width * 0.3, 0, SCALE_SHINE, 0.5)
    claw(ctx, tip, turn + 0.3 * side, claw_length, width * 0.7, -side * claw_length * 0.42)


def hand(ctx, wrist, angle, spread, side, size=1.0, knuckle=0.35):
    """A big clawed hand: a broad palm, four long jointed fingers fanning out from it, each with
    a long hooked talon, and a thumb set back on the inner side."""
    palm_end = (wrist[0] + math.cos(angle) * 11 * size, wrist[1] + math.sin(angle) * 11 * size)
    muscle(ctx, wrist, palm_end, 0, [(0, 4.5 * size, 4.5 * size), (0.45, 6.5 * size, 6.5 * size), (1, 7 * size, 7 * size)], shine=0.5, fire=0.6)
    thumb = angle - side * 0.65
    finger(ctx, (wrist[0] + math.cos(thumb) * 5 * size, wrist[1] + math.sin(thumb) * 5 * size), thumb - side * 0.2, 9 * size, 5.5 * size,
           side, side, 7 * size, knuckle * 0.6 * side)
    for k, s in enumerate((1.5, 0.5, -0.5, -1.5) if side > 0 else (-1.5, -0.5, 0.5, 1.5)):
        a = angle + s * spread
        base = (palm_end[0] + math.cos(a + math.pi / 2) * s * 3.2 * size, palm_end[1] + math.sin(a + math.pi / 2) * s * 3.2 * size)
        finger(ctx, base, a, (17 - abs(s) * 2) * size, 6.4 * size, side * 1.2, side, (13 - abs(s)) * size, knuckle * side)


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


def limb_point(spine, t, across):
    """The point at fraction t along a limb's spine and `across` (in fractions of its reach, + to
    the left of its way) from it, with the way's angle there and the limb's half width."""
    n = len(spine) - 1
    i = min(n - 1, int(t * n))
    (ax, ay, wl, wr), (bx, by, *_) = spine[i], spine[i + 1]
    ux, uy = unit((bx - ax, by - ay))
    w = wl if across > 0 else wr
    return ax + uy * across * w, ay - ux * across * w, math.atan2(uy, ux), (wl + wr) / 2


def limb(ctx, points, profile, masses, creases, texture=5, fire=0.8, cast=0.0, merge=None):
    """A limb in one outline whose width swells and narrows with its muscles; inside it each
    mass (t, across, rx, ry, strength) takes its own light (or shadow, if negative), and a crease
    (t, from, to, curve) marks where one mass overlaps the next: a line across the limb at t
    from one side to the other (in fractions of its reach, + to the left of its way), bowed
    along it by curve."""
    spine = along(points, profile)
    outline = outline_along(spine)
    draw = form(ctx, outline, mid=SCALE_MID, fire=fire, cast=cast, merge=merge)
    x0, y0, x1, y1 = box(outline)
    inside(ctx, draw, lambda: scales(ctx, x0 - 4, y0 - 4, x1 - x0 + 8, y1 - y0 + 8, texture, 1))
    at = lambda t, across: limb_point(spine, t, across)  # noqa: E731
    for t, across, rx, ry, strength in masses:
        x, y, angle, half = at(t, across)
        colour = SCALE_SHINE if strength > 0 else SCALE_DARK
        swell(ctx, draw, x, y, rx, ry * half, angle, colour, abs(strength))
    for t, a0, a1, curve in creases:
        pts = [at(t + curve * math.sin(math.pi * k / 4), a0 + (a1 - a0) * k / 4)[:2] for k in range(5)]
        inside(ctx, draw, lambda pts=pts: crease(ctx, pts, 0.6, 1.1))
    return draw, spine


def plated_band(ctx, points, profile, plates, fire=0.5):
    """A band of belly plates along a curve: each plate a dark lower edge bowed along the band
    as it wraps round the body, its rim lit from below."""
    spine = along(points, profile, samples=plates * 3)
    outline = outline_along(spine)
    draw = form(ctx, outline, dark=BELLY_DARK, mid=BELLY, light=BELLY_LIGHT, fire=fire, outline=0.9)
    n = len(spine) - 1
    for k in range(1, plates):
        i = k * 3
        x, y, wl, wr = spine[i]
        ux, uy = unit((spine[min(n, i + 1)][0] - spine[i - 1][0], spine[min(n, i + 1)][1] - spine[i - 1][1]))
        nx, ny = uy, -ux
        bow = (wl + wr) * 0.22
        side_bow, mid_bow = bow * 0.7, bow

        def across(f, ahead):
            reach = wl if f > 0 else wr
            return (x + nx * reach * f + ux * ahead, y + ny * reach * f + uy * ahead)

        pts = [across(1, 0), across(0.45, side_bow), across(0, mid_bow), across(-0.45, side_bow), across(-1, 0)]
        lit = 0.15 + 0.35 * k / plates
        inside(ctx, draw, lambda pts=pts, ux=ux, uy=uy, lit=lit: (
            smooth_path(ctx, [(p[0] + ux * 1.6, p[1] + uy * 1.6) for p in pts], closed=False),
            stroke(ctx, (*BELLY_DARK, 0.35), 2.4),  # each plate laps over the next and shades it
            crease(ctx, pts, 0.6, 1.0, BELLY_DARK),
            smooth_path(ctx, [(p[0] - ux * 1.3, p[1] - uy * 1.3) for p in pts[1:]], closed=False),
            stroke(ctx, (*RIM, lit), 0.8)))
    # The band is round: it turns away into shade along both its edges.
    inside(ctx, draw, lambda: (outline_path(ctx, outline), stroke(ctx, (*BELLY_DARK, 0.35), 5.0)))
    return draw, spine


def tail(ctx):
    """The tail: thick where it leaves the body behind the hips, then sweeping down and round
    to the left along the ground and thinning to a tip that curls up; plated beneath, a row of
    short spines along its top."""
    points = [(141, 226), (146, 262), (136, 290), (106, 304), (68, 306), (36, 294), (18, 272), (16, 250), (28, 236)]
    profile = [(0, 19, 19), (0.18, 17, 16), (0.4, 13, 12), (0.62, 9, 8), (0.82, 5.5, 5), (1, 1.2, 1.2)]
    draw, spine = limb(ctx, points, profile, masses=[(0.1, -0.3, 14, 0.5, 0.4), (0.45, -0.4, 14, 0.5, 0.4)], creases=[], texture=4,
                       fire=0.6)
    for k in range(9, len(spine) - 3, 2):
        x, y, wl, wr = spine[k]
        ux, uy = unit((spine[k + 1][0] - spine[k - 1][0], spine[k + 1][1] - spine[k - 1][1]))
        base = (x - uy * wr * 0.8, y + ux * wr * 0.8)
        size = 4 + wr * 0.5
        bone_spur(ctx, base, (base[0] - uy * size + ux * size * 0.6, base[1] + ux * size + uy * size * 0.6), 3.5)
    # The plates slide from the front of the tail, where it comes toward the viewer, to its
    # underside as it turns along the ground.
    samples = spine[::2]
    pts = []
    for k, (x, y, wl, wr) in enumerate(samples):
        a, b = samples[max(0, k - 1)], samples[min(len(samples) - 1, k + 1)]
        ux, uy = unit((b[0] - a[0], b[1] - a[1]))
        shift = wl * 0.45 * min(1.0, 1.8 * k / (len(samples) - 1))
        pts.append((x + uy * shift, y - ux * shift))
    inside(ctx, draw, lambda: plated_band(ctx, pts, [(0, 13, 13), (0.3, 10, 10), (0.6, 6, 6), (1, 1.5, 1.5)], 14, fire=0.3))
    # Where it leaves the body it is behind the hips and between the thighs, deep in their shade.
    inside(ctx, draw, lambda: (ctx.rectangle(100, 220, 80, 90),
                               set_paint(ctx, radial(141, 236, 62, (0, (0, 0, 0, 0.7)), (0.5, (0, 0, 0, 0.45)), (1, (0, 0, 0, 0)))),
                               ctx.fill()))
    return draw


# The hind legs, alike in size and set apart: each thigh springs from the hip and swells out to a
# knee above the ankle, the shank runs down to a broad foot planted on the ground. The right one
# is stepped a little further out, toward the fire.
LEGS = {
    -1: dict(thigh=[(125, 204), (109, 226), (100, 254)], shank=[(100, 251), (99, 268), (103, 283)], step=0),
    1: dict(thigh=[(157, 204), (173, 226), (182, 254)], shank=[(182, 251), (183, 268), (179, 283)], step=4),
}
PELVIS = [(114, 204), (104, 218), (110, 234), (124, 244), (141, 250, True), (158, 244), (172, 234), (178, 218), (168, 204), (141, 198)]


def ankle(side):
    leg = LEGS[side]
    x, y = leg["shank"][-1]
    return (x + side * leg["step"], y)


def foot_shadows(ctx):
    """The shadows the feet throw on the ground, painted with the ground so the fire's rim light
    round the dragon does not outline them."""
    for side in (-1, 1):
        x, y = ankle(side)
        ctx.save()
        ctx.translate(x - 2, y + 24)
        ctx.scale(1, 0.22)
        ctx.arc(0, 0, 28, 0, 2 * math.pi)
        ctx.restore()
        set_paint(ctx, (0, 0, 0, 0.55))
        ctx.fill()


def pelvis(ctx):
    """The hips: a broad girdle under the waist that the thighs spring from, rounding down to the
    groin, where the tail runs on back beneath it."""
    draw = form(ctx, PELVIS, mid=SCALE_MID, cast=0.7)
    inside(ctx, draw, lambda: scales(ctx, 100, 196, 82, 64, 5, 1))
    for side in (-1, 1):  # the crest of each hip bone under the skin
        swell(ctx, draw, 141 + side * 26, 214, 9, 6, side * 0.5, SCALE_SHINE, 0.45 if side > 0 else 0.25)
        inside(ctx, draw, lambda side=side: crease(ctx, [(141 + side * 34, 206), (141 + side * 28, 222), (141 + side * 15, 240)], 0.5, 1.0))
    return draw


def hind_leg(ctx, side):
    """A hind leg carrying the weight: the thigh rounded with its muscles and running into the
    hip, a knee, a lean shank and a broad foot with its toes spread on the ground."""
    leg = LEGS[side]
    shift = lambda pts, f=1.0: [(x + side * leg["step"] * f * max(0.0, (y - 212) / 70), y) for x, y in pts]  # noqa: E731

    def reach(t, outer, inner):
        return (t, inner, outer) if side < 0 else (t, outer, inner)

    out = -side
    x, y = ankle(side)
    # The foot: a broad pad under the ankle, the toes fanning forward off it toward the viewer.
    muscle(ctx, (x, y - 6), (x, y + 10), 0, [(0, 7, 7), (0.55, 10.5, 10.5), (1, 9.5, 9.5)], shine=0.4, cast=0.5)
    bone_spur(ctx, (x - side * 6, y + 2), (x - side * 15, y + 6), 4.2)  # the dewclaw, turned back
    for dx, a, length in ((-11, 2.35, 9), (-4, 1.9, 11), (4, 1.45, 11), (11, 1.0, 9)):
        if side > 0:
            dx, a = -dx, math.pi - a
        finger(ctx, (x + dx, y + 8), a, length, 8, -side * 0.4, 1 if math.cos(a) > 0 else -1, 9, gleam=0.8)
    shank, _ = limb(ctx, shift(leg["shank"]), [reach(0, 10, 10), reach(0.3, 12, 9.5), reach(0.7, 8.5, 8), reach(1, 8, 8)],
                    masses=[(0.3, 0.4 * out, 10, 0.5, 0.45), (0.45, -0.5 * out, 9, 0.35, -0.35)],
                    creases=[(0.55, 0.8 * out, -0.1 * out, 0.05)], texture=4, cast=0.5, merge=(*shift(leg["shank"])[-1], 6))
    thigh, spine = limb(ctx, shift(leg["thigh"]), [reach(0, 16, 8), reach(0.3, 21, 12), reach(0.75, 14, 10.5), reach(1, 10.5, 10)],
                        masses=[(0.35, 0.35 * out, 16, 0.55, 0.55), (0.55, -0.5 * out, 11, 0.35, 0.3), (0.6, -0.75 * out, 12, 0.3, -0.45)],
                        creases=[(0.45, -0.95 * out, 0.1 * out, -0.12), (0.8, 0.9 * out, -0.6 * out, 0.04)], texture=4, cast=0.6,
                        merge=[(*leg["thigh"][0], 15), (*shift(leg["thigh"])[-1], 7)])
    # The knee: the thigh runs into the shank with no seam, a rounded cap at the front and the
    # fold of skin under it.
    knee = limb_point(spine, 0.9, 0)[:2]
    swell(ctx, thigh, knee[0], knee[1] - 1, 6, 4.5, 0, SCALE_SHINE, 0.5)
    inside(ctx, shank, lambda: crease(ctx, [(knee[0] - 6, knee[1] + 6), (knee[0], knee[1] + 8.5), (knee[0] + 6, knee[1] + 6)], 0.6, 1.0))
    return thigh


TORSO = [(118, 132), (98, 135), (85, 146, True), (87, 164), (96, 180), (110, 194), (116, 206), (114, 218), (124, 228), (141, 232),
         (158, 228), (168, 218), (166, 206), (172, 194), (186, 180), (195, 164), (197, 146, True), (184, 135), (164, 132), (141, 140)]


def rib(side, reach):
    """Where a point `reach` out from the breastbone lies on the chest, which turns toward the
    fire: the near side broad, the far one narrowed by the turn."""
    return 145 + side * reach * (0.85 if side > 0 else 1.1)


def body(ctx):
    """The torso, tall and lean: a deep ribcage under broad shoulders narrowing to the waist,
    then the hips."""
    draw = form(ctx, TORSO, mid=SCALE_MID, cast=0.6, merge=(141, 140, 20))
    inside(ctx, draw, lambda: scales(ctx, 84, 136, 116, 110, 5, 1))
    # The ribcage is round: the light runs down its right side, and its left turns away into shadow.
    inside(ctx, draw, lambda: (ctx.rectangle(0, 0, WIDTH, HEIGHT),
                               set_paint(ctx, linear(85, 0, 197, 0, (0, (0, 0, 0, 0.45)), (0.3, (0, 0, 0, 0.1)), (0.62, (*SCALE_LIGHT, 0)),
                                                     (0.8, (*SCALE_LIGHT, 0.45)), (0.92, (*SCALE_LIGHT, 0.1)), (1, (0, 0, 0, 0.2)))),
                               ctx.fill()))
    # The chest's muscles fan from the breastbone out to the armpits, rounded: lit along the top
    # where they face the sun, turning down into shadow toward a lower edge that sweeps in an
    # S-curve from the armpit to the breastbone and throws its shadow on the ribs.
    for side in (-1, 1):
        pec = [(rib(side, 3), 141), (rib(side, 22), 137), (rib(side, 40), 139), (rib(side, 50), 147), (rib(side, 47), 157),
               (rib(side, 36), 168), (rib(side, 22), 175), (rib(side, 8), 178), (rib(side, 2), 168)]
        edge = [(rib(side, 50), 149), (rib(side, 46), 158), (rib(side, 36), 168.5), (rib(side, 22), 175.5), (rib(side, 8), 178.5),
                (rib(side, 2), 176)]
        lit = side > 0
        inside(ctx, draw, lambda pec=pec, edge=edge, lit=lit, side=side: (
            smooth_path(ctx, [(x, y + 2.4) for x, y in edge], closed=False), stroke(ctx, (*SCALE_DARK, 0.45), 3.4),
            smooth_path(ctx, pec), set_paint(ctx, linear(0, 137, 0, 178, (0, (*SCALE_SHINE, 0.5 if lit else 0.3)),
                                                         (0.45, (*SCALE_LIGHT, 0.3 if lit else 0.12)), (1, (*SCALE_DARK, 0.3)))),
            ctx.fill(),
            glow(ctx, rib(side, 30), 150, 16, SCALE_SHINE, 0.45 if lit else 0.2),
            crease(ctx, edge, 0.85, 1.3),
            crease(ctx, [(rib(side, 47), 147), (rib(side, 34), 150), (rib(side, 20), 149)], 0.3, 0.9)))
    # Ribs slanting down toward the keel, and the hollow of the waist under them.
    for side in (-1, 1):
        for k in range(4):
            y = 172 + k * 7
            x0 = rib(side, (42 - k * 5))
            crease(ctx, [(x0, y), (x0 - side * 8, y + 4), (x0 - side * 15, y + 9)], 0.45, 1.0)
            inside(ctx, draw, lambda x0=x0, y=y, side=side: (
                smooth_path(ctx, [(x0, y - 2), (x0 - side * 8, y + 2), (x0 - side * 15, y + 7)], closed=False),
                stroke(ctx, (*SCALE_SHINE, 0.35 if side > 0 else 0.12), 0.8)))
        # The lower edge of the ribcage, arching up from the keel, the belly tucked in under it.
        crease(ctx, [(144, 194), (rib(side, 14), 190), (rib(side, 28), 183), (rib(side, 40), 172)], 0.6, 1.4)
        inside(ctx, draw, lambda side=side: (
            smooth_path(ctx, [(144, 196), (rib(side, 14), 192), (rib(side, 28), 185)], closed=False),
            stroke(ctx, (*SCALE_DARK, 0.35), 3.0)))
    inside(ctx, draw, lambda: (ctx.rectangle(0, 192, WIDTH, 60), set_paint(ctx, linear(0, 192, 0, 232, (0, (0, 0, 0, 0)), (1, (0, 0, 0, 0.4)))),
                               ctx.fill()))
    return draw


def neck(ctx):
    """A short thick neck rising from between the shoulders and turning a little toward the fire."""
    # The row of spines down the back of the neck shows past its far side, turned from the fire.
    for k, (x, y) in enumerate(((128, 96), (124, 108), (120, 120))):
        bone_spur(ctx, (x + 4, y), (x - 9 + k, y - 6 + k), 5)
    pts = [(104, 142), (116, 128), (122, 108), (128, 88), (146, 78), (166, 84), (170, 102), (172, 120), (180, 132), (190, 144), (150, 152)]
    draw = form(ctx, pts, mid=SCALE_MID)
    inside(ctx, draw, lambda: scales(ctx, 100, 74, 92, 82, 4, 1))
    swell(ctx, draw, 164, 112, 8, 20, -0.1, SCALE_SHINE, 0.4)
    for y in (108, 120):  # folds of skin where the neck bends
        crease(ctx, [(124, y - 4), (129, y), (134, y + 1)], 0.45, 1.0)
        crease(ctx, [(168, y - 3), (164, y + 1), (159, y + 2)], 0.45, 1.0)
    return draw


def belly(ctx):
    """The band of plates down the front, from the throat over the keel of the chest, narrowing to
    its end at the groin."""
    points = [(150, 104), (148, 128), (146, 150), (145, 172), (143, 196), (141, 220), (141, 246)]
    profile = [(0, 5, 5), (0.2, 8, 8), (0.42, 12, 12), (0.62, 17, 17), (0.78, 14, 14), (0.9, 10, 10), (1, 5, 5)]
    plated_band(ctx, points, profile, 12)


# The forelimbs, shoulder, elbow and wrist, hanging at the sides to mid-height, the elbows out:
# the left hand open, talons spread, the right one with its fingers curled, clear of the fire.
ARMS = {
    -1: dict(shoulder=(104, 126), elbow=(69, 150), wrist=(71, 187), hand=1.95, spread=0.34, size=1.25, knuckle=0.2),
    1: dict(shoulder=(180, 126), elbow=(213, 150), wrist=(205, 185), hand=1.4, spread=0.3, size=1.25, knuckle=0.55),
}


def foreleg(ctx, side):
    """A long lean arm in one outline: the upper arm swelling with its muscles down to a narrow
    elbow, the forearm thick under the elbow and tapering to the wrist; the rounded cap of the
    shoulder over the top, a spur at the elbow, and a clawed hand."""
    arm = ARMS[side]
    shoulder, elbow, wrist = arm["shoulder"], arm["elbow"], arm["wrist"]

    def reach(t, outer, inner):  # the width to each side of the way, the outer side first
        return (t, inner, outer) if side < 0 else (t, outer, inner)

    hand(ctx, wrist, arm["hand"], arm["spread"], side, arm["size"], arm["knuckle"])
    bone_spur(ctx, (elbow[0] - side * 3, elbow[1] - 3), (elbow[0] + side * 16, elbow[1] + 7), 5)
    out = -side  # across the arm, this sign is its outer side
    limb(ctx, [shoulder, elbow, wrist], [reach(0, 14, 14), reach(0.16, 14.5, 12.5), reach(0.32, 12, 12), reach(0.46, 8, 8),
                                         reach(0.57, 11, 8.5), reach(0.78, 7.5, 6.5), reach(1, 5.5, 5.5)],
         masses=[(0.25, 0.2 * out, 12, 0.5, 0.4), (0.6, 0.35 * out, 10, 0.5, 0.45), (0.62, -0.6 * out, 10, 0.35, -0.4)],
         creases=[(0.44, 0.9 * out, -0.7 * out, 0.03), (0.3, -0.9 * out, -0.1 * out, 0.06)], texture=3, cast=0.6,
         merge=(*shoulder, 14))
    # The shoulder: one muscle sloping from the side of the neck over the top of the arm and down
    # into it, so neck, shoulder and arm run into each other in a single curve.
    mid = (shoulder[0] + (elbow[0] - shoulder[0]) * 0.5, shoulder[1] + (elbow[1] - shoulder[1]) * 0.5)
    top = (shoulder[0] - side * 15, shoulder[1] - 17)
    cap = muscle(ctx, top, mid, side * 4, [reach(0, 4, 4), reach(0.3, 10, 8), reach(0.6, 13, 9), reach(0.88, 8, 6), reach(1, 2, 2)],
                 shine=0.55, fire=0.2, cast=0.4, merge=[(*top, 9), (*mid, 7)])  # little rim: a lit lower edge would read as a pad
    inside(ctx, cap, lambda: scales(ctx, min(top[0], mid[0]) - 8, top[1] - 8, abs(mid[0] - top[0]) + 16, mid[1] - top[1] + 16, 3, 1))


HEAD = (148, 76)  # the middle of the skull
HEAD_SIZE = 1.34  # a heavy head for the body: big-jawed, powerful


def at_head(x, y):
    return (HEAD[0] + x, HEAD[1] + y)


def crown(ctx):
    """A fan of long thin spikes behind the head, webbed with dark skin; the head is turned
    toward the fire, so the fan leans away from it. It is kept narrow, clear of the horns."""
    base = at_head(-6, -12)
    spikes = []
    for k in range(-6, 7):
        angle = math.radians(-97 + k * 7.6)
        length = 38 - abs(k) * 1.7 - (2 if k > 0 else 0)
        spikes.append((base[0] + math.cos(angle) * length, base[1] + math.sin(angle) * length))
    web = [base]
    for a, b in zip(spikes, spikes[1:]):
        web += [a, ((a[0] + b[0]) / 2 * 0.7 + base[0] * 0.3, (a[1] + b[1]) / 2 * 0.7 + base[1] * 0.3)]
    web.append(spikes[-1])
    polygon(ctx, web)
    set_paint(ctx, radial(*base, 36, (0, (*MEMBRANE, 0.95)), (0.7, (*MEMBRANE_DARK, 0.85)), (1, (*MEMBRANE_DARK, 0.6))))
    ctx.fill()
    for tip in spikes:
        bone_spur(ctx, base, tip, 4.2)


# Each horn grows from one side of the skull, above and behind the eye, sweeps out and then up;
# the far one is a little shorter, foreshortened by the turn of the head.
HORNS = {
    -1: [(-19, -14), (-33, -17), (-45, -23), (-53, -32), (-54, -44)],
    1: [(7, -18), (18, -22), (28, -29), (33, -39), (32, -50)],
}


def horns(ctx):
    """Two long pale horns, each its own piece: ringed near the root, shaded on the side away
    from the sun and lit along the other, with a dark socket where it leaves the skull."""
    for side, points in HORNS.items():
        pts = [at_head(*p) for p in points]
        spine = along(pts, [(0, 5.2, 5.2), (0.35, 4.2, 4.2), (0.75, 2.4, 2.4), (1, 0.4, 0.4)])
        outline = outline_along(spine)

        def draw(c, outline=outline):
            outline_path(c, outline)

        shadow(ctx, draw, 0.45, (-1.5, 2.5))
        draw(ctx)
        set_paint(ctx, linear(*pts[0], *pts[-1], (0, BONE_SHADE), (0.45, BONE), (1, rgb("#fffaf0"))))
        ctx.fill()
        rim(ctx, draw, BONE_DARK, (-0.8, 0.6), 2.6, 0.75)  # the underside, away from the sun
        rim(ctx, draw, BONE_SHADE, (-0.8, 0.6), 4.2, 0.35)
        rim(ctx, draw, rgb("#fffaf0"), (0.7, -0.7), 1.2, 0.9)  # the sun along the top
        # Growth rings near the root, curving round the horn.
        for t in (0.1, 0.2, 0.3, 0.4):
            ring = [limb_point(spine, t + 0.03 * f * f, f)[:2] for f in (-1, -0.5, 0, 0.5, 1)]
            inside(ctx, draw, lambda ring=ring: crease(ctx, ring, 0.55, 0.7, BONE_DARK))
        draw(ctx)
        stroke(ctx, SCALE_DARK, 0.9)
        # The socket: the skin of the skull gathered round the horn's root.
        x, y = pts[0]
        ctx.save()
        ctx.translate(x, y)
        ctx.rotate(math.atan2(pts[1][1] - y, pts[1][0] - x))
        ctx.scale(2.0, 5.4)
        ctx.arc(0, 0, 1, 0, 2 * math.pi)
        ctx.restore()
        fill_and_outline(ctx, linear(x, y - 5, x, y + 5, (0, SCALE_LIGHT), (0.5, SCALE_MID), (1, SCALE)), SCALE_DARK, 0.7)


def head(ctx):
    """The head in three-quarter view, turned toward the fire and roaring: a heavy skull under
    the brows, the muzzle reaching down and out to the nostrils, and the lower jaw dropped wide
    on rows of pale fangs and the glow inside."""
    h = at_head
    for k in range(4):  # spikes fanning back from the jaw hinge
        base = h(-22, 0 + k * 6)
        bone_spur(ctx, base, (base[0] - 15 + k * 2, base[1] + 3 + k * 4), 4.5)
    jaw = [h(-24, 4), h(-22, 20), h(-12, 40), h(0, 52), (*h(12, 59), True), h(17, 53), h(16, 42), h(8, 26), h(-8, 14)]
    draw_jaw = form(ctx, jaw, fire=0.9, cast=0.6)
    swell(ctx, draw_jaw, *h(6, 48), 10, 5, 1.0, SCALE_LIGHT, 0.5)
    mouth = [(*h(-17, 11), True), h(0, 18), h(20, 25), (*h(24, 28), True), h(18, 40), (*h(11, 51), True), h(0, 38), h(-10, 23)]
    outline_path(ctx, mouth)
    set_paint(ctx, radial(*h(8, 31), 22, (0, rgb("#ffe08a")), (0.45, MOUTH_GLOW), (1, MOUTH)))
    ctx.fill()
    outline_path(ctx, [h(0, 32), h(12, 36), h(10, 46), h(2, 40)])
    set_paint(ctx, rgb("#8a1a14"))
    ctx.fill()
    # Gums along both jaws, so the fangs stand in flesh and not in the glow.
    upper_gum = [h(-17, 11), h(0, 18), h(20, 25), h(25, 28)]
    lower_gum = [h(12, 52), h(5, 44), h(0, 38), h(-10, 23), h(-17, 11)]
    inside(ctx, lambda c: outline_path(c, mouth), lambda: (
        smooth_path(ctx, lower_gum, closed=False), stroke(ctx, GUM, 5.0),
        smooth_path(ctx, [(x + 1.6, y - 1.2) for x, y in lower_gum[:-1]], closed=False), stroke(ctx, (*GUM_LIT, 0.8), 1.0),
        smooth_path(ctx, upper_gum, closed=False), stroke(ctx, GUM, 4.0)))
    # Lower fangs rising from the gum toward the upper jaw, the front one longest.
    for x, y, length in ((-12, 18, 5), (-6, 27, 6), (-1, 35, 7), (5, 43, 8), (9, 48, 10)):
        px, py = h(x, y)
        root = 2.4
        tip = (px + length * 0.42, py - length * 0.9)
        ctx.move_to(px - root, py + 1.2)
        ctx.curve_to(px - root * 0.4, py - length * 0.5, tip[0] - 0.6, tip[1] + 1, *tip)
        ctx.curve_to(tip[0] + 0.4, tip[1] + length * 0.4, px + root, py - 0.6, px + root, py + 1.6)
        ctx.close_path()
        fill_and_outline(ctx, linear(px - root, 0, px + root, 0, (0, BONE_SHADE), (0.6, BONE), (1, BONE_SHADE)), SCALE_DARK, 0.5)
    skull = [(*h(-27, -4), True), h(-22, -16), h(-8, -23), h(6, -21), (*h(14, -15), True), h(20, -4), h(27, 7), h(31, 16),
             (*h(30, 24), True), h(22, 27), h(8, 21), h(-6, 15), (*h(-17, 11), True), h(-23, 9)]
    draw = form(ctx, skull, mid=SCALE_MID, fire=0.6, cast=0.5)
    swell(ctx, draw, *h(0, -16), 16, 6, 0.15, SCALE_SHINE, 0.5)
    swell(ctx, draw, *h(22, 8), 6, 14, -0.5, SCALE_SHINE, 0.55)  # the top of the muzzle, toward the sun
    swell(ctx, draw, *h(-14, 4), 9, 7, 0.4, SCALE_DARK, 0.45)  # the hollow of the near cheek
    # The ridge of the muzzle and the lip line.
    crease(ctx, [h(6, -12), h(14, 0), h(22, 12), h(26, 20)], 0.5, 1.0)
    crease(ctx, [h(-18, 6), h(-4, 12), h(10, 18), h(22, 24)], 0.5, 0.9)
    # Upper fangs hanging from the gum under the lip, curving back toward the throat, the canine
    # at the front longest.
    for x, y, length in ((-12, 12.5, 5), (-5, 15, 6), (2, 18, 6), (9, 21, 8), (16, 24.5, 12), (21, 26.5, 6)):
        px, py = h(x, y)
        root = 2.3
        tip = (px - length * 0.22, py + length)
        ctx.move_to(px - root, py - 1)
        ctx.curve_to(px - root, py + length * 0.45, tip[0] + 0.3, tip[1] - 1, *tip)
        ctx.curve_to(tip[0] + 1, tip[1] - length * 0.45, px + root, py + length * 0.3, px + root, py - 0.6)
        ctx.close_path()
        fill_and_outline(ctx, linear(px - root, 0, px + root, 0, (0, BONE_SHADE), (0.6, BONE), (1, BONE_SHADE)), SCALE_DARK, 0.5)
    smooth_path(ctx, [h(-16, 11.4), h(0, 17.4), h(20, 24.4)], closed=False)  # the lip's edge over the fangs' roots
    stroke(ctx, GUM, 1.6)
    smooth_path(ctx, [h(-16, 10.4), h(0, 16.4), h(20, 23.4)], closed=False)
    stroke(ctx, SCALE_DARK, 0.8)
    bone_spur(ctx, h(23, 6), h(31, -3), 4)  # a short horn on the muzzle
    px, py = h(26, 15)  # the nostril, on top of the muzzle's tip
    ctx.save()
    ctx.translate(px, py)
    ctx.rotate(0.6)
    ctx.scale(2.2, 1.0)
    ctx.arc(0, 0, 1.4, 0, 2 * math.pi)
    ctx.restore()
    set_paint(ctx, SCALE_DARK)
    ctx.fill()
    # Burning eyes sunk under one heavy brow that comes down in a V over the muzzle; the far eye
    # narrower, past the ridge of the muzzle.
    for ex, ey, width in ((-9, -6, 1.0), (11, -8, 0.6)):
        ex, ey = h(ex, ey)
        glow(ctx, ex, ey + 1, 9 * width + 2, SCALE_DARK, 0.7)
        glow(ctx, ex, ey, 12 * width + 5, EYE_HOT, 0.75)
        polygon(ctx, [(ex - 6.5 * width, ey - 3.2), (ex + 6 * width, ey + 0.8), (ex + 2 * width, ey + 3.2), (ex - 4 * width, ey + 1.5)])
        fill_and_outline(ctx, radial(ex, ey, 7 * width, (0, rgb("#fffbe0")), (0.5, EYE), (1, EYE_HOT)), SCALE_DARK, 0.5)
        ctx.move_to(ex + 0.2, ey - 2.2)
        ctx.line_to(ex + 0.5, ey + 2.6)
        stroke(ctx, SCALE_DARK, 0.8)
    brow = [(*h(-26, -15), True), h(-14, -13), (*h(3, -6), True), h(12, -12), (*h(19, -14), True), h(13, -15), h(3, -11),
            h(-12, -18), (*h(-22, -20), True)]
    form(ctx, brow, fire=0.0, outline=0.7)
    crease(ctx, [h(-25, -17), h(-12, -16), h(2, -9), h(12, -14), h(18, -15)], 0.7, 0.9, SCALE_SHINE)
    crease(ctx, [h(-24, -14), h(-12, -12), h(3, -5.5), h(12, -11), h(18, -13.5)], 0.6, 1.2)


def light_over_dragon(ctx):
    """The scene's light over the dragon alone: its left side, away from the sun and the fire,
    falls into shadow, its feet are in the dark of the ground, and the fire warms its lower
    right."""
    ctx.set_operator(cairo.OPERATOR_ATOP)
    set_paint(ctx, linear(20, 0, 170, 0, (0, (0, 0, 0, 0.26)), (1, (0, 0, 0, 0))))
    ctx.paint()
    # Darker downward, so that the eye goes to the head.
    set_paint(ctx, linear(0, 130, 0, 320, (0, (0, 0, 0, 0)), (0.6, (0, 0, 0, 0.1)), (1, (0, 0, 0, 0.16))))
    ctx.paint()
    set_paint(ctx, radial(*FIRE_AT, 150, (0, (*FIRE_ORANGE, 0.38)), (0.5, (*FIRE_ORANGE, 0.12)), (1, (*FIRE_ORANGE, 0))))
    ctx.paint()
    ctx.set_operator(cairo.OPERATOR_OVER)


def sky_rim(ctx, dragon):
    """The paler light of the smoky sky along the dragon's left edges, cooler than the fire's,
    so the shadow side keeps its outline against the dark behind it."""
    for width, alpha in ((2.5, 0.3), (1.2, 0.6)):
        ctx.push_group()
        set_paint(ctx, linear(0, 0, 170, 0, (0, (*rgb("#e0aa90"), alpha)), (1, (*rgb("#e0aa90"), 0))))
        ctx.mask(dragon)
        ctx.set_operator(cairo.OPERATOR_DEST_OUT)
        ctx.save()
        ctx.translate(width * 0.85, width * 0.5)
        ctx.set_source(dragon)
        ctx.paint()
        ctx.restore()
        ctx.pop_group_to_source()
        ctx.paint()


def sun_rim(ctx, dragon):
    """The sun's light along the dragon's upper edges, all round: brightest on those nearest it,
    at the top right, and fainter down its left and lower edges."""
    for width, alpha in ((2.4, 0.35), (1.1, 0.7)):
        ctx.push_group()
        set_paint(ctx, radial(256, 24, 330, (0, (*rgb("#ffc080"), alpha)), (0.5, (*rgb("#f09050"), alpha * 0.7)), (1, (*rgb("#d87040"), alpha * 0.4))))
        ctx.mask(dragon)
        ctx.set_operator(cairo.OPERATOR_DEST_OUT)
        ctx.save()
        ctx.translate(-width * 0.55, width * 0.85)
        ctx.set_source(dragon)
        ctx.paint()
        ctx.restore()
        ctx.pop_group_to_source()
        ctx.paint()


def fire_rim(ctx, dragon):
    """The fire's light along the dragon's outline where it faces the jet: the silhouette minus
    itself moved back from the fire, hot and strong close to it and fading with distance."""
    for width, alpha in ((7.0, 0.3), (3.0, 0.45), (1.5, 0.9)):
        ctx.push_group()
        set_paint(ctx, radial(*FIRE_AT, 190, (0, (*rgb("#ffd080"), alpha)), (0.35, (*RIM, alpha * 0.8)), (0.7, (*RIM, alpha * 0.25)),
                              (1, (*RIM, 0))))
        ctx.mask(dragon)
        ctx.set_operator(cairo.OPERATOR_DEST_OUT)
        ctx.save()
        ux, uy = unit((FIRE_AT[0] - 150, FIRE_AT[1] - 200))
        ctx.translate(-ux * width, -uy * width)
        ctx.set_source(dragon)
        ctx.paint()
        ctx.restore()
        ctx.pop_group_to_source()
        ctx.paint()


def fire_light(ctx):
    """The fire's glow over everything near it, and its warm light on the right of the scene."""
    glow(ctx, *FIRE_AT, 150, FIRE_ORANGE, 0.16)
    glow(ctx, 238, 250, 60, FIRE_YELLOW, 0.08)
    # Painted after the haze, so the mouth of the vent burns through it.
    ctx.set_operator(cairo.OPERATOR_ADD)
    glow(ctx, VENT[0], VENT[1] + 4, 30, FIRE_ORANGE, 0.35)
    for crack in FISSURE:
        polyline(ctx, crack)
        stroke(ctx, (*FIRE_ORANGE, 0.35), 3.0)
    ctx.set_operator(cairo.OPERATOR_OVER)


def atmosphere(ctx):
    """Haze over the whole scene: dark corners, smoke at the feet."""
    set_paint(ctx, radial(WIDTH / 2, HEIGHT / 2, 230, (0, (0, 0, 0, 0)), (0.62, (0, 0, 0, 0)), (1, (0, 0, 0, 0.5))))
    ctx.rectangle(0, 0, WIDTH, HEIGHT)
    ctx.fill()
    set_paint(ctx, linear(0, 300, 0, HEIGHT, (0, (*SMOKE_DARK, 0)), (1, (*SMOKE_DARK, 0.3))))
    ctx.rectangle(0, 296, WIDTH, HEIGHT - 296)
    ctx.fill()


# The upper body twists on the hips, the raised wing's shoulder rising, and the head cocks
# further toward the fire as it roars: the pose turns about the waist and the nape.
WAIST, LEAN = (141, 212), 5.0
TORSO_STRETCH = 1.12  # a tall column: the shoulders high over the hips
NAPE, TILT = (150, 100), 5.0


@contextlib.contextmanager
def leaning(ctx, pivot, degrees):
    ctx.save()
    ctx.translate(*pivot)
    ctx.rotate(math.radians(degrees))
    ctx.translate(-pivot[0], -pivot[1])
    try:
        yield
    finally:
        ctx.restore()


def draw():
    rnd = random.Random(SEED)
    surface, ctx = canvas(WIDTH, HEIGHT)
    sky(ctx, rnd)
    clouds(ctx, rnd)
    sun(ctx)
    far_range(ctx, rnd)
    rock_slope(ctx, rnd)
    ground(ctx, rnd)
    fire(ctx, rnd)
    vent(ctx)
    foot_shadows(ctx)
    fire_smoke(ctx, rnd)
    # The dragon is painted as one group, so the light of the scene can fall over it whole.
    ctx.push_group()
    for side in (-1, 1):
        wing(ctx, rnd, side)
    tail(ctx)
    pelvis(ctx)
    with leaning(ctx, WAIST, LEAN):
        neck(ctx)
        ctx.save()
        ctx.translate(141, 232)
        ctx.scale(1, TORSO_STRETCH)
        ctx.translate(-141, -232)
        body(ctx)
        ctx.restore()
        belly(ctx)
    for side in (-1, 1):
        hind_leg(ctx, side)
    with leaning(ctx, WAIST, LEAN):
        for side in (-1, 1):
            foreleg(ctx, side)
        with leaning(ctx, NAPE, TILT):
            ctx.save()
            ctx.translate(*HEAD)
            ctx.scale(HEAD_SIZE, HEAD_SIZE)
            ctx.translate(-HEAD[0], -HEAD[1])
            crown(ctx)
            head(ctx)
            horns(ctx)
            ctx.restore()
    light_over_dragon(ctx)
    dragon = ctx.pop_group()
    # One dark line of even weight round the whole silhouette: the shape in the darkest scale
    # colour, set out a pixel every way, under the dragon itself.
    for k in range(12):
        a = 2 * math.pi * k / 12
        ctx.save()
        ctx.translate(math.cos(a) * 1.1, math.sin(a) * 1.1)
        set_paint(ctx, SCALE_DARK)
        ctx.mask(dragon)
        ctx.restore()
    ctx.set_source(dragon)
    ctx.paint()
    sky_rim(ctx, dragon)
    sun_rim(ctx, dragon)
    fire_rim(ctx, dragon)
    atmosphere(ctx)
    fire_light(ctx)
    # A little crisping after the reduction, so the edges hold at the picture's own size.
    return finish(surface, WIDTH, HEIGHT).filter(ImageFilter.UnsharpMask(radius=0.8, percent=90, threshold=1))
