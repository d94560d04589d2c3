#!/usr/bin/env python3
"""Checks the interface translation catalogues (Qt Linguist .ts files).

Four checks, each reporting per language:

Full check of a catalogue (the catalogues named on the command line and
those listed in the list of complete catalogues): every message must be
finished and non-empty; its %1..%99 and %n placeholders must be those of
the source text; its HTML tags must be those of the source text; it must
keep a mnemonic (&) where the source text has one (in a language written
in Arabic script an entry may go without one); a mnemonic never stands
between two letters of Arabic script, where it would break the joining of
the letters on screen; a plural message must have exactly the plural forms
its language needs, or lrelease would drop or blank some of them. The
catalogue of the source language itself must hold no message at all.

The full check also keeps the terms that a native reader's review has
corrected from coming back: the table WRONG_TERMS names, per language, a
context and source text and the wrong term their translation must not use
(a word read as another, an English word left in place), each correction
recorded with its reason in glossary/<language>-checks.md. With Qt's
catalogues at hand (below), the rules hold for Qt's texts as the program
shows them too. The same table keeps apart the words of two things that a
language's glossary names differently (the pane of a split window and the
docks, the colour theme and the window's appearance): a text about the one
must not use the other's word.

Texts that name different things side by side (DISTINCT_TEXTS: the
Settings menu's Appearance and Theme entries) must not read alike in a
catalogue of the full check, read without mnemonic marks and a closing
"...". A group of Qt's texts (the style names of Qt's font dialog) holds for
Qt's texts as the program shows them in each of its languages, with Qt's
catalogues at hand.

Two more rules of the full check keep what Qt draws and parses intact. A
mnemonic never splits the lam-alef ligature of Arabic script: the mark
stands neither on a lam that an alef follows nor between the two, since
the underlined letter is drawn apart from the letter after it. A
translated file filter ("Text file (*.txt);;Any file (*.*)") keeps each
filter of its source, ending with the source's patterns in brackets and
nothing after them, which is how Qt's file dialog finds the patterns; in
a right-to-left language a left-to-right isolate (U+2066) stands right
before each "(", so that the patterns read as they are typed.

Menu check (with --action-table, for the catalogues of the full check):
the main window's menus are rebuilt from its action table
(gui/keys/actiontable.cpp: the action rows, the groups, the menus and the
texts that follow an action's state), and within each menu, the menu bar
included, no two entries may share a mnemonic letter in the catalogue's
translations; an entry whose text follows a state is checked in each of
its states.

Shaping check (with --shaper, the probe built from
tests/mnemonicshaping.cpp): Qt draws a mnemonic's underline by shaping the
marked letter apart from its neighbours, which cuts a letter of a joining
script from its word (Arabic, Persian), a consonant from its vowel sign
(Devanagari, Bengali) or a ligature in two. In every catalogue of the full
check, each finished translation that marks a mnemonic is laid out by the
probe plain and with the underline, in the direction of its language, and
must come out with the same glyphs (kerning aside, which Qt drops beside
every underline); the probe decides, with the fonts installed. Where no
letter of a text can carry the underline so, the mnemonic is a Latin
letter in brackets after the text, "(&E)", as the Chinese, Japanese and
Korean catalogues write it.

Missing check (with --lupdate): lupdate is run over the source folders
into a fresh catalogue, and every message it finds must be present in
every catalogue of the catalogue folder, except the source language's own
and the catalogues of Qt's texts.

Catalogues of Qt's texts: "qt_<code>.ts" in the catalogue folder holds
texts of Qt's own widgets (standard buttons, the text fields' menus, the
file dialog, key names) in the language <code>, for languages that Qt's
own catalogues ("qtbase_<code>.qm" in Qt's translations folder) leave out
or get wrong; the program asks them before Qt's. Each is held to the full
check whenever the catalogue folder is known. With --qt-catalogues (Qt's
translations folder) and --lconvert, three more checks: every language of
the catalogue folder that Qt has no catalogue of (English, the language of
the sources, needs none) has a catalogue of Qt's texts, holding every
message that another such language's holds; and in Arabic and Persian no
message of a Qt context, as the program shows it (ours where we have one,
else Qt's), has a mnemonic inside a word: between two letters of Arabic
script, or splitting the lam-alef ligature; and in no language do two
texts of a group of DISTINCT_TEXTS read alike as the program shows them. The
program asks the catalogue of Qt's texts named by a language's code, else
the one of the language alone (es_ES reads qt_es.ts). With --shaper as well, no text of
Qt's own catalogues shown in any language of the program has a mnemonic
that changes how it is drawn: the program's catalogue of Qt's texts
replaces it.

Usage:
    check_translations.py [--catalogues DIR] [--complete-list FILE]
                          [--action-table FILE]
                          [--lupdate EXE --source-root DIR --source-dirs D ...]
                          [--qt-catalogues DIR --lconvert EXE]
                          [--shaper EXE] [CATALOGUE.ts ...]

The list of complete catalogues names one language code a line; blank
lines and lines starting with '#' are ignored. Exit status 0 when nothing
is reported, 1 when something is, 2 on a usage error or an unreadable file.
"""

import argparse
import collections
import os
import re
import subprocess
import sys
import tempfile
import unicodedata
import xml.etree.ElementTree as ET

# Plural forms each language needs, as Qt's lupdate writes them into a new
# plural message (tests/check_translations_test.py compares this table with
# what the installed lupdate does).
PLURAL_FORMS = {
    'ar': 6, 'bg': 2, 'bn': 2, 'ca': 2, 'cs': 3, 'da': 2, 'de': 2, 'el': 2,
    'en': 2, 'en_GB': 2, 'en_US': 2, 'es': 2, 'es_ES': 2, 'et': 2, 'eu': 2,
    'fa': 1, 'fi': 2, 'fr': 2, 'gl': 2, 'he': 2, 'hi': 2, 'hu': 1, 'id': 1,
    'it': 2, 'ja': 1, 'ko': 1, 'lt': 3, 'lv': 3, 'ms': 1, 'nb': 2, 'nl': 2,
    'pl': 3, 'pt_BR': 2, 'pt_PT': 2, 'ro': 3, 'ru': 3, 'sk': 3, 'sl': 4,
    'sv': 2, 'sw': 2, 'ta': 2, 'te': 2, 'th': 1, 'tr': 1, 'uk': 3,
    'uz_Latn': 2, 'vi': 1, 'zh_CN': 1, 'zh_TW': 1,
}

# Message states that lupdate keeps only for reference: not part of the
# catalogue's live messages.
RETIRED_TYPES = {'obsolete', 'vanished'}

# Languages written in Arabic script. Qt's underline cuts an Arabic letter
# from its word (see the shaping check), so an entry there may go without a
# mnemonic rather than mark one.
ARABIC_SCRIPT_LANGUAGES = {'ar', 'fa'}

