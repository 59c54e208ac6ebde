#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Draws the main icon: a white sheet with a folded top-right corner, a grey
outline ruled into a grid of cells, the inner cells filled with a fine grey
checker. Pixel art in the standard 16-colour palette with transparency, at
16 and 32 pixels; the 32-pixel drawing is also written at 64, 128 and 256
pixels (each pixel a square) and as an SVG.

Run from this folder; the outputs are kept in the repository.
"""
import struct
import zlib

TRANSPARENT, WHITE, SILVER, GREY = 0, 1, 2, 3
# Indices into the standard 16-colour palette, in that palette's order.
PALETTE = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
           (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
           (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]
SLOT = {TRANSPARENT: 0, WHITE: 15, SILVER: 7, GREY: 8}  # black (0) doubles as the mask


def draw(size, left, top, cell, columns, rows, fold):
    right, bottom = left + cell * columns, top + cell * rows
    image = [[TRANSPARENT] * size for _ in range(size)]
    fold_left = right - fold
    for y in range(top, bottom + 1):
        for x in range(left, right + 1):
            # Cut off the corner above the fold's diagonal.
            if x - fold_left > y - top:
                continue
            column, row = (x - left) // cell, (y - top) // cell
            on_rule = (x - left) % cell == 0 or (y - top) % cell == 0
            edge = x in (left, right) or y in (top, bottom)
            inner = 0 < column < columns - 1 and 0 < row < rows - 1
            if edge or on_rule:
                image[y][x] = GREY
            elif inner:
                image[y][x] = SILVER if (x + y) % 2 else WHITE
            else:
                image[y][x] = WHITE
    # The folded-over flap: a white triangle under the diagonal, outlined in grey.
    for y in range(top, top + fold + 1):
        for x in range(fold_left, right + 1):
            if x - fold_left == y - top:
                image[y][x] = GREY
            elif x - fold_left < y - top:
                image[y][x] = GREY if x == fold_left or y == top + fold else WHITE
    return image


def scaled(image, factor):
    return [[p for p in row for _ in range(factor)] for row in image for _ in range(factor)]


def write_png(path, image):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    size = len(image)
    header = struct.pack(">IIBBBBB", size, size, 4, 3, 0, 0, 0)  # 4-bit palette
    packed = b"".join(
        b"\0" + bytes((SLOT[row[i]] << 4) | SLOT[row[i + 1]] for i in range(0, size, 2))
        for row in image)
    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
                  chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE)) +
                  chunk(b"tRNS", b"\0") + chunk(b"IDAT", zlib.compress(packed, 9)) +
                  chunk(b"IEND", b""))


def write_svg(path, image):
    size = len(image)
    paths = {}
    for y, row in enumerate(image):
        x = 0
        while x < size:
            colour = row[x]
            end = x
            while end < size and row[end] == colour:
                end += 1
            if colour != TRANSPARENT:
                paths.setdefault(colour, []).append(f"M{x} {y}h{end - x}v1h-{end - x}z")
            x = end
    with open(path, "w") as out:
        out.write(f'<svg xmlns="http://www.w3.org/2000/svg" width="256" height="256" '
                  f'viewBox="0 0 {size} {size}" shape-rendering="crispEdges">\n')
        for colour, runs in paths.items():
            r, g, b = PALETTE[SLOT[colour]]
            out.write(f'  <path fill="#{r:02x}{g:02x}{b:02x}" d="{"".join(runs)}"/>\n')
        out.write("</svg>\n")


small = draw(16, left=2, top=0, cell=3, columns=4, rows=5, fold=4)
large = draw(32, left=3, top=1, cell=4, columns=6, rows=7, fold=8)
write_png("morvane-16.png", small)
write_png("morvane-32.png", large)
for factor in (2, 4, 8):
    write_png(f"morvane-{32 * factor}.png", scaled(large, factor))
write_svg("morvane.svg", large)
