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

"menus" rebuilds every menu of the main window from gui/keys/actiontable.cpp
(its rows, groups and menu lines) plus the menu bar, and reports a mnemonic
letter used twice within one menu, or a translated entry that lost the
mnemonic its source text has.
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


def mnemonic(text):
    m = re.search(r'&([^&])', text.replace('&&', ''))
    return m.group(1).lower() if m else None


def menu_structure(source_root):
    code = (Path(source_root) / 'gui/keys/actiontable.cpp').read_text(encoding='utf-8')
    code = re.sub(r'\\u([0-9A-Fa-f]{4})', lambda m: chr(int(m.group(1), 16)), code)
    action_text = {}
    for m in re.finditer(r'\{"(\w+)", (?:true|false), [^,]+, (?:QT_TRANSLATE_NOOP\("MainWindow", "((?:[^"\\]|\\.)*)"\)|"([^"]*)"|nullptr), (true|false)', code):
        action_text[m.group(1)] = (m.group(2).replace('\\"', '"') if m.group(2) is not None else m.group(3), m.group(2) is not None)
    action_text['sessionConvertPrivacy'] = ('Make Private...', True)
    action_text['viewKeypadDisabled'] = ('&Disabled', True)
    groups = {m.group(1): ' '.join(re.findall(r'"([^"]*)"', m.group(2)))
              for m in re.finditer(r'\{"(\w+Group)",((?:\s*"[^"]*")+)\}', code)}
    menus = {}
    title = r'(?:MENU_TITLE\(|QT_TRANSLATE_NOOP\("MainWindow",\s*)"([^"]*)"\)'
    for m in re.finditer(r'\{"(\w+)", (\w+), (?:"\w+"|nullptr), (?:"\w+"|nullptr), ' + title
                         + r',((?:\s*"[^"]*")+)\}', code):
        menus[m.group(1)] = (m.group(2), m.group(3), ' '.join(re.findall(r'"([^"]*)"', m.group(4))).split())
    return action_text, groups, menus


def check_menus(ts_path, source_root, table_path=None):
    tree = ET.parse(ts_path)
    translated = {}
    if table_path:
        anywhere, by_context = read_table(table_path)
        translated.update(anywhere)
        translated.update({source: text for (_context, source), text in by_context.items()})
    for context, message in messages(tree.getroot()):
        if context == 'MainWindow':
            t = message.find('translation')
            if t is not None and t.text and t.get('type') != 'unfinished':
                translated[message.findtext('source')] = t.text
    action_text, groups, menus = menu_structure(source_root)

    def shown(source, literal_ok=True):
        return translated.get(source) or source

    problems = 0
    entries_of = {'(menu bar)': [menus[n][1] for n in menus if menus[n][0] == 'MenuBar']}
    for name, (place, title, words) in menus.items():
        items = []
        for w in words:
            if w == '|':
                continue
            if w.startswith('>'):
                items.append(menus[w[1:]][1])
            elif w.startswith('*'):
                items.extend(action_text[a][0] for a in groups[w[1:]].split())
            else:
                items.append(action_text[w.lstrip('!')][0])
        entries_of[name] = items
    for name, items in entries_of.items():
        seen = {}
        for source in items:
            text = shown(source)
            if mnemonic(source) and not mnemonic(text):
                print(f'{name}: {text!r} lost the mnemonic of {source!r}')
                problems += 1
            key = mnemonic(text)
            if key:
                if key in seen:
                    print(f'{name}: mnemonic {key!r} on both {seen[key]!r} and {text!r}')
                    problems += 1
                seen[key] = text
    if len(entries_of) < 2:
        sys.exit('no menus found in gui/keys/actiontable.cpp')
    print(f'{ts_path}: {len(entries_of)} menus checked, {problems} problem(s)')
    return problems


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
