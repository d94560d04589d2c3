#!/usr/bin/python3
"""Writes which theme list each built-in colour scheme belongs to: "dark" when
the OKLab lightness of its background is below 0.5, else "light".

The lightness is worked out here from the published OKLab definition
(sRGB linearisation, the LMS matrix, cube roots, the lightness row), not
through the program's colour arithmetic. The listed name is the scheme's
"name" for the two accented display names whose file names lack the accent,
else the file's base name.

Usage: gen_theme_list_split.py > tests/data/theme-list-split.txt
Output: one "<listed name>\t<light|dark>" line per scheme, sorted by name.
"""

import json
import pathlib

FOLDER = pathlib.Path(__file__).resolve().parent.parent / "resources" / "color-schemes"
ALIASES = {"Rose Pine Moon": "Ros\u00e9 Pine Moon", "Rose Pine Dawn": "Ros\u00e9 Pine Dawn"}


def linear(channel):
    c = channel / 255.0
    return c / 12.92 if c <= 0.04045 else ((c + 0.055) / 1.055) ** 2.4


def oklab_lightness(text):
    r, g, b = (linear(int(text[i:i + 2], 16)) for i in (1, 3, 5))
    l = 0.4122214708 * r + 0.5363325363 * g + 0.0514459929 * b
    m = 0.2119034982 * r + 0.6806995451 * g + 0.1073969566 * b
    s = 0.0883024619 * r + 0.2817188376 * g + 0.6299787005 * b
    return 0.2104542553 * l ** (1 / 3) + 0.7936177850 * m ** (1 / 3) - 0.0040720468 * s ** (1 / 3)


def main():
    rows = []
    for path in FOLDER.glob("*.json"):
        if path.name.endswith(".schema.json"):
            continue
        theme = json.loads(path.read_text(encoding="utf-8"))
        name = ALIASES.get(path.stem, path.stem)
        rows.append((name, "dark" if oklab_lightness(theme["background"]) < 0.5 else "light"))
    for name, kind in sorted(rows, key=lambda row: row[0].encode("utf-16-be")):
        print(f"{name}\t{kind}")


if __name__ == "__main__":
    main()
