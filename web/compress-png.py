#!/usr/bin/env python3
"""Compresses a PNG's image data in place with zlib at its best level (the icon maker stores it
uncompressed). The pixels stay as they are.

    compress-png.py FILE.png
"""
import pathlib
import struct
import sys
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"


def chunks(data):
    at = len(SIGNATURE)
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        yield data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length


def chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))


def main() -> int:
    if len(sys.argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    path = pathlib.Path(sys.argv[1])
    data = path.read_bytes()
    if not data.startswith(SIGNATURE):
        print(f"{path}: not a PNG file", file=sys.stderr)
        return 1
    parts = list(chunks(data))
    image = zlib.compress(zlib.decompress(b"".join(body for kind, body in parts if kind == b"IDAT")), 9)
    out = [SIGNATURE]
    for kind, body in parts:
        if kind == b"IDAT":
            if image is not None:
                out.append(chunk(b"IDAT", image))
                image = None
        else:
            out.append(chunk(kind, body))
    path.write_bytes(b"".join(out))
    return 0


if __name__ == "__main__":
    sys.exit(main())
