#!/usr/bin/env python3
"""Checks a screenshot of the game: its size, that it shows a picture rather than one flat colour, and,
given a second screenshot, that both show the same frame within a small tolerance.

usage: check_shot.py SHOT.png WIDTHxHEIGHT [REFERENCE.png]
"""
import struct
import sys
import zlib


def read_png(path):
    data = open(path, "rb").read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        sys.exit(f"{path}: not a PNG file")
    pos, idat, header = 8, b"", None
    while pos < len(data):
        length, kind = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        pos += 12 + length
    width, height, depth, colour, _, _, interlace = header
    channels = {2: 3, 6: 4}.get(colour)
    if depth != 8 or channels is None or interlace:
        sys.exit(f"{path}: only 8-bit RGB or RGBA pictures without interlacing are checked")
    raw = zlib.decompress(idat)
    stride = width * channels
    rows, previous = [], bytearray(stride)
    for y in range(height):
        kind = raw[y * (stride + 1)]
        line = bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            left = line[i - channels] if i >= channels else 0
            up = previous[i]
            corner = previous[i - channels] if i >= channels else 0
            if kind == 1:
                line[i] = (line[i] + left) & 0xFF
            elif kind == 2:
                line[i] = (line[i] + up) & 0xFF
            elif kind == 3:
                line[i] = (line[i] + (left + up) // 2) & 0xFF
            elif kind == 4:
                p = left + up - corner
                pa, pb, pc = abs(p - left), abs(p - up), abs(p - corner)
                line[i] = (line[i] + (left if pa <= pb and pa <= pc else up if pb <= pc else corner)) & 0xFF
        rows.append(bytes(line))
        previous = line
    pixels = [row[x * channels:x * channels + 3] for row in rows for x in range(width)]
    return width, height, pixels


def main():
    if len(sys.argv) not in (3, 4):
        sys.exit(__doc__)
    width, height, pixels = read_png(sys.argv[1])
    want = tuple(int(v) for v in sys.argv[2].split("x"))
    if (width, height) != want:
        sys.exit(f"{sys.argv[1]}: {width}x{height}, not {want[0]}x{want[1]}")
    colours = len(set(pixels))
    if colours < 64:
        sys.exit(f"{sys.argv[1]}: only {colours} colours; the frame looks empty")
    if len(sys.argv) == 4:
        w2, h2, reference = read_png(sys.argv[3])
        if (w2, h2) != (width, height):
            sys.exit(f"{sys.argv[3]}: {w2}x{h2}, not the size of {sys.argv[1]}")
        total = sum(abs(a - b) for p, q in zip(pixels, reference) for a, b in zip(p, q))
        mean = total / (len(pixels) * 3)
        if mean > 4:
            sys.exit(f"{sys.argv[1]} differs from {sys.argv[3]} by {mean:.2f} per channel on average")
        print(f"{sys.argv[1]}: {width}x{height}, {colours} colours, {mean:.2f} from {sys.argv[3]}")
    else:
        print(f"{sys.argv[1]}: {width}x{height}, {colours} colours")


if __name__ == "__main__":
    main()