# The translation context of the main window's menus and actions.
MENU_CONTEXT = 'MainWindow'

# Languages written right to left: the interface is mirrored for them.
RIGHT_TO_LEFT_LANGUAGES = {'ar', 'fa', 'he'}

# Obligatory ligatures of Arabic script, from the first letter of the pair
# to the letters that may follow it: lam with each form of alef.
LIGATURES = {'\u0644': frozenset('\u0622\u0623\u0625\u0627\u0671\u0672\u0673\u0675')}

# A term that a native reader's review found wrong in a language and
# corrected, which must not come back. `context` and `source` are regular
# expressions matched in full against a message's context and its source
# text read without mnemonic marks; `wrong` is searched for in the
# translation read so; all ignore case. `why` says what the wrong term says
# to its reader. Each correction is recorded with its reason in
# glossary/<language>-checks.md. A rule holds for the language's catalogue,
# its catalogue of Qt's texts and, with Qt's catalogues at hand, for Qt's
# texts as the program shows them in the language.
TermRule = collections.namedtuple('TermRule', 'language context source wrong why')

ANY = '.*'
# The text fields' and the editor's menus, and the Edit menu.
EDIT_MENUS = 'QLineEdit|QWidgetTextControl|MainWindow|ResultDisplay'
SESSION_RESET = "reset|reset this session's calculations, unfinished expression, variables, functions, and units\?"
SIGNIFICAND = r'x; exponent_bits; significand_bits \[; exponent_bias\]'
# The program's own translation contexts: all but Qt's (QObject is the
# program's catch-all).
OWN_CONTEXTS = r'QObject|(?!Q[A-Z]).*'
# The texts that name the pane of a split window (splitting one makes one),
# the docks, the colour theme and the window's appearance; a text naming
# both of a pair counts with neither.
PANE_TEXTS = r'.*\bpanes?\b.*|split'
DOCK_TEXTS = r'.*\bdocks?\b.*'
THEME_TEXTS = r'(?!.*\bappearance).*\bthem(e|es|ed)\b.*'
APPEARANCE_TEXTS = r'(?!.*\bthem).*\bappearance\b.*'

WRONG_TERMS = [
    # Splitting a pane, in a calculator where dividing is an operation.
    TermRule('sv', ANY, 'split', '^dela$', 'reads as "share"'),
    TermRule('fi', ANY, 'split', '^jaa$', 'reads as "share"'),
    TermRule('nb', ANY, 'split', '^del$', 'reads as "share" or "part"'),
    TermRule('tr', ANY, 'split', '^böl$', 'reads as the operation "divide"'),
    TermRule('id', ANY, 'split', '^bagi$', 'reads as the operation "divide"'),
    TermRule('vi', ANY, 'split', '^chia$', 'reads as the operation "divide"'),
    TermRule('ro', ANY, 'split', '^împarte$', 'reads as the operation "divide"'),
    TermRule('it', ANY, 'split', '^dividi$', 'reads as the operation "divide"'),
    TermRule('pt_BR', ANY, 'split', '^dividir$', 'reads as the operation "divide"'),
    TermRule('pt_PT', ANY, 'split', '^dividir$', 'reads as the operation "divide"'),
    TermRule('es', ANY, 'split', '^dividir$', 'reads as the operation "divide"'),
    TermRule('es_ES', ANY, 'split', '^dividir$', 'reads as the operation "divide"'),
    TermRule('ca', ANY, 'split', '^divideix$', 'reads as the operation "divide"'),
    TermRule('fr', ANY, 'split', '^diviser$', 'reads as the operation "divide"'),
    # The angle unit revolution, a full angle.
    TermRule('hi', ANY, 'revolution', 'परिक्रमण', 'is an orbital revolution'),
    TermRule('nb', ANY, 'revolution', 'omløp', 'is an orbital revolution'),
    TermRule('cs', ANY, 'revolution', 'otáčk', 'reads as a rotational speed'),
    TermRule('sk', ANY, 'revolution', 'otáčk', 'reads as a rotational speed'),
    # Emptying the session of its calculations and definitions.
    TermRule('cs', 'MainWindow', SESSION_RESET, 'obnovit', 'is "restore"'),
    TermRule('sk', 'MainWindow', SESSION_RESET, 'obnovi', 'is "restore"'),
    TermRule('es', 'MainWindow', SESSION_RESET, 'reinicia', 'is "restart"'),
    TermRule('es_ES', 'MainWindow', SESSION_RESET, 'reinicia', 'is "restart"'),
    TermRule('ca', 'MainWindow', SESSION_RESET, 'reinicia', 'is "restart"'),
    # "Decimal" is masculine.
    TermRule('es', ANY, '(automatic|scientific) decimal', 'decimal (automática|científica)', 'clashes in gender'),
    TermRule('es_ES', ANY, '(automatic|scientific) decimal', 'decimal (automática|científica)',
             'clashes in gender'),
    TermRule('pt_BR', ANY, '(automatic|scientific) decimal', 'decimal (automática|científica)',
             'clashes in gender'),
    TermRule('pt_PT', ANY, '(automatic|scientific) decimal', 'decimal (automática|científica)',
             'clashes in gender'),
    TermRule('ca', ANY, '(automatic|scientific) decimal', 'decimal (automàtica|científica)', 'clashes in gender'),
    TermRule('it', ANY, '(automatic|scientific|engineering) decimal',
             'decimale (automatica|scientifica|ingegneristica)', 'clashes in gender'),
    # The significand of a floating-point value, not its significant bits.
    TermRule('hi', 'FunctionRepo', SIGNIFICAND, 'सार्थक', 'reads as "significant"'),
    TermRule('te', 'FunctionRepo', SIGNIFICAND, 'సార్థక', 'reads as "significant"'),
    TermRule('fi', 'FunctionRepo', SIGNIFICAND, 'merkitsev', 'reads as "significant"'),
    TermRule('hu', 'FunctionRepo', SIGNIFICAND, 'szignifikáns', 'reads as "significant"'),
    TermRule('id', 'FunctionRepo', SIGNIFICAND, 'signifikan', 'reads as "significant"'),
    TermRule('ms', 'FunctionRepo', SIGNIFICAND, 'signifikan', 'reads as "significant"'),
    TermRule('th', 'FunctionRepo', SIGNIFICAND, 'นัยสำคัญ', 'reads as "significant"'),
    # One word per editing action in the Edit menu and the editor's menu.
    TermRule('ar', EDIT_MENUS, 'redo', 'أعد', 'is not the Edit menu\'s "إعادة"'),
    TermRule('ar', EDIT_MENUS, 'cut', 'قصّ', 'is not the Edit menu\'s "قص"'),
    TermRule('ar', EDIT_MENUS, 'copy', 'انسخ', 'is not the Edit menu\'s "نسخ"'),
    TermRule('ar', EDIT_MENUS, 'paste', 'ألصق', 'is not the Edit menu\'s "لصق"'),
    TermRule('ar', EDIT_MENUS, 'delete', 'احذف', 'is not the menus\' "حذف"'),
    TermRule('ar', EDIT_MENUS, 'select all', 'حدّد', 'is not the menus\' "تحديد الكل"'),
    TermRule('fa', EDIT_MENUS, 'undo', 'بازگردانی', 'is not the Edit menu\'s "واگرد"'),
    TermRule('fa', EDIT_MENUS, 'redo', 'بازانجام', 'is not the Edit menu\'s "ازنو"'),
    TermRule('fa', EDIT_MENUS, 'copy', 'کپی', 'is not the Edit menu\'s "رونوشت"'),
    TermRule('fa', EDIT_MENUS, 'select all', 'انتخاب', 'is not the menus\' "گزینش همه"'),
    # One word for a file in one file dialog.
    TermRule('vi', ANY, ANY, 'tập tin', 'is not the file dialogs\' "tệp"'),
    # A ratio, not a factor.
    TermRule('hu', 'Constants', '.*gyromagnetic ratio.*', 'tényező', 'is a factor, not a ratio'),
    # The rectangular (Cartesian) form of a complex number, not a rectangle.
    TermRule('th', ANY, '.*rectangular.*', 'สี่เหลี่ยม', 'is a rectangle'),
    # Units left in English.
    TermRule('da', 'Editor', '.*ounce.*', r'\bounce\b', 'is English'),
    TermRule('da', 'Editor', 'grain', '^grain$', 'is English'),
    TermRule('hu', 'Editor', 'grain', '^grain$', 'is English'),
    TermRule('nb', 'Editor', 'grain', '^grain$', 'is English'),
    TermRule('id', 'Editor', 'grain', '^grain$', 'is English'),
    TermRule('vi', 'Editor', 'grain', '^grain$', 'is English'),
]

