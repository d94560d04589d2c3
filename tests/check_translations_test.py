#!/usr/bin/env python3
"""Tests of tools/check_translations.py on small catalogues and sources
written here by hand; the plural-form table is compared with what the
installed lupdate writes for each language.

Usage: check_translations_test.py --lupdate EXE --lconvert EXE --shaper EXE [unittest arguments]
"""

import importlib.util
import os
import subprocess
import sys
import tempfile
import textwrap
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, '..', 'tools', 'check_translations.py')
LUPDATE = None
LCONVERT = None
SHAPER = None

spec = importlib.util.spec_from_file_location('check_translations', TOOL)
check_translations = importlib.util.module_from_spec(spec)
spec.loader.exec_module(check_translations)

CODES = ('ar bg bn ca cs da de el en_GB en_US es es_ES et eu fa fi fr gl he hi hu id it ja ko lt lv '
         'ms nb nl pl pt_BR pt_PT ro ru sk sl sv sw ta te th tr uk uz_Latn vi zh_CN zh_TW').split()


def run_tool(*args):
    result = subprocess.run([sys.executable, TOOL, *args], capture_output=True, text=True)
    return result.returncode, result.stdout + result.stderr


def catalogue(language, messages, source_language='en_US', context='Window'):
    """A .ts text of one context with the given message elements."""
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}" sourcelanguage="{source_language}">\n'
            f'<context>\n    <name>{context}</name>\n' + ''.join(messages) + '</context>\n</TS>\n')


def message(source, translation, kind=None):
    kind_attribute = f' type="{kind}"' if kind else ''
    return (f'<message><source>{source}</source>'
            f'<translation{kind_attribute}>{translation}</translation></message>\n')


def contexts(language, contexts_and_messages, source_language='en_US'):
    """A .ts text of several contexts: (context name, message elements) pairs."""
    body = ''.join(f'<context>\n    <name>{name}</name>\n' + ''.join(messages) + '</context>\n'
                   for name, messages in contexts_and_messages)
    return ('<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n'
            f'<TS version="2.1" language="{language}" sourcelanguage="{source_language}">\n' + body + '</TS>\n')


def plural(source, forms, kind=None):
    kind_attribute = f' type="{kind}"' if kind else ''
    inner = ''.join(f'<numerusform>{form}</numerusform>' for form in forms)
    return (f'<message numerus="yes"><source>{source}</source>'
            f'<translation{kind_attribute}>{inner}</translation></message>\n')


# A German catalogue that passes the full check: one message of each shape.
GOOD = [
    message('Open &amp;File', '&amp;Datei öffnen'),
    message('Result %1 of %2', 'Ergebnis %1 von %2'),
    message('&lt;b&gt;%1&lt;/b&gt;: division by zero', '&lt;b&gt;%1&lt;/b&gt;: Division durch null'),
    message('Ratio &amp; Return Loss', 'Verhältnis und Rückflussdämpfung'),
    message('&amp;theta; in degrees', 'Winkel in Grad'),
    message('Save &amp;&amp; Quit', 'Sichern und beenden'),
    plural('%n result(s)', ['%n Ergebnis', '%n Ergebnisse']),
    message('a &lt; b or c &gt; d', 'c &gt; d oder a &lt; b'),
]


class FullCheck(unittest.TestCase):
    """One fault put into the good German catalogue, and what is reported."""

    def check(self, text, name='de.ts'):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, name)
            with open(path, 'w', encoding='utf-8') as ts:
                ts.write(text)
            return run_tool(path)

    def test_good_catalogue_passes(self):
        status, output = self.check(catalogue('de', GOOD))
        self.assertEqual((status, output), (0, ''))

    def test_faults(self):
        cases = [
            # (what, replaced message index, replacement, expected report)
            ('%1 dropped', 1, message('Result %1 of %2', 'Ergebnis von %2'),
             'placeholders differ from the source, lacking %1'),
            ('%3 added', 1, message('Result %1 of %2', 'Ergebnis %1 von %2 (%3)'),
             'placeholders differ from the source, adding %3'),
            ('%n dropped from one plural form', 6, plural('%n result(s)', ['ein Ergebnis', '%n Ergebnisse']),
             'lacking %n'),
            ('bold tag dropped', 2, message('&lt;b&gt;%1&lt;/b&gt;: division by zero',
                                            '%1: Division durch null'),
             'HTML tags differ from the source'),
            ('mnemonic dropped', 0, message('Open &amp;File', 'Datei öffnen'), 'mnemonic (&) missing'),
            ('escaped ampersand is no mnemonic', 0, message('Open &amp;File', 'Datei &amp;&amp; öffnen'),
             'mnemonic (&) missing'),
            ('unfinished', 1, message('Result %1 of %2', '', kind='unfinished'), 'unfinished'),
            ('unfinished with a draft', 1, message('Result %1 of %2', 'Ergebnis %1 von %2', kind='unfinished'),
             'unfinished'),
            ('finished but empty', 1, message('Result %1 of %2', ''), 'empty translation'),
            ('one plural form short', 6, plural('%n result(s)', ['%n Ergebnis']),
             '1 plural forms where the language has 2'),
            ('one plural form too many', 6, plural('%n result(s)', ['%n Ergebnis', '%n Ergebnisse', '%n E']),
             '3 plural forms where the language has 2'),
            ('empty plural form', 6, plural('%n result(s)', ['%n Ergebnis', '']), 'empty translation'),
        ]
        for what, index, replacement, expected in cases:
            with self.subTest(what):
                messages = list(GOOD)
                messages[index] = replacement
                status, output = self.check(catalogue('de', messages))
                self.assertEqual(status, 1, output)
                self.assertIn(expected, output)
                self.assertTrue(output.startswith('de: [Window]'), output)

    def test_retired_messages_are_not_checked(self):
        messages = GOOD + [message('Gone', '', kind='vanished'), message('Older', '', kind='obsolete')]
        self.assertEqual(self.check(catalogue('de', messages)), (0, ''))

    def test_plural_forms_follow_the_language(self):
        cases = [('ja', ['%n 件'], 0), ('ja', ['%n 件', '%n 件'], 1),
                 ('pl', ['%n wynik', '%n wyniki', '%n wyników'], 0), ('pl', ['%n wynik', '%n wyniki'], 1),
                 ('ar', ['%n'] * 6, 0), ('ar', ['%n'] * 2, 1)]
        for language, forms, status in cases:
            with self.subTest(language=language, forms=len(forms)):
                text = catalogue(language, [plural('%n result(s)', forms)])
                self.assertEqual(self.check(text, language + '.ts')[0], status)

    def test_source_language_catalogue_stays_empty(self):
        empty = catalogue('en_US', [], source_language='en_US')
        self.assertEqual(self.check(empty, 'en_US.ts'), (0, ''))
        status, output = self.check(catalogue('en_US', GOOD[:1]), 'en_US.ts')
        self.assertEqual(status, 1)
        self.assertIn('stays empty', output)

    def test_declared_language_matches_the_file(self):
        status, output = self.check(catalogue('fr', GOOD), 'de.ts')
        self.assertEqual(status, 1)
        self.assertIn('declares the language "fr"', output)

    def test_unreadable_catalogue(self):
        status, output = self.check('<TS><context>', 'de.ts')
        self.assertEqual(status, 2, output)


