#!/usr/bin/env python3
"""Tests of tools/check_eval_context.py: the project's eval/ passes, and a
copy of it with one read of the settings of the moment planted in one
function fails with that read's line.

Usage: check_eval_context_test.py [unittest arguments]
"""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, '..')
TOOL = os.path.join(ROOT, 'tools', 'check_eval_context.py')
EVAL = os.path.join(ROOT, 'eval')

# The function the plants go into: its first line, as the file writes it.
PLANTED_FILE = 'digitgrouping.cpp'
PLANTED_FUNCTION = 'QString lettersAndDigitsOnly(const QString &text)\n{\n'


def run_tool(folder):
    result = subprocess.run([sys.executable, TOOL, folder], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def copy_of_eval(root):
    """A copy of the project's eval/ under root; answers its path."""
    folder = os.path.join(root, 'eval')
    shutil.copytree(EVAL, folder)
    return folder


def plant(folder, statement, file=PLANTED_FILE, function=PLANTED_FUNCTION):
    """Puts statement on the first line of the function's body; answers that line's number."""
    path = os.path.join(folder, file)
    with open(path, encoding='utf-8') as handle:
        text = handle.read()
    at = text.index(function) + len(function)
    with open(path, 'w', encoding='utf-8') as handle:
        handle.write(text[:at] + '    ' + statement + '\n' + text[at:])
    return text.count('\n', 0, at) + 1


class EvalCopy(unittest.TestCase):
    """Each case runs the check on a fresh copy of eval/ in a temporary folder."""

    def check_with(self, statement):
        """The check's exit code and report on a copy with statement planted, and the planted line."""
        with tempfile.TemporaryDirectory() as root:
            folder = copy_of_eval(root)
            line = plant(folder, statement)
            code, output = run_tool(folder)
        return code, output, line

    def test_project_eval_passes(self):
        with tempfile.TemporaryDirectory() as root:
            code, output = run_tool(copy_of_eval(root))
        self.assertEqual(code, 0, output)
        self.assertIn('eval/ reads no settings of the moment: every context is handed in', output)

    def test_planted_reads_fail(self):
        cases = [
            # (name, planted statement, expected name in the report)
            ('the context of the moment', 'const EvalContext now = EvalContext::current();',
             'EvalContext::current()'),
            ('the entry part of it', 'const HistoryEntryContext now = HistoryEntryContext::current();',
             'HistoryEntryContext::current()'),
            ('the settings record', 'const int style = Settings::instance()->numberFormatStyle;',
             'Settings::instance()'),
            ('blanks around the scope and before the call', 'Q_UNUSED(EvalContext :: current ());',
             'EvalContext::current()'),
            ('the record named from the global scope', 'Q_UNUSED(::Settings::instance());',
             'Settings::instance()'),
        ]
        for name, statement, expected in cases:
            with self.subTest(name):
                code, output, line = self.check_with(statement)
                self.assertEqual(code, 1, output)
                self.assertIn(f'eval/{PLANTED_FILE}:{line}: uses {expected}', output.splitlines())
                self.assertIn('1 use(s) of the settings of the moment in eval/', output)

    def test_plant_in_a_header_fails(self):
        with tempfile.TemporaryDirectory() as root:
            folder = copy_of_eval(root)
            path = os.path.join(folder, 'pendingnames.h')
            with open(path, 'a', encoding='utf-8') as handle:
                handle.write('inline int plantedStyle() { return Settings::instance()->numberFormatStyle; }\n')
            with open(path, encoding='utf-8') as handle:
                line = handle.read().count('\n')
            code, output = run_tool(folder)
        self.assertEqual(code, 1, output)
        self.assertIn(f'eval/pendingnames.h:{line}: uses Settings::instance()', output.splitlines())

    def test_words_that_are_no_read_pass(self):
        cases = [
            ('a line comment', '// once EvalContext::current() was read here'),
            ('a block comment', '/* Settings::instance() */'),
            ('a string', 'Q_UNUSED("HistoryEntryContext::current()");'),
            ('a raw string', 'Q_UNUSED(R"x(Settings::instance() ")x");'),
            ('another class of the same ending', 'Q_UNUSED(MyEvalContext::current());'),
            ('a member of that name', 'Q_UNUSED(context.current());'),
        ]
        for name, statement in cases:
            with self.subTest(name):
                code, output, _ = self.check_with(statement)
                self.assertEqual(code, 0, output)


if __name__ == '__main__':
    unittest.main()