# Two things of the interface that a language names with a word each, so
# that a text about the one must not use the other's word: per language, the
# first thing's word (as searched for, and as the reader knows it), then the
# second's. The pane of a split window and the docks; the colour theme and
# the window's appearance.
KEPT_APART = [
    # (language, the first's texts, the second's, the first's word, as named, the second's, as named)
    ('cs', PANE_TEXTS, DOCK_TEXTS, 'podokn', 'podokno', 'panel', 'panely'),
    ('sk', PANE_TEXTS, DOCK_TEXTS, 'podokn', 'podokno', 'panel', 'panely'),
    ('gl', PANE_TEXTS, DOCK_TEXTS, 'área', 'área', 'panel|paneis', 'paneis'),
    ('eu', PANE_TEXTS, DOCK_TEXTS, 'leiho-zati', 'leiho-zatia', 'panel', 'panelak'),
    ('uz_Latn', PANE_TEXTS, DOCK_TEXTS, r'\bsoha', 'soha', 'panel', 'panellar'),
    ('bg', PANE_TEXTS, DOCK_TEXTS, 'област', 'област', 'панел', 'панели'),
    ('uk', PANE_TEXTS, DOCK_TEXTS, 'област', 'область', 'панел', 'панелі'),
    ('pt_PT', PANE_TEXTS, DOCK_TEXTS, 'painel|painéis', 'painel', 'ancor', 'janelas ancoráveis'),
    ('ro', PANE_TEXTS, DOCK_TEXTS, r'\bzon', 'zonă', 'pano', 'panouri'),
    ('vi', THEME_TEXTS, APPEARANCE_TEXTS, 'chủ đề', 'chủ đề', 'giao diện', 'giao diện'),
]
# Whose word a rule's reason names.
OWNERS = {PANE_TEXTS: "panes'", DOCK_TEXTS: "docks'", THEME_TEXTS: "theme's", APPEARANCE_TEXTS: "appearance's"}
WRONG_TERMS += [
    rule
    for language, first, second, word, named, other, other_named in KEPT_APART
    for rule in (TermRule(language, OWN_CONTEXTS, first, other, f'is the {OWNERS[second]} "{other_named}"'),
                 TermRule(language, OWN_CONTEXTS, second, word, f'is the {OWNERS[first]} "{named}"'))
]

# Texts that name different things side by side, so that in every language
# no two of a group may read alike (read without mnemonic marks and a
# closing "...", letter case aside): the entries of the Settings menu that
# open the appearance and the theme, and the style names that Qt's font
# dialog lists. A group of a Qt context holds for Qt's texts as the program
# shows them in each of its languages (with Qt's catalogues at hand), a
# group of the program's for each catalogue of the full check.
DistinctGroup = collections.namedtuple('DistinctGroup', 'context sources')

DISTINCT_TEXTS = [
    DistinctGroup('MainWindow', ('&Appearance', '&Theme...')),
    DistinctGroup('QFontDatabase', ('Normal', 'Italic', 'Oblique', 'Bold', 'Demi Bold', 'Medium', 'Black',
                                    'Light', 'Thin', 'Extra Light', 'Extra Bold')),
]

# One filter of a file dialog's filter list: a name, then its patterns in
# brackets at the very end. This is the expression by which Qt's file
# dialog finds the patterns (QPlatformFileDialogHelper::cleanFilterList);
# the patterns are separated by spaces.
FILTER = re.compile(r'(.*)\(([a-zA-Z0-9_.,*? +;#\-\[\]@{}/!<>$%&=^~:|]*)\)\Z', re.S)
FILTER_SEPARATOR = ';;'
LEFT_TO_RIGHT_ISOLATE = '\u2066'

PLACEHOLDER = re.compile(r'%L?([1-9][0-9]?|n)')
HTML_TAG = re.compile(r'<(/?)([A-Za-z][A-Za-z0-9]*)\b[^<>]*>')
ENTITY = re.compile(r'&(?:[A-Za-z][A-Za-z0-9]*|#[0-9]+|#[xX][0-9A-Fa-f]+);')


class CatalogueError(Exception):
    """A catalogue that cannot be read."""


Message = collections.namedtuple('Message', 'context source comment numerus kind forms')


def read_catalogue(path):
    """Returns (language, source language, live messages) of a .ts file."""
    try:
        root = ET.parse(path).getroot()
    except (OSError, ET.ParseError) as error:
        raise CatalogueError(f'{path}: {error}') from error
    if root.tag != 'TS':
        raise CatalogueError(f'{path}: not a Qt Linguist catalogue')
    messages = []
    for context in root.iter('context'):
        name = context.findtext('name', default='')
        for message in context.iter('message'):
            translation = message.find('translation')
            kind = translation.get('type', '') if translation is not None else 'unfinished'
            if kind in RETIRED_TYPES:
                continue
            numerus = message.get('numerus') == 'yes'
            if translation is None:
                forms = []
            elif translation.find('numerusform') is not None or numerus:
                forms = [form.text or '' for form in translation.iter('numerusform')]
            else:
                forms = [translation.text or '']
            messages.append(Message(name, message.findtext('source', default=''),
                                    message.findtext('comment', default=''), numerus, kind, forms))
    return root.get('language', ''), root.get('sourcelanguage', ''), messages


