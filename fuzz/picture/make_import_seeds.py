#!/usr/bin/env python3
"""Writes the seed inputs of fuzz_picture_import into fuzz/corpus/picture-import/.

Byte 0 of an input picks the way in (see PictureImportFuzzTarget.h): 0 for a
whole picture file, 1 for the body of an EXIF segment. Seeds: small PNG,
TIFF, SVG and WebP-headed files, the shared fixture pictures, and JPEGs and
EXIF bodies with every orientation in both byte orders.
Run from anywhere: python3 fuzz/picture/make_import_seeds.py
"""
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
PICTURES = os.path.join(ROOT, "..", "shared", "fixtures", "dgn", "pictures")
OUT = os.path.join(ROOT, "fuzz", "corpus", "picture-import")


def write(name, mode, data):
    os.makedirs(OUT, exist_ok=True)
    with open(os.path.join(OUT, name), "wb") as f:
        f.write(bytes([mode]) + data)


def png(width, height, colour_type, rows, palette=None):
    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

    out = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, colour_type, 0, 0, 0))
    if palette:
        out += chunk(b"PLTE", palette)
    out += chunk(b"IDAT", zlib.compress(b"".join(b"\0" + r for r in rows)))
    return out + chunk(b"IEND", b"")


def tiff(width, height, pixels):
    entries = [(256, 3, 1, width), (257, 3, 1, height), (258, 3, 3, 8 + 2 + 12 * 10 + 4), (259, 3, 1, 1),
               (262, 3, 1, 2), (273, 4, 1, 0), (277, 3, 1, 3), (278, 3, 1, height), (279, 4, 1, len(pixels)),
               (284, 3, 1, 1)]
    bits_at = 8 + 2 + 12 * len(entries) + 4
    data_at = bits_at + 6
    ifd = struct.pack("<H", len(entries))
    for tag, typ, count, value in entries:
        if tag == 258:
            value = bits_at
        if tag == 273:
            value = data_at
        ifd += struct.pack("<HHII", tag, typ, count, value) if typ == 4 or tag == 258 else \
            struct.pack("<HHIHH", tag, typ, count, value, 0)
    return b"II*\0" + struct.pack("<I", 8) + ifd + b"\0\0\0\0" + struct.pack("<HHH", 8, 8, 8) + pixels


def exif_body(orientation, little=True, count=2, ifd_offset=8):
    e = "<" if little else ">"
    head = (b"II*\0" if little else b"MM\0*") + struct.pack(e + "I", ifd_offset)
    entries = struct.pack(e + "HHIHH", 0x0112, 3, 1, orientation, 0) if little else \
        struct.pack(e + "HHIHH", 0x0112, 3, 1, orientation, 0)
    return head + struct.pack(e + "H", count) + struct.pack(e + "HHII", 0x010F, 2, 4, 0x41424300) + entries + b"\0\0\0\0"


def with_exif(jpeg, body):
    segment = b"Exif\0\0" + body
    return jpeg[:2] + b"\xff\xe1" + struct.pack(">H", len(segment) + 2) + segment + jpeg[2:]


def main():
    rgba = [bytes([255, 0, 0, 255, 0, 255, 0, 128, 0, 0, 255, 0]), bytes([10, 20, 30, 255] * 3)]
    write("png-rgba", 0, png(3, 2, 6, rgba))
    write("png-rgb", 0, png(2, 2, 2, [bytes(range(6)), bytes(range(100, 106))]))
    write("png-palette", 0, png(4, 1, 3, [bytes([0, 1, 1, 0])], palette=bytes([0, 0, 0, 255, 255, 255])))
    write("tiff-rgb", 0, tiff(2, 2, bytes([255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255])))
    write("svg", 0, b'<svg xmlns="http://www.w3.org/2000/svg" width="8" height="6">'
                    b'<rect x="1" y="1" width="5" height="3" fill="#3060c0" opacity="0.5"/></svg>')
    write("webp-header", 0, b"RIFF\x1a\0\0\0WEBPVP8L\x0d\0\0\0\x2f\0\0\0\x10\x07\x10\x11\x11\x88\x88\xfe\x07\0")
    for name in sorted(os.listdir(PICTURES)):
        with open(os.path.join(PICTURES, name), "rb") as f:
            data = f.read()
        write("fixture-" + name.replace(".", "-"), 0, data)
    with open(os.path.join(PICTURES, "grad.jpg"), "rb") as f:
        grad = f.read()
    for orientation in (3, 6, 8):
        write("jpeg-exif-%d" % orientation, 0, with_exif(grad, exif_body(orientation, little=orientation != 8)))
    for orientation in range(1, 10):
        write("exif-le-%d" % orientation, 1, exif_body(orientation, True, count=2))
        write("exif-be-%d" % orientation, 1, exif_body(orientation, False, count=2))
    write("exif-offset-past-end", 1, exif_body(6, True, count=2, ifd_offset=0x7FFFFFF0))
    write("exif-many-entries", 1, exif_body(6, False, count=0xFFFF))
    write("exif-short", 1, b"II*\0\x08\0")


if __name__ == "__main__":
    main()
