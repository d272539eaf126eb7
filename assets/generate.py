#!/usr/bin/python3
"""Draws the game's nine pictures from the sources in assets/src/ and writes them into assets/,
and the icon at the sizes a desktop's icon theme asks for into assets/icons/.

Run from the repository root: python3 assets/generate.py (or make assets); name files to draw
only those. The output is the
same byte for byte on every run: nothing depends on time, and the few scattered details use
fixed seeds.
"""

import io
import os
import sys

sys.dont_write_bytecode = True  # keep assets/src free of caches
ASSETS = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, os.path.join(ASSETS, "src"))

import cairo  # noqa: F401  (pycairo, from the python3-cairo package)
from PIL import Image  # noqa: E402

import boss  # noqa: E402
import formats  # noqa: E402
import icon  # noqa: E402
import items  # noqa: E402
import window_picture  # noqa: E402

ITEM_QUALITY = 75  # moderate: the item pictures may show mild block noise
BOSS_QUALITY = 92


def theme_icon(size):
    """The designed 32 x 32 icon with each pixel repeated size / 32 times: software centres
    want 64 x 64 and more, and whole factors keep it crisp."""
    designed = Image.open(io.BytesIO(formats.ico_bytes(icon.draw()))).convert("RGBA")
    out = io.BytesIO()
    designed.resize((size, size), Image.NEAREST).save(out, "PNG", optimize=True)
    return out.getvalue()


# File name -> how to make its bytes.
PICTURES = {
    "enchant_icon.ico": lambda: formats.ico_bytes(icon.draw()),
    "enchant_image1.jpg": lambda: formats.jpeg_bytes(items.sword(), ITEM_QUALITY),
    "enchant_image2.jpg": lambda: formats.jpeg_bytes(items.armour(), ITEM_QUALITY),
    "enchant_image3.jpg": lambda: formats.jpeg_bytes(items.helmet(), ITEM_QUALITY),
    "enchant_image4.jpg": lambda: formats.jpeg_bytes(items.bow(), ITEM_QUALITY),
    "enchant_image5.jpg": lambda: formats.jpeg_bytes(items.gauntlet(), ITEM_QUALITY),
    "enchant_image6.jpg": lambda: formats.jpeg_bytes(items.boots(), ITEM_QUALITY),
    "battle_image1.jpg": lambda: formats.jpeg_bytes(boss.draw(), BOSS_QUALITY),
    "battle_picture.bmp": lambda: formats.bmp24_bytes(window_picture.draw()),
    **{f"icons/{n}x{n}.png": (lambda n=n: theme_icon(n)) for n in (32, 64, 128, 256)},
}


def main():
    only = set(sys.argv[1:])
    unknown = only - PICTURES.keys()
    if unknown:
        sys.exit(f"unknown picture: {', '.join(sorted(unknown))}")
    for name, make in PICTURES.items():
        if only and name not in only:
            continue
        data = make()
        with open(os.path.join(ASSETS, name), "wb") as f:
            f.write(data)
        print(f"{name}: {len(data)} bytes")


if __name__ == "__main__":
    main()
