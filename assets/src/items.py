"""The six item pictures of the enchant screen, each painted from shapes at 48 (or 96) pixels."""

import math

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

ITEM = 48

OUTLINE_DARK = rgb("#0c0606")
DARK_TEAL = rgb("#123a36")
DARK_TEAL_DEEP = rgb("#0a2422")
DARK_TEAL_LIGHT = rgb("#2c6a60")


def teal_ground(ctx, size, lit_top_right=False):
    if lit_top_right:
        paint = linear(0, size, size, 0, (0, DARK_TEAL_DEEP), (0.6, DARK_TEAL), (1, DARK_TEAL_LIGHT))
    else:
        paint = radial(size * 0.5, size * 0.4, size * 0.75, (0, DARK_TEAL), (1, DARK_TEAL_DEEP))
    fill_background(ctx, paint, size, size)


def sword():
    """The weapon being enchanted: a pale forked sword lying from bottom left to top right."""
    surface, ctx = canvas(ITEM, ITEM)
    fill_background(ctx, rgb("#160505"), ITEM, ITEM)
    glow(ctx, 46, 2, 30, rgb("#a01810"), 0.75)

    steel_light = rgb("#e8e8ec")
    steel_mid = rgb("#a8aab4")
    steel_dark = rgb("#5e6068")

    # Work along the weapon: u runs from the pommel (bottom left) to the tip (top right), v across.
    ctx.translate(4, 44)
    ctx.rotate(-math.pi / 4)
    length = 56

    # Blade with a forked tip: two points separated by a notch.
    blade = [(14, -2.6), (length - 7, -2.6), (length, -3.4), (length - 4, 0), (length, 3.4), (length - 7, 2.6), (14, 2.6)]
    polygon(ctx, blade)
    fill_and_outline(ctx, linear(0, -3, 0, 3, (0, steel_light), (0.5, steel_mid), (1, steel_dark)), OUTLINE_DARK, 0.9)
    ctx.move_to(15, -0.3)
    ctx.line_to(length - 6, -0.3)
    stroke(ctx, (*steel_light, 0.9), 0.6)

    # Grip and pommel.
    ctx.rectangle(3, -1.6, 10, 3.2)
    fill_and_outline(ctx, linear(0, -1.6, 0, 1.6, (0, rgb("#8a8c94")), (1, rgb("#3c3c44"))), OUTLINE_DARK, 0.7)
    for u in (5, 8, 11):
        ctx.move_to(u, -1.5)
        ctx.line_to(u + 1.2, 1.5)
        stroke(ctx, OUTLINE_DARK, 0.5)
    ctx.arc(2, 0, 2.4, 0, 2 * math.pi)
    fill_and_outline(ctx, radial(1.3, -0.8, 2.6, (0, steel_light), (1, steel_dark)), OUTLINE_DARK, 0.7)

    # The curved crosspiece: a crescent across the middle, sweeping from upper left to lower right
    # and bowing toward the tip.
    mid = 24
    ctx.move_to(mid - 3, -14)
    ctx.curve_to(mid + 5, -7, mid + 5, 7, mid - 3, 14)
    ctx.curve_to(mid + 1, 6, mid + 1, -6, mid - 3, -14)
    ctx.close_path()
    fill_and_outline(ctx, linear(mid - 3, 0, mid + 3, 0, (0, steel_dark), (0.6, steel_light), (1, steel_mid)), OUTLINE_DARK, 0.8)
    return finish(surface, ITEM, ITEM)