def placeholders(text):
    """The argument markers of a text, %L1 counted as %1."""
    return {'%' + match.group(1) for match in PLACEHOLDER.finditer(text)}


def html_tags(text):
    """The HTML tags of a text by name and direction, as a multiset."""
    return collections.Counter((m.group(1) + m.group(2)).lower() for m in HTML_TAG.finditer(text))


def mnemonic_marks(text):
    """The positions of the '&' that mark a mnemonic: '&' before a visible
    character, where '&&' is a literal ampersand and '&name;' an HTML
    entity."""
    marks = []
    i = 0
    while i < len(text):
        if text[i] != '&':
            i += 1
            continue
        if text.startswith('&&', i):
            i += 2
            continue
        entity = ENTITY.match(text, i)
        if entity:
            i = entity.end()
            continue
        if i + 1 < len(text) and not text[i + 1].isspace():
            marks.append(i)
        i += 1
    return marks


def has_mnemonic(text):
    """Whether the text marks a mnemonic."""
    return bool(mnemonic_marks(text))


def mnemonic_key(text):
    """The letter of the text's first mnemonic, case folded; None without one."""
    marks = mnemonic_marks(text)
    return text[marks[0] + 1].casefold() if marks else None


def is_arabic_letter(char):
    """A letter of the Arabic script: of the Arabic blocks or of its
    presentation forms, and a letter by its Unicode category."""
    code = ord(char)
    in_script = (0x0600 <= code <= 0x06FF or 0x0750 <= code <= 0x077F or 0x0870 <= code <= 0x08FF
                 or 0xFB50 <= code <= 0xFDFF or 0xFE70 <= code <= 0xFEFF)
    return in_script and unicodedata.category(char).startswith('L')


def splits_arabic_word(text):
    """Whether a mnemonic mark stands between two letters of Arabic script
    (vowel signs on the letter before it count with that letter)."""
    for mark in mnemonic_marks(text):
        before = mark - 1
        while before >= 0 and unicodedata.category(text[before]) == 'Mn':
            before -= 1
        if before >= 0 and is_arabic_letter(text[before]) and is_arabic_letter(text[mark + 1]):
            return True
    return False


def skip_vowel_signs(text, index, step):
    """The first index from `index` on, going by `step`, that is not a
    non-spacing mark (a vowel sign belongs to the letter before it)."""
    while 0 <= index < len(text) and unicodedata.category(text[index]) == 'Mn':
        index += step
    return index


def joins_as_ligature(first, second):
    return second in LIGATURES.get(first, ())


def splits_ligature(text):
    """Whether a mnemonic mark splits an obligatory ligature of Arabic
    script: the mark stands between the two letters of the pair, or on its
    first letter, which the underline then draws on its own."""
    for mark in mnemonic_marks(text):
        marked = skip_vowel_signs(text, mark + 1, 1)
        if marked >= len(text):
            continue
        before = skip_vowel_signs(text, mark - 1, -1)
        after = skip_vowel_signs(text, marked + 1, 1)
        if before >= 0 and joins_as_ligature(text[before], text[marked]):
            return True
        if after < len(text) and joins_as_ligature(text[marked], text[after]):
            return True
    return False


def ligature_problems(message):
    """The problem of a message whose mnemonic splits a ligature."""
    if any(splits_ligature(form) for form in message.forms if form):
        return ['mnemonic (&) splits the lam-alef ligature']
    return []


def read_without_mnemonic(text):
    """A text as it reads: without a bracketed mnemonic letter such as
    "(&E)", without mnemonic marks, "&&" read as "&"."""
    return plain_title(re.sub(r'\(&[^\s&]\)', '', text))


def wrong_term(language, context, source, text):
    """The rule of WRONG_TERMS that a translation breaks; None for none."""
    for rule in WRONG_TERMS:
        if (rule.language == language and re.fullmatch(rule.context, context, re.I)
                and re.fullmatch(rule.source, read_without_mnemonic(source), re.I | re.S)
                and re.search(rule.wrong, read_without_mnemonic(text), re.I | re.M)):
            return rule
    return None


def shown_text(text):
    """A translation as a report line quotes it, its line breaks written "\\n"."""
    return text.replace('\n', '\\n')


def term_report(text, rule):
    return f'term corrected before, "{rule.wrong}" {rule.why}: "{shown_text(text)}"'


def term_problems(message, language):
    """The problems of a message whose translation uses a wrong term."""
    problems = []
    for form in message.forms:
        rule = wrong_term(language, message.context, message.source, form) if form else None
        if rule:
            problems.append(term_report(form, rule))
    return problems


def read_as_entry(text):
    """A text as a reader tells it from another: without mnemonic marks and
    a closing "...", letter case folded."""
    plain = read_without_mnemonic(text).strip()
    if plain.endswith('...'):
        plain = plain[:-3].rstrip()
    return plain.casefold()


def alike_texts(code, group, shown, where_of=lambda source: None):
    """The report lines for texts of one group that read alike in a
    language: `shown` maps a source text of the group to its translation;
    a source it lacks reads as itself. `where_of` names where a source's
    translation comes from, for the report."""
    lines = []
    read = [(source, shown.get(source, source)) for source in group.sources]
    for first in range(len(read)):
        for second in range(first + 1, len(read)):
            (a, text_a), (b, text_b) = read[first], read[second]
            if read_as_entry(text_a) == read_as_entry(text_b):
                where = [w for w in dict.fromkeys((where_of(a), where_of(b))) if w]
                lines.append(f'{code}: [{group.context}] "{plain_title(a)}" and "{plain_title(b)}" both read '
                             f'"{shown_text(read_without_mnemonic(text_b))}"'
                             + (f' ({", ".join(where)})' if where else ''))
    return lines


def distinct_problems(code, messages):
    """The report lines for a catalogue's translations of a group of the
    program's texts that read alike."""
    lines = []
    for group in DISTINCT_TEXTS:
        if is_qt_context(group.context):
            continue
        shown = {message.source: message.forms[0] for message in messages
                 if message.context == group.context and message.source in group.sources
                 and message.kind != 'unfinished' and message.forms and message.forms[0]}
        lines.extend(alike_texts(code, group, shown))
    return lines


def filter_parts(text):
    """The filters of a filter list as (name, patterns) pairs, patterns a
    list; None when some filter does not end with its patterns in
    brackets."""
    parts = []
    for part in text.split(FILTER_SEPARATOR):
        match = FILTER.match(part)
        if not match:
            return None
        parts.append((match.group(1), match.group(2).split()))
    return parts


