"""Pixel sprites for the item pictures: shapes decided at the picture's own size.

An item is built from parts, front to back order as added. Each part is a mask (a cairo path
rasterised at 1x, a pixel counts when it is at least half covered) and a material ramp of a few
hand-picked shades, dark to light. A part is shaded as a rounded form lit from the top left:
its height rises from its edge over `radius` pixels, and the slope of that height against the
light picks the shade. A part can draw a dark line where it overlaps the parts behind it, and
the finished object gets a 1-pixel dark outline against the ground. Single pixels (glints,
tips, glow) are then set by hand.
"""

import math

import cairo
from PIL import Image

LIGHT = (-0.55, -0.7, 0.45)  # toward the top left and toward the viewer
_norm = math.sqrt(sum(c * c for c in LIGHT))
LIGHT = tuple(c / _norm for c in LIGHT)
OUTLINE = (16, 10, 14)


def hexrgb(h):
    h = h.lstrip("#")
    return tuple(int(h[i : i + 2], 16) for i in (0, 2, 4))


def ramp(*hexes):
    return [hexrgb(h) for h in hexes]


def mix(a, b, t):
    return tuple(round(x + (y - x) * t) for x, y in zip(a, b))


def raster(width, height, draw, line_width=None):
    """The pixels a cairo path covers by at least half; draw(ctx) builds the path."""
    surface = cairo.ImageSurface(cairo.FORMAT_A8, width, height)
    ctx = cairo.Context(surface)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    draw(ctx)
    if line_width is None:
        ctx.fill()
    else:
        ctx.set_line_width(line_width)
        ctx.stroke()
    surface.flush()
    data, stride = surface.get_data(), surface.get_stride()
    return {(x, y) for y in range(height) for x in range(width) if data[y * stride + x] >= 128}


def _distance(mask):
    """Chamfer distance of each pixel of the mask to the nearest pixel outside it."""
    big = 1e9
    dist = {p: (1.0 if any((p[0] + dx, p[1] + dy) not in mask for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1))) else big) for p in mask}
    order = sorted(mask, key=lambda p: (p[1], p[0]))
    forward = ((-1, 0, 1.0), (0, -1, 1.0), (-1, -1, 1.41), (1, -1, 1.41))
    for pass_order, steps in ((order, forward), (order[::-1], tuple((-dx, -dy, w) for dx, dy, w in forward))):
        for p in pass_order:
            d = dist[p]
            for dx, dy, w in steps:
                q = (p[0] + dx, p[1] + dy)
                if q in dist and dist[q] + w < d:
                    d = dist[q] + w
            dist[p] = d
    return dist


class Part:
    def __init__(self, mask, shades, radius=3.0, contrast=1.0, tilt=0.35, bias=0.0, line=None, grain=None, outlined=True, shader=None):
        self.mask = mask
        self.shades = shades
        self.radius = radius
        self.contrast = contrast
        self.tilt = tilt
        self.bias = bias
        self.line = line  # colour of the line drawn over what lies behind, or None
        self.grain = grain  # optional f(x, y) -> shade offset, for bands and seams
        self.outlined = outlined  # False for thin parts such as a string, which an outline would swallow
        self.shader = shader  # optional f(x, y) -> shade index, for a part whose flat shading is decided by hand

    def shade(self):
        """Pixel -> colour for this part alone."""
        if not self.mask:
            return {}
        if self.shader:
            top = len(self.shades) - 1
            return {p: self.shades[max(0, min(top, self.shader(*p)))] for p in self.mask}
        dist = _distance(self.mask)
        r = max(self.radius, 0.5)

        def raw(p):
            d = dist.get(p)
            if d is None:
                return 0.0
            t = min(d, r) / r
            return r * math.sqrt(1 - (1 - t) ** 2)

        # Smoothed over 3 x 3 pixels, so a diagonal edge's stair steps do not flicker in shade.
        heights = {}
        for x, y in self.mask:
            for q in ((x + dx, y + dy) for dx in (-1, 0, 1) for dy in (-1, 0, 1)):
                if q not in heights:
                    heights[q] = sum(raw((q[0] + i, q[1] + j)) for i in (-1, 0, 1) for j in (-1, 0, 1)) / 9

        def height(p):
            return heights.get(p, 0.0)

        xs = [p[0] for p in self.mask]
        ys = [p[1] for p in self.mask]
        cx, cy = sum(xs) / len(xs), sum(ys) / len(ys)
        extent = max(max(xs) - min(xs), max(ys) - min(ys), 1) / 2
        out = {}
        n = len(self.shades)
        flat = LIGHT[2]
        for p in self.mask:
            x, y = p
            gx = (height((x + 1, y)) - height((x - 1, y))) / 2
            gy = (height((x, y + 1)) - height((x, y - 1))) / 2
            nx, ny, nz = -gx * 1.6, -gy * 1.6, 1.0  # undoes the flattening of the smoothing
            ln = math.sqrt(nx * nx + ny * ny + nz * nz)
            lit = (nx * LIGHT[0] + ny * LIGHT[1] + nz * LIGHT[2]) / ln
            along = ((x - cx) * LIGHT[0] + (y - cy) * LIGHT[1]) / extent  # +1 toward the light
            v = 0.5 + self.bias + self.contrast * (lit - flat) * 0.9 + self.tilt * along * 0.5
            if self.grain:
                v += self.grain(x, y)
            out[p] = max(0, min(n - 1, int(v * n)))
        # A lone pixel unlike all its neighbours is noise from the thresholds, not form: flatten it.
        flat_out = {}
        for (x, y), i in out.items():
            near = [out[q] for q in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)) if q in out]
            if near and all(j != i for j in near):
                i = max(set(near), key=lambda j: (near.count(j), -abs(j - i), -j))
            flat_out[(x, y)] = i
        return {p: self.shades[i] for p, i in flat_out.items()}


