"""The boss picture: a huge dark-red dragon rearing toward the viewer, 280 x 320.

Painted back to front: smoky sky, sun, rock slope, wings, the jet of fire, then the dragon's
body, legs, arms, neck and head. All scattered detail (smoke, scales) comes from one seeded
generator, so every run paints the same picture.
"""

import math
import random

from drawing import (
    canvas,
    fill_and_outline,
    fill_background,
    finish,
    glow,
    linear,
    polygon,
    radial,
    rgb,
    set_paint,
    smooth_path,
    stroke,
)

WIDTH, HEIGHT = 280, 320
CENTRE_X = 140

SKY_TOP = rgb("#2a100c")
SKY_MID = rgb("#6a2c1a")
SKY_LOW = rgb("#4a1c12")
SKY_BOTTOM = rgb("#200c08")
SMOKE = rgb("#3c2620")
SMOKE_WARM = rgb("#7a4028")
SUN = rgb("#ffd8a0")
SUN_EDGE = rgb("#f0a060")
ROCK = rgb("#1a0e0b")
ROCK_EDGE = rgb("#4a2c20")

SCALE_DARK = rgb("#1e0504")
SCALE = rgb("#5e0e0a")
SCALE_MID = rgb("#8c1a12")
SCALE_LIGHT = rgb("#c8402a")
BELLY = rgb("#6a2a16")
BELLY_LIGHT = rgb("#b0582c")
MEMBRANE = rgb("#6e1410")
MEMBRANE_LIT = rgb("#b0301c")
BONE = rgb("#f2e6cc")
BONE_SHADE = rgb("#9a8466")
FIRE_CORE = rgb("#fffbe0")
FIRE_YELLOW = rgb("#ffd040")
FIRE_ORANGE = rgb("#ff7a18")
FIRE_RED = rgb("#c02a08")
EYE = rgb("#ffe060")
MOUTH = rgb("#3a0404")
MOUTH_GLOW = rgb("#e0501c")
RIM = rgb("#ff9040")

SEED = 3172


def sky(ctx, rnd):
    fill_background(ctx, linear(0, 0, 0, HEIGHT, (0, SKY_TOP), (0.35, SKY_MID), (0.7, SKY_LOW), (1, SKY_BOTTOM)), WIDTH, HEIGHT)
    # Smoke drifting across: soft blobs, darker high up, warmer low where the fire lights them.
    for _ in range(70):
        x = rnd.uniform(-20, WIDTH + 20)
        y = rnd.uniform(-10, HEIGHT * 0.8)
        r = rnd.uniform(14, 42)
        warmth = y / HEIGHT
        colour = tuple(a + (b - a) * warmth for a, b in zip(SMOKE, SMOKE_WARM))
        glow(ctx, x, y, r, colour, rnd.uniform(0.25, 0.5))


def sun(ctx, rnd):
    cx, cy, r = 248, 30, 17
    glow(ctx, cx, cy, 70, SUN_EDGE, 0.45)
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    set_paint(ctx, radial(cx - 4, cy - 4, r * 1.3, (0, SUN), (1, SUN_EDGE)))
    ctx.fill()
    # Thin smoke streaks drawn across the disc.
    for dy in (-6, 5):
        ctx.move_to(cx - 30, cy + dy)
        ctx.curve_to(cx - 10, cy + dy - 3, cx + 10, cy + dy + 3, cx + 32, cy + dy - 1)
        stroke(ctx, (*SMOKE, 0.35), 3.5)


def rock_slope(ctx, rnd):
    outline = [(40, 190), (72, 132), (96, 96), (112, 58), (128, 30), (142, 12), (156, 22), (170, 46), (188, 80), (206, 116), (226, 160), (246, 200)]
    polygon(ctx, [*outline, (246, 240), (40, 240)])
    set_paint(ctx, linear(0, 10, 0, 200, (0, rgb("#2c1812")), (1, ROCK)))
    ctx.fill()
    # Lit ledges along the ridge and a few cracks down the face.
    ctx.move_to(*outline[0])
    for p in outline[1:]:
        ctx.line_to(*p)
    stroke(ctx, (*ROCK_EDGE, 0.9), 1.6)
    for _ in range(14):
        x = rnd.uniform(100, 190)
        y = rnd.uniform(40, 120)
        ctx.move_to(x, y)
        ctx.line_to(x + rnd.uniform(-10, 10), y + rnd.uniform(8, 20))
        stroke(ctx, (*ROCK_EDGE, 0.45), 0.8)


