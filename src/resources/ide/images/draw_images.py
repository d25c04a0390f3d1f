#!/usr/bin/env python3
"""Draws the IDE's bitmaps, cursors and icons from the pixel pictures beside this script.

    python3 draw_images.py        # rewrites the .bmp, .img and .dir files of this folder

The pictures are text: one character per pixel, its colour from the legend below. The files this writes are
committed, so that the build needs nothing but the resource compiler.
"""
import os
import struct
import sys

HERE = os.path.dirname(os.path.abspath(__file__))

COLOURS = {
    'k': (0x00, 0x00, 0x00), 'w': (0xFF, 0xFF, 0xFF), 'g': (0x80, 0x80, 0x80), 'd': (0x40, 0x40, 0x40),
    'L': (0xE0, 0xE0, 0xE0), 'r': (0xFF, 0x00, 0x00), 'R': (0x80, 0x00, 0x00), 'G': (0x00, 0x80, 0x00),
    'n': (0x00, 0xFF, 0x00), 'b': (0x00, 0x00, 0xFF), 'B': (0x00, 0x00, 0x80), 'y': (0xFF, 0xFF, 0x00),
    'Y': (0x80, 0x80, 0x00), 'c': (0x00, 0xFF, 0xFF), 'C': (0x00, 0x80, 0x80), 'm': (0xFF, 0x00, 0xFF),
    'M': (0x80, 0x00, 0x80),
}
GLYPH_WIDTH, GLYPH_HEIGHT = 16, 15


def read_pictures(name):
    """[(title, [rows])] of a picture file: a line "= title" starts each picture; '#' lines are comments."""
    pictures = []
    with open(os.path.join(HERE, name)) as source:
        for line in source:
            line = line.rstrip('\n')
            if line.startswith('#') or (not line and not pictures):
                continue
            if line.startswith('= '):
                pictures.append((line[2:], []))
            elif line:
                pictures[-1][1].append(line)
    return pictures


def glyph_pixels(title, rows, key):
    if len(rows) != GLYPH_HEIGHT or any(len(row) != GLYPH_WIDTH for row in rows):
        sys.exit(f'glyph "{title}" is not {GLYPH_WIDTH} x {GLYPH_HEIGHT}')
    return [[key if ch == '.' else COLOURS[ch] for ch in row] for row in rows]


def bmp(pixels):
    """A 24-bit bottom-up BMP file of rows of (r, g, b)."""
    height, width = len(pixels), len(pixels[0])
    stride = (width * 3 + 3) & ~3
    body = bytearray()
    for row in reversed(pixels):
        line = bytearray()
        for r, g, b in row:
            line += bytes((b, g, r))
        body += line + bytes(stride - len(line))
    header = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 24, 0, len(body), 2835, 2835, 0, 0)
    return b'BM' + struct.pack('<IHHI', 14 + len(header) + len(body), 0, 0, 14 + len(header)) + header + body


def write_strip(source, sections, key):
    """Bitmap files of glyph strips: sections maps a file name to the number of glyphs it takes, in order."""
    pictures = read_pictures(source)
    at = 0
    for name, count in sections:
        glyphs = [glyph_pixels(t, r, key) for t, r in pictures[at:at + count]]
        if len(glyphs) != count:
            sys.exit(f'{source} has too few glyphs for {name}')
        at += count
        strip = [sum((glyph[y] for glyph in glyphs), []) for y in range(GLYPH_HEIGHT)]
        with open(os.path.join(HERE, name), 'wb') as out:
            out.write(bmp(strip))
    if at != len(pictures):
        sys.exit(f'{source} has {len(pictures) - at} glyphs too many')


def padded(rows, size):
    return [row.ljust(size, '.')[:size] for row in rows] + ['.' * size] * (size - len(rows))


def cursor(rows):
    """The image of a monochrome 32 x 32 cursor."""
    rows = padded(rows, 32)
    xor = bytearray()
    mask = bytearray()
    for row in reversed(rows):
        for byte in range(4):
            x_bits = m_bits = 0
            for bit in range(8):
                ch = row[byte * 8 + bit]
                value = 0x80 >> bit
                if ch == 'w':
                    x_bits |= value
                elif ch == '.':
                    m_bits |= value
                elif ch == '~':
                    x_bits |= value
                    m_bits |= value
            xor.append(x_bits)
            mask.append(m_bits)
    header = struct.pack('<IiiHHIIiiII', 40, 32, 64, 1, 1, 0, len(xor) + len(mask), 0, 0, 2, 0)
    return header + bytes((0, 0, 0, 0, 255, 255, 255, 0)) + xor + mask


def icon_image(rows, scale):
    """A 32-bit image of an icon: its header, colours with alpha, and the AND mask."""
    rows = padded(rows, 16)
    size = 16 * scale
    colour = bytearray()
    mask = bytearray()
    for y in reversed(range(size)):
        row = rows[y // scale]
        bits = 0
        line_mask = bytearray()
        for x in range(size):
            ch = row[x // scale]
            if ch == '.':
                colour += bytes((0, 0, 0, 0))
                bits |= 0x80 >> (x % 8)
            else:
                r, g, b = COLOURS[ch]
                colour += bytes((b, g, r, 255))
            if x % 8 == 7:
                line_mask.append(bits)
                bits = 0
        mask += line_mask + bytes((-len(line_mask)) % 4)
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 32, 0, len(colour) + len(mask), 0, 0, 0, 0)
    return header + colour + mask


# Icons and cursors go into the resources as their images and a directory of them, under ids of their own, so that
# they cannot meet the images of another resource script.
def write(name, data):
    with open(os.path.join(HERE, name), 'wb') as out:
        out.write(data)


def write_icon(number, rows):
    directory = struct.pack('<HHH', 0, 1, 2)
    for index, (size, scale) in enumerate(((32, 2), (16, 1)), 1):
        image = icon_image(rows, scale)
        write(f'icon_{number}_{size}.img', image)
        directory += struct.pack('<BBBBHHIH', size, size, 0, 0, 1, 32, len(image), number * 100 + index)
    write(f'icon_{number}.dir', directory)


def write_cursor(number, rows, hot_x, hot_y):
    image = struct.pack('<HH', hot_x, hot_y) + cursor(rows)
    write(f'cursor_{number}.img', image)
    write(f'cursor_{number}.dir', struct.pack('<HHH', 0, 2, 1) + struct.pack('<HHHHIH', 32, 64, 1, 1, len(image),
                                                                                number * 100 + 1))


def main():
    grey = (0xC0, 0xC0, 0xC0)
    write_strip('glyphs_frame.txt', [('toolbar_frame.bmp', 33)], grey)
    write_strip('glyphs_userdialog.txt', [('toolbar_dialog_tools.bmp', 14), ('toolbar_dialog_commands.bmp', 13)], grey)
    write_strip('glyphs_list.txt', [('list_kinds.bmp', 16)], (0xFF, 0xFF, 0xFF))
    write_strip('glyphs_buttons.txt', [('button_up.bmp', 1), ('button_down.bmp', 1)], grey)
    for title, rows in read_pictures('cursors_icons.txt'):
        words = title.split()
        if words[0] == 'cursor':
            write_cursor(int(words[1]), rows, int(words[3]), int(words[4]))
        else:
            write_icon(int(words[1]), rows)


if __name__ == '__main__':
    main()