def check_one(language, source, translation):
    """The checker run over a catalogue of one message in `language`."""
    with tempfile.TemporaryDirectory() as folder:
        path = os.path.join(folder, language + '.ts')
        with open(path, 'w', encoding='utf-8') as ts:
            ts.write(catalogue(language, [message(source, translation)]))
        return run_tool(path)


def check_cases(test, cases):
    """Each case (what, language, source, translation, expected report or ''
    for none) checked in a sub-test of `test`."""
    for what, language, source, translation, expected in cases:
        with test.subTest(what):
            status, output = check_one(language, source, translation)
            test.assertEqual(status, 1 if expected else 0, output)
            test.assertIn(expected, output)


class ArabicScriptMnemonics(unittest.TestCase):
    """A mnemonic inside a word of Arabic script breaks the joining of its
    letters; in Arabic and Persian an entry may go without one."""

    def test_mnemonic_placement(self):
        cases = [
            # (what, language, source, translation, expected report or '' for none)
            ('between two joining letters', 'ar', '&amp;Session', 'ال&amp;جلسة',
             'mnemonic (&) inside a word of Arabic script'),
            ('inside the lam-alef ligature', 'ar', 'Se&amp;ttings', 'ال&amp;إعدادات',
             'mnemonic (&) inside a word of Arabic script'),
            ('after a vowel sign of the letter before', 'ar', '&amp;Built-in Functions',
             'الدوال المضمّ&amp;نة', 'mnemonic (&) inside a word of Arabic script'),
            ('Persian, inside a word', 'fa', '&amp;Docks', 'پن&amp;ل‌ها',
             'mnemonic (&) inside a word of Arabic script'),
            ('on the first letter', 'ar', '&amp;Session', '&amp;الجلسة', ''),
            ('on the first letter of the second word', 'ar', 'Clear &amp;History', 'مسح &amp;السجل', ''),
            ('after a zero-width non-joiner', 'fa', '&amp;Docks', 'پنل‌&amp;ها', ''),
            ('left out in Arabic', 'ar', '&amp;Help', 'المساعدة', ''),
            ('left out in Persian', 'fa', '&amp;View', 'نما', ''),
            ('left out elsewhere', 'de', '&amp;Help', 'Hilfe', 'mnemonic (&) missing'),
            ('a Latin word in an Arabic text', 'ar', '&amp;Accept with Enter', 'القبول بمفتاح E&amp;nter', ''),
            ('an escaped ampersand', 'ar', 'Notation &amp;&amp; Precision...', 'الترميز&amp;&amp;الدقة...', ''),
        ]
        check_cases(self, cases)


class LigatureMnemonics(unittest.TestCase):
    """A mnemonic draws its letter apart from the next one: on a lam before
    an alef, or between the two, it breaks the lam-alef ligature."""

    def test_ligature(self):
        split = 'mnemonic (&) splits the lam-alef ligature'
        cases = [
            # (what, language, source, translation, expected report or '' for none)
            ('on a lam before an alef with hamza below the line', 'ar', 'Round Down (&amp;floor)',
             'التقريب &amp;لأسفل (floor)', split),
            ('on a lam before a plain alef', 'ar', '&amp;No', '&amp;لا', split),
            ('on a lam before an alef with madda', 'ar', '&amp;Machines', '&amp;آلات &amp;لآلات', split),
            ('on a lam with a vowel sign before an alef', 'ar', '&amp;No', '&amp;لَا', split),
            ('between lam and alef', 'ar', '&amp;Settings', 'ال&amp;إعدادات', split),
            ('Persian, on a lam before an alef', 'fa', '&amp;Later', '&amp;لازم', split),
            ('on a lam before another letter', 'ar', '&amp;Keypad', '&amp;لوحة الأزرار', ''),
            ('on the Latin word after a lam-alef word', 'ar', 'Round Down (&amp;floor)',
             'التقريب لأسفل (&amp;floor)', ''),
            ('a lam and alef kept apart by a zero-width non-joiner', 'fa', '&amp;Later', '&amp;ل\u200cا', ''),
            ('a Latin mark before an Arabic lam-alef word', 'ar', '&amp;Close', 'E&amp;sc لإغلاق', ''),
        ]
        check_cases(self, cases)