def wing(ctx, side):
    """One wing; side is -1 for the viewer's left, 1 for the right."""

    def at(x, y):
        return (CENTRE_X + side * x, y)

    shoulder = at(26, 128)
    elbow = at(70, 100)
    wrist = at(104, 52)
    tips = [at(140, 40), at(150, 110), at(146, 170), at(118, 214), at(70, 196)]
    root = at(22, 190)

    # Membrane between the fingers, its trailing edge scalloped toward the wrist.
    ctx.move_to(*shoulder)
    ctx.line_to(*elbow)
    ctx.line_to(*wrist)
    ctx.line_to(*tips[0])
    for a, b in zip(tips, tips[1:] + [root]):
        mx, my = (a[0] + b[0]) / 2, (a[1] + b[1]) / 2
        cx = mx + (wrist[0] - mx) * 0.18
        cy = my + (wrist[1] - my) * 0.18
        ctx.curve_to(cx, cy, cx, cy, *b)
    ctx.close_path()
    fill_and_outline(
        ctx,
        radial(*wrist, 170, (0, MEMBRANE_LIT), (0.55, MEMBRANE), (1, SCALE_DARK)),
        SCALE_DARK,
        1.4,
    )
    # Veins and finger bones from the wrist.
    for tip in tips:
        ctx.move_to(*wrist)
        ctx.line_to(*tip)
        stroke(ctx, SCALE_DARK, 3.2)
        ctx.move_to(*wrist)
        ctx.line_to(*tip)
        stroke(ctx, (*SCALE_LIGHT, 0.55), 1.0)
    # The arm of the wing: shoulder to elbow to wrist, with a claw at the wrist.
    ctx.move_to(*shoulder)
    ctx.line_to(*elbow)
    ctx.line_to(*wrist)
    stroke(ctx, SCALE_DARK, 7)
    ctx.move_to(*shoulder)
    ctx.line_to(*elbow)
    ctx.line_to(*wrist)
    stroke(ctx, SCALE_MID, 3.5)
    claw = [wrist, at(100, 36), at(108, 50)]
    polygon(ctx, claw)
    fill_and_outline(ctx, BONE, SCALE_DARK, 0.8)


def fire(ctx, rnd):
    """A jet of fire rising from the bottom-right corner, smoke billowing from its top."""
    for _ in range(22):
        t = rnd.random()
        x = 236 - t * 40 + rnd.uniform(-16, 16)
        y = 214 - t * 60 + rnd.uniform(-14, 14)
        glow(ctx, x, y, rnd.uniform(14, 28), rgb("#4a3a34"), rnd.uniform(0.35, 0.6))
    glow(ctx, 262, 300, 110, FIRE_ORANGE, 0.55)
    layers = [(FIRE_RED, 1.0), (FIRE_ORANGE, 0.8), (FIRE_YELLOW, 0.55), (FIRE_CORE, 0.28)]
    for colour, w in layers:
        ctx.move_to(300, 330)
        ctx.curve_to(300 - 30 * w, 300, 250 - 40 * w, 270, 222 + (1 - w) * 16, 212 + (1 - w) * 40)
        ctx.curve_to(260 + 10 * w, 250, 290, 280, 300, 300 - 60 * w)
        ctx.close_path()
        set_paint(ctx, (*colour, 0.95))
        ctx.fill()
    # Tongues licking off the jet.
    for _ in range(9):
        t = rnd.uniform(0.2, 0.9)
        x = 300 - t * 70
        y = 330 - t * 110
        ctx.move_to(x, y)
        ctx.curve_to(x - 10, y - 6, x - 14, y - 16, x - rnd.uniform(14, 26), y - rnd.uniform(18, 34))
        ctx.curve_to(x - 4, y - 12, x + 4, y - 6, x + 6, y)
        ctx.close_path()
        set_paint(ctx, (*FIRE_YELLOW, 0.7))
        ctx.fill()


