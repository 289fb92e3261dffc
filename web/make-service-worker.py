#!/usr/bin/env python3
"""Writes the page's service worker, PAGE_DIR/sw.js, from TEMPLATE: the list of the build's files
(every file under PAGE_DIR but the worker itself, and the folder's own address) and a cache name
made from their contents, so that each build with other files has a cache of its own.

    make-service-worker.py TEMPLATE PAGE_DIR
"""
import hashlib
import json
import pathlib
import sys


def main() -> int:
    if len(sys.argv) != 3:
        print(__doc__, file=sys.stderr)
        return 2
    template = pathlib.Path(sys.argv[1]).read_text(encoding="utf-8")
    page = pathlib.Path(sys.argv[2])
    worker = page / "sw.js"
    files = sorted(p for p in page.rglob("*") if p.is_file() and p != worker)
    digest = hashlib.sha256()
    for path in files:
        digest.update(path.relative_to(page).as_posix().encode() + b"\0")
        digest.update(path.read_bytes())
    names = ["./"] + [p.relative_to(page).as_posix() for p in files]
    text = template.replace("@VERSION@", digest.hexdigest()[:16]).replace("@FILES@", json.dumps(names))
    worker.write_text(text, encoding="utf-8")
    return 0


if __name__ == "__main__":
    sys.exit(main())