def bow():
    """The bow that takes the sword's place: pale limbs on the left, red and white ornament on the right."""
    surface, ctx = canvas(ITEM, ITEM)
    fill_background(ctx, radial(20, 24, 40, (0, rgb("#6a1410")), (1, rgb("#2a0604"))), ITEM, ITEM)
    glow(ctx, 17, 24, 15, rgb("#ffa030"), 0.85)

    bone = rgb("#efe6cf")
    bone_shade = rgb("#b7a683")
    red = rgb("#c41c14")
    deep_red = rgb("#6e0a08")

    # Jagged ornaments fanning out to the right, red with white edges, behind the string.
    spikes = [(-60, 18), (-35, 21), (-12, 23), (12, 23), (35, 21), (60, 18)]
    for angle, reach in spikes:
        a = math.radians(angle)
        ctx.save()
        ctx.translate(18, 24)
        ctx.rotate(a)
        polygon(ctx, [(2, -4), (reach * 0.55, -3.2), (reach * 0.62, -5.5), (reach, 0), (reach * 0.62, 5.5), (reach * 0.55, 3.2), (2, 4)])
        fill_and_outline(ctx, linear(0, -5, 0, 5, (0, red), (1, deep_red)), bone, 0.8)
        ctx.restore()

    # The string, tip to tip.
    ctx.move_to(14, 3)
    ctx.line_to(14, 45)
    stroke(ctx, (*bone, 0.8), 0.5)

    # The limbs: a thick pale crescent bowing out to the left.
    ctx.move_to(14, 2.5)
    ctx.curve_to(-1, 10, -1, 38, 14, 45.5)
    ctx.curve_to(4, 37, 4, 11, 14, 2.5)
    ctx.close_path()
    fill_and_outline(ctx, linear(0, 0, 10, 0, (0, bone_shade), (0.5, bone), (1, bone_shade)), OUTLINE_DARK, 0.8)
    # Red bindings on the limbs and a grip at the middle.
    for y, x0, x1 in ((12, 2.8, 8.6), (36, 2.8, 8.6)):
        ctx.move_to(x0, y)
        ctx.line_to(x1, y + 0.8)
        stroke(ctx, red, 1.3)
    ctx.rectangle(0.6, 20.5, 6.2, 7)
    fill_and_outline(ctx, linear(0, 20, 0, 28, (0, red), (1, deep_red)), OUTLINE_DARK, 0.6)
    glow(ctx, 11, 24, 6, rgb("#ffd070"), 0.6)
    return finish(surface, ITEM, ITEM)


def armour():
    """The body armour of the light set, seen from the front, filling most of the frame."""
    size = 96
    surface, ctx = canvas(size, size)
    fill_background(ctx, linear(0, size, size, 0, (0, rgb("#0b1f0c")), (0.55, rgb("#17391a")), (1, rgb("#3d6e38"))), size, size)

    black = rgb("#121214")
    dark = rgb("#2e2f34")
    mid = rgb("#4c4e55")
    pale = rgb("#d8dade")
    accent = rgb("#7a1410")

    def plate(points, top, bottom):
        smooth_path(ctx, points)
        fill_and_outline(ctx, linear(0, top, 0, bottom, (0, mid), (0.35, dark), (1, black)), black, 1.2)

    # Plated lower part: overlapping bands that widen toward the bottom edge.
    for i, y in enumerate(range(58, 98, 9)):
        w = 25 + i * 2.5
        polygon(ctx, [(48 - w, y), (48 + w, y), (48 + w + 2, y + 11), (48 - w - 2, y + 11)])
        fill_and_outline(ctx, linear(0, y, 0, y + 11, (0, mid), (0.4, dark), (1, black)), black, 1.2)
        ctx.move_to(48 - w + 2, y + 1.2)
        ctx.line_to(48 + w - 2, y + 1.2)
        stroke(ctx, (*pale, 0.55), 0.9)
        for x in (48 - w + 5, 48 + w - 5):
            ctx.arc(x, y + 5, 1.1, 0, 2 * math.pi)
            set_paint(ctx, accent)
            ctx.fill()

    # A red cloth hanging at the lower right.
    smooth_path(ctx, [(64, 70), (80, 68), (86, 96), (70, 97), (66, 84)])
    fill_and_outline(ctx, linear(64, 0, 86, 0, (0, rgb("#8e1410")), (0.5, rgb("#c42a1c")), (1, rgb("#6a0c08"))), black, 1.0)

    # Chest: a breastplate with a central ridge, narrowing at the waist.
    plate([(22, 22), (48, 17), (74, 22), (72, 44), (64, 60), (48, 64), (32, 60), (24, 44)], 17, 64)
    ctx.move_to(48, 20)
    ctx.line_to(48, 61)
    stroke(ctx, (*pale, 0.8), 1.4)
    ctx.move_to(49.5, 21)
    ctx.line_to(49.5, 60)
    stroke(ctx, black, 0.9)
    # The rounded edges of the chest plates, lit from above, and the waist line below them.
    for side in (-1, 1):
        ctx.move_to(48 + side * 3, 26)
        ctx.curve_to(48 + side * 10, 23, 48 + side * 20, 25, 48 + side * 23, 33)
        stroke(ctx, (*pale, 0.75), 1.2)
        ctx.move_to(48 + side * 3, 44)
        ctx.curve_to(48 + side * 10, 47, 48 + side * 18, 45, 48 + side * 22, 40)
        stroke(ctx, black, 1.2)
        ctx.arc(48 + side * 9, 52, 1.3, 0, 2 * math.pi)
        set_paint(ctx, accent)
        ctx.fill()
    # Gorget at the neck.
    smooth_path(ctx, [(38, 12), (48, 9), (58, 12), (56, 20), (48, 22), (40, 20)])
    fill_and_outline(ctx, linear(0, 9, 0, 22, (0, mid), (1, black)), black, 1.0)
    ctx.move_to(40, 14)
    ctx.curve_to(44, 12, 52, 12, 56, 14)
    stroke(ctx, (*pale, 0.7), 1.0)

    # Shoulder pieces: a domed plate over two lames on each side, the lowest drawn first.
    for side in (-1, 1):
        for k, (dy, rx, ry) in enumerate(((16, 14, 7), (9, 16, 8), (0, 19, 12))):
            cx, cy = 48 + side * (29 + (2 - k) * 2), 24 + dy
            ctx.save()
            ctx.translate(cx, cy)
            ctx.scale(rx, ry)
            ctx.arc(0, 0, 1, 0, 2 * math.pi)
            ctx.restore()
            fill_and_outline(ctx, radial(cx + side * 3, cy - ry * 0.6, rx * 1.2, (0, mid), (0.5, dark), (1, black)), black, 1.1)
            ctx.save()
            ctx.translate(cx, cy)
            ctx.scale(rx - 2.5, ry - 2.5)
            ctx.arc(0, 0, 1, math.pi * 1.2, math.pi * 1.75)
            ctx.restore()
            stroke(ctx, (*pale, 0.85), 1.1)
        ctx.arc(48 + side * 29, 27, 1.6, 0, 2 * math.pi)
        set_paint(ctx, accent)
        ctx.fill()
    return finish(surface, size, size)


