"""Pixel sprites for the six item pictures, and the rules that make the six one set.

The set's rules; every item follows them, and a new one must too:

- Grid: every item is drawn by hand as text, one character a pixel (drawn), 48 x 48 and the
  armour's 96 x 96 alike, so all six carry detail of the same fineness and an outline of the
  same weight when they are shown side by side.
- Frame: every object sits inside its frame with two pixels of ground round its outline, so
  the set is framed alike, unless the description has the object reach an edge (the armour's
  plated skirt reaches the bottom).
- Light: one light, from the top left: a surface lit along the edges that face up or left,
  in shadow along those that face down or right, rounded metal with its highlight toward the
  top left.
- Shades: every material is a ramp of exactly four shades, shadow, base, light and
  highlight, the shadows cooler and the lights warmer. Two colours are shared by the whole
  set: OUTLINE and GLINT, the near-white of the few specular pixels on polished metal.
- Outline: one pixel of OUTLINE runs round every object against its ground, on the
  eight-neighbour ring (drawn adds it), so a diagonal edge is as heavy as a straight one and
  the outline holds on the darkest grounds; the same colour parts a piece from the one it
  lies in front of where their shades alone would not.
  It is left out only round a hairline (the bowstring), which is a line of light.
- Shadow: every object casts one soft shadow, two pixels down and to the right of it, that
  darkens its ground by the same share in every picture, so each object lies in front of its
  ground rather than on it.
- Ground: flat, or one smooth gradient at the picture's full resolution, as the description
  says: no dither, texture or noise. A glow is light: it turns the shades of the object it
  falls on warmer and tints the ground only in a smooth falloff.
- Value: shapes are told by light against dark rather than by hue.
"""

import math

from PIL import Image, ImageFilter


def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def ramp(*hexes):
    """A material: shadow, base, light, highlight."""
    assert len(hexes) == 4, "every material has four shades"
    return tuple(hexrgb(h) for h in hexes)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


OUTLINE = hexrgb("#140a0c")
SHADOW_OFFSET, SHADOW_BLUR, SHADOW_DEPTH = 2, 1.0, 0.45
MARGIN = 2  # pixels of ground between an object's outline and its frame
GLINT = hexrgb("#fffdf2")


def smoothstep(t):
    t = max(0.0, min(1.0, t))
    return t * t * (3 - 2 * t)


def radial_ground(width, height, near, far, centre, reach):
    """A ground graded smoothly from `near` at `centre` (in fractions of the frame) to `far` at
    `reach` (a fraction of the frame's width) and beyond."""

    def f(x, y):
        u, v = (x + 0.5) / width - centre[0], (y + 0.5) / height - centre[1]
        return mix(near, far, smoothstep(math.hypot(u, v) / reach))

    return f


def drawn(rows, legend, ground, hairline="", edges=""):
    """A sprite drawn by hand, one character a pixel: "." is ground, every other character a
    colour of `legend`. The outline is not drawn but laid round the object on the
    eight-neighbour ring, except round the `hairline` characters; `edges` names the sides of the
    frame ("b" for the bottom) that the object may run off, which every other side keeps
    MARGIN pixels of ground away from its outline."""
    size = len(rows)
    assert all(len(r) == size for r in rows), "a sprite is square"
    cells = {(x, y) for y, r in enumerate(rows) for x, c in enumerate(r) if c != "."}
    solid = {(x, y) for x, y in cells if rows[y][x] not in hairline}
    ring = {(x + i, y + j) for x, y in solid for i in (-1, 0, 1) for j in (-1, 0, 1)} - cells
    for x, y in ring | cells:
        off = {"l": x < MARGIN, "r": x >= size - MARGIN, "t": y < MARGIN, "b": y >= size - MARGIN}
        assert not any(v and side not in edges for side, v in off.items()), f"no room round ({x}, {y})"
    image = Image.new("RGB", (size, size))
    px = image.load()
    shadow = cast_shadow(ring | cells, size)
    for y in range(size):
        for x in range(size):
            if (x, y) in ring:
                px[x, y] = OUTLINE
            elif (x, y) in cells:
                c = rows[y][x]
                px[x, y] = OUTLINE if c == "o" else GLINT if c == "W" else legend[c]
            else:
                dark = SHADOW_DEPTH * shadow[x, y] / 255
                px[x, y] = tuple(round(c * (1 - dark)) for c in ground(x, y))
    return image


def cast_shadow(cells, size):
    """The coverage of the shadow that `cells`, lit from the top left, cast on the ground."""
    mask = Image.new("L", (size, size))
    mask.putdata([255 if (x - SHADOW_OFFSET, y - SHADOW_OFFSET) in cells else 0 for y in range(size) for x in range(size)])
    return mask.filter(ImageFilter.GaussianBlur(SHADOW_BLUR)).load()