class WrongTerms(unittest.TestCase):
    """A term that a native reader's review corrected must not come back in
    its language, read without the mnemonic, in the context and source text
    the correction was made for."""

    def test_terms(self):
        def wrong(code, context, source, text, term, why):
            return f'{code}: [{context}] "{source}": term corrected before, "{term}" {why}: "{text}"'
        cases = [
            # (what, file name, language, [(context, source, translation)], expected reports)
            ('Norwegian: splitting the pane as "share", the mark read past', 'nb.ts', 'nb',
             [('MainWindow', 'S&amp;plit', '&amp;Del'), ('ResultDisplay', 'Split', 'Del opp')],
             [wrong('nb', 'MainWindow', 'S&plit', '&Del', '^del$', 'reads as "share" or "part"')]),
            ('Slovak: the revolution read as a speed, and rpm, which is one', 'sk.ts', 'sk',
             [('MainWindow', 'Re&amp;volution', 'Otáčky (re&amp;volúcie)'),
              ('Editor', 'revolution per minute', 'otáčka za minútu')],
             [wrong('sk', 'MainWindow', 'Re&volution', 'Otáčky (re&volúcie)', 'otáčk',
                    'reads as a rotational speed')]),
            ("Slovak: the session's Reset as \"restore\", and a dialog's Reset, which restores", 'sk.ts', 'sk',
             [('MainWindow', 'R&amp;eset', 'O&amp;bnoviť'), ('QPlatformTheme', 'Reset', 'Obnoviť')],
             [wrong('sk', 'MainWindow', 'R&eset', 'O&bnoviť', 'obnovi', 'is "restore"')]),
            ('Italian: "decimale" feminine', 'it.ts', 'it',
             [('QObject', 'Engineering decimal', 'Decimale ingegneristica')],
             [wrong('it', 'QObject', 'Engineering decimal', 'Decimale ingegneristica',
                    'decimale (automatica|scientifica|ingegneristica)', 'clashes in gender')]),
            ('Thai: the significand as significant bits', 'th.ts', 'th',
             [('FunctionRepo', 'x; exponent_bits; significand_bits [; exponent_bias]',
               'x; บิตเลขชี้กำลัง; บิตนัยสำคัญ [; ไบแอสเลขชี้กำลัง]')],
             [wrong('th', 'FunctionRepo', 'x; exponent_bits; significand_bits [; exponent_bias]',
                    'x; บิตเลขชี้กำลัง; บิตนัยสำคัญ [; ไบแอสเลขชี้กำลัง]', 'นัยสำคัญ', 'reads as "significant"')]),
            ("Arabic: the editor menu's Copy in another word than the Edit menu's, marked in brackets", 'qt_ar.ts',
             'ar', [('QLineEdit', '&amp;Copy', 'انسخ(&amp;C)')],
             [wrong('qt_ar', 'QLineEdit', '&Copy', 'انسخ(&C)', 'انسخ', 'is not the Edit menu\'s "نسخ"')]),
            ("Vietnamese: Qt's file dialog's other word for a file, over a line break", 'qt_vi.ts', 'vi',
             [('QFileDialog', '%1\nFile not found.', '%1\nKhông tìm thấy tập tin.')],
             [wrong('qt_vi', 'QFileDialog', '%1\nFile not found.', '%1\\nKhông tìm thấy tập tin.', 'tập tin',
                    'is not the file dialogs\' "tệp"')]),
            ('Danish: a unit left in English, in a longer name', 'da.ts', 'da',
             [('Editor', 'fluid ounce (US)', 'flydende ounce (amerikansk)'), ('Editor', 'ounce', 'unse')],
             [wrong('da', 'Editor', 'fluid ounce (US)', 'flydende ounce (amerikansk)', r'\bounce\b', 'is English')]),
            ("Czech: a pane in the docks' word, and the docks in it", 'cs.ts', 'cs',
             [('MainWindow', 'Close Pa&amp;ne', 'Zavřít pan&amp;el'), ('MainWindow', '&amp;Docks', 'P&amp;anely'),
              ('ResultDisplay', 'Close Pane', 'Zavřít podokno')],
             [wrong('cs', 'MainWindow', 'Close Pa&ne', 'Zavřít pan&el', 'panel', 'is the docks\' "panely"')]),
            ("Portuguese of Portugal: the docks in the panes' word, and a split pane in its own",
             'pt_PT.ts', 'pt_PT',
             [('MainWindow', 'Use the Classic appearance with Quarkulator-themed docks',
               'Usar o aspeto clássico com painéis no tema do Quarkulator'),
              ('MainWindow', 'S&amp;plit', '&amp;Dividir painel')],
             [wrong('pt_PT', 'MainWindow', 'Use the Classic appearance with Quarkulator-themed docks',
                    'Usar o aspeto clássico com painéis no tema do Quarkulator', 'painel|painéis',
                    'is the panes\' "painel"')]),
            ("Vietnamese: a theme in the appearance's word; a text naming both may use both", 'vi.ts', 'vi',
             [('MainWindow', 'Export Theme', 'Xuất giao diện'),
              ('MainWindow', 'Use the Classic appearance with Quarkulator-themed docks',
               'Dùng giao diện Cổ điển với các khung neo theo chủ đề Quarkulator'),
              ('QFileDialog', 'Theme', 'Giao diện')],
             [wrong('vi', 'MainWindow', 'Export Theme', 'Xuất giao diện', 'giao diện',
                    'is the appearance\'s "giao diện"')]),
        ]
        for what, name, language, messages, expected in cases:
            with self.subTest(what):
                by_context = {}
                for context, source, translation in messages:
                    by_context.setdefault(context, []).append(message(source, translation))
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, name)
                    with open(path, 'w', encoding='utf-8') as ts:
                        ts.write(contexts(language, list(by_context.items())))
                    status, output = run_tool(path)
                self.assertEqual(status, 1, output)
                # A source text's line break stays one in the report.
                self.assertEqual(output.count('": term corrected before, '), len(expected), output)
                for report in expected:
                    self.assertIn(report + '\n', output)


class DistinctTexts(unittest.TestCase):
    """Texts that name different things side by side must not read alike in
    a catalogue: the Settings menu's Appearance and Theme entries, read
    without their mnemonics and a closing "..."."""

    def test_program_texts(self):
        cases = [
            # (what, Appearance, Theme..., expected reports)
            ('one word for both', '&amp;Darstellung', 'Darstell&amp;ung...',
             ['de: [MainWindow] "Appearance" and "Theme..." both read "Darstellung..."']),
            ('letter case aside', '&amp;Darstellung', '&amp;darstellung',
             ['de: [MainWindow] "Appearance" and "Theme..." both read "darstellung"']),
            ('a word each', '&amp;Erscheinungsbild', '&amp;Design...', []),
        ]
        for what, appearance, theme, expected in cases:
            with self.subTest(what):
                text = catalogue('de', [message('&amp;Appearance', appearance), message('&amp;Theme...', theme)],
                                 context='MainWindow')
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, 'de.ts')
                    with open(path, 'w', encoding='utf-8') as ts:
                        ts.write(text)
                    status, output = run_tool(path)
                self.assertEqual(status, 1 if expected else 0, output)
                self.assertEqual(output.splitlines(), expected)


