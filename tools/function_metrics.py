#!/usr/bin/env python3
"""Length and branch count of every C++ function body in the given files.

Usage: tools/function_metrics.py [--top N] [--lines L] [--branches B] FILE|DIR...

A function is a top-level (or class-level) brace block whose header ends in
")" (optionally followed by const, override, noexcept, a trailing return type
or a constructor's member-initialiser list). Lambdas inside a body count
towards the enclosing function. Branches are counted the way cyclomatic
complexity counts decision points (McCabe 1976): the keywords if, for, while,
case, catch and the operators &&, || and ?; the count printed is that number
plus one, so a straight-line function has 1.

Comments, string and character literals are blanked before counting.
Prints the functions sorted by branches, then those past the limits; exit
status 1 when any function passes --lines or --branches.
"""

import argparse
import os
import re
import sys

BRANCH_RE = re.compile(r"\b(?:if|for|while|case|catch)\b|&&|\|\||\?")
NAME_RE = re.compile(r"([~A-Za-z_][\w:~<>,\s*&=!+\-/\[\]()]*?)\s*\($")


def blank_comments_and_literals(text):
    """Replaces comments and string/char literal contents by spaces, keeping newlines."""
    out = []
    i = 0
    n = len(text)
    while i < n:
        c = text[i]
        if text.startswith("//", i):
            j = text.find("\n", i)
            j = n if j < 0 else j
            out.append(" " * (j - i))
            i = j
        elif text.startswith("/*", i):
            j = text.find("*/", i + 2)
            j = n if j < 0 else j + 2
            out.append(re.sub(r"[^\n]", " ", text[i:j]))
            i = j
        elif c == 'R' and text.startswith('R"', i) and (i == 0 or not (text[i - 1].isalnum() or text[i - 1] == '_') or text[i - 1] in "uUL8"):
            k = text.find("(", i + 2)
            delim = text[i + 2:k]
            end = text.find(")" + delim + '"', k)
            end = n if end < 0 else end + len(delim) + 2
            out.append('""' + re.sub(r"[^\n]", " ", text[i + 2:end - 0])[2:])
            i = end
        elif c == '"' or (c == "'" and not (i > 0 and text[i - 1].isdigit())):
            quote = c
            j = i + 1
            while j < n and text[j] != quote:
                if text[j] == "\\":
                    j += 1
                elif text[j] == "\n":
                    break
                j += 1
            out.append(quote + " " * (j - i - 1) + quote)
            i = j + 1
        else:
            out.append(c)
            i += 1
    return "".join(out)


def function_name(header):
    """The qualified name in a function header, or None when it is no function."""
    header = header.strip()
    # Drop a member-initialiser list and trailing qualifiers.
    depth = 0
    close = -1
    for idx in range(len(header) - 1, -1, -1):
        ch = header[idx]
        if ch == ")":
            if depth == 0 and close < 0:
                pass
            depth += 1
        elif ch == "(":
            depth -= 1
    # Find the parameter list: the first "(" at depth 0 that follows a name.
    m = re.search(r"([~A-Za-z_][\w:~]*(?:<[^()]*>)?|operator\s*[^\s(]+)\s*\(", header)
    if not m:
        return None
    name = m.group(1)
    if name in ("if", "for", "while", "switch", "catch", "return", "sizeof", "decltype"):
        return None
    return name


def functions_in(path):
    with open(path, encoding="utf-8") as f:
        raw = f.read()
    text = blank_comments_and_literals(raw)
    # Drop preprocessor lines.
    text = re.sub(r"(?m)^\s*#.*$", lambda m: " " * len(m.group(0)), text)
    results = []
    i = 0
    n = len(text)
    stmt_start = 0
    scope_stack = []  # kinds of open braces outside functions: 'ns', 'class', 'other'
    while i < n:
        c = text[i]
        if c == ";":
            stmt_start = i + 1
        elif c == "}":
            if scope_stack:
                scope_stack.pop()
            stmt_start = i + 1
        elif c == "{":
            header = text[stmt_start:i]
            flat = " ".join(header.split())
            is_ns = re.match(r"^(?:inline\s+)?namespace\b", flat) or flat.startswith("extern \"")
            is_class = re.search(r"\b(?:class|struct|union|enum)\b[^()]*$", flat) is not None
            is_func = False
            name = None
            if not is_ns and not is_class and ")" in flat and not flat.endswith("="):
                stripped = re.sub(r"\s*(?:const|override|final|noexcept|mutable|->\s*[\w:<>,\s*&]+)\s*$", "", flat)
                # constructor initialiser list: "Foo::Foo(...) : a(x), b{y}"
                name = function_name(flat)
                if name and (stripped.endswith(")") or re.search(r"\)\s*:\s*", flat)):
                    is_func = not re.match(r"^(?:return|else|do|try)\b", flat)
            if is_func:
                # Find the matching close brace.
                depth = 0
                j = i
                while j < n:
                    if text[j] == "{":
                        depth += 1
                    elif text[j] == "}":
                        depth -= 1
                        if depth == 0:
                            break
                    j += 1
                body = text[i:j + 1]
                start_line = text.count("\n", 0, i) + 1
                header_line = text.count("\n", 0, stmt_start + (len(header) - len(header.lstrip()))) + 1
                end_line = text.count("\n", 0, j) + 1
                branches = len(BRANCH_RE.findall(body)) + 1
                results.append((name, path, header_line, end_line - header_line + 1, branches))
                i = j + 1
                stmt_start = i
                continue
            scope_stack.append("ns" if is_ns else "class" if is_class else "other")
            stmt_start = i + 1
        i += 1
    return results


def collect(paths):
    files = []
    for p in paths:
        if os.path.isdir(p):
            for root, _, names in os.walk(p):
                for name in names:
                    if name.endswith((".cpp", ".h")):
                        files.append(os.path.join(root, name))
        else:
            files.append(p)
    return sorted(files)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--top", type=int, default=20)
    parser.add_argument("--lines", type=int, default=150)
    parser.add_argument("--branches", type=int, default=50)
    parser.add_argument("paths", nargs="+")
    args = parser.parse_args()
    allf = []
    for path in collect(args.paths):
        allf.extend(functions_in(path))
    print(f"{'branches':>8} {'lines':>6}  function")
    for name, path, line, length, branches in sorted(allf, key=lambda r: -r[4])[: args.top]:
        print(f"{branches:8d} {length:6d}  {name}  {path}:{line}")
    print()
    print(f"{'lines':>8} {'branch':>6}  longest")
    for name, path, line, length, branches in sorted(allf, key=lambda r: -r[3])[: args.top]:
        print(f"{length:8d} {branches:6d}  {name}  {path}:{line}")
    over = [r for r in allf if r[3] > args.lines or r[4] > args.branches]
    print()
    print(f"{len(allf)} functions; {len(over)} over {args.lines} lines or {args.branches} branches")
    return 1 if over else 0


if __name__ == "__main__":
    sys.exit(main())
