#!/usr/bin/env python3
"""Fill a Qt translation catalogue (.ts) from a translator's table, and check
the keyboard mnemonics of the translated menus.

  fill_translations.py fill  CATALOGUE.ts TABLE.tsv [--keep-unknown]
  fill_translations.py menus CATALOGUE.ts [--source-root DIR] [--table TABLE.tsv]
  fill_translations.py export CATALOGUE.ts TABLE.tsv

TABLE.tsv holds one message a line, tab-separated:
  source<TAB>translation               (any context)
  context<TAB>source<TAB>translation   (this context only; wins over the above)
Line breaks inside texts are written as \\n, tabs as \\t, backslashes as \\\\.
Numerus forms of one message are separated by " ||| " in the translation.

"fill" writes each translation found into the catalogue and marks it finished
(the type="unfinished" attribute is removed); messages the table lacks stay as
they were and are counted. The file keeps the layout lupdate writes.

"menus" runs the menu check of check_translations.py (every menu of the main
window rebuilt from gui/keys/actiontable.cpp, the menu bar included) over the
catalogue, with the table's translations on top where one is given, and
reports a mnemonic letter used twice within one menu.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '\\' and i + 1 < len(text):
            n = text[i + 1]
            out.append({'n': '\n', 't': '\t', '\\': '\\'}.get(n, '\\' + n))
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def escape(text):
    return text.replace('\\', '\\\\').replace('\n', '\\n').replace('\t', '\\t')


def read_table(path):
    anywhere, by_context = {}, {}
    for number, line in enumerate(Path(path).read_text(encoding='utf-8').splitlines(), 1):
        if not line.strip() or line.startswith('#'):
            continue
        cols = line.split('\t')
        if len(cols) == 2:
            anywhere[unescape(cols[0])] = unescape(cols[1])
        elif len(cols) == 3:
            by_context[(cols[0], unescape(cols[1]))] = unescape(cols[2])
        else:
            sys.exit(f'{path}:{number}: expected 2 or 3 tab-separated columns')
    return anywhere, by_context


def messages(root):
    for context in root.iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            yield name, message


ENTITIES = {'&amp;': '&', '&lt;': '<', '&gt;': '>', '&apos;': "'", '&quot;': '"'}


def xml_text(raw):
    return re.sub(r'&(?:amp|lt|gt|apos|quot);', lambda m: ENTITIES[m.group(0)], raw)


def xml_escape(text):
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace("'", '&apos;').replace('"', '&quot;'))


CONTEXT = re.compile(r'<context>\s*<name>(.*?)</name>(.*?)</context>', re.S)
MESSAGE = re.compile(r'(<message( numerus="yes")?>.*?<source>(.*?)</source>.*?)'
                     r'(<translation[^>]*/>|<translation[^>]*>.*?</translation>)', re.S)


def fill(ts_path, table_path):
    """Writes the table's translations into the catalogue, editing only the
    translation elements so the rest stays as lupdate wrote it."""
    anywhere, by_context = read_table(table_path)
    counts = {'filled': 0, 'missing': 0}

    def message(match, context):
        head, numerus, raw_source, element = match.groups()
        source = xml_text(raw_source)
        text = by_context.get((context, source), anywhere.get(source))
        if text is None:
            if 'type="unfinished"' in element or element.endswith('/>'):
                counts['missing'] += 1
                print(f'missing: {context}: {source!r}')
            return match.group(0)
        counts['filled'] += 1
        if numerus:
            forms = ''.join(f'\n            <numerusform>{xml_escape(f)}</numerusform>'
                            for f in text.split(' ||| '))
            return f'{head}<translation>{forms}\n        </translation>'
        return f'{head}<translation>{xml_escape(text)}</translation>'

    def context_block(match):
        context = xml_text(match.group(1))
        body = MESSAGE.sub(lambda m: message(m, context), match.group(2))
        return match.group(0).replace(match.group(2), body, 1)

    text = Path(ts_path).read_text(encoding='utf-8')
    Path(ts_path).write_text(CONTEXT.sub(context_block, text), encoding='utf-8')
    print(f"{ts_path}: {counts['filled']} filled, {counts['missing']} without a translation")
    return counts['missing']


def export(ts_path, table_path):
    tree = ET.parse(ts_path)
    lines = []
    for context, message in messages(tree.getroot()):
        translation = message.find('translation')
        forms = [f.text or '' for f in translation.iter('numerusform')] if translation is not None else []
        text = ' ||| '.join(forms) if forms else (translation.text or '' if translation is not None else '')
        lines.append('\t'.join([context, escape(message.findtext('source')), escape(text)]))
    Path(table_path).write_text('\n'.join(lines) + '\n', encoding='utf-8')


def load_checker():
    """tools/check_translations.py, whose menu check "menus" runs."""
    import importlib.util
    spec = importlib.util.spec_from_file_location(
        'check_translations', Path(__file__).resolve().parent / 'check_translations.py')
    module = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(module)
    return module


def check_menus(ts_path, source_root, table_path=None):
    """The menu check of check_translations.py over the catalogue's finished
    translations and, where given, the table's translations on top."""
    checker = load_checker()
    menus = checker.read_action_table(str(Path(source_root) / 'gui/keys/actiontable.cpp'))
    translated = {}
    for context, message in messages(ET.parse(ts_path).getroot()):
        t = message.find('translation')
        if context == checker.MENU_CONTEXT and t is not None and t.text and t.get('type') != 'unfinished':
            translated[message.findtext('source')] = t.text
    if table_path:
        anywhere, by_context = read_table(table_path)
        translated.update(anywhere)
        translated.update({source: text for (context, source), text in by_context.items()
                           if context == checker.MENU_CONTEXT})
    problems = checker.menu_clashes(Path(ts_path).stem, translated, menus)
    for line in problems:
        print(line)
    print(f'{ts_path}: {len(menus)} menus checked, {len(problems)} problem(s)')
    return len(problems)


def main(argv):
    if len(argv) >= 4 and argv[1] == 'fill':
        return 1 if fill(argv[2], argv[3]) and '--keep-unknown' not in argv else 0
    if len(argv) >= 3 and argv[1] == 'menus':
        root = argv[argv.index('--source-root') + 1] if '--source-root' in argv else Path(__file__).resolve().parents[1]
        table = argv[argv.index('--table') + 1] if '--table' in argv else None
        return 1 if check_menus(argv[2], root, table) else 0
    if len(argv) == 4 and argv[1] == 'export':
        export(argv[2], argv[3])
        return 0
    print(__doc__)
    return 2


if __name__ == '__main__':
    sys.exit(main(sys.argv))