@unittest.skipUnless(SHAPER or '--shaper' in sys.argv, 'needs the shaping probe')
class ShapingCheck(unittest.TestCase):
    """Qt underlines a mnemonic by shaping its letter apart from the letters
    around it: the probe lays each text out with and without the underline,
    with the fonts installed here, and the check reports a text that then
    comes out with other glyphs."""

    def test_mnemonic_shaping(self):
        def changed(text):
            return f'the mnemonic\'s underline changes how "{text}" is drawn'
        cases = [
            # (what, language, source, translation, expected report or '' for none)
            ('Arabic: a mark on a first letter that joins the next', 'ar', '&amp;Edit', '&amp;تحرير',
             changed('&تحرير')),
            ('Persian: a mark on a first letter that joins the next', 'fa', 'Se&amp;ttings', '&amp;تنظیمات',
             changed('&تنظیمات')),
            ('Hindi: a mark on a consonant before its vowel sign', 'hi', '&amp;Edit', 'सं&amp;पादन',
             changed('सं&पादन')),
            ('Hindi: a mark on a consonant before a vowel sign and a virama', 'hi', '&amp;View', '&amp;दृश्य',
             changed('&दृश्य')),
            ('Bengali: a mark on a consonant before a virama', 'bn', '&amp;Edit', 'স&amp;ম্পাদনা',
             changed('স&ম্পাদনা')),
            ('a ligature cut in two', 'de', 'Round Down (&amp;floor)', 'Abrunden (&amp;floor)',
             changed('Abrunden (&floor)')),
            ('Arabic: a Latin letter in brackets after the text', 'ar', '&amp;Edit', 'تحرير(&amp;E)', ''),
            ('Arabic: a mark on a first alef, which joins no letter after it', 'ar', '&amp;Session',
             '&amp;الجلسة', ''),
            ('Hindi: a Latin letter in brackets after the text', 'hi', '&amp;Edit', 'संपादन(&amp;E)', ''),
            ('Thai: a Latin letter in brackets after the text', 'th', '&amp;Edit', 'แก้ไข(&amp;E)', ''),
            ('kerning lost beside the underline is no change of shape', 'de', 'New &amp;Tab', 'Neuer &amp;Tab',
             ''),
            ('a ligature kept whole, the mark after it', 'de', 'Round Down (&amp;floor)', 'Abrunden (fl&amp;oor)',
             ''),
            ('no font for the script', 'mn', '&amp;Edit', '&amp;ᠵᠠᠰᠠᠬᠤ',
             'no installed font draws every character of "&ᠵᠠᠰᠠᠬᠤ"'),
        ]
        for what, language, source, translation, expected in cases:
            with self.subTest(what):
                with tempfile.TemporaryDirectory() as folder:
                    path = os.path.join(folder, language + '.ts')
                    with open(path, 'w', encoding='utf-8') as ts:
                        ts.write(catalogue(language, [message(source, translation)]))
                    status, output = run_tool('--shaper', SHAPER, path)
                self.assertEqual(status, 1 if expected else 0, output)
                self.assertIn(expected, output)

    def test_unfinished_translations_are_not_shaped(self):
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, 'ar.ts')
            with open(path, 'w', encoding='utf-8') as ts:
                ts.write(catalogue('ar', [message('&amp;Edit', '&amp;تحرير', kind='unfinished')]))
            status, output = run_tool('--shaper', SHAPER, path)
        self.assertEqual(status, 1, output)
        self.assertNotIn('underline', output)


class FileFilters(unittest.TestCase):
    """A translated file filter keeps its patterns in brackets at the end,
    where Qt's file dialog finds them; right to left, a left-to-right
    isolate (U+2066) comes right before the brackets."""

    def test_filters(self):
        ending = 'file filter not ending with its patterns in brackets'
        patterns = 'file filter patterns differ from the source'
        isolate = 'file filter without a left-to-right isolate (U+2066) before "("'
        source = 'Text file (*.txt);;Any file (*.*)'
        cases = [
            # (what, language, source, translation, expected reports)
            ('isolated patterns in Arabic', 'ar', source, 'ملف نصي \u2066(*.txt);;أي ملف \u2066(*.*)', []),
            ('isolated patterns in Hebrew', 'he', 'HTML file (*.html)', 'קובץ HTML \u2066(*.html)', []),
            ('no isolate in Persian', 'fa', source, 'پرونده متنی (*.txt);;هر پرونده (*.*)', [isolate]),
            ('the isolate before one filter only', 'ar', source, 'ملف نصي \u2066(*.txt);;أي ملف (*.*)',
             [isolate]),
            ('a right-to-left mark instead of the isolate', 'ar', 'HTML file (*.html)',
             'ملف HTML \u200f(*.html)', [isolate]),
            ('the isolate closed after the brackets', 'ar', 'HTML file (*.html)',
             'ملف HTML \u2066(*.html)\u2069', [ending]),
            ('the isolate inside the brackets', 'fa', 'HTML file (*.html)', 'پرونده HTML (\u2066*.html)',
             [ending]),
            ('patterns reversed', 'ar', 'HTML file (*.html)', 'ملف HTML \u2066(html.*)', [patterns]),
            ('a filter lost', 'he', source, 'קובץ טקסט \u2066(*.txt)', [ending]),
            ('a left-to-right language needs no isolate', 'de', source, 'Textdatei (*.txt);;Jede Datei (*.*)', []),
            ('a left-to-right language keeps the patterns', 'de', source, 'Textdatei (*.text);;Jede Datei (*.*)',
             [patterns]),
            ('words after the brackets', 'de', source, 'Textdatei (*.txt) ;;Jede Datei (*.*) Dateien', [ending]),
            ('brackets without patterns are no filter', 'ar', 'Round Up (&amp;ceil)', 'التقريب لأعلى (ceil)', []),
        ]
        for what, language, source_text, translation, expected in cases:
            with self.subTest(what):
                status, output = check_one(language, source_text, translation)
                self.assertEqual(status, 1 if expected else 0, output)
                reported = [line.split('": ', 1)[1] for line in output.splitlines() if '": ' in line]
                self.assertEqual(reported, expected, output)