def helmet():
    """A bronze helmet in side view, facing left: visor out to the left, neck guard on the right."""
    surface, ctx = canvas(ITEM, ITEM)
    teal_ground(ctx, ITEM)

    bronze_light = rgb("#f0c078")
    bronze = rgb("#a86a2c")
    bronze_dark = rgb("#4a2a10")
    outline = rgb("#1a0c04")

    # Neck guard hanging down on the right, behind the crown.
    smooth_path(ctx, [(28, 24), (40, 22), (44, 34), (42, 43), (33, 40), (29, 32)])
    fill_and_outline(ctx, linear(28, 0, 44, 0, (0, bronze_dark), (0.5, bronze), (1, bronze_dark)), outline, 0.8)
    for y in (30, 36):
        ctx.move_to(31, y)
        ctx.curve_to(35, y + 1, 39, y + 1, 43, y - 0.5)
        stroke(ctx, outline, 0.6)

    # The rounded crown, lit from above.
    ctx.move_to(12, 27)
    ctx.curve_to(11, 12, 22, 6, 29, 7)
    ctx.curve_to(37, 8, 42, 16, 40, 27)
    ctx.curve_to(32, 30, 20, 30, 12, 27)
    ctx.close_path()
    fill_and_outline(ctx, radial(25, 9, 22, (0, bronze_light), (0.45, bronze), (1, bronze_dark)), outline, 0.9)
    # A crest ridge and a bright band of light along the top.
    ctx.move_to(14, 18)
    ctx.curve_to(18, 9, 30, 5, 39, 14)
    stroke(ctx, (*rgb("#fff0c8"), 0.75), 1.0)
    ctx.move_to(13, 24)
    ctx.curve_to(22, 26, 32, 26, 40, 24)
    stroke(ctx, bronze_dark, 1.0)

    # The long visor reaching out to the left, with the eye slit above it.
    polygon(ctx, [(14, 24), (2, 27.5), (3, 30.5), (14, 32), (26, 31), (27, 27)])
    fill_and_outline(ctx, linear(0, 24, 0, 32, (0, bronze_light), (0.5, bronze), (1, bronze_dark)), outline, 0.8)
    polygon(ctx, [(9, 25.6), (25, 25), (24, 26.6), (10, 27.3)])
    set_paint(ctx, rgb("#120804"))
    ctx.fill()
    for x in (18, 22):
        ctx.arc(x, 29.5, 0.7, 0, 2 * math.pi)
        set_paint(ctx, bronze_light)
        ctx.fill()
    # Cheek plate under the visor.
    smooth_path(ctx, [(16, 31), (27, 31), (29, 38), (21, 40), (17, 36)])
    fill_and_outline(ctx, linear(16, 0, 29, 0, (0, bronze), (1, bronze_dark)), outline, 0.8)
    return finish(surface, ITEM, ITEM)


