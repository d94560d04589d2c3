#!/usr/bin/env python3
"""Checks that the folders of gui/ stand in layers.

Each folder of gui/ has a level in LEVELS below, lowest first: the widgets
that know no window at the bottom, the window and its collaborators on top.
A file in one folder may include ("folder/file.h") only files of folders on
a lower level; an include of a folder on its own level or a higher one, and
a folder that has no level, are errors. So no two folders include each
other. Includes without a folder name (the file's own folder) and of files
outside gui/ (settings.h, Qt) are not looked at; nor are system includes.

The README's "Folders" section lists the same levels; this table is the
one the check holds.

Usage: check_gui_layers.py [--list] GUI_FOLDER
Prints each include against the order ("file:line: folder/x.h: ...") and
exits 1 if there is one, 0 if there is none; --list prints the levels.
"""

import os
import re
import sys

# The shared walk lives beside this file, also when a test loads it by path.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_tree import source_files  # noqa: E402

# The levels of gui/'s folders, lowest first; the folders of one level do
# not include each other.
LEVELS = [
    ('text',),
    ('appearance',),
    ('popups', 'keys'),
    ('editor',),
    ('display', 'keypad', 'shell'),
    ('dialogs', 'docks', 'modules', 'statusbar', 'tabs'),
    ('theming',),
    ('windowsettings',),
    ('mainwindow',),
]

SOURCE_SUFFIXES = ('.h', '.cpp', '.h.in')
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"')


def level_of_folder(levels):
    """Maps each folder name to its level (0 the lowest)."""
    levels_by_folder = {}
    for level, folders in enumerate(levels):
        for folder in folders:
            assert folder not in levels_by_folder, f'{folder} has two levels'
            levels_by_folder[folder] = level
    return levels_by_folder


def violations(gui, levels=LEVELS):
    """The includes against the order in the tree at gui/, as message lines."""
    levels_by_folder = level_of_folder(levels)
    folders = {entry.name for entry in os.scandir(gui) if entry.is_dir()}
    problems = []
    for folder in sorted(folders - set(levels_by_folder)):
        problems.append(f'{folder}/: a folder of gui/ without a level in the order')
    for relative, path in source_files(gui, SOURCE_SUFFIXES):
        if '/' not in relative:
            continue  # a file at gui/'s top (qtfeatures.h) belongs to no folder
        own = relative.split('/', 1)[0]
        if own not in levels_by_folder:
            continue
        with open(path, encoding='utf-8') as handle:
            for number, line in enumerate(handle, 1):
                match = INCLUDE.match(line)
                if not match or '/' not in match.group(1):
                    continue
                target = match.group(1).split('/', 1)[0]
                if target == own or target not in folders or target not in levels_by_folder:
                    continue
                if levels_by_folder[target] >= levels_by_folder[own]:
                    where = 'the same level as' if levels_by_folder[target] == levels_by_folder[own] else 'above'
                    problems.append(f'gui/{relative}:{number}: includes "{match.group(1)}": '
                                    f'{target}/ stands {where} {own}/')
    return problems


def main(arguments):
    if arguments and arguments[0] == '--list':
        for level, folders in enumerate(LEVELS):
            print(f'{level}: ' + ' '.join(f'{folder}/' for folder in folders))
        return 0
    if len(arguments) != 1 or not os.path.isdir(arguments[0]):
        print('usage: check_gui_layers.py [--list] GUI_FOLDER', file=sys.stderr)
        return 2
    problems = violations(arguments[0])
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} include(s) against the order of gui/\'s folders')
        return 1
    print('gui/\'s folders include only folders below them')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