class MenuCheck(unittest.TestCase):
    """The menus rebuilt from an action table: no mnemonic letter twice in
    one menu, in the sources or in a catalogue."""

    # An action table in the form of gui/keys/actiontable.cpp: two menus in
    # the menu bar, one sub-menu, a group, a literal text and an entry whose
    # text follows its state.
    TABLE = textwrap.dedent('''\
        constexpr ActionRow Rows[] = {
            {"sessionNewTab", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "New &Tab"), false, nullptr, nullptr, false, nullptr},
            {"sessionQuit", false, NoData, QT_TRANSLATE_NOOP("MainWindow", "&Quit"), false, nullptr, nullptr, false, nullptr},
            {"sessionExportHtml", false, NoData, "&HTML", true, nullptr, nullptr, false, nullptr},
            {"viewKeypadDisabled", true, 0, nullptr, false, nullptr, nullptr, false, nullptr},
            {"viewKeypadBasicWide", true, 1, QT_TRANSLATE_NOOP("MainWindow", "&Basic"), false, nullptr, nullptr, false, nullptr},
        };

        constexpr StateTextRow StateTexts[] = {
            {"viewKeypadDisabled", QT_TRANSLATE_NOOP("MainWindow", "&Disable"), QT_TRANSLATE_NOOP("MainWindow", "&Disabled")},
        };

        constexpr GroupRow Groups[] = {
            {"keypadModeGroup", "viewKeypadDisabled viewKeypadBasicWide"},
        };

        constexpr MenuRow Menus[] = {
            {"sessionMenu", MenuBar, nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "&Session"),
             "sessionNewTab | >exportMenu sessionQuit"},
            {"exportMenu", SubMenu, "sessionMenu", nullptr, QT_TRANSLATE_NOOP("MainWindow", "%s"),
             "sessionExportHtml"},
            {"viewMenu", MenuBar, nullptr, nullptr, QT_TRANSLATE_NOOP("MainWindow", "&View"),
             "*keypadModeGroup"},
        };
        ''')

    # The German texts of that table, each menu with distinct letters.
    GERMAN = {
        'New &amp;Tab': 'Neuer &amp;Tab', '&amp;Quit': '&amp;Beenden', '&amp;Session': '&amp;Sitzung',
        'E&amp;xport': 'E&amp;xportieren', '&amp;View': '&amp;Ansicht', '&amp;Disable': '&amp;Ausschalten',
        '&amp;Disabled': '&amp;Ausgeschaltet', '&amp;Basic': '&amp;Grundlegend', '&amp;HTML': '&amp;Tabelle',
    }

    def check(self, export_title, changes, action_table=None):
        with tempfile.TemporaryDirectory() as folder:
            table = os.path.join(folder, 'actiontable.cpp')
            with open(table, 'w', encoding='utf-8') as out:
                out.write(action_table if action_table is not None else self.TABLE % export_title)
            german = dict(self.GERMAN, **changes)
            path = os.path.join(folder, 'de.ts')
            with open(path, 'w', encoding='utf-8') as ts:
                ts.write(catalogue('de', [message(source, text) for source, text in german.items()],
                                   context='MainWindow'))
            return run_tool('--action-table', table, path)

    def test_menus(self):
        cases = [
            # (what, export title, changed German texts, expected reports)
            ('distinct letters everywhere', 'E&amp;xport', {}, []),
            ('two entries of one menu, one marked in brackets', 'E&amp;xport', {'&amp;Quit': 'Beenden (&amp;T)'},
             ['de: menu "Session": mnemonic "t" on both "Neuer &Tab" and "Beenden (&T)"']),
            ('a sub-menu title and an entry, letters compared ignoring case', 'E&amp;xport',
             {'E&amp;xport': '&amp;Tabelle ausgeben'},
             ['de: menu "Session": mnemonic "t" on both "Neuer &Tab" and "&Tabelle ausgeben"']),
            ('the titles of the menu bar', 'E&amp;xport', {'&amp;View': '&amp;Sicht'},
             ['de: menu "menu bar": mnemonic "s" on both "&Sitzung" and "&Sicht"']),
            ('an entry in one of its two states', 'E&amp;xport', {'&amp;Disable': '&amp;Grundtasten aus'},
             ['de: menu "View": mnemonic "g" on both "&Grundtasten aus" and "&Grundlegend"']),
            ('a literal text is not translated', 'E&amp;xport', {}, []),
            ('a clash in the source texts', '&amp;Quit list', {},
             ['source texts: menu "Session": mnemonic "q" on both "&Quit list" and "&Quit"']),
            ('the same letter in different menus', 'E&amp;xport', {'&amp;Basic': '&amp;Tasten'}, []),
        ]
        for what, export_title, changes, expected in cases:
            with self.subTest(what):
                status, output = self.check(export_title.replace('&amp;', '&'), changes)
                self.assertEqual(status, 1 if expected else 0, output)
                self.assertEqual(sorted(output.splitlines()), sorted(expected))

    def test_unreadable_action_table(self):
        status, output = self.check('', {}, action_table='int main() {}\n')
        self.assertEqual(status, 2, output)
        self.assertIn('no action table found', output)


class CompleteList(unittest.TestCase):
    """Only the catalogues the list names are held to the full check."""

    def test_listed_catalogues_only(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, 'de.ts'), 'w', encoding='utf-8') as ts:
                ts.write(catalogue('de', GOOD))
            with open(os.path.join(folder, 'fr.ts'), 'w', encoding='utf-8') as ts:
                ts.write(catalogue('fr', [message('Result %1 of %2', '', kind='unfinished')]))
            listing = os.path.join(folder, 'complete.txt')
            cases = [('# none yet\n', 0, ''), ('de\n', 0, ''), ('de\nfr\n', 1, 'fr: [Window]'),
                     ('it\n', 1, 'there is no it.ts')]
            for text, status, expected in cases:
                with self.subTest(listing=text):
                    with open(listing, 'w', encoding='utf-8') as out:
                        out.write(text)
                    got_status, output = run_tool('--complete-list', listing)
                    self.assertEqual(got_status, status, output)
                    self.assertIn(expected, output)


