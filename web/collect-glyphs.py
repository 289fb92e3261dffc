#!/usr/bin/env python3
"""Writes every character the game's texts can show (printable ASCII and every other character
found in the given folders' text files) to OUT, one string, for cutting a font down to them.

    collect-glyphs.py OUT FOLDER...
"""
import pathlib
import sys

SUFFIXES = {".json", ".txt", ".cpp", ".h"}


def main() -> int:
    if len(sys.argv) < 3:
        print(__doc__, file=sys.stderr)
        return 2
    chars = {chr(c) for c in range(0x20, 0x7F)}
    for folder in sys.argv[2:]:
        for path in pathlib.Path(folder).rglob("*"):
            if path.suffix in SUFFIXES and path.is_file():
                text = path.read_text(encoding="utf-8", errors="ignore")
                chars.update(c for c in text if ord(c) > 0x7F and c.isprintable())
    pathlib.Path(sys.argv[1]).write_text("".join(sorted(chars)), encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
