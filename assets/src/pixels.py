"""Pixel sprites for the six item pictures, and the rules that make the six one set.

The set's rules; every item follows them, and a new one must too:

- Grid: every item is drawn by hand on art pixels of 2 x 2 pixels, 24 x 24 of them for a
  48 x 48 picture and 48 x 48 for the armour's 96 x 96, so all six share one pixel size, and
  each art pixel is one colour sample of the JPEG coding (2 x 2), so no colour bleeds across
  an edge. The sprites are text (drawn), one character an art pixel.
- Frame: at least one art pixel of ground between the outline and the frame, unless the
  description has the object reach an edge (the armour's plated skirt reaches the bottom).
- Light: one light, from the top left: a surface lit along the edges that face up or left,
  in shadow along those that face down or right, rounded metal with its highlight toward the
  top left.
- Shades: every material is a ramp of exactly four shades, shadow, base, light and
  highlight, the shadows cooler and the lights warmer. Two colours are shared by the whole
  set: OUTLINE and GLINT, the near-white of the few specular pixels on polished metal.
- Outline: one art pixel of OUTLINE runs round every object against its ground, on the
  four-neighbour ring (drawn adds it), so a diagonal edge is a clean staircase; the same
  colour parts a piece from the one it lies in front of where their shades alone would not.
  It is left out only round a hairline (the bowstring), which is a line of light.
- Ground: flat, or one smooth gradient at the picture's full resolution, as the description
  says: no dither, texture or noise. A glow is light: it turns the shades of the object it
  falls on warmer and tints the ground only in a smooth falloff.
- Value: shapes are told by light against dark rather than by hue.
"""

import math

import cairo
from PIL import Image


def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def ramp(*hexes):
    """A material: shadow, base, light, highlight."""
    assert len(hexes) == 4, "every material has four shades"
    return tuple(hexrgb(h) for h in hexes)


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def _unit(v):
    n = math.sqrt(sum(c * c for c in v))
    return tuple(c / n for c in v)


LIGHT = _unit((-1.0, -1.25, 1.6))  # toward the top left, and toward the viewer
OUTLINE = hexrgb("#140a0c")
GLINT = hexrgb("#fffdf2")
SHADOW, BASE, LIT, HIGHLIGHT = range(4)
# Where the light on a surface (the cosine of its angle to LIGHT) passes from one shade to the
# next. A surface facing the viewer squarely takes the base shade.
BANDS = (0.42, 0.74, 0.93)
# Rounded polished metal also mirrors the light to the viewer where its normal is close to the
# half-way direction between the two; there it takes its highlight.
HALFWAY = _unit((LIGHT[0], LIGHT[1], LIGHT[2] + 1))
MIRROR = 0.95


def shade_index(normal, metal=False):
    """The step of a material that a surface with this normal takes."""
    n = _unit(normal)
    lit = sum(a * b for a, b in zip(n, LIGHT))
    step = sum(lit >= b for b in BANDS)
    if metal and sum(a * b for a, b in zip(n, HALFWAY)) >= MIRROR:
        step = HIGHLIGHT
    return step


def tilted(dx, dy, amount):
    """The normal of a surface turned by `amount` (0 facing the viewer, 1 edge on) toward the
    direction (dx, dy) of the picture."""
    d = math.hypot(dx, dy) or 1.0
    s = max(-1.0, min(1.0, amount))
    return (dx / d * s, dy / d * s, math.sqrt(max(0.0, 1 - s * s)))


def raster(width, height, draw):
    """The pixels a closed cairo path covers by at least half; draw(ctx) builds the path."""
    surface = cairo.ImageSurface(cairo.FORMAT_A8, width, height)
    ctx = cairo.Context(surface)
    draw(ctx)
    ctx.fill()
    surface.flush()
    data, stride = surface.get_data(), surface.get_stride()
    return {(x, y) for y in range(height) for x in range(width) if data[y * stride + x] >= 128}


def polygon(points):
    def draw(ctx):
        ctx.move_to(*points[0])
        for p in points[1:]:
            ctx.line_to(*p)
        ctx.close_path()

    return draw


def path(points):
    """A closed path of straight lines and cubic curves: items are points or (c1, c2, end)."""

    def draw(ctx):
        ctx.move_to(*points[0])
        for p in points[1:]:
            if isinstance(p[0], tuple):
                ctx.curve_to(*p[0], *p[1], *p[2])
            else:
                ctx.line_to(*p)
        ctx.close_path()

    return draw


def ring(mask):
    """The pixels outside the mask that touch it side by side."""
    out = set()
    for x, y in mask:
        for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if q not in mask:
                out.add(q)
    return out


