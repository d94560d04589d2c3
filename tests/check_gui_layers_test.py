#!/usr/bin/env python3
"""Tests of tools/check_gui_layers.py on small trees written here, and the
README's table of gui/'s levels against the check's own.

Usage: check_gui_layers_test.py [unittest arguments]
"""

import importlib.util
import os
import re
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..')
TOOL = os.path.join(ROOT, 'tools', 'check_gui_layers.py')

spec = importlib.util.spec_from_file_location('check_gui_layers', TOOL)
check_gui_layers = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_gui_layers)


def write_tree(root, files):
    """Writes {relative path: text} under root."""
    for relative, text in files.items():
        path = os.path.join(root, relative)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, 'w', encoding='utf-8') as handle:
            handle.write(text)


def run_tool(gui):
    result = subprocess.run([sys.executable, TOOL, gui], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


# A tree in the real order: each folder includes only folders below it, its
# own files without a folder name, and headers from outside gui/.
SOUND_TREE = {
    'gui/qtfeatures.h': '#pragma once\n',
    'gui/text/plain.h': '#pragma once\n#include <QString>\n',
    'gui/appearance/styling.h': '#pragma once\n#include "text/plain.h"\n#include "settings.h"\n',
    'gui/editor/editor.h': '#pragma once\n#include "appearance/styling.h"\n#include "qtfeatures.h"\n',
    'gui/editor/editor.cpp': '#include "editor/editor.h"\n#include "editorstyle.h"\n#include "editor.moc"\n',
    'gui/editor/editorstyle.h': '#pragma once\n',
    'gui/modules/netfetch/netfetch.cpp': '#include "shell/versionfetch.h"\n',
    'gui/shell/versionfetch.h': '#pragma once\n#include "appearance/styling.h"\n',
    'gui/mainwindow/mainwindow.cpp': '#include "mainwindow/mainwindow.h"\n#include "editor/editor.h"\n'
                                     '#  include "shell/versionfetch.h"\n',
    'gui/mainwindow/mainwindow.h': '#pragma once\n',
}


class TreeChecks(unittest.TestCase):
    def check(self, extra):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {**SOUND_TREE, **extra})
            return run_tool(os.path.join(root, 'gui'))

    def test_sound_tree_passes(self):
        code, output = self.check({})
        self.assertEqual(code, 0, output)
        self.assertIn('include only folders below them', output)

    def test_includes_against_the_order_fail(self):
        cases = [
            # (name, planted file and text, expected line of the report)
            ('upward from a widget to the window',
             {'gui/editor/editor_paint.cpp': '#include "editor/editor.h"\n#include "mainwindow/mainwindow.h"\n'},
             'gui/editor/editor_paint.cpp:2: includes "mainwindow/mainwindow.h": mainwindow/ stands above editor/'),
            ('upward from a header, indented directive',
             {'gui/text/plain2.h': '#pragma once\n  #  include "appearance/styling.h"\n'},
             'gui/text/plain2.h:2: includes "appearance/styling.h": appearance/ stands above text/'),
            ('between two folders of one level',
             {'gui/shell/help.cpp': '#include "keypad/keypad.h"\n', 'gui/keypad/keypad.h': '#pragma once\n'},
             'gui/shell/help.cpp:1: includes "keypad/keypad.h": keypad/ stands the same level as shell/'),
            ('from a module folder nested deeper',
             {'gui/modules/helpengine/helpengine.cpp': '#include "mainwindow/mainwindow.h"\n'},
             'gui/modules/helpengine/helpengine.cpp:1: includes "mainwindow/mainwindow.h": '
             'mainwindow/ stands above modules/'),
            ('a folder the order does not name',
             {'gui/newfolder/thing.h': '#pragma once\n'},
             'newfolder/: a folder of gui/ without a level in the order'),
        ]
        for name, planted, expected in cases:
            with self.subTest(name):
                code, output = self.check(planted)
                self.assertEqual(code, 1, output)
                self.assertIn(expected, output.splitlines())
                self.assertIn('1 include(s) against the order', output)

    def test_includes_outside_the_folders_pass(self):
        # A folder name of another library (settings/) and a system header
        # with a slash are not folders of gui/.
        code, output = self.check({'gui/text/more.cpp': '#include "settings/settings.h"\n#include <QtCore/QString>\n'
                                                        '// #include "mainwindow/mainwindow.h"\n'})
        self.assertEqual(code, 0, output)

    def test_every_level_is_reported(self):
        with tempfile.TemporaryDirectory() as root:
            write_tree(root, {'gui/text/plain.h': '#include "mainwindow/a.h"\n#include "editor/b.h"\n',
                              'gui/editor/b.h': '', 'gui/mainwindow/a.h': ''})
            problems = check_gui_layers.violations(os.path.join(root, 'gui'))
        self.assertEqual(len(problems), 2, problems)


class ReadmeTable(unittest.TestCase):
    def test_readme_lists_the_checked_levels(self):
        """The README's rows "| level | `gui/x/`, `gui/y/` | ... |" name the check's levels in order."""
        with open(os.path.join(ROOT, 'README.md'), encoding='utf-8') as handle:
            readme = handle.read()
        rows = re.findall(r'^\| (\d+) \| ((?:`gui/[a-z]+/`(?:, )?)+) \|', readme, re.M)
        listed = [tuple(re.findall(r'`gui/([a-z]+)/`', folders)) for _, folders in rows]
        self.assertEqual([int(level) for level, _ in rows], list(range(len(rows))))
        self.assertEqual([set(folders) for folders in listed],
                         [set(folders) for folders in check_gui_layers.LEVELS])


if __name__ == '__main__':
    unittest.main()