def file_filter(text):
    """The filters of a text that is a file filter list, every filter with
    wildcard patterns; None for any other text."""
    parts = filter_parts(text)
    if not parts or not all(patterns and all('*' in p for p in patterns) for _, patterns in parts):
        return None
    return parts


def file_filter_problems(message, language):
    """The problems of a translated file filter list: each filter of the
    source, with its patterns unchanged and in brackets at the end, and in
    a right-to-left language a left-to-right isolate right before the
    brackets."""
    wanted = file_filter(message.source)
    if wanted is None:
        return []
    problems = []
    for form in message.forms:
        if not form:
            continue
        found = filter_parts(form)
        if found is None or len(found) != len(wanted):
            problems.append('file filter not ending with its patterns in brackets')
            continue
        if [patterns for _, patterns in found] != [patterns for _, patterns in wanted]:
            problems.append('file filter patterns differ from the source')
        if language in RIGHT_TO_LEFT_LANGUAGES and not all(
                name.endswith(LEFT_TO_RIGHT_ISOLATE) for name, _ in found):
            problems.append('file filter without a left-to-right isolate (U+2066) before "("')
    return list(dict.fromkeys(problems))


def describe(message):
    source = message.source if len(message.source) <= 60 else message.source[:57] + '...'
    return f'[{message.context}] "{source}"'


def message_problems(message, plural_forms, mnemonic_optional=False):
    """The problems of one live message of a catalogue; `mnemonic_optional`
    lets a translation go without the mnemonic of its source text."""
    problems = []
    if message.kind == 'unfinished':
        problems.append('unfinished')
    if message.numerus:
        if plural_forms is None:
            problems.append('plural message in a language without known plural forms')
        elif len(message.forms) != plural_forms:
            problems.append(f'{len(message.forms)} plural forms where the language has {plural_forms}')
    elif len(message.forms) != 1:
        problems.append('plural forms in a message that has none')
    if message.kind == 'unfinished' and not any(message.forms):
        return problems
    if not message.forms or any(not form for form in message.forms):
        problems.append('empty translation')
    wanted_markers = placeholders(message.source)
    wanted_tags = html_tags(message.source)
    wants_mnemonic = has_mnemonic(message.source)
    for form in message.forms:
        if not form:
            continue
        markers = placeholders(form)
        if markers != wanted_markers:
            lost = ' '.join(sorted(wanted_markers - markers))
            added = ' '.join(sorted(markers - wanted_markers))
            problems.append('placeholders differ from the source'
                            + (f', lacking {lost}' if lost else '')
                            + (f', adding {added}' if added else ''))
        if html_tags(form) != wanted_tags:
            problems.append('HTML tags differ from the source')
        if wants_mnemonic and not mnemonic_optional and not has_mnemonic(form):
            problems.append('mnemonic (&) missing')
        if splits_arabic_word(form):
            problems.append('mnemonic (&) inside a word of Arabic script')
    return list(dict.fromkeys(problems))


def code_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def check_catalogue(path):
    """Full check of one catalogue: a list of report lines."""
    code = code_of(path)
    language, source_language, messages = read_catalogue(path)
    lines = []
    if language != language_of(path):
        lines.append(f'{code}: the catalogue declares the language "{language}"')
    if language and language == source_language:
        if messages:
            lines.append(f'{code}: {len(messages)} messages in the source language\'s own catalogue, '
                         'which stays empty')
        return lines
    plural_forms = PLURAL_FORMS.get(language)
    mnemonic_optional = language in ARABIC_SCRIPT_LANGUAGES
    counts = collections.Counter()
    for message in messages:
        problems = (message_problems(message, plural_forms, mnemonic_optional)
                    + ligature_problems(message) + file_filter_problems(message, language)
                    + term_problems(message, language))
        for problem in problems:
            counts[problem.split(',')[0]] += 1
            lines.append(f'{code}: {describe(message)}: {problem}')
    lines.extend(distinct_problems(code, messages))
    if counts:
        summary = ', '.join(f'{n} {problem}' for problem, n in sorted(counts.items()))
        lines.append(f'{code}: {summary}')
    return lines


def key(message):
    return (message.context, message.source, message.comment)


def source_messages(lupdate, source_root, source_dirs):
    """The messages lupdate finds in the source folders."""
    with tempfile.TemporaryDirectory() as folder:
        probe = os.path.join(folder, 'probe.ts')
        command = [lupdate, '-silent', '-locations', 'none', *source_dirs, '-ts', probe]
        result = subprocess.run(command, cwd=source_root, capture_output=True, text=True)
        if result.returncode != 0:
            raise CatalogueError(f'lupdate failed ({result.returncode}): {result.stderr.strip()}')
        return read_catalogue(probe)[2]


def check_missing(catalogue_paths, found):
    """Missing check: the report lines for messages of the sources absent
    from a catalogue."""
    lines = []
    for path in catalogue_paths:
        code = code_of(path)
        language, source_language, messages = read_catalogue(path)
        if language and language == source_language:
            continue
        present = {key(message) for message in messages}
        missing = [message for message in found if key(message) not in present]
        for message in missing:
            lines.append(f'{code}: {describe(message)}: missing from the catalogue')
        if missing:
            lines.append(f'{code}: {len(missing)} messages of the sources missing: '
                         'run the update_translations target')
    return lines


# The verdicts of the shaping probe (tests/mnemonicshaping.cpp) on a text.
SHAPED_SAME, SHAPED_CHANGED, SHAPED_WITHOUT_FONT = 'same', 'changed', 'nofont'


def probe_line(direction, text):
    """One input line of the shaping probe: the direction, a tab and the text
    with backslash, line feed and tab escaped."""
    escaped = text.replace('\\', '\\\\').replace('\n', '\\n').replace('\t', '\\t')
    return f'{direction}\t{escaped}\n'


def probe_shaping(shaper, texts):
    """The probe's verdict on each (language, text) pair, in order: whether
    underlining the text's mnemonic changes the glyphs it is drawn with."""
    if not texts:
        return []
    request = ''.join(probe_line('rtl' if language in RIGHT_TO_LEFT_LANGUAGES else 'ltr', text)
                      for language, text in texts)
    result = subprocess.run([shaper], input=request, capture_output=True, text=True, encoding='utf-8')
    verdicts = result.stdout.splitlines()
    if result.returncode != 0 or len(verdicts) != len(texts):
        raise CatalogueError(f'the shaping probe {shaper} failed ({result.returncode}): {result.stderr.strip()}')
    return verdicts


