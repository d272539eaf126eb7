#!/usr/bin/python3
"""Draws assets/contact_sheet.png: every picture at its own size and enlarged four times
(nearest neighbour, so single pixels stay visible), each under its file name, and beside them
the enchant screen with the equipment shown, at its own size, as `make screenshots` saves it
to docs/equipment.png; the item pictures are judged there, among the controls they sit with.

Run from the repository root: python3 assets/contact_sheet.py (or make contact-sheet).
"""

import os
import sys

sys.dont_write_bytecode = True
ASSETS = os.path.dirname(os.path.abspath(__file__))
SCREENSHOT = os.path.join(ASSETS, os.pardir, "docs", "equipment.png")

from PIL import Image, ImageDraw, ImageFont

ROWS = [
    ["enchant_icon.ico", "battle_picture.bmp", "enchant_image1.jpg", "enchant_image4.jpg"],
    ["enchant_image3.jpg", "enchant_image5.jpg", "enchant_image6.jpg", "enchant_image2.jpg"],
    ["battle_image1.jpg"],
]
ENLARGED = 4
MARGIN = 24
GAP = 12
LABEL_HEIGHT = 22
BACKGROUND = (43, 43, 46)
TEXT = (230, 230, 230)
CHECK_LIGHT = (200, 200, 200)
CHECK_DARK = (150, 150, 150)
FONT_FILE = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"


def font():
    try:
        return ImageFont.truetype(FONT_FILE, 14)
    except OSError:
        return ImageFont.load_default()


def checkerboard(size, square=4):
    """Shows where a picture is transparent."""
    board = Image.new("RGB", size, CHECK_LIGHT)
    draw = ImageDraw.Draw(board)
    for y in range(0, size[1], square):
        for x in range(0, size[0], square):
            if (x // square + y // square) % 2:
                draw.rectangle([x, y, x + square - 1, y + square - 1], fill=CHECK_DARK)
    return board


def shown(picture, scale):
    """The picture at the given scale, flattened over a checkerboard where it is transparent."""
    if scale != 1:
        picture = picture.resize((picture.width * scale, picture.height * scale), Image.NEAREST)
    base = checkerboard(picture.size, 4 * scale)
    base.paste(picture, (0, 0), picture)
    return base


def cell(name, label_font):
    picture = Image.open(os.path.join(ASSETS, name)).convert("RGBA")
    small, large = shown(picture, 1), shown(picture, ENLARGED)
    width = max(small.width + GAP + large.width, 200)
    image = Image.new("RGB", (width, LABEL_HEIGHT + large.height), BACKGROUND)
    ImageDraw.Draw(image).text((0, 2), f"{name}  {picture.width} × {picture.height}", font=label_font, fill=TEXT)
    image.paste(small, (0, LABEL_HEIGHT))
    image.paste(large, (small.width + GAP, LABEL_HEIGHT))
    return image


def screenshot_cell(label_font):
    shot = Image.open(SCREENSHOT).convert("RGB")
    image = Image.new("RGB", (max(shot.width, 200), LABEL_HEIGHT + shot.height), BACKGROUND)
    ImageDraw.Draw(image).text((0, 2), "docs/equipment.png  1×", font=label_font, fill=TEXT)
    image.paste(shot, (0, LABEL_HEIGHT))
    return image


def main():
    label_font = font()
    rows = [[cell(name, label_font) for name in row] for row in ROWS]
    if not os.path.exists(SCREENSHOT):
        sys.exit(f"{os.path.relpath(SCREENSHOT)} is missing: make screenshots writes it")
    rows[-1].append(screenshot_cell(label_font))
    width = 2 * MARGIN + max(sum(c.width for c in row) + MARGIN * (len(row) - 1) for row in rows)
    height = 2 * MARGIN + sum(max(c.height for c in row) for row in rows) + MARGIN * (len(rows) - 1)
    sheet = Image.new("RGB", (width, height), BACKGROUND)
    y = MARGIN
    for row in rows:
        x = MARGIN
        for c in row:
            sheet.paste(c, (x, y))
            x += c.width + MARGIN
        y += max(c.height for c in row) + MARGIN
    out = os.path.join(ASSETS, "contact_sheet.png")
    sheet.save(out, optimize=True)
    print(f"{os.path.relpath(out)}: {width} × {height}")


if __name__ == "__main__":
    main()
