#!/usr/bin/env python3
"""Tests of tools/check_eval_context.py: the project's math/, core/ and eval/
pass, and a copy of them with one read of a process-wide preference, or one
process-wide variable, planted in one place fails with that line.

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
FOLDERS = ('math', 'core', 'eval')

# The functions the plants go into, by folder: the file and the function's
# first line, as the file writes it.
PLANT_SITES = {
    'eval': ('eval/digitgrouping.cpp', 'QString lettersAndDigitsOnly(const QString &text)\n{\n'),
    'core': ('core/rational.cpp', 'bool fitsInt32(int64_t v)\n{\n'),
    'math': ('math/dfconv.cpp', 'int bitsPerDigit(int base)\n{\n'),
}

# The function that makes the contexts from the settings.
MAKER_SITE = ('eval/evalcontext.cpp', 'EvalContext EvalContext::fromSettings(const Settings &s)\n{\n')

# A class body the member plants go into.
CLASS_SITE = ('core/rational.h', 'class Rational\n{\npublic:\n')

SUMMARY = 'read(s) of a process-wide preference or process-wide state in math/, core/ and eval/'
PASSED = 'math/, core/ and eval/ read no process-wide preference: every context is handed in'


def run_tool(folder):
    result = subprocess.run([sys.executable, TOOL, folder], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def copy_of_sources(root):
    """A copy of the project's math/, core/ and eval/ under root; answers root."""
    for folder in FOLDERS:
        shutil.copytree(os.path.join(ROOT, folder), os.path.join(root, folder))
    return root


def plant(root, statement, site):
    """Puts statement right after the site's text (a function's or a class's
    first lines); answers the planted line's number."""
    file, opening = site
    path = os.path.join(root, file)
    with open(path, encoding='utf-8') as handle:
        text = handle.read()
    at = text.index(opening) + len(opening)
    with open(path, 'w', encoding='utf-8') as handle:
        handle.write(text[:at] + '    ' + statement + '\n' + text[at:])
    return text.count('\n', 0, at) + 1


def append(root, file, statement):
    """Adds statement as the file's last line; answers its number."""
    path = os.path.join(root, file)
    with open(path, 'a', encoding='utf-8') as handle:
        handle.write(statement + '\n')
    with open(path, encoding='utf-8') as handle:
        return handle.read().count('\n')