def body(ctx, rnd):
    """The dark column of body from the chest down to the bottom edge, with belly plates."""
    shape = [(112, 134), (168, 134), (184, 200), (186, 260), (180, 322), (100, 322), (94, 260), (96, 200)]
    smooth_path(ctx, shape)
    fill_and_outline(
        ctx,
        linear(92, 0, 188, 0, (0, SCALE_DARK), (0.3, SCALE), (0.6, SCALE_MID), (0.85, SCALE), (1, SCALE_DARK)),
        SCALE_DARK,
        1.5,
    )
    # Scales: small overlapping arcs scattered over the flanks.
    for _ in range(160):
        x = rnd.uniform(98, 182)
        y = rnd.uniform(140, 320)
        if 118 < x < 162:
            continue
        ctx.arc(x, y, rnd.uniform(2.2, 3.4), 0.1 * math.pi, 0.9 * math.pi)
        stroke(ctx, (*SCALE_DARK, 0.6), 0.7)
    # Belly plates running down the centre.
    for y in range(150, 322, 13):
        half = 20 + (y - 150) * 0.06
        ctx.move_to(CENTRE_X - half, y)
        ctx.curve_to(CENTRE_X - half / 2, y + 5, CENTRE_X + half / 2, y + 5, CENTRE_X + half, y)
        ctx.line_to(CENTRE_X + half, y + 11)
        ctx.curve_to(CENTRE_X + half / 2, y + 16, CENTRE_X - half / 2, y + 16, CENTRE_X - half, y + 11)
        ctx.close_path()
        fill_and_outline(ctx, linear(0, y, 0, y + 14, (0, BELLY_LIGHT), (0.35, BELLY), (1, SCALE_DARK)), SCALE_DARK, 0.8)
    # Fire light along the right flank.
    ctx.move_to(170, 150)
    ctx.curve_to(182, 200, 184, 260, 178, 320)
    stroke(ctx, (*RIM, 0.55), 2.2)


def hind_leg(ctx, side, rnd):
    def at(x, y):
        return (CENTRE_X + side * x, y)

    smooth_path(ctx, [at(34, 232), at(62, 246), at(70, 282), at(64, 304), at(44, 308), at(38, 282)])
    fill_and_outline(ctx, radial(*at(52, 262), 46, (0, SCALE_MID), (0.6, SCALE), (1, SCALE_DARK)), SCALE_DARK, 1.2)
    # The foot, toes spread on the ground with pale claws.
    smooth_path(ctx, [at(38, 298), at(76, 296), at(84, 312), at(34, 314)])
    fill_and_outline(ctx, linear(0, 296, 0, 314, (0, SCALE_MID), (1, SCALE_DARK)), SCALE_DARK, 1.0)
    for toe in (36, 50, 64, 80):
        polygon(ctx, [at(toe - 3, 310), at(toe + 3, 310), at(toe + side * 0 + 1, 320)])
        fill_and_outline(ctx, linear(0, 310, 0, 320, (0, BONE), (1, BONE_SHADE)), SCALE_DARK, 0.6)


def foreleg(ctx, side):
    def at(x, y):
        return (CENTRE_X + side * x, y)

    shoulder, elbow, wrist = at(24, 142), at(54, 168), at(62, 196)
    for colour, width in ((SCALE_DARK, 16), (SCALE, 12), (SCALE_MID, 5)):
        ctx.move_to(*shoulder)
        ctx.curve_to(*at(40, 150), *elbow, *elbow)
        ctx.line_to(*wrist)
        stroke(ctx, colour, width)
    # The clawed hand: long fingers spread downward, pale hooked claws.
    for k, angle in enumerate((-35, -12, 10, 32)):
        a = math.radians(90 + side * angle)
        fx = wrist[0] + math.cos(a) * 16 * side ** 0
        fy = wrist[1] + math.sin(a) * 16
        ctx.move_to(*wrist)
        ctx.line_to(fx, fy)
        stroke(ctx, SCALE_DARK, 5)
        ctx.move_to(*wrist)
        ctx.line_to(fx, fy)
        stroke(ctx, SCALE_MID, 2.2)
        tip = (fx + math.cos(a) * 9, fy + math.sin(a) * 9)
        polygon(ctx, [(fx - 2, fy), (fx + 2, fy), tip])
        fill_and_outline(ctx, BONE, SCALE_DARK, 0.6)


def neck(ctx):
    smooth_path(ctx, [(122, 96), (158, 96), (166, 140), (140, 150), (114, 140)])
    fill_and_outline(ctx, linear(112, 0, 168, 0, (0, SCALE_DARK), (0.5, SCALE_MID), (1, SCALE_DARK)), SCALE_DARK, 1.2)


def crown(ctx, rnd):
    """A fan of long thin spikes behind the head, and two long pale horns."""
    base = (CENTRE_X, 74)
    for k in range(13):
        angle = math.radians(-90 + (k - 6) * 13)
        length = 54 - abs(k - 6) * 3
        tip = (base[0] + math.cos(angle) * length, base[1] + math.sin(angle) * length)
        normal = (-math.sin(angle) * 2.4, math.cos(angle) * 2.4)
        polygon(ctx, [(base[0] + normal[0], base[1] + normal[1]), tip, (base[0] - normal[0], base[1] - normal[1])])
        fill_and_outline(ctx, linear(*base, *tip, (0, SCALE_DARK), (0.7, SCALE_MID), (1, BONE_SHADE)), SCALE_DARK, 0.7)
    for side in (-1, 1):
        ctx.move_to(CENTRE_X + side * 12, 70)
        ctx.curve_to(CENTRE_X + side * 30, 58, CENTRE_X + side * 48, 40, CENTRE_X + side * 54, 8)
        ctx.curve_to(CENTRE_X + side * 40, 38, CENTRE_X + side * 26, 58, CENTRE_X + side * 16, 80)
        ctx.close_path()
        fill_and_outline(ctx, linear(CENTRE_X, 80, CENTRE_X + side * 54, 8, (0, BONE_SHADE), (0.5, BONE), (1, rgb("#fffaf0"))), SCALE_DARK, 0.9)