@unittest.skipUnless(LCONVERT or '--lconvert' in sys.argv, 'needs lconvert')
class QtTexts(unittest.TestCase):
    """The catalogues of Qt's texts (qt_<code>.ts) beside the program's,
    held against a folder of Qt's own compiled catalogues (qtbase_<code>.qm)
    written here: full check, coverage where Qt has none, and mnemonics
    inside a word of Arabic script as the program shows them."""

    def run_check(self, ours, qts, extra_options=()):
        """Runs the checker over a catalogue folder holding `ours` (file name
        to .ts text) and a Qt folder holding `qts` (code to .ts text,
        compiled to qtbase_<code>.qm)."""
        with tempfile.TemporaryDirectory() as folder:
            catalogues = os.path.join(folder, 'translations')
            qt_folder = os.path.join(folder, 'qt')
            os.makedirs(catalogues)
            os.makedirs(qt_folder)
            for name, text in ours.items():
                with open(os.path.join(catalogues, name), 'w', encoding='utf-8') as ts:
                    ts.write(text)
            for code, text in qts.items():
                source = os.path.join(folder, f'qtbase_{code}.ts')
                with open(source, 'w', encoding='utf-8') as ts:
                    ts.write(text)
                subprocess.run([LCONVERT, '-i', source, '-o', os.path.join(qt_folder, f'qtbase_{code}.qm')],
                               check=True)
            return run_tool('--catalogues', catalogues, '--qt-catalogues', qt_folder, '--lconvert', LCONVERT,
                            *extra_options)

    # Qt's German catalogue, so that the Qt folder is not empty.
    QT_GERMAN = contexts('de', [('QPlatformTheme', [message('Cancel', 'Abbrechen')])])

    def test_arabic_marks(self):
        cases = [
            # (what, context, source, Qt's translation, ours or None, expected report or '' for none)
            ("Qt's mark between two letters, not replaced", 'QLineEdit', '&amp;Paste', 'أل&amp;صق', None,
             'ar: [QLineEdit] "&Paste": mnemonic (&) inside a word in "أل&صق" (Qt\'s qtbase_ar.qm, '
             'not replaced in qt_ar.ts)'),
            ("Qt's mark on the lam of a lam-alef, not replaced", 'QPlatformTheme', '&amp;No', '&amp;لا', None,
             'ar: [QPlatformTheme] "&No": mnemonic (&) inside a word in "&لا"'),
            ("Qt's mark replaced by ours on the first letter", 'QFileDialog', '&amp;Open', 'ا&amp;فتح',
             '&amp;افتح', ''),
            ("Qt's mark replaced by ours without a mark", 'QPlatformTheme', '&amp;No', '&amp;لا', 'لا', ''),
            ('our mark between two letters', 'QLineEdit', '&amp;Copy', '&amp;انسخ', 'ا&amp;نسخ',
             'ar: [QLineEdit] "&Copy": mnemonic (&) inside a word in "ا&نسخ" (qt_ar.ts)'),
            ('our mark on the lam of a lam-alef with hamza', 'QAbstractSpinBox', '&amp;Step up', 'خطوة',
             'خطوة &amp;لأعلى', 'mnemonic (&) inside a word in "خطوة &لأعلى" (qt_ar.ts)'),
            ('a mark on a lam before another lam', 'QPlatformTheme', 'Yes to &amp;All', 'نعم للكلّ',
             'نعم &amp;للكلّ', ''),
            ("Qt's mark on a word's first letter", 'QPlatformTheme', '&amp;Yes', '&amp;نعم', None, ''),
            ("an unfinished translation of ours leaves Qt's", 'QLineEdit', '&amp;Redo', 'أ&amp;عد',
             '<!--unfinished-->&amp;أعد', 'ar: [QLineEdit] "&Redo": mnemonic (&) inside a word in "أ&عد" (Qt\'s'),
        ]
        for what, context, source, qt_text, ours, expected in cases:
            with self.subTest(what):
                our_messages = []
                if ours is not None:
                    kind = 'unfinished' if ours.startswith('<!--unfinished-->') else None
                    our_messages = [message(source, ours.replace('<!--unfinished-->', ''), kind=kind)]
                catalogues = {'qt_ar.ts': contexts('ar', [(context, our_messages)]) if our_messages
                              else contexts('ar', [])}
                qts = {'ar': contexts('ar', [(context, [message(source, qt_text)])]), 'de': self.QT_GERMAN}
                status, output = self.run_check(catalogues, qts)
                # The unfinished translation is also reported by the full check.
                if expected:
                    self.assertEqual(status, 1, output)
                    self.assertIn(expected, output)
                else:
                    self.assertEqual((status, output), (0, ''))

    def test_program_catalogue_is_asked_first(self):
        qts = {'ar': contexts('ar', [('QLineEdit', [message('&amp;Paste', '&amp;ألصق')])]), 'de': self.QT_GERMAN}
        ours = {'qt_ar.ts': contexts('ar', [('QLineEdit', [message('&amp;Paste', '&amp;ألصق')])])}
        program = contexts('ar', [('QLineEdit', [message('&amp;Paste', 'أل&amp;صق')])])
        status, output = self.run_check(dict(ours, **{'ar.ts': program}), qts)
        self.assertEqual(status, 1, output)
        self.assertIn('ar: [QLineEdit] "&Paste": mnemonic (&) inside a word in "أل&صق" (ar.ts)', output)

    def test_persian_marks(self):
        qts = {'fa': contexts('fa', [('QLineEdit', [message('Cu&amp;t', 'ب&amp;رش')])]), 'de': self.QT_GERMAN}
        status, output = self.run_check({}, qts)
        self.assertEqual(status, 1, output)
        self.assertIn('fa: [QLineEdit] "Cu&t": mnemonic (&) inside a word in "ب&رش"', output)
        fixed = {'qt_fa.ts': contexts('fa', [('QLineEdit', [message('Cu&amp;t', '&amp;برش')])])}
        self.assertEqual(self.run_check(fixed, qts), (0, ''))

    @unittest.skipUnless(SHAPER or '--shaper' in sys.argv, 'needs the shaping probe')
    def test_shaping_of_qt_texts(self):
        yes = [('QPlatformTheme', [message('&amp;Yes', '&amp;نعم')])]
        hidden_files = [('QFileDialog', [message('Show &amp;hidden files', 'Mostrar &amp;ficheiros ocultos')])]
        cases = [
            # (what, our catalogues, Qt's catalogues by code, expected reports)
            ("Qt's Arabic Yes, marked on a first letter that joins the next, not replaced",
             {'qt_ar.ts': contexts('ar', [])}, {'ar': contexts('ar', yes)},
             ['ar: [QPlatformTheme] "&Yes": the mnemonic\'s underline changes how "&نعم" is drawn '
              "(Qt's qtbase_ar.qm, not replaced in qt_ar.ts)"]),
            ("Qt's Arabic Yes replaced by ours, a Latin letter in brackets",
             {'qt_ar.ts': contexts('ar', [('QPlatformTheme', [message('&amp;Yes', 'نعم(&amp;Y)')])])},
             {'ar': contexts('ar', yes)}, []),
            ("Portuguese of Portugal shown Qt's Brazilian catalogue, a ligature cut in two",
             {'pt_PT.ts': catalogue('pt_PT', [])}, {'pt_BR': contexts('pt_BR', hidden_files)},
             ['pt_PT: [QFileDialog] "Show &hidden files": the mnemonic\'s underline changes how '
              '"Mostrar &ficheiros ocultos" is drawn (Qt\'s qtbase_pt_BR.qm, not replaced in qt_pt_PT.ts)']),
        ]
        for what, ours, qts, expected in cases:
            with self.subTest(what):
                status, output = self.run_check(ours, dict(qts, de=self.QT_GERMAN), ('--shaper', SHAPER))
                self.assertEqual(status, 1 if expected else 0, output)
                self.assertEqual(output.splitlines(), expected)

    def test_wrong_terms_of_qt_texts(self):
        # Qt's Arabic Copy, in another word than the Edit menu's, which the
        # program's catalogue of Qt's texts does not replace.
        qts = {'ar': contexts('ar', [('QLineEdit', [message('&amp;Copy', 'ا&amp;نسخ')])]), 'de': self.QT_GERMAN}
        status, output = self.run_check({'qt_ar.ts': contexts('ar', [])}, qts)
        self.assertEqual(status, 1, output)
        # Qt's mark inside the word is reported by the marks check too.
        reported = [line for line in output.splitlines() if 'term corrected before, ' in line]
        self.assertEqual(reported, ['ar: [QLineEdit] "&Copy": term corrected before, "انسخ" is not the Edit '
                                    'menu\'s "نسخ": "ا&نسخ" (Qt\'s qtbase_ar.qm, not replaced in qt_ar.ts)'])

    def test_font_styles_told_apart(self):
        styles = [message('Italic', 'مائل'), message('Oblique', 'مائل'), message('Bold', 'ثخين')]
        spanish = [message('Italic', 'Cursiva'), message('Oblique', 'Cursiva')]
        cases = [
            # (what, our catalogues, Qt's catalogues by code, expected reports)
            ("Qt's Arabic Italic and Oblique alike, not replaced", {'qt_ar.ts': contexts('ar', [])},
             {'ar': contexts('ar', [('QFontDatabase', styles)])},
             ['ar: [QFontDatabase] "Italic" and "Oblique" both read "مائل" '
              "(Qt's qtbase_ar.qm, not replaced in qt_ar.ts)"]),
            ("Qt's Arabic Oblique replaced by ours",
             {'qt_ar.ts': contexts('ar', [('QFontDatabase', [message('Oblique', 'منحرف')])])},
             {'ar': contexts('ar', [('QFontDatabase', styles)])}, []),
            ("our Arabic Oblique that reads as Qt's Italic",
             {'qt_ar.ts': contexts('ar', [('QFontDatabase', [message('Oblique', 'مائل')])])},
             {'ar': contexts('ar', [('QFontDatabase', styles[:1])])},
             ['ar: [QFontDatabase] "Italic" and "Oblique" both read "مائل" '
              "(Qt's qtbase_ar.qm, not replaced in qt_ar.ts, qt_ar.ts)"]),
            ("Spanish of Spain reads the Spanish catalogue of Qt's texts",
             {'es_ES.ts': catalogue('es_ES', []), 'qt_es.ts': contexts('es', [('QFontDatabase', [
                 message('Oblique', 'Oblicua')])])},
             {'es': contexts('es', [('QFontDatabase', spanish)])}, []),
        ]
        for what, ours, qts, expected in cases:
            with self.subTest(what):
                status, output = self.run_check(ours, dict(qts, de=self.QT_GERMAN))
                self.assertEqual(status, 1 if expected else 0, output)
                self.assertEqual(output.splitlines(), expected)

    def test_languages_without_qt_catalogue(self):
        swedish = contexts('sv', [('QPlatformTheme', [message('Cancel', 'Avbryt'), message('&amp;Yes', '&amp;Ja')])])
        norwegian_short = contexts('nb', [('QPlatformTheme', [message('Cancel', 'Avbryt')])])
        norwegian = contexts('nb', [('QPlatformTheme', [message('Cancel', 'Avbryt'), message('&amp;Yes', '&amp;Ja')])])
        program = {'sv.ts': catalogue('sv', []), 'nb.ts': catalogue('nb', []), 'de.ts': catalogue('de', []),
                   'pt_PT.ts': catalogue('pt_PT', []), 'en_GB.ts': catalogue('en_GB', []),
                   'en_US.ts': catalogue('en_US', [])}
        qts = {'de': self.QT_GERMAN, 'pt_BR': contexts('pt_BR', [])}
        cases = [
            # (what, catalogues of Qt's texts, expected reports)
            ('Swedish and Norwegian with none', {},
             ['nb: Qt has no catalogue of the language, and there is no qt_nb.ts',
              'sv: Qt has no catalogue of the language, and there is no qt_sv.ts']),
            ('Norwegian lacking a message Swedish has', {'qt_sv.ts': swedish, 'qt_nb.ts': norwegian_short},
             ['qt_nb: [QPlatformTheme] "&Yes": missing, where Qt has no catalogue of the language']),
            ('both complete', {'qt_sv.ts': swedish, 'qt_nb.ts': norwegian}, []),
        ]
        for what, ours, expected in cases:
            with self.subTest(what):
                status, output = self.run_check(dict(program, **ours), qts)
                self.assertEqual(status, 1 if expected else 0, output)
                self.assertEqual(sorted(output.splitlines()), expected)

    def test_full_check_of_qt_texts(self):
        faulty = contexts('sv', [('QPlatformTheme', [message('&amp;Yes', 'Ja'), message('Cancel', 'Avbryt')])])
        wrong_language = contexts('nb', [('QPlatformTheme', [message('&amp;Yes', '&amp;Ja'),
                                                             message('Cancel', 'Avbryt')])])
        status, output = self.run_check({'qt_sv.ts': faulty, 'qt_da.ts': wrong_language}, {'de': self.QT_GERMAN})
        self.assertEqual(status, 1, output)
        self.assertEqual(sorted(output.splitlines()),
                         ['qt_da: the catalogue declares the language "nb"',
                          'qt_sv: 1 mnemonic (&) missing',
                          'qt_sv: [QPlatformTheme] "&Yes": mnemonic (&) missing'])

    def test_without_qt_catalogues_the_qt_checks_are_left_out(self):
        swedish = {'sv.ts': catalogue('sv', [])}
        status, output = self.run_check(swedish, {})
        self.assertEqual(status, 0, output)
        self.assertIn("no catalogues of Qt's own", output)

    @unittest.skipUnless(LUPDATE or '--lupdate' in sys.argv, 'needs lupdate')
    def test_missing_check_leaves_qt_texts_out(self):
        with tempfile.TemporaryDirectory() as folder:
            os.makedirs(os.path.join(folder, 'src'))
            catalogues = os.path.join(folder, 'translations')
            os.makedirs(catalogues)
            with open(os.path.join(folder, 'src', 'window.cpp'), 'w', encoding='utf-8') as out:
                out.write(MissingCheck.SOURCE)
            subprocess.run([LUPDATE, '-silent', '-locations', 'none', '-source-language', 'en_US',
                            '-target-language', 'sv', 'src', '-ts', 'translations/sv.ts'], cwd=folder, check=True)
            with open(os.path.join(catalogues, 'qt_sv.ts'), 'w', encoding='utf-8') as ts:
                ts.write(contexts('sv', [('QPlatformTheme', [message('Cancel', 'Avbryt')])]))
            status, output = run_tool('--catalogues', catalogues, '--lupdate', LUPDATE,
                                      '--source-root', folder, '--source-dirs', 'src')
            self.assertEqual((status, output), (0, ''))


