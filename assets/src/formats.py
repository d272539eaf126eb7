"""Writers for the three file formats the pictures ship in.

The icon and the bitmap are written byte by byte, so their layout is exactly the classic one
(a 766-byte single-image icon, an 822-byte 16 x 16 bitmap); JPEG encoding is left to Pillow
with its options pinned, so the output is baseline 4:2:0 and identical on every run.
"""

import io
import struct

from PIL import Image

# The classic 16-colour palette in its usual order; the icon's palette and the window picture's
# colours both come from it.
CLASSIC16 = {
    "black": (0, 0, 0),
    "maroon": (128, 0, 0),
    "green": (0, 128, 0),
    "olive": (128, 128, 0),
    "navy": (0, 0, 128),
    "purple": (128, 0, 128),
    "teal": (0, 128, 128),
    "silver": (192, 192, 192),
    "grey": (128, 128, 128),
    "red": (255, 0, 0),
    "lime": (0, 255, 0),
    "yellow": (255, 255, 0),
    "blue": (0, 0, 255),
    "fuchsia": (255, 0, 255),
    "aqua": (0, 255, 255),
    "white": (255, 255, 255),
}
PALETTE_ORDER = list(CLASSIC16)


def _bitmap_info_header(width, height, bits, image_size, colours_used):
    return struct.pack("<IiiHHIIiiII", 40, width, height, 1, bits, 0, image_size, 0, 0, colours_used, 0)


def ico_bytes(rows):
    """A 32 x 32, 4-bit icon from rows of palette names, None marking a transparent pixel."""
    size = 32
    assert len(rows) == size and all(len(r) == size for r in rows)
    xor_rows = []
    and_rows = []
    for row in reversed(rows):  # bitmaps are stored bottom-up
        nibbles = [PALETTE_ORDER.index(c) if c is not None else 0 for c in row]
        xor_rows.append(bytes((nibbles[i] << 4) | nibbles[i + 1] for i in range(0, size, 2)))
        mask_bits = 0
        for c in row:
            mask_bits = (mask_bits << 1) | (1 if c is None else 0)
        and_rows.append(mask_bits.to_bytes(4, "big"))
    xor_plane = b"".join(xor_rows)
    and_plane = b"".join(and_rows)
    palette = b"".join(bytes((b, g, r, 0)) for r, g, b in CLASSIC16.values())
    # The header's height covers both planes, the colour one and the mask, hence 2 * size.
    info = _bitmap_info_header(size, 2 * size, 4, len(xor_plane) + len(and_plane), 0)
    image = info + palette + xor_plane + and_plane
    header = struct.pack("<HHH", 0, 1, 1)
    entry = struct.pack("<BBBBHHII", size, size, 16, 0, 1, 4, len(image), 6 + 16)
    return header + entry + image


def bmp24_bytes(pixels):
    """An uncompressed 24-bit bitmap from rows of (r, g, b) tuples."""
    height = len(pixels)
    width = len(pixels[0])
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):
        line = b"".join(bytes((b, g, r)) for r, g, b in row)
        body += line + bytes(stride - len(line))
    offset = 14 + 40
    header = struct.pack("<2sIHHI", b"BM", offset + len(body), 0, 0, offset)
    return header + _bitmap_info_header(width, height, 24, len(body), 0) + bytes(body)


def jpeg_bytes(image, quality):
    """Baseline JPEG with 2 x 2 chroma subsampling and no metadata."""
    out = io.BytesIO()
    image.convert("RGB").save(out, "JPEG", quality=quality, subsampling=2, optimize=False, progressive=False)
    return out.getvalue()


def cairo_to_pil(surface):
    """An RGB Pillow image from a cairo RGB24/ARGB32 surface (stored as BGRX in memory)."""
    surface.flush()
    w, h = surface.get_width(), surface.get_height()
    return Image.frombuffer("RGB", (w, h), bytes(surface.get_data()), "raw", "BGRX", surface.get_stride(), 1)
