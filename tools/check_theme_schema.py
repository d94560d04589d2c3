#!/usr/bin/python3
"""Checks the theme files against resources/color-schemes/theme-v1.schema.json
(JSON Schema draft 2020-12, python3-jsonschema):

- the schema itself is a valid draft 2020-12 schema;
- every built-in theme file in the folder validates (42 of them, each with
  its "name", "version" "1" and the eleven colours as six hexadecimal digits);
- every object the theme writer produces (one JSON object per output line of
  the program given as second argument) validates and is written the way the
  writer promises: colours as lower-case "#rrggbb", no "version".

Usage: check_theme_schema.py <color-schemes folder> <writer dump program>
Exit status 0 when everything passes.
"""

import json
import pathlib
import re
import subprocess
import sys

import jsonschema

ROLES = ["number", "parens", "list", "unit", "result", "comment", "function",
         "operator", "variable", "separator", "background"]
BUILT_IN_COUNT = 42


def main():
    folder = pathlib.Path(sys.argv[1])
    dump = sys.argv[2]
    schema = json.loads((folder / "theme-v1.schema.json").read_text(encoding="utf-8"))
    jsonschema.Draft202012Validator.check_schema(schema)
    validator = jsonschema.Draft202012Validator(schema)
    failures = []

    files = sorted(p for p in folder.glob("*.json") if not p.name.endswith(".schema.json"))
    if len(files) != BUILT_IN_COUNT:
        failures.append("%d theme files, expected %d" % (len(files), BUILT_IN_COUNT))
    for path in files:
        theme = json.loads(path.read_text(encoding="utf-8"))
        failures += ["%s: %s" % (path.name, e.message) for e in validator.iter_errors(theme)]
        if theme.get("version") != "1" or not theme.get("name") or "primary" in theme:
            failures.append("%s: name, version \"1\" and no primary expected" % path.name)
        for role in ROLES:
            if not re.fullmatch(r"#[0-9A-Fa-f]{6}", theme.get(role, "")):
                failures.append("%s: %s is not a six-digit colour" % (path.name, role))

    output = subprocess.run([dump], check=True, capture_output=True, text=True).stdout
    written = [json.loads(line) for line in output.splitlines() if line.strip()]
    if len(written) < BUILT_IN_COUNT:
        failures.append("the writer produced only %d objects" % len(written))
    for number, theme in enumerate(written, 1):
        failures += ["written #%d: %s" % (number, e.message) for e in validator.iter_errors(theme)]
        if "version" in theme:
            failures.append("written #%d has a version" % number)
        for role in ROLES + ["primary"]:
            if role in theme and not re.fullmatch(r"#[0-9a-f]{6}", theme[role]):
                failures.append("written #%d: %s is %r" % (number, role, theme[role]))

    for failure in failures:
        print(failure)
    print("%d theme files and %d written objects checked, %d failures"
          % (len(files), len(written), len(failures)))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