@unittest.skipUnless(LUPDATE or '--lupdate' in sys.argv, 'needs lupdate')
class MissingCheck(unittest.TestCase):
    """lupdate over the sources against the catalogues."""

    SOURCE = textwrap.dedent('''\
        #include <QCoreApplication>
        QString title() { return QCoreApplication::translate("Window", "Result %1 of %2"); }
        ''')

    def test_message_added_to_a_source_is_reported_missing(self):
        with tempfile.TemporaryDirectory() as folder:
            sources = os.path.join(folder, 'src')
            catalogues = os.path.join(folder, 'translations')
            os.makedirs(sources)
            os.makedirs(catalogues)
            source = os.path.join(sources, 'window.cpp')
            with open(source, 'w', encoding='utf-8') as out:
                out.write(self.SOURCE)
            for code in ('de', 'ja'):
                subprocess.run([LUPDATE, '-silent', '-locations', 'none', '-source-language', 'en_US',
                                '-target-language', code, 'src', '-ts', f'translations/{code}.ts'],
                               cwd=folder, check=True)
            with open(os.path.join(catalogues, 'en_US.ts'), 'w', encoding='utf-8') as ts:
                ts.write(catalogue('en_US', []))
            arguments = ['--catalogues', catalogues, '--lupdate', LUPDATE,
                         '--source-root', folder, '--source-dirs', 'src']
            self.assertEqual(run_tool(*arguments), (0, ''))

            with open(source, 'a', encoding='utf-8') as out:
                out.write('QString hint() { return QCoreApplication::translate("Window", "Press &Enter"); }\n')
            status, output = run_tool(*arguments)
            self.assertEqual(status, 1, output)
            for code in ('de', 'ja'):
                self.assertIn(f'{code}: [Window] "Press &Enter": missing from the catalogue', output)
            self.assertNotIn('en_US', output)
            self.assertNotIn('Result', output)

    def test_plural_table_matches_lupdate(self):
        with tempfile.TemporaryDirectory() as folder:
            with open(os.path.join(folder, 'count.cpp'), 'w', encoding='utf-8') as out:
                out.write('#include <QCoreApplication>\n'
                          'QString f(int n) { return QCoreApplication::translate("C", "%n item(s)", nullptr, n); }\n')
            for code in CODES:
                with self.subTest(code=code):
                    subprocess.run([LUPDATE, '-silent', '-locations', 'none', '-target-language', code,
                                    'count.cpp', '-ts', f'{code}.ts'], cwd=folder, check=True)
                    messages = check_translations.read_catalogue(os.path.join(folder, f'{code}.ts'))[2]
                    self.assertEqual(len(messages), 1)
                    self.assertEqual(check_translations.PLURAL_FORMS[code], len(messages[0].forms))


if __name__ == '__main__':
    arguments = sys.argv[:1]
    rest = iter(sys.argv[1:])
    for argument in rest:
        if argument == '--lupdate':
            LUPDATE = next(rest)
        elif argument == '--lconvert':
            LCONVERT = next(rest)
        elif argument == '--shaper':
            SHAPER = next(rest)
        else:
            arguments.append(argument)
    unittest.main(argv=arguments)
