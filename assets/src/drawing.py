"""Helpers for the painted boss picture: canvases, colours, gradients and paths.

The item pictures are not painted this way: they are pixel sprites (pixels.py)."""

import math

import cairo
from PIL import Image

from formats import cairo_to_pil

# The picture is painted at this many times its size and then reduced, which gives smooth,
# even edges; the reduction filter is fixed so the result never varies.
SUPERSAMPLE = 4


def rgb(hex_colour, alpha=None):
    """A cairo colour tuple from '#rrggbb'."""
    h = hex_colour.lstrip("#")
    c = tuple(int(h[i : i + 2], 16) / 255 for i in (0, 2, 4))
    return c if alpha is None else (*c, alpha)


def canvas(width, height, scale=SUPERSAMPLE):
    """A surface and a context whose units are the final picture's pixels."""
    surface = cairo.ImageSurface(cairo.FORMAT_RGB24, width * scale, height * scale)
    ctx = cairo.Context(surface)
    ctx.scale(scale, scale)
    ctx.set_line_join(cairo.LINE_JOIN_ROUND)
    ctx.set_line_cap(cairo.LINE_CAP_ROUND)
    return surface, ctx


def finish(surface, width, height):
    """The painted surface reduced to the picture's size."""
    return cairo_to_pil(surface).resize((width, height), Image.LANCZOS)


def blend(a, b, t):
    """The colour t of the way from colour a to colour b."""
    return tuple(x + (y - x) * t for x, y in zip(a, b))


def set_paint(ctx, paint):
    if isinstance(paint, cairo.Pattern):
        ctx.set_source(paint)
    elif len(paint) == 4:
        ctx.set_source_rgba(*paint)
    else:
        ctx.set_source_rgb(*paint)


def linear(x0, y0, x1, y1, *stops):
    """A linear gradient; stops are (offset, colour) pairs."""
    g = cairo.LinearGradient(x0, y0, x1, y1)
    for offset, colour in stops:
        g.add_color_stop_rgba(offset, *(colour if len(colour) == 4 else (*colour, 1.0)))
    return g


def radial(cx, cy, r, *stops, inner=0.0):
    g = cairo.RadialGradient(cx, cy, inner, cx, cy, r)
    for offset, colour in stops:
        g.add_color_stop_rgba(offset, *(colour if len(colour) == 4 else (*colour, 1.0)))
    return g


def glow(ctx, cx, cy, r, colour, strength):
    """A soft round light fading out to nothing at radius r."""
    ctx.save()
    set_paint(ctx, radial(cx, cy, r, (0, (*colour, strength)), (0.45, (*colour, strength * 0.45)), (1, (*colour, 0))))
    ctx.arc(cx, cy, r, 0, 2 * math.pi)
    ctx.fill()
    ctx.restore()


def fill_background(ctx, paint, width, height):
    set_paint(ctx, paint)
    ctx.rectangle(0, 0, width, height)
    ctx.fill()


def polyline(ctx, points):
    """An open path of straight lines through the points."""
    ctx.move_to(*points[0])
    for p in points[1:]:
        ctx.line_to(*p)


def polygon(ctx, points):
    polyline(ctx, points)
    ctx.close_path()


def smooth_path(ctx, points, closed=True):
    """A Catmull-Rom curve through the points, as cairo Bezier segments."""
    n = len(points)
    pts = points if closed else [points[0], *points, points[-1]]
    ctx.move_to(*points[0])
    count = n if closed else n - 1
    for i in range(count):
        if closed:
            p0, p1, p2, p3 = (pts[(i + k - 1) % n] for k in range(4))
        else:
            p0, p1, p2, p3 = pts[i], pts[i + 1], pts[i + 2], pts[i + 3]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        ctx.curve_to(*c1, *c2, *p2)
    if closed:
        ctx.close_path()


def fill_and_outline(ctx, fill, outline=None, width=1.0):
    set_paint(ctx, fill)
    if outline is None:
        ctx.fill()
        return
    ctx.fill_preserve()
    set_paint(ctx, outline)
    ctx.set_line_width(width)
    ctx.stroke()


def stroke(ctx, paint, width):
    set_paint(ctx, paint)
    ctx.set_line_width(width)
    ctx.stroke()