def shaping_problem(text, verdict):
    """The report of a probe's verdict on a shown text; None when the
    underline leaves it as it is."""
    if verdict == SHAPED_CHANGED:
        return f'the mnemonic\'s underline changes how "{shown_text(text)}" is drawn'
    if verdict == SHAPED_WITHOUT_FONT:
        return f'no installed font draws every character of "{shown_text(text)}", so its mnemonic cannot be judged'
    return None


def check_shaping(paths, shaper):
    """Shaping check of the catalogues: in every finished translation that
    marks a mnemonic, the underline Qt draws under the mnemonic's letter must
    leave the text drawn with the glyphs it has without one. Qt underlines by
    shaping the letter apart from its neighbours, which cuts a letter of a
    joining script from its word, a consonant from its vowel sign, or a
    ligature in two."""
    shown = []
    for path in paths:
        language, source_language, messages = read_catalogue(path)
        if language and language == source_language:
            continue
        for message in messages:
            if message.kind == 'unfinished':
                continue
            for form in message.forms:
                if form and has_mnemonic(form):
                    shown.append((code_of(path), language, message, form))
    verdicts = probe_shaping(shaper, [(language, form) for _, language, _, form in shown])
    lines = []
    counts = collections.Counter()
    for (code, _, message, form), verdict in zip(shown, verdicts):
        problem = shaping_problem(form, verdict)
        if problem:
            counts[code] += 1
            lines.append(f'{code}: {describe(message)}: {problem}')
    lines.extend(f'{code}: {n} texts failing the shaping check' for code, n in sorted(counts.items()))
    return lines


# The file name prefix of a catalogue of Qt's texts, "qt_<code>.ts".
QT_TEXTS_PREFIX = 'qt_'


def is_qt_texts_catalogue(path):
    """Whether the file is a catalogue of Qt's texts (qt_<code>.ts)."""
    return os.path.basename(path).startswith(QT_TEXTS_PREFIX) and path.endswith('.ts')


def language_of(path):
    """The language code a catalogue's file name gives: <code>.ts and
    qt_<code>.ts both give <code>."""
    code = code_of(path)
    return code[len(QT_TEXTS_PREFIX):] if is_qt_texts_catalogue(path) else code


def qt_texts_catalogues(folder):
    """The catalogues of Qt's texts in the folder, sorted by name."""
    return sorted(os.path.join(folder, name) for name in os.listdir(folder)
                  if is_qt_texts_catalogue(name))


def is_qt_context(context):
    """A translation context of Qt's own classes: 'Q' and a capital, as in
    QPlatformTheme or QLineEdit; QObject is the program's own catch-all."""
    return (len(context) > 1 and context[0] == 'Q' and context[1].isupper()
            and context != 'QObject')


def breaks_arabic_word(text):
    """Whether a mnemonic mark stands inside a word of Arabic script: between
    two of its letters, or on the lam of a lam-alef, whose ligature it
    would break."""
    return splits_arabic_word(text) or splits_ligature(text)


def has_qt_catalogue(qt_folder, code):
    """Whether Qt's translations folder has a catalogue of the code's
    language (qtbase_<language>.qm or one of its regions), which the
    program loads for the code."""
    language = code.split('_')[0]
    return any(name.endswith('.qm') and name.startswith('qtbase_')
               and name[len('qtbase_'):-len('.qm')].split('_')[0] == language
               for name in os.listdir(qt_folder))


def read_qt_catalogue(lconvert, qt_folder, code):
    """The live messages of Qt's own catalogue of the language
    (qtbase_<code>.qm), read through lconvert; None when Qt has none."""
    path = os.path.join(qt_folder, f'qtbase_{code}.qm')
    if not os.path.exists(path):
        return None
    with tempfile.TemporaryDirectory() as folder:
        converted = os.path.join(folder, f'qtbase_{code}.ts')
        result = subprocess.run([lconvert, '-i', path, '-o', converted], capture_output=True, text=True)
        if result.returncode != 0:
            raise CatalogueError(f'lconvert failed on {path} ({result.returncode}): {result.stderr.strip()}')
        return read_catalogue(converted)[2]


def shown_qt_texts(layers):
    """The translation the program shows for each message of a Qt context,
    by (context, source), with where it comes from. `layers` holds (messages,
    where) pairs in the order the catalogues are asked from last to first:
    Qt's own, the program's of Qt's texts, the program's own."""
    shown = {}
    for messages, where in layers:
        for message in messages or []:
            if is_qt_context(message.context) and message.kind != 'unfinished' and message.forms:
                shown[(message.context, message.source)] = (message.forms[0], where)
    return shown


def check_qt_marks(code, layers):
    """The report lines for a Qt-context message of an Arabic-script
    language shown with a mnemonic inside a word; `layers` as for
    shown_qt_texts."""
    lines = []
    for (context, source), (text, where) in sorted(shown_qt_texts(layers).items()):
        if breaks_arabic_word(text):
            lines.append(f'{code}: [{context}] "{source}": mnemonic (&) inside a word in "{text}" ({where})')
    return lines


def check_qt_coverage(bare_languages, catalogues):
    """The report lines for a language Qt has no catalogue of: it needs a
    catalogue of Qt's texts, holding every message that another such
    language has. `catalogues` maps a language code to the messages of its
    qt_<code>.ts."""
    everything = {}
    for code in bare_languages:
        for message in catalogues.get(code, []):
            everything.setdefault(key(message), message)
    lines = []
    for code in sorted(bare_languages):
        if code not in catalogues:
            lines.append(f'{code}: Qt has no catalogue of the language, and there is no qt_{code}.ts')
            continue
        present = {key(message) for message in catalogues[code]}
        for wanted in sorted(everything):
            if wanted not in present:
                lines.append(f'qt_{code}: {describe(everything[wanted])}: missing, '
                             'where Qt has no catalogue of the language')
    return lines


def qt_catalogue_code(qt_folder, code):
    """The code of Qt's own catalogue that the program loads for a language
    code (qtbase_<code>.qm): the code itself, else the language alone, else
    the language in one of its regions; None when Qt has none."""
    language = code.split('_')[0]
    names = sorted(name for name in os.listdir(qt_folder)
                   if name.startswith(f'qtbase_{language}_') and name.endswith('.qm'))
    for candidate in [f'qtbase_{code}.qm', f'qtbase_{language}.qm'] + names:
        if os.path.exists(os.path.join(qt_folder, candidate)):
            return candidate[len('qtbase_'):-len('.qm')]
    return None