def head(ctx):
    """The head seen from the front, jaws open with pale fangs."""
    # Skull and brow.
    smooth_path(ctx, [(CENTRE_X - 24, 72), (CENTRE_X, 64), (CENTRE_X + 24, 72), (CENTRE_X + 20, 90), (CENTRE_X + 12, 104), (CENTRE_X - 12, 104), (CENTRE_X - 20, 90)])
    fill_and_outline(ctx, radial(CENTRE_X, 70, 40, (0, SCALE_LIGHT), (0.4, SCALE_MID), (1, SCALE_DARK)), SCALE_DARK, 1.2)
    # Lower jaw, hanging open.
    smooth_path(ctx, [(CENTRE_X - 15, 104), (CENTRE_X + 15, 104), (CENTRE_X + 11, 126), (CENTRE_X, 132), (CENTRE_X - 11, 126)])
    fill_and_outline(ctx, linear(0, 104, 0, 132, (0, SCALE), (1, SCALE_DARK)), SCALE_DARK, 1.0)
    # The open mouth, lit from inside.
    smooth_path(ctx, [(CENTRE_X - 12, 103), (CENTRE_X + 12, 103), (CENTRE_X + 8, 118), (CENTRE_X, 122), (CENTRE_X - 8, 118)])
    set_paint(ctx, radial(CENTRE_X, 114, 14, (0, MOUTH_GLOW), (1, MOUTH)))
    ctx.fill()
    # Fangs: upper ones pointing down, lower ones pointing up.
    for x in (-10, -5, 5, 10):
        polygon(ctx, [(CENTRE_X + x - 1.8, 103), (CENTRE_X + x + 1.8, 103), (CENTRE_X + x * 0.9, 112)])
        fill_and_outline(ctx, BONE, SCALE_DARK, 0.4)
    for x in (-7, 7):
        polygon(ctx, [(CENTRE_X + x - 1.6, 119), (CENTRE_X + x + 1.6, 119), (CENTRE_X + x * 0.95, 111)])
        fill_and_outline(ctx, BONE, SCALE_DARK, 0.4)
    # Upper snout between the eyes and the mouth, nostrils at its end.
    smooth_path(ctx, [(CENTRE_X - 13, 84), (CENTRE_X + 13, 84), (CENTRE_X + 14, 100), (CENTRE_X, 105), (CENTRE_X - 14, 100)])
    fill_and_outline(ctx, linear(0, 84, 0, 105, (0, SCALE_MID), (1, SCALE)), SCALE_DARK, 0.9)
    for x in (-5, 5):
        ctx.arc(CENTRE_X + x, 99, 1.5, 0, 2 * math.pi)
        set_paint(ctx, SCALE_DARK)
        ctx.fill()
    # Glowing slanted eyes under a heavy brow.
    for side in (-1, 1):
        glow(ctx, CENTRE_X + side * 13, 80, 8, EYE, 0.6)
        polygon(ctx, [(CENTRE_X + side * 7, 81), (CENTRE_X + side * 20, 76), (CENTRE_X + side * 17, 82)])
        fill_and_outline(ctx, EYE, SCALE_DARK, 0.6)
        ctx.move_to(CENTRE_X + side * 5, 77)
        ctx.line_to(CENTRE_X + side * 22, 72)
        stroke(ctx, SCALE_DARK, 2.0)


def draw():
    rnd = random.Random(SEED)
    surface, ctx = canvas(WIDTH, HEIGHT)
    sky(ctx, rnd)
    sun(ctx, rnd)
    rock_slope(ctx, rnd)
    for side in (-1, 1):
        wing(ctx, side)
    fire(ctx, rnd)
    body(ctx, rnd)
    for side in (-1, 1):
        hind_leg(ctx, side, rnd)
    for side in (-1, 1):
        foreleg(ctx, side)
    neck(ctx)
    crown(ctx, rnd)
    head(ctx)
    return finish(surface, WIDTH, HEIGHT)
