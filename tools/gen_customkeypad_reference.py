#!/usr/bin/python3
"""Writes tests/data/customkeypad_reference.txt: the settings-file text of the
built-in custom keypad, produced by Python's json module from the layout as
the keypad definition describes it (4 rows by 5 columns, twenty buttons).

The settings file keeps the definition as compact JSON with the object keys in
ascending order and every non-ASCII character escaped as \\uXXXX (lower-case
hexadecimal, one escape per UTF-16 unit), which is exactly what
json.dumps(..., sort_keys=True, separators=(",", ":"), ensure_ascii=True)
writes.

Run once from the repository root:
    /usr/bin/python3 tools/gen_customkeypad_reference.py
"""

import json
import pathlib

INSERT, BACKSPACE, CLEAR, EVALUATE = 0, 1, 2, 3

# (label, text, action) row by row from the left.
GRID = [
    [("7", "7", INSERT), ("8", "8", INSERT), ("9", "9", INSERT),
     ("\u00f7", "\u00f7", INSERT), ("C", "", CLEAR)],
    [("4", "4", INSERT), ("5", "5", INSERT), ("6", "6", INSERT),
     ("\u00d7", "\u00d7", INSERT), ("DEL", "", BACKSPACE)],
    [("1", "1", INSERT), ("2", "2", INSERT), ("3", "3", INSERT),
     ("\u2212", "\u2212", INSERT), ("(", "(", INSERT)],
    [("0", "0", INSERT), (".", ".", INSERT), ("=", "", EVALUATE),
     ("+", "+", INSERT), (")", ")", INSERT)],
]


def main():
    buttons = []
    for row, cells in enumerate(GRID):
        for column, (label, text, action) in enumerate(cells):
            buttons.append({"row": row, "column": column, "label": label,
                            "text": text, "action": action})
    layout = {"rows": len(GRID), "columns": len(GRID[0]), "buttons": buttons}
    text = json.dumps(layout, sort_keys=True, separators=(",", ":"), ensure_ascii=True)
    assert all(ord(c) < 128 for c in text)
    out = pathlib.Path(__file__).resolve().parent.parent / "tests" / "data" / "customkeypad_reference.txt"
    out.write_text(text + "\n", encoding="ascii")
    print(f"wrote {out} ({len(text)} characters)")


if __name__ == "__main__":
    main()