def qt_text_layers(folder, qt_folder, lconvert, code, catalogues):
    """The catalogues that give a language Qt's texts, as shown_qt_texts
    takes them: Qt's own, the program's of Qt's texts (from `catalogues`, by
    language code), the program's own."""
    qt_code = qt_catalogue_code(qt_folder, code)
    # The program's catalogue of Qt's texts named by the code, else by the
    # language alone (es_ES reads qt_es.ts).
    texts_code = code.split('_')[0] if code not in catalogues and code.split('_')[0] in catalogues else code
    own = os.path.join(folder, f'{code}.ts')
    return [(read_qt_catalogue(lconvert, qt_folder, qt_code) if qt_code else None,
             f"Qt's qtbase_{qt_code}.qm, not replaced in qt_{texts_code}.ts"),
            (catalogues.get(texts_code), f'qt_{texts_code}.ts'),
            (read_catalogue(own)[2] if os.path.exists(own) else None, f'{code}.ts')]


def check_qt_shaping(shaper, layers_by_code):
    """The report lines for a text of Qt's own catalogue, shown in one of the
    program's languages, whose mnemonic's underline changes how it is drawn
    (the program's own catalogues are held to the shaping check themselves).
    `layers_by_code` maps a language code to its layers as for
    shown_qt_texts."""
    shown = []
    for code, layers in sorted(layers_by_code.items()):
        qts = layers[0][1]
        for (context, source), (text, where) in sorted(shown_qt_texts(layers).items()):
            if where == qts and has_mnemonic(text):
                shown.append((code, context, source, text, where))
    verdicts = probe_shaping(shaper, [(code, text) for code, _, _, text, _ in shown])
    lines = []
    for (code, context, source, text, where), verdict in zip(shown, verdicts):
        problem = shaping_problem(text, verdict)
        if problem:
            lines.append(f'{code}: [{context}] "{source}": {problem} ({where})')
    return lines


def check_qt_terms(layers_by_code):
    """The report lines for a text of Qt's own catalogue, shown in one of the
    program's languages, that uses a term corrected before (the program's
    own catalogues are held to the term rules themselves). `layers_by_code`
    as for check_qt_shaping."""
    lines = []
    for code, layers in sorted(layers_by_code.items()):
        qts = layers[0][1]
        for (context, source), (text, where) in sorted(shown_qt_texts(layers).items()):
            rule = wrong_term(code, context, source, text) if where == qts else None
            if rule:
                lines.append(f'{code}: [{context}] "{source}": {term_report(text, rule)} ({where})')
    return lines


def check_qt_distinct(layers_by_code):
    """The report lines for texts of a group of Qt's that read alike as the
    program shows them in one of its languages. `layers_by_code` as for
    check_qt_shaping."""
    lines = []
    for code, layers in sorted(layers_by_code.items()):
        shown = shown_qt_texts(layers)
        for group in DISTINCT_TEXTS:
            if not is_qt_context(group.context):
                continue
            texts = {source: shown[(group.context, source)] for source in group.sources
                     if (group.context, source) in shown}
            lines.extend(alike_texts(code, group, {source: text for source, (text, _) in texts.items()},
                                     lambda source: texts[source][1] if source in texts else None))
    return lines


def check_qt_texts(folder, qt_folder, lconvert, shaper=None):
    """The checks of the catalogues of Qt's texts against Qt's own
    catalogues: every language of the program that Qt has no catalogue of
    (English, the language of the sources, needs none) has all of Qt's
    texts; in Arabic script no mnemonic inside a word; no text of Qt's own
    catalogues shown in a language of the program with a term corrected
    before; no two texts of a group of DISTINCT_TEXTS shown alike; with the
    shaping probe, none with a mnemonic that changes its drawing."""
    if not os.path.isdir(qt_folder) or not any(name.startswith('qtbase_') for name in os.listdir(qt_folder)):
        # Qt's catalogues are a package of their own; without them there is
        # nothing to hold ours against.
        print(f"{qt_folder}: no catalogues of Qt's own, the checks of Qt's texts are left out", file=sys.stderr)
        return []
    catalogues = {language_of(path): read_catalogue(path)[2] for path in qt_texts_catalogues(folder)}
    languages = set(catalogues)
    for name in os.listdir(folder):
        path = os.path.join(folder, name)
        if name.endswith('.ts') and not is_qt_texts_catalogue(name):
            language, source_language, _ = read_catalogue(path)
            if language.split('_')[0] != source_language.split('_')[0]:
                languages.add(language_of(path))
    bare = [code for code in languages if not has_qt_catalogue(qt_folder, code)]
    lines = check_qt_coverage(bare, catalogues)
    shaped = languages if shaper else set()
    termed = languages & {rule.language for rule in WRONG_TERMS}
    layers = {code: qt_text_layers(folder, qt_folder, lconvert, code, catalogues)
              for code in sorted(languages | ARABIC_SCRIPT_LANGUAGES)}
    for code in sorted(ARABIC_SCRIPT_LANGUAGES):
        lines.extend(check_qt_marks(code, layers[code]))
    lines.extend(check_qt_terms({code: layers[code] for code in termed}))
    lines.extend(check_qt_distinct({code: layers[code] for code in languages}))
    if shaper:
        lines.extend(check_qt_shaping(shaper, {code: layers[code] for code in shaped}))
    return lines


# The pieces of the action table's C++ source that the menu check reads.
C_STRING = r'"((?:[^"\\]|\\.)*)"'
TRANSLATED = r'QT_TRANSLATE_NOOP\("MainWindow",\s*' + C_STRING + r'\)'
ACTION_ROW = re.compile(r'\{"(\w+)",\s*(?:true|false),\s*[^,]+,\s*(?:' + TRANSLATED + '|' + C_STRING
                        + r'|nullptr),\s*(true|false),')
GROUP_ROW = re.compile(r'\{"(\w+)",((?:\s*"[^"]*")+)\s*\}')
MENU_ROW = re.compile(r'\{"(\w+)",\s*(MenuBar|SubMenu|Window),\s*(?:"(\w+)"|nullptr),\s*(?:"\w+"|nullptr),\s*'
                      + TRANSLATED + r',((?:\s*"[^"]*")+)\s*\}')
STATE_ROW = re.compile(r'\{"(\w+)",\s*' + TRANSLATED + r',\s*' + TRANSLATED + r'\s*\}')

# One menu of the window: its English path for reports and its entries,
# each a list of the source texts it may show (two for an entry whose text
# follows a state), each text with whether it goes through the catalogue.
Menu = collections.namedtuple('Menu', 'path entries')


def c_string(raw):
    """The text of a C++ string literal's body (escapes \\", \\\\, \\n, \\t, \\uXXXX)."""
    def unescape(match):
        escape = match.group(1)
        if escape[0] == 'u' and len(escape) == 5:
            return chr(int(escape[1:], 16))
        return {'n': '\n', 't': '\t'}.get(escape, escape)
    return re.sub(r'\\(u[0-9A-Fa-f]{4}|.)', unescape, raw)


def table_body(code, name):
    """The initialiser of the constant array `name` in the source."""
    found = re.search(r'\b' + name + r'\[\]\s*=\s*\{(.*?)\n\};', code, re.S)
    return found.group(1) if found else ''


