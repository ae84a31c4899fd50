#!/usr/bin/env python3
"""Writes the seed inputs of the picture fuzz harnesses into fuzz/corpus/picture-*/.

Seeds: the shared fixture pictures of every kind, and small metafiles that use
every record the player knows. Run from anywhere: python3 fuzz/picture/make_seeds.py
"""
import os
import struct

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PICTURES = os.path.join(ROOT, "..", "shared", "fixtures", "dgn", "pictures")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")

KINDS = {"tiny.bmp": 1, "icon.ico": 2, "rect.wmf": 3, "rect.emf": 3, "grad.jpg": 4, "prog.jpg": 4, "small.gif": 5}


def write(folder, name, data):
    os.makedirs(os.path.join(CORPUS, folder), exist_ok=True)
    with open(os.path.join(CORPUS, folder, name), "wb") as f:
        f.write(data)


def wmf(records, box=(0, 0, 100, 100), inch=100, objects=8):
    body = b"".join(struct.pack("<IH", 3 + len(p) // 2, fn) + p for fn, p in records) + struct.pack("<IH", 3, 0)
    head = struct.pack("<IHhhhhHI", 0x9AC6CDD7, 0, *box, inch, 0)
    s = 0
    for i in range(0, 20, 2):
        s ^= struct.unpack_from("<H", head, i)[0]
    head += struct.pack("<H", s)
    head += struct.pack("<HHHIHIH", 1, 9, 0x300, 9 + len(body) // 2, objects, 0, 0)
    return head + body


def w16(*v):
    return struct.pack("<%dh" % len(v), *v)


def emf(records, frame=(0, 0, 2540, 1270), handles=8):
    body = b"".join(struct.pack("<II", t, 8 + len(p)) + p for t, p in records)
    body += struct.pack("<IIIII", 14, 20, 0, 16, 20)
    head = struct.pack("<II4i4iIIIIHHIIIiiii", 1, 88, 0, 0, 100, 50, *frame, 0x464D4520, 0x10000,
                       88 + len(body), len(records) + 2, handles, 0, 0, 0, 0, 1000, 500, 254, 127)
    return head + body


def i32(*v):
    return b"".join(struct.pack("<I", x & 0xFFFFFFFF) for x in v)


def main():
    dib = open(os.path.join(PICTURES, "tiny.bmp"), "rb").read()[14:]
    for name, kind in KINDS.items():
        data = open(os.path.join(PICTURES, name), "rb").read()
        for opt in (0x00, 0x1B, 0x36):
            write("picture-decoders", "%s-%02x" % (name, opt), bytes([kind, opt]) + data)
        if kind in (3, 4, 5):
            block = struct.pack("<I", len(data)) + data + (bytes([1, 2, 1, 0, 1]) if kind == 4 else b"")
        else:
            block = data
        write("picture-block", name, bytes([kind, 0, 0, 0, 0]) + block)
        if kind in (3, 4):
            old = data + (bytes([0, 1, 0, 1, 0]) if kind == 4 else b"")
            write("picture-block", "old-" + name, bytes([0x80 | kind]) + struct.pack("<I", len(data))[:3] + b"\0" + old)
        if kind == 3:
            write("picture-metafile", name, data)

    font = w16(-30, 0, 900, 0, 700) + bytes([1, 1, 1, 134, 0, 0, 0, 0]) + b"Arial\0"
    write("picture-metafile", "wmf-records", wmf([
        (0x020B, w16(0, 0)), (0x020C, w16(200, 200)), (0x0103, w16(8)), (0x0102, w16(2)),
        (0x02FA, w16(1, 3, 0, 0xFF, 0)), (0x012D, w16(0)),
        (0x02FC, w16(2, 0x00FF, 0, 4)), (0x012D, w16(1)),
        (0x02FB, font), (0x012D, w16(2)), (0x012E, w16(24)), (0x0209, w16(0, 0xFF)), (0x0201, w16(0xFF, 0)),
        (0x001E, b""), (0x0416, w16(150, 150, 10, 10)), (0x0415, w16(60, 60, 40, 40)),
        (0x041B, w16(100, 100, 0, 0)), (0x0418, w16(180, 180, 20, 20)), (0x061C, w16(20, 20, 90, 190, 10, 110)),
        (0x0817, w16(0, 50, 50, 100, 100, 100, 0, 0)), (0x081A, w16(10, 0, 0, 10, 150, 150, 50, 50)),
        (0x0830, w16(0, 150, 150, 0, 200, 200, 100, 100)), (0x0324, w16(3, 0, 0, 100, 0, 50, 80)),
        (0x0325, w16(3, 0, 100, 100, 100, 50, 180)), (0x0538, w16(2, 3, 3, 0, 0, 50, 0, 0, 50, 10, 10, 40, 10, 10, 40)),
        (0x0214, w16(10, 10)), (0x0213, w16(190, 190)), (0x041F, w16(0xFF, 0, 5, 5)),
        (0x0521, w16(5) + b"Hello\0" + w16(100, 20)),
        (0x0A32, w16(120, 20, 3, 6, 10, 110, 100, 140) + b"abc\0" + w16(10, 12, 14)),
        (0x061D, struct.pack("<I", 0xF00021) + w16(20, 20, 170, 170)),
        (0x0F43, struct.pack("<IH", 0xCC0020, 0) + w16(2, 2, 0, 0, 60, 60, 120, 120) + dib),
        (0x0B41, struct.pack("<I", 0x8800C6) + w16(2, 2, 0, 0, 30, 30, 0, 150) + dib),
        (0x0940, struct.pack("<I", 0xEE0086) + w16(0, 0, 2, 2, 190, 190) + dib),
        (0x0142, w16(5, 0) + dib), (0x012D, w16(3)), (0x041B, w16(200, 200, 160, 160)),
        (0x01F0, w16(1)), (0x0127, w16(-1)), (0x020F, w16(5, 5)), (0x0410, w16(2, 1, 2, 1)),
    ]))
    xf = struct.pack("<6f", 0.9, 0.1, -0.1, 0.9, 5, 5)
    logfont = i32(-20, 0, 450, 0, 400) + bytes([0, 1, 0, 0, 0, 0, 0, 0]) + "Arial".encode("utf-16-le").ljust(64, b"\0")
    text = "Hi".encode("utf-16-le")
    exttext = i32(0, 0, 0, 0, 1, 0, 0) + i32(10, 10, 2, 76, 0, 0, 0, 0, 0, 80) + text + i32(8, 8)
    info, bits = dib[:40], dib[40:]
    stretch = i32(0, 0, 0, 0, 60, 10, 0, 0, 2, 2, 80, len(info), 80 + len(info), len(bits), 0, 0xCC0020, 30, 30) + info + bits
    write("picture-metafile", "emf-records", emf([
        (17, i32(8)), (9, i32(200, 100)), (11, i32(100, 50)), (10, i32(0, 0)), (12, i32(0, 0)),
        (35, xf), (36, xf + i32(2)), (18, i32(1)), (19, i32(2)), (22, i32(6)), (24, i32(0xFF0000)), (25, i32(0xFF)),
        (38, i32(1, 2, 3, 0, 0x00FF00)), (37, i32(1)), (39, i32(2, 2, 0xFF, 5)), (37, i32(2)),
        (95, i32(3, 0, 0, 0, 0, 0x10000 | 0x200 | 0x2000, 4, 0, 0xFF00FF, 0, 0)), (37, i32(3)),
        (82, i32(4) + logfont), (37, i32(4)), (33, b""), (30, i32(10, 10, 190, 90)), (29, i32(50, 20, 60, 30)),
        (43, i32(0, 0, 100, 50)), (42, i32(20, 20, 180, 80)), (44, i32(10, 10, 90, 40, 10, 10)),
        (45, i32(0, 0, 100, 100, 100, 50, 50, 0)), (46, i32(0, 0, 100, 100, 0, 50, 50, 100)),
        (47, i32(100, 0, 200, 100, 200, 50, 150, 0)), (57, i32(2)), (55, i32(0, 0, 50, 50, 50, 25, 25, 0)),
        (3, i32(0, 0, 0, 0, 3, 0, 0, 100, 0, 50, 80)), (4, i32(0, 0, 0, 0, 2, 0, 0, 100, 100)),
        (86, i32(0, 0, 0, 0, 3) + w16(0, 0, 50, 0, 25, 40)), (87, i32(0, 0, 0, 0, 2) + w16(0, 0, 60, 60)),
        (85, i32(0, 0, 0, 0, 4) + w16(0, 0, 10, 40, 40, 40, 50, 0)),
        (91, i32(0, 0, 0, 0, 2, 6, 3, 3) + w16(0, 0, 50, 0, 0, 50, 10, 10, 40, 10, 10, 40)),
        (8, i32(0, 0, 0, 0, 1, 3, 3, 0, 0, 50, 0, 0, 50)),
        (27, i32(5, 5)), (54, i32(95, 45)), (6, i32(0, 0, 0, 0, 2, 10, 40, 90, 10)),
        (89, i32(0, 0, 0, 0, 1) + w16(30, 30)), (88, i32(0, 0, 0, 0, 3) + w16(10, 10, 20, 30, 40, 10)),
        (59, b""), (27, i32(0, 0)), (54, i32(100, 0)), (54, i32(0, 50)), (61, b""), (60, b""), (63, i32(0, 0, 0, 0)),
        (59, b""), (42, i32(10, 10, 40, 40)), (60, b""), (67, i32(1)),
        (84, exttext), (15, i32(3, 3, 0xFF)), (81, stretch), (34, i32(-1)),
        (75, i32(48, 1) + i32(32, 1, 1, 16, 0, 0, 50, 25) + i32(0, 0, 50, 25)), (75, i32(0, 5)),
        (76, i32(0, 0, 0, 0, 5, 5, 20, 20, 0xF00021, 0, 0) + struct.pack("<6f", 1, 0, 0, 1, 0, 0) + i32(0, 0, 0, 0, 0, 0)),
        (94, i32(5, 0, 32, len(info), 32 + len(info), len(bits)) + info + bits), (37, i32(5)), (43, i32(60, 30, 90, 45)),
        (37, i32(0x80000005)), (37, i32(0x80000008)), (40, i32(2)), (200, i32(1, 2, 3)),
    ]))


if __name__ == "__main__":
    main()
