#!/usr/bin/env python3
"""Checks that no source of eval/ reads the settings of the moment.

Every function of the evaluator that depends on a preference takes the
evaluation context as an argument; a caller that means "the settings as they
are now" makes the context where it stands. So no file of eval/ may call
EvalContext::current(), HistoryEntryContext::current() or
Settings::instance(): each of them would hand a function the settings of the
moment behind its caller's back. Comments and string literals are not code
and are not looked at.

Usage: check_eval_context.py EVAL_FOLDER
Prints each use ("eval/file:line: uses Settings::instance()") and exits 1
if there is one, 0 if there is none; 2 for a wrong call.
"""

import os
import re
import sys

SOURCE_SUFFIXES = ('.h', '.cpp')

# The reads of the process-wide settings, blanks allowed around "::" and
# before the opening parenthesis.
READS = [
    ('EvalContext::current()', re.compile(r'(?<!\w)EvalContext\s*::\s*current\s*\(')),
    ('HistoryEntryContext::current()', re.compile(r'(?<!\w)HistoryEntryContext\s*::\s*current\s*\(')),
    ('Settings::instance()', re.compile(r'(?<!\w)Settings\s*::\s*instance\s*\(')),
]

# A comment, a string or character literal (raw strings included), or any
# other character, in the order C++ reads them.
TOKEN = re.compile(r'''
      (?P<line>//[^\n]*)
    | (?P<block>/\*.*?\*/)
    | (?P<raw>R"(?P<delimiter>[^()\\\s]{0,16})\(.*?\)(?P=delimiter)")
    | (?P<string>"(?:\\.|[^"\\\n])*")
    | (?P<char>'(?:\\.|[^'\\\n])*')
''', re.S | re.X)


def code_only(text):
    """The text with comments and literals blanked out, line breaks kept, so
    that positions and line numbers stay those of the file."""
    def blank(match):
        return re.sub(r'[^\n]', ' ', match.group(0))
    return TOKEN.sub(blank, text)


def source_files(folder):
    """Every source file under folder, as (path relative to folder, full path), sorted."""
    found = []
    for directory, subdirectories, files in os.walk(folder):
        subdirectories.sort()
        for name in sorted(files):
            if name.endswith(SOURCE_SUFFIXES):
                path = os.path.join(directory, name)
                found.append((os.path.relpath(path, folder).replace(os.sep, '/'), path))
    return found


def violations(folder):
    """The reads of the settings of the moment in the tree at folder, as message lines."""
    problems = []
    for relative, path in source_files(folder):
        with open(path, encoding='utf-8') as handle:
            code = code_only(handle.read())
        for name, pattern in READS:
            for match in pattern.finditer(code):
                number = code.count('\n', 0, match.start()) + 1
                problems.append((relative, number, f'eval/{relative}:{number}: uses {name}'))
    return [message for _, _, message in sorted(problems)]


def main(arguments):
    if len(arguments) != 1 or not os.path.isdir(arguments[0]):
        print('usage: check_eval_context.py EVAL_FOLDER', file=sys.stderr)
        return 2
    problems = violations(arguments[0])
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} use(s) of the settings of the moment in eval/')
        return 1
    print('eval/ reads no settings of the moment: every context is handed in')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
