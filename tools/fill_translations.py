#!/usr/bin/env python3
"""Write a translator's texts into a Qt Linguist catalogue and mark them finished.

Usage:
    fill_translations.py CATALOGUE.ts TEXTS.py [--missing FILE]
    fill_translations.py CATALOGUE.ts [TEXTS.py] --check-menus [--action-table FILE]

TEXTS.py is a Python file of the translator's own that defines
    T : dict  source text -> translation (same text in every context)
    C : dict  (context, source text) -> translation (wins over T)
    generate(context, source) -> translation or None   (optional, for
        systematic names such as constant names; tried after C and T)
TEXTS may also be a .tsv file: one message a line, "context<TAB>source<TAB>translation",
lines starting with '#' ignored, "\\n" standing for a line break.
A translation of a numerus message is a list with one entry per plural form
of the language.  A message with no translation found is left as it is; the
unfinished ones still missing are listed on standard output or in --missing FILE.

--check-menus reads the main window's menus from the action table
(gui/keys/actiontable.cpp) and reports every menu in which two entries of the
catalogue's translation share a mnemonic letter; the stateful entries (the
privacy entry, the keypad's "&Disabled"/"&Disable") are taken in both texts.

The catalogue is written back in the layout lupdate writes (four-space
indentation, &apos; and &quot; escaped in texts), so a later lupdate run
changes nothing but what it always changes.
"""
import argparse
import os
import re
import runpy
import sys
import xml.etree.ElementTree as ET


def escape_text(text):
    """Escape a text node the way lupdate does."""
    return (text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;')
            .replace("'", '&apos;').replace('"', '&quot;'))


def escape_attr(text):
    return text.replace('&', '&amp;').replace('<', '&lt;').replace('>', '&gt;').replace('"', '&quot;')


def write_element(out, element, depth):
    """Serialise one element in lupdate's layout: children indented by four spaces."""
    pad = '    ' * depth
    attrs = ''.join(' %s="%s"' % (k, escape_attr(v)) for k, v in element.attrib.items())
    children = list(element)
    text = element.text or ''
    if not children:
        if element.tag == 'location':
            out.append('%s<%s%s/>' % (pad, element.tag, attrs))
        else:
            out.append('%s<%s%s>%s</%s>' % (pad, element.tag, attrs, escape_text(text), element.tag))
        return
    out.append('%s<%s%s>' % (pad, element.tag, attrs))
    for child in children:
        # Each child of TS and context opens a new line at the child's depth.
        child_depth = depth + 1 if element.tag != 'TS' else 0
        write_element(out, child, child_depth)
    out.append('%s</%s>' % (pad, element.tag))


def serialise(root):
    out = ['<?xml version="1.0" encoding="utf-8"?>', '<!DOCTYPE TS>']
    write_element(out, root, 0)
    return '\n'.join(out) + '\n'


def lookup(texts, context, source):
    """The translator's text for one message, or None."""
    if (context, source) in texts['C']:
        return texts['C'][(context, source)]
    if source in texts['T']:
        return texts['T'][source]
    generate = texts.get('generate')
    if generate is not None:
        return generate(context, source)
    return None


def fill(root, texts):
    """Write every known translation; return the (context, source) pairs still missing."""
    missing = []
    for context in root.iter('context'):
        name = context.find('name').text or ''
        for message in context.iter('message'):
            source = message.find('source').text or ''
            translation = message.find('translation')
            value = lookup(texts, name, source)
            if value is None:
                if translation.get('type') == 'unfinished':
                    missing.append((name, source))
                continue
            numerus = message.get('numerus') == 'yes'
            for child in list(translation):
                translation.remove(child)
            if numerus:
                if isinstance(value, str):
                    raise SystemExit('numerus message needs a list of forms: %r' % source)
                translation.text = None
                for form in value:
                    element = ET.SubElement(translation, 'numerusform')
                    element.text = form
            else:
                if not isinstance(value, str):
                    raise SystemExit('plain message given plural forms: %r' % source)
                translation.text = value
            if 'type' in translation.attrib:
                del translation.attrib['type']
    return missing


C_STRING = r'"((?:[^"\\]|\\.)*)"'
TEXT_FIELD = r'(nullptr|QT_TRANSLATE_NOOP\("MainWindow", ' + C_STRING + r'\)|' + C_STRING + r')'
ACTION_ROW = re.compile(r'\{"(\w+)", (?:true|false), [^,]+, ' + TEXT_FIELD + r', (true|false),')
MENU_ROW = re.compile(r'\{"(\w+)", (\w+), (?:nullptr|"\w+"), (?:nullptr|"\w+"), MENU_TITLE\(' + C_STRING
                      + r'\),\s*((?:' + C_STRING + r'\s*)+)\}')
GROUP_ROW = re.compile(r'\{"(\w+Group)",\s*((?:' + C_STRING + r'\s*)+)\}')
# Entries whose text the window sets from its state, with every text they take.
STATEFUL_TEXTS = {
    'sessionConvertPrivacy': ['Keep', 'Make Private...'],
    'viewKeypadDisabled': ['&Disabled', '&Disable'],
}


def c_unescape(text):
    """A C string literal's text: \\uXXXX, \\" and \\\\ resolved."""
    return re.sub(r'\\(u[0-9A-Fa-f]{4}|.)',
                  lambda m: chr(int(m.group(1)[1:], 16)) if len(m.group(1)) == 5 else m.group(1), text)