class SourceCopy(unittest.TestCase):
    """Each case runs the check on a fresh copy of the sources in a temporary folder."""

    def check_with(self, statement, site):
        """The check's exit code and report on a copy with statement planted, and the planted line."""
        with tempfile.TemporaryDirectory() as root:
            copy_of_sources(root)
            line = plant(root, statement, site)
            code, output = run_tool(root)
        return code, output, line

    def check_fails_with(self, statement, site, expected):
        code, output, line = self.check_with(statement, site)
        self.assertEqual(code, 1, output)
        self.assertIn(f'{site[0]}:{line}: {expected}', output.splitlines())
        self.assertIn(f'1 {SUMMARY}', output)

    def test_project_sources_pass(self):
        with tempfile.TemporaryDirectory() as root:
            code, output = run_tool(copy_of_sources(root))
        self.assertEqual(code, 0, output)
        self.assertIn(PASSED, output)

    def test_planted_reads_fail(self):
        cases = [
            # (name, folder planted in, planted statement, expected finding)
            ('the context of the moment', 'eval', 'const EvalContext now = EvalContext::current();',
             'uses EvalContext::current()'),
            ('the entry part of it', 'core', 'const HistoryEntryContext now = HistoryEntryContext::current();',
             'uses HistoryEntryContext::current()'),
            ('the settings record', 'eval', 'const int style = Settings::instance()->numberFormatStyle;',
             'uses Settings::instance()'),
            ('the settings record in the unit layer', 'core', 'Q_UNUSED(Settings::instance());',
             'uses Settings::instance()'),
            ('the settings record in the number engine', 'math', 'Q_UNUSED(Settings::instance());',
             'uses Settings::instance()'),
            ('blanks around the scope and before the call', 'eval', 'Q_UNUSED(EvalContext :: current ());',
             'uses EvalContext::current()'),
            ('the record named from the global scope', 'eval', 'Q_UNUSED(::Settings::instance());',
             'uses Settings::instance()'),
            ('the stored radix character', 'math', 'const char radix = Settings::storedRadixCharacter();',
             'uses Settings::storedRadixCharacter()'),
            ('the radix character of the moment', 'eval', 'Q_UNUSED(Settings::radixCharacter());',
             'uses Settings::radixCharacter()'),
            ('both radix characters', 'core', 'const bool both = Settings::isRadixCharacterBoth();',
             'uses Settings::isRadixCharacterBoth()'),
            ('a setter of the process', 'math', "Settings::setRadixCharacter('.');",
             'uses Settings::setRadixCharacter()'),
            ('the settings file', 'core', 'QSettings file;', 'uses QSettings'),
        ]
        for name, folder, statement, expected in cases:
            with self.subTest(name):
                self.check_fails_with(statement, PLANT_SITES[folder], expected)

    def test_planted_state_fails(self):
        cases = [
            # (name, folder planted in, planted statement, expected finding)
            ('a function\'s static letter', 'core', "static char letter = 'j';",
             'keeps process-wide state in letter'),
            ('a function\'s static switch', 'math', 'static bool complexOn;',
             'keeps process-wide state in complexOn'),
            ('a static table', 'eval', 'static int roundings[4] = {0, 1, 2, 3};',
             'keeps process-wide state in roundings'),
            ('a static object built with braces', 'core', 'static QString unitStyle{};',
             'keeps process-wide state in unitStyle'),
        ]
        for name, folder, statement, expected in cases:
            with self.subTest(name):
                self.check_fails_with(statement, PLANT_SITES[folder], expected)

    def test_state_at_namespace_scope_fails(self):
        cases = [
            # (name, file, appended statement, expected name)
            ('a global letter', 'math/dfconv.cpp', "char g_roundingLetter = 'a';", 'g_roundingLetter'),
            ('a letter in an unnamed namespace', 'core/complexnumber.cpp',
             "namespace {\nchar16_t imaginaryLetter = u'j';\n}", 'imaginaryLetter'),
            ('a letter in a named namespace', 'core/units_angles.cpp',
             "namespace Units {\nchar angleLetter = 'r';\n}", 'angleLetter'),
            ('a static one', 'eval/scanner.cpp', "static char radixByte = '.';", 'radixByte'),
            ('a static data member defined', 'core/rational.cpp', 'int Rational::planted = 0;', 'planted'),
            ('a variable in a header', 'eval/pendingnames.h', 'inline bool plantedSwitch = true;',
             'plantedSwitch'),
            ('a name that a kept one begins in another file', 'math/dfloat.cpp',
             'DecimalFloat dfconst_planted;', 'dfconst_planted'),
        ]
        for name, file, statement, expected in cases:
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as root:
                    copy_of_sources(root)
                    last = append(root, file, statement)
                    code, output = run_tool(root)
                line = last - statement.count('\n') + (1 if statement.startswith('namespace') else 0)
                self.assertEqual(code, 1, output)
                self.assertIn(f'{file}:{line}: keeps process-wide state in {expected}', output.splitlines())

    def test_static_data_member_fails(self):
        code, output, line = self.check_with("static char imaginaryUnit;", CLASS_SITE)
        self.assertEqual(code, 1, output)
        self.assertIn(f'{CLASS_SITE[0]}:{line}: keeps process-wide state in imaginaryUnit', output.splitlines())

    def test_plant_in_a_header_fails(self):
        with tempfile.TemporaryDirectory() as root:
            copy_of_sources(root)
            line = append(root, 'eval/pendingnames.h',
                          'inline int plantedStyle() { return Settings::instance()->numberFormatStyle; }')
            code, output = run_tool(root)
        self.assertEqual(code, 1, output)
        self.assertIn(f'eval/pendingnames.h:{line}: uses Settings::instance()', output.splitlines())

    def test_the_context_maker_reads_the_stored_radix_only(self):
        cases = [
            # (name, planted statement, expected finding or None)
            ('the stored radix character', 'Q_UNUSED(Settings::storedRadixCharacter());', None),
            ('both radix characters', 'Q_UNUSED(Settings::isRadixCharacterBoth());', None),
            ('the settings record', 'Q_UNUSED(Settings::instance());', 'uses Settings::instance()'),
            ('the settings file', 'QSettings file;', 'uses QSettings'),
            ('a static letter', "static char letter = 'j';", 'keeps process-wide state in letter'),
        ]
        for name, statement, expected in cases:
            with self.subTest(name):
                if expected is None:
                    code, output, _ = self.check_with(statement, MAKER_SITE)
                    self.assertEqual(code, 0, output)
                else:
                    self.check_fails_with(statement, MAKER_SITE, expected)

    def test_the_maker_allows_nothing_elsewhere_in_its_file(self):
        with tempfile.TemporaryDirectory() as root:
            copy_of_sources(root)
            line = append(root, MAKER_SITE[0], 'char storedRadix() { return Settings::storedRadixCharacter(); }')
            code, output = run_tool(root)
        self.assertEqual(code, 1, output)
        self.assertIn(f'{MAKER_SITE[0]}:{line}: uses Settings::storedRadixCharacter()', output.splitlines())

    def test_words_that_are_no_read_pass(self):
        cases = [
            # (name, folder planted in, planted statement)
            ('a line comment', 'eval', '// once EvalContext::current() was read here'),
            ('a block comment', 'core', '/* Settings::instance() */'),
            ('a string', 'eval', 'Q_UNUSED("HistoryEntryContext::current()");'),
            ('a raw string', 'math', 'Q_UNUSED(R"x(Settings::instance() ")x");'),
            ('another class of the same ending', 'eval', 'Q_UNUSED(MyEvalContext::current());'),
            ('a member of that name', 'eval', 'Q_UNUSED(context.current());'),
            ('a Settings function that only computes', 'eval', "Q_UNUSED(Settings::radixCharacterFor('.'));"),
            ('the record\'s defaults', 'eval', 'Q_UNUSED(Settings::recordDefaults());'),
            ('another class ending in Settings', 'core', 'Q_UNUSED(ExportSettings::instance());'),
            ('a local variable', 'math', "char letter = 'j';"),
            ('a static constant', 'core', "static const char letter = 'j';"),
            ('a static pointer to constants', 'eval', 'static const char *angleName = nullptr;'),
            ('a static constant expression', 'math', 'static constexpr int digits = 78;'),
            ('a value per thread', 'math', 'thread_local int calls = 0;'),
            ('a static value per thread', 'core', 'static thread_local QString lastName;'),
            ('an atomic counter', 'eval', 'static std::atomic<int> made{0};'),
            ('a static function declared', 'core', 'static int helper(int value);'),
            ('a preprocessor line', 'math', '#define PLANTED static char letter = 0;'),
        ]
        for name, folder, statement in cases:
            with self.subTest(name):
                code, output, _ = self.check_with(statement, PLANT_SITES[folder])
                self.assertEqual(code, 0, output)

    def test_wrong_call_is_refused(self):
        with tempfile.TemporaryDirectory() as root:
            shutil.copytree(os.path.join(ROOT, 'eval'), os.path.join(root, 'eval'))
            code, output = run_tool(root)
        self.assertEqual(code, 2, output)
        self.assertIn('usage: check_eval_context.py SOURCE_FOLDER', output)


if __name__ == '__main__':
    unittest.main()
