#!/usr/bin/env python3
"""Checks the interface translation catalogues (Qt Linguist .ts files).

Two checks, each reporting per language:

Full check of a catalogue (the catalogues named on the command line and
those listed in the list of complete catalogues): every message must be
finished and non-empty; its %1..%99 and %n placeholders must be those of
the source text; its HTML tags must be those of the source text; it must
keep a mnemonic (&) where the source text has one; a plural message must
have exactly the plural forms its language needs, or lrelease would drop
or blank some of them. The catalogue of the source language itself must
hold no message at all.

Missing check (with --lupdate): lupdate is run over the source folders
into a fresh catalogue, and every message it finds must be present in
every catalogue of the catalogue folder, except the source language's own.

Usage:
    check_translations.py [--catalogues DIR] [--complete-list FILE]
                          [--lupdate EXE --source-root DIR --source-dirs D ...]
                          [CATALOGUE.ts ...]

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


def has_mnemonic(text):
    """Whether the text marks a mnemonic: '&' before a visible character,
    where '&&' is a literal ampersand and '&name;' an HTML entity."""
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
            return True
        i += 1
    return False


def describe(message):
    source = message.source if len(message.source) <= 60 else message.source[:57] + '...'
    return f'[{message.context}] "{source}"'


def message_problems(message, plural_forms):
    """The problems of one live message of a catalogue."""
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
        if wants_mnemonic and not has_mnemonic(form):
            problems.append('mnemonic (&) missing')
    return list(dict.fromkeys(problems))


def code_of(path):
    return os.path.splitext(os.path.basename(path))[0]


def check_catalogue(path):
    """Full check of one catalogue: a list of report lines."""
    code = code_of(path)
    language, source_language, messages = read_catalogue(path)
    lines = []
    if language != code:
        lines.append(f'{code}: the catalogue declares the language "{language}"')
    if language and language == source_language:
        if messages:
            lines.append(f'{code}: {len(messages)} messages in the source language\'s own catalogue, '
                         'which stays empty')
        return lines
    plural_forms = PLURAL_FORMS.get(language)
    counts = collections.Counter()
    for message in messages:
        for problem in message_problems(message, plural_forms):
            counts[problem.split(',')[0]] += 1
            lines.append(f'{code}: {describe(message)}: {problem}')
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
    parser.add_argument('--lupdate', help='lupdate to run for the missing check')
    parser.add_argument('--source-root', default='.', help='folder lupdate runs in')
    parser.add_argument('--source-dirs', nargs='+', default=[], help='source folders lupdate scans')
    args = parser.parse_args(argv)

    folder = args.folder
    if folder is None and args.complete_list:
        folder = os.path.dirname(os.path.abspath(args.complete_list))
    if args.lupdate and (folder is None or not args.source_dirs):
        parser.error('--lupdate needs --source-dirs and the catalogue folder')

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
        for path in full:
            lines.extend(check_catalogue(path))
        if args.lupdate:
            everything = sorted(os.path.join(folder, name) for name in os.listdir(folder)
                                if name.endswith('.ts'))
            found = source_messages(args.lupdate, args.source_root, args.source_dirs)
            lines.extend(check_missing(everything, found))
    except CatalogueError as error:
        print(error, file=sys.stderr)
        return 2

    for line in lines:
        print(line)
    return 1 if lines else 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