def gauntlet():
    """A pale segmented gauntlet lying from lower left to upper right, its upper end glowing."""
    surface, ctx = canvas(ITEM, ITEM)
    teal_ground(ctx, ITEM, lit_top_right=True)
    glow(ctx, 39, 9, 17, rgb("#ff5a1c"), 0.8)

    pale = rgb("#eef0f2")
    pale_shade = rgb("#9ca4aa")
    outline = rgb("#1c2426")
    hot = rgb("#ff7020")

    ctx.translate(7, 41)
    ctx.rotate(-math.pi / 4)
    # u runs from the cuff (lower left) to the fingertips (upper right).
    steel = linear(0, -5, 0, 5, (0, pale), (0.55, pale_shade), (1, rgb("#5c666c")))

    # Flared cuff.
    polygon(ctx, [(0, -6.5), (10, -4.8), (10, 4.8), (0, 6.5)])
    fill_and_outline(ctx, steel, outline, 0.7)
    # Forearm lames: overlapping segments.
    for u in range(9, 24, 4):
        polygon(ctx, [(u, -4.6), (u + 5, -4.2), (u + 5, 4.2), (u, 4.6)])
        fill_and_outline(ctx, steel, outline, 0.6)
    # Back of the hand and knuckle plate.
    smooth_path(ctx, [(27, -4.6), (33, -5.2), (36, -3), (36, 3), (33, 5.2), (27, 4.6)])
    fill_and_outline(ctx, steel, outline, 0.6)
    # Slender jointed fingers ending at the glowing tip.
    for v in (-3.3, -1.1, 1.1, 3.3):
        for k, u in enumerate((36, 40, 43.5)):
            ctx.rectangle(u, v - 0.9, 3.6 - k * 0.4, 1.8)
            heat = linear(34, 0, 48, 0, (0, pale), (0.6, rgb("#ffb080")), (1, hot))
            fill_and_outline(ctx, heat, outline, 0.35)
    # Thumb folded along the lower side.
    smooth_path(ctx, [(29, 4.5), (35, 6.8), (38, 6.2), (34, 4.2)])
    fill_and_outline(ctx, steel, outline, 0.5)
    # Highlights along each segment's upper edge.
    for u in range(1, 34, 4):
        ctx.move_to(u + 0.5, -3.6)
        ctx.line_to(u + 3.2, -3.5)
        stroke(ctx, (1, 1, 1, 0.8), 0.5)
    ctx.identity_matrix()
    glow(ctx, 40, 8, 9, rgb("#ffb040"), 0.55)
    return finish(surface, ITEM, ITEM)


def boots():
    """A pair of tall slim boots standing upright side by side, toes to the left."""
    surface, ctx = canvas(ITEM, ITEM)
    teal_ground(ctx, ITEM)

    leather = rgb("#26242a")
    leather_dark = rgb("#0c0b0e")
    leather_light = rgb("#4a4852")
    trim = rgb("#c0201a")
    white = rgb("#f4f4f4")

    for left in (9, 25):
        body = linear(left, 0, left + 12, 0, (0, leather_light), (0.4, leather), (1, leather_dark))
        # Shaft and foot, the toe pointing left.
        smooth_path(
            ctx,
            [
                (left + 2, 4), (left + 12, 4), (left + 11.5, 22), (left + 12.5, 40), (left + 12, 44.5),
                (left - 6, 44.5), (left - 5.5, 41.5), (left + 1.5, 38), (left + 2.5, 22),
            ],
        )
        fill_and_outline(ctx, body, leather_dark, 0.7)
        # Red trim: the cuff band, a seam down the shin and the sole.
        ctx.rectangle(left + 1.6, 5, 10.6, 3.4)
        set_paint(ctx, trim)
        ctx.fill()
        ctx.move_to(left + 7, 9)
        ctx.line_to(left + 6.6, 36)
        stroke(ctx, trim, 0.8)
        ctx.move_to(left - 5.5, 44)
        ctx.line_to(left + 12, 44)
        stroke(ctx, trim, 1.1)
        ctx.rectangle(left + 2.5, 23, 9, 1.6)
        set_paint(ctx, trim)
        ctx.fill()
        # White highlights at the top edge and the toe.
        ctx.move_to(left + 2.4, 4.4)
        ctx.line_to(left + 11.6, 4.4)
        stroke(ctx, white, 0.9)
        ctx.move_to(left + 4.2, 11)
        ctx.line_to(left + 4.4, 21)
        stroke(ctx, (*white, 0.5), 0.7)
        ctx.move_to(left - 4.5, 41.3)
        ctx.curve_to(left - 3, 40.2, left - 1, 39.8, left + 0.5, 39.4)
        stroke(ctx, white, 0.8)
    return finish(surface, ITEM, ITEM)