class Sprite:
    def __init__(self, width, height, ground):
        self.width, self.height = width, height
        self.ground = ground  # f(x, y) -> colour
        self.parts = []
        self.extra = {}

    def part(self, draw, shades, stroke=None, **kw):
        mask = raster(self.width, self.height, draw, stroke)
        p = Part(mask, shades, **kw)
        self.parts.append(p)
        return p

    def mask_part(self, mask, shades, **kw):
        p = Part(set(mask), shades, **kw)
        self.parts.append(p)
        return p

    def set(self, pixels, colour):
        for p in pixels:
            self.extra[p] = colour

    def render(self, outline=OUTLINE, rim=None):
        colour = {}
        owner = {}
        for i, part in enumerate(self.parts):
            shaded = part.shade()
            if part.line is not None:
                for x, y in part.mask:
                    for dx in (-1, 0, 1):
                        for dy in (-1, 0, 1):
                            q = (x + dx, y + dy)
                            if q in owner and q not in part.mask:
                                colour[q] = part.line
            for p, c in shaded.items():
                colour[p] = c
                owner[p] = i
        # The outline: every ground pixel touching the object side by side.
        ring = set()
        for (x, y), i in owner.items():
            if not self.parts[i].outlined:
                continue
            for dx, dy in ((1, 0), (-1, 0), (0, 1), (0, -1)):
                q = (x + dx, y + dy)
                if q not in owner and 0 <= q[0] < self.width and 0 <= q[1] < self.height:
                    ring.add(q)
        self.covered = set(owner) | ring
        image = Image.new("RGB", (self.width, self.height))
        px = image.load()
        for y in range(self.height):
            for x in range(self.width):
                if (x, y) in self.extra:
                    c = self.extra[(x, y)]
                elif (x, y) in colour:
                    c = colour[(x, y)]
                    if rim is not None and (x - 1, y) in ring or rim is not None and (x, y - 1) in ring:
                        c = mix(c, rim, 0.5)
                elif (x, y) in ring and outline is not None:
                    c = outline
                else:
                    c = self.ground(x, y)
                px[x, y] = c
        return image


def ground_gradient(width, height, near, far, centre=(0.5, 0.5), reach=0.75, toward=None, lit=None):
    """A gently graded ground: `near` at the centre (or at the corner `toward`), `far` away from it."""

    def f(x, y):
        u, v = (x + 0.5) / width, (y + 0.5) / height
        if toward is not None:
            t = ((u - toward[0]) ** 2 + (v - toward[1]) ** 2) ** 0.5 / 1.4
        else:
            t = ((u - centre[0]) ** 2 + (v - centre[1]) ** 2) ** 0.5 / reach
        t = min(1.0, t)
        return mix(near, far, t * t * (3 - 2 * t))

    return f