def plain_title(text):
    return text.replace('&&', '\0').replace('&', '').replace('\0', '&')


def read_action_table(path):
    """The window's menus as the action table builds them, the menu bar as
    one more menu: a list of Menu."""
    try:
        with open(path, encoding='utf-8') as source:
            code = source.read()
    except OSError as error:
        raise CatalogueError(f'{path}: {error}') from error
    texts = {}
    for row in ACTION_ROW.finditer(table_body(code, 'Rows')):
        ident, translated, literal, is_literal = row.groups()
        if translated is not None:
            texts[ident] = [(c_string(translated), is_literal == 'false')]
        elif literal is not None:
            texts[ident] = [(c_string(literal), False)]
    for row in STATE_ROW.finditer(table_body(code, 'StateTexts')):
        texts[row.group(1)] = [(c_string(row.group(2)), True), (c_string(row.group(3)), True)]
    groups = {row.group(1): ''.join(re.findall(r'"([^"]*)"', row.group(2))).split()
              for row in GROUP_ROW.finditer(table_body(code, 'Groups'))}
    rows = {}
    for row in MENU_ROW.finditer(table_body(code, 'Menus')):
        name, place, parent, title, script = row.groups()
        rows[name] = (place, parent, c_string(title), ''.join(re.findall(r'"([^"]*)"', script)).split())
    if not rows or not texts:
        raise CatalogueError(f'{path}: no action table found')

    def path_of(name):
        place, parent, title, _ = rows[name]
        own = plain_title(title)
        return path_of(parent) + ' > ' + own if place == 'SubMenu' and parent in rows else own

    menus = [Menu('menu bar', [[(rows[name][2], True)] for name in rows if rows[name][0] == 'MenuBar'])]
    for name, (_, _, _, words) in rows.items():
        entries = []
        for word in words:
            if word == '|':
                continue
            if word.startswith('>'):
                if word[1:] not in rows:
                    raise CatalogueError(f'{path}: menu {name} holds the unknown menu {word[1:]}')
                entries.append([(rows[word[1:]][2], True)])
                continue
            members = groups.get(word[1:]) if word.startswith('*') else [word.lstrip('!')]
            if members is None:
                raise CatalogueError(f'{path}: menu {name} holds the unknown group {word[1:]}')
            for member in members:
                if member not in texts:
                    raise CatalogueError(f'{path}: menu {name} holds the action {member} without a text')
                entries.append(texts[member])
        menus.append(Menu(path_of(name), entries))
    return menus


def menu_clashes(label, translations, menus):
    """The report lines, under `label`, for a mnemonic letter that two
    entries of one menu share, the texts shown through `translations` (a
    map from source text to translation; a text it lacks shows as it is)."""
    lines = []
    for menu in menus:
        shown = [[translations.get(source, source) if translated else source for source, translated in entry]
                 for entry in menu.entries]
        for first in range(len(shown)):
            for second in range(first + 1, len(shown)):
                for a in shown[first]:
                    for b in shown[second]:
                        if mnemonic_key(a) and mnemonic_key(a) == mnemonic_key(b):
                            lines.append(f'{label}: menu "{menu.path}": mnemonic "{mnemonic_key(a)}" '
                                         f'on both "{a}" and "{b}"')
    return lines


def check_menus(catalogue_path, menus):
    """Menu check of one catalogue: its finished translations of the menu
    context shown in the menus."""
    _, _, messages = read_catalogue(catalogue_path)
    translations = {message.source: message.forms[0] for message in messages
                    if message.context == MENU_CONTEXT and message.kind != 'unfinished'
                    and message.forms and message.forms[0]}
    return menu_clashes(code_of(catalogue_path), translations, menus)


def read_complete_list(path):
    try:
        with open(path, encoding='utf-8') as listing:
            return [line.strip() for line in listing
                    if line.strip() and not line.lstrip().startswith('#')]
    except OSError as error:
        raise CatalogueError(f'{path}: {error}') from error


def main(argv):
    parser = argparse.ArgumentParser(description='Checks the translation catalogues.')
    parser.add_argument('catalogues', nargs='*', help='catalogues to check in full')
    parser.add_argument('--catalogues', dest='folder',
                        help='the folder of the catalogues (default: the folder of the complete list)')
    parser.add_argument('--complete-list', help='file naming the complete catalogues, one code a line')
    parser.add_argument('--action-table', help='the action table source whose menus the menu check rebuilds')
    parser.add_argument('--lupdate', help='lupdate to run for the missing check')
    parser.add_argument('--source-root', default='.', help='folder lupdate runs in')
    parser.add_argument('--source-dirs', nargs='+', default=[], help='source folders lupdate scans')
    parser.add_argument('--qt-catalogues', help="Qt's translations folder, for the checks of Qt's texts")
    parser.add_argument('--lconvert', help="lconvert, to read Qt's compiled catalogues")
    parser.add_argument('--shaper', help='the shaping probe (tests/mnemonicshaping.cpp), for the shaping check')
    args = parser.parse_args(argv)

    folder = args.folder
    if folder is None and args.complete_list:
        folder = os.path.dirname(os.path.abspath(args.complete_list))
    if args.lupdate and (folder is None or not args.source_dirs):
        parser.error('--lupdate needs --source-dirs and the catalogue folder')
    if bool(args.qt_catalogues) != bool(args.lconvert) or (args.qt_catalogues and folder is None):
        parser.error('--qt-catalogues and --lconvert go together, with the catalogue folder')

    lines = []
    try:
        full = list(args.catalogues)
        if args.complete_list:
            for code in read_complete_list(args.complete_list):
                path = os.path.join(folder, code + '.ts')
                if os.path.exists(path):
                    full.append(path)
                else:
                    lines.append(f'{code}: listed as complete, but there is no {code}.ts')
        if folder is not None:
            full.extend(path for path in qt_texts_catalogues(folder) if path not in full)
        menus = read_action_table(args.action_table) if args.action_table else None
        if menus:
            lines.extend(menu_clashes('source texts', {}, menus))
        for path in full:
            lines.extend(check_catalogue(path))
            if menus and not is_qt_texts_catalogue(path):
                lines.extend(check_menus(path, menus))
        if args.shaper:
            lines.extend(check_shaping(full, args.shaper))
        if args.lupdate:
            everything = sorted(os.path.join(folder, name) for name in os.listdir(folder)
                                if name.endswith('.ts') and not is_qt_texts_catalogue(name))
            found = source_messages(args.lupdate, args.source_root, args.source_dirs)
            lines.extend(check_missing(everything, found))
        if args.qt_catalogues:
            lines.extend(check_qt_texts(folder, args.qt_catalogues, args.lconvert, args.shaper))
    except CatalogueError as error:
        print(error, file=sys.stderr)
        return 2

    for line in lines:
        print(line)
    return 1 if lines else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