class Part:
    """A piece of an object: its pixels, its material and how each pixel is shaded.

    shade(x, y) gives the step of the material, 0 to 3. A part with `seam` draws the outline
    colour where it borders the parts laid before it; a hairline has `outlined` False."""

    def __init__(self, mask, material, shade, seam=True, outlined=True):
        self.mask = set(mask)
        self.material = material
        self.shade = shade
        self.seam = seam
        self.outlined = outlined


class Sprite:
    def __init__(self, width, height, ground):
        self.width, self.height = width, height
        self.ground = ground  # f(x, y) -> colour
        self.parts = []
        self.extra = {}

    def inside(self, p):
        return 0 <= p[0] < self.width and 0 <= p[1] < self.height

    def add(self, mask, material, shade, **kw):
        part = Part({p for p in mask if self.inside(p)}, material, shade, **kw)
        self.parts.append(part)
        return part

    def shape(self, draw, material, shade, **kw):
        return self.add(raster(self.width, self.height, draw), material, shade, **kw)

    def set(self, pixels, colour):
        for p in pixels:
            self.extra[p] = colour

    def layout(self):
        """Pixel -> (part, step) for the object, and the set of outline pixels."""
        owner = {}
        lines = set()
        for part in self.parts:
            if part.seam:
                for q in ring(part.mask):
                    if q in owner:
                        lines.add(q)
            for p in part.mask:
                owner[p] = part
                lines.discard(p)
        steps = {}
        for p, part in owner.items():
            if p not in lines:
                steps[p] = (part, max(0, min(3, part.shade(*p))))
        # A lone pixel of a step unlike all eight of its neighbours in the same part is a speck
        # the thresholds left, not form: it takes its neighbours' step. (A line one pixel wide
        # keeps its step through its diagonal neighbours.)
        for (x, y), (part, step) in list(steps.items()):
            near = [steps[q][1] for q in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1) if dx or dy)
                    if q in steps and steps[q][0] is part]
            if len(near) >= 5 and all(n != step for n in near):
                steps[(x, y)] = (part, max(set(near), key=lambda n: (near.count(n), -abs(n - step), n)))
        outlined = {p for p, part in owner.items() if part.outlined}
        for q in ring(outlined):
            if q not in owner and self.inside(q):
                lines.add(q)
        return steps, lines

    def render(self, glow=None, line=None):
        """The picture; glow(x, y, part, step) may return another colour for an object pixel,
        and line(x, y) another colour for an outline pixel (an outline in a glow's light)."""
        steps, lines = self.layout()
        self.steps, self.lines = steps, lines
        image = Image.new("RGB", (self.width, self.height))
        px = image.load()
        for y in range(self.height):
            for x in range(self.width):
                p = (x, y)
                if p in self.extra:
                    c = self.extra[p]
                elif p in lines:
                    c = (line(x, y) if line is not None else None) or OUTLINE
                elif p in steps:
                    part, step = steps[p]
                    c = part.material[step]
                    if glow is not None:
                        c = glow(x, y, part, step) or c
                else:
                    c = self.ground(x, y)
                px[x, y] = c
        return image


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
    """A sprite drawn by hand, one character an art pixel of 2 x 2 pixels: "." is ground, every
    other character a colour of `legend`. The outline is not drawn but laid round the object
    on the four-neighbour ring, except round the `hairline` characters; `edges` names the sides
    of the frame ("b" for the bottom) that the object may run off, which every other side keeps
    a pixel of ground away from its outline."""
    size = len(rows)
    assert all(len(r) == size for r in rows), "a sprite is square"
    cells = {(x, y) for y, r in enumerate(rows) for x, c in enumerate(r) if c != "."}
    solid = {(x, y) for x, y in cells if rows[y][x] not in hairline}
    ring = {q for x, y in solid for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1))} - cells
    for x, y in ring | cells:
        off = {"l": x < 1, "r": x > size - 2, "t": y < 1, "b": y > size - 2}
        assert not any(v and side not in edges for side, v in off.items()), f"no room round ({x}, {y})"
    image = Image.new("RGB", (2 * size, 2 * size))
    px = image.load()
    for y in range(2 * size):
        for x in range(2 * size):
            cell = (x // 2, y // 2)
            if cell in ring:
                px[x, y] = OUTLINE
            elif cell in cells:
                c = rows[cell[1]][cell[0]]
                px[x, y] = OUTLINE if c == "o" else GLINT if c == "W" else legend[c]
            else:
                px[x, y] = ground(x, y)
    return image