def joined_literals(block):
    return ''.join(c_unescape(part) for part in re.findall(C_STRING, block))


def read_menus(table_path):
    """The menus of the action table: {menu: (title, [entry source texts...])}, plus
    which source texts are shown untranslated."""
    with open(table_path, encoding='utf-8') as handle:
        code = handle.read()
    actions, literal = {}, set()
    for match in ACTION_ROW.finditer(code):
        ident, field, tr_text, plain, is_literal = match.groups()
        if ident in STATEFUL_TEXTS:
            actions[ident] = STATEFUL_TEXTS[ident]
        elif field == 'nullptr':
            actions[ident] = []
        else:
            text = c_unescape(tr_text if tr_text is not None else plain)
            actions[ident] = [text]
            if is_literal == 'true':
                literal.add(text)
    groups = {m.group(1): joined_literals(m.group(2)).split() for m in GROUP_ROW.finditer(code)}
    rows = [(m.group(1), c_unescape(m.group(3)), joined_literals(m.group(4))) for m in MENU_ROW.finditer(code)]
    titles = {name: title for name, title, _ in rows}
    menus = {}
    for name, title, entries in rows:
        texts = []
        for entry in entries.split():
            if entry == '|':
                continue
            if entry.startswith('>'):
                texts.append([titles[entry[1:]]])
            elif entry.startswith('*'):
                texts.extend(actions[a] for a in groups[entry[1:]])
            else:
                texts.append(actions[entry.lstrip('!')])
        menus[name] = (title, texts)
    bar = [[title] for name, title, _ in rows if (name, 'MenuBar') in
           {(m.group(1), m.group(2)) for m in MENU_ROW.finditer(code)}]
    menus['(menu bar)'] = ('', bar)
    return menus, literal


def mnemonic(text):
    """The mnemonic letter of a menu text, lower-cased, or None ("&&" is a literal &)."""
    match = re.search(r'(?<!&)&(?!&)(.)', text.replace('&&', ''))
    return match.group(1).lower() if match else None


def check_menus(root, table_path, texts=None):
    """Print each menu whose translated entries share a mnemonic; return the count.
    A text the catalogue lacks is taken from the translator's texts when given."""
    translations = {}
    for context in root.iter('context'):
        if (context.find('name').text or '') != 'MainWindow':
            continue
        for message in context.iter('message'):
            translations[message.find('source').text or ''] = message.find('translation').text or ''
    menus, literal = read_menus(table_path)

    def shown(source):
        if source in literal:
            return source
        if translations.get(source):
            return translations[source]
        if texts is not None:
            return lookup(texts, 'MainWindow', source) or source
        return source

    clashes = 0
    for name, (_, entries) in menus.items():
        seen = {}
        for index, sources in enumerate(entries):
            for source in sources:
                text = shown(source)
                letter = mnemonic(text)
                if not letter:
                    continue
                owner = seen.setdefault(letter, (index, text))
                if owner[0] != index:
                    print('%s: "%s" and "%s" share &%s' % (name, owner[1], text, letter))
                    clashes += 1
    return clashes


def load_texts(path):
    """The translator's texts: a Python file (T, C, generate) or a .tsv table."""
    if path.endswith('.tsv'):
        table = {}
        with open(path, encoding='utf-8') as handle:
            for number, line in enumerate(handle, 1):
                line = line.rstrip('\n')
                if not line or line.startswith('#'):
                    continue
                fields = line.split('\t')
                if len(fields) != 3:
                    raise SystemExit('%s:%d: expected context, source and translation' % (path, number))
                context, source, translation = (field.replace('\\n', '\n') for field in fields)
                table[(context, source)] = translation
        return {'T': {}, 'C': table}
    texts = runpy.run_path(path)
    texts.setdefault('C', {})
    texts.setdefault('T', {})
    return texts


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument('catalogue')
    parser.add_argument('texts', nargs='?')
    parser.add_argument('--missing', help='write the sources still missing to this file')
    parser.add_argument('--check-menus', action='store_true',
                        help='report mnemonics shared within a menu instead of filling')
    parser.add_argument('--action-table', default=os.path.join(
        os.path.dirname(os.path.abspath(__file__)), '..', 'gui', 'keys', 'actiontable.cpp'))
    args = parser.parse_args()

    if args.check_menus:
        texts = load_texts(args.texts) if args.texts else None
        clashes = check_menus(ET.parse(args.catalogue).getroot(), args.action_table, texts)
        print('%d shared mnemonic(s)' % clashes, file=sys.stderr)
        sys.exit(1 if clashes else 0)
    if not args.texts:
        parser.error('the texts file is needed to fill a catalogue')

    texts = load_texts(args.texts)
    tree = ET.parse(args.catalogue)
    missing = fill(tree.getroot(), texts)
    with open(args.catalogue, 'w', encoding='utf-8') as handle:
        handle.write(serialise(tree.getroot()))
    lines = ['%s\t%r' % pair for pair in missing]
    if args.missing:
        with open(args.missing, 'w', encoding='utf-8') as handle:
            handle.write('\n'.join(lines) + ('\n' if lines else ''))
    else:
        for line in lines:
            print(line)
    print('%d message(s) still unfinished' % len(missing), file=sys.stderr)


if __name__ == '__main__':
    main()
