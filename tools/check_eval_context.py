#!/usr/bin/env python3
"""Checks that no source of math/, core/ or eval/ reads a process-wide
preference or keeps a value of its own for the whole process.

Every function of the number engine, the unit layer and the evaluator that
depends on a preference takes it as an argument: the evaluation context, or
the engine context (imaginary unit, angle unit, complex numbers, result
rounding, unit exponent style, radix character) made from it. A caller that
means "the settings as they are now" makes the context where it stands. So
no file of these folders may

- read the context of the moment: EvalContext::current(),
  HistoryEntryContext::current();
- read the settings record or a preference Settings keeps for the process:
  Settings::instance(), Settings::storedRadixCharacter() and every other
  static function of Settings but the few that only compute (they map a
  letter or a style to another, or read the record's defaults);
- read the settings file: QSettings;
- keep a process-wide variable: one at namespace scope, a static data member
  or a function's static, unless it is const, constexpr, thread_local or an
  atomic. Such a variable is where a preference of the moment would live
  again; the few that the engine sets up once and only reads afterwards are
  named below, each with the reason it may stay.

The one place that makes the engine's letters from the settings is
EvalContext::fromSettings in eval/evalcontext.cpp: it alone may call the
Settings functions that read a preference (never Settings::instance(): it is
handed the record). Comments, string literals and preprocessor lines are not
code and are not looked at.

Usage: check_eval_context.py SOURCE_FOLDER
SOURCE_FOLDER holds math/, core/ and eval/. Prints each finding
("eval/file:line: uses Settings::instance()", "math/file:line: keeps
process-wide state in name") and exits 1 if there is one, 0 if there is
none; 2 for a wrong call.
"""

import os
import re
import sys

# The shared walk lives beside this file, also when a test loads it by path.
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from source_tree import source_files  # noqa: E402

FOLDERS = ('math', 'core', 'eval')
SOURCE_SUFFIXES = ('.h', '.cpp')

# The reads of the context of the moment, blanks allowed around "::" and
# before the opening parenthesis. Each pattern here is taken only where a
# name starts (see word_starts).
CONTEXT_READS = [
    ('EvalContext::current()', re.compile(r'EvalContext\s*::\s*current\s*\(')),
    ('HistoryEntryContext::current()', re.compile(r'HistoryEntryContext\s*::\s*current\s*\(')),
]

# A call of a static function of Settings; the name is group 1.
SETTINGS_CALL = re.compile(r'Settings\s*::\s*(\w+)\s*\(')

# The static functions of Settings that read no preference: they compute
# from their arguments only, or give the record's defaults.
SETTINGS_COMPUTING = {
    'groupSeparatorOfStyle',
    'parseComplexForm',
    'radixCharacterFor',
    'radixCharacterOfStyle',
    'recordDefaults',
}

# The settings file itself.
SETTINGS_FILE = re.compile(r'QSettings(?!\w)')

# The function that makes the contexts from the settings, and the one file
# that holds it. In its body the Settings functions that read a preference
# are allowed.
MAKER_FILE = 'eval/evalcontext.cpp'
MAKER = re.compile(r'(?<!\w)EvalContext\s+EvalContext\s*::\s*fromSettings\s*\(')
MAKER_READS_NOT_ALLOWED = {'instance'}

# The process-wide variables that may stay, by file: each is set once while
# the library or the program starts, before a second thread runs, and only
# read afterwards, or it belongs to the window and is used on its thread only.
# A name ending in "*" stands for every name it begins.
KEPT_STATE = {
    'math/dfconst.cpp': {
        'initialized': 'set by the library start-up, which makes the constants once',
        'dfconst_*': 'the library\'s constants, computed once at start-up and only read afterwards',
    },
    'math/dnum.cpp': {
        'dnum_mul_threshold': 'the split of the recursive multiplication, set at start-up',
        'use_avx2': 'whether the processor has the vector instructions, found at start-up',
        'use_avx512': 'whether the processor has the 512-bit byte instructions, found at start-up',
        'shared_zero': 'a shared record made at start-up, never changed',
        'shared_one': 'a shared record made at start-up, never changed',
        'shared_two': 'a shared record made at start-up, never changed',
    },
    'core/displayunit.cpp': {
        'table': 'the preferred units, built once from the fixed unit table and only read afterwards',
    },
    'eval/definitions.cpp': {
        'processEvaluator': 'the window\'s evaluator, used on the window\'s thread only',
    },
    'eval/functionrepo.cpp': {
        'repoInstance': 'the function catalogue, made before a second thread runs and only read while one does',
        'names': 'the category names of the functions dock, on the window\'s thread only',
    },
}

# A comment, a string or character literal (raw strings included), or any
# other character, in the order C++ reads them.
TOKEN = re.compile(r'''
    (?=[/R"'])
    (?:
      (?P<line>//[^\n]*)
    | (?P<block>/\*.*?\*/)
    | (?P<raw>R"(?P<delimiter>[^()\\\s]{0,16})\(.*?\)(?P=delimiter)")
    | (?P<string>"(?:\\.|[^"\\\n])*")
    | (?P<char>'(?:\\.|[^'\\\n])*')
    )
''', re.S | re.X)

# A preprocessor line with its continuations.
DIRECTIVE = re.compile(r'^[ \t]*#(?:[^\n]*\\\n)*[^\n]*', re.M)


def blank(match):
    """The matched text as blanks, its line breaks kept."""
    return '\n'.join(' ' * len(part) for part in match.group(0).split('\n'))


def code_only(text):
    """The text with comments, literals and preprocessor lines blanked out,
    line breaks kept, so that positions and line numbers stay those of the
    file."""
    return DIRECTIVE.sub(blank, TOKEN.sub(blank, text))


def checked_files(root):
    """Every source file of the checked folders under root, as (path relative
    to root, full path), sorted."""
    found = []
    for folder in FOLDERS:
        found += source_files(os.path.join(root, folder), SOURCE_SUFFIXES, root)
    return found


def line_of(code, position):
    return code.count('\n', 0, position) + 1


def word_starts(code, match):
    """Whether match begins a name rather than the end of a longer one."""
    start = match.start()
    return start == 0 or not (code[start - 1].isalnum() or code[start - 1] == '_')


def matches(pattern, code):
    return (match for match in pattern.finditer(code) if word_starts(code, match))


def maker_body(code):
    """The span of the body of EvalContext::fromSettings in code, or None."""
    match = MAKER.search(code)
    if not match:
        return None
    opening = code.find('{', match.end())
    if opening < 0:
        return None
    depth = 0
    for position in range(opening, len(code)):
        if code[position] == '{':
            depth += 1
        elif code[position] == '}':
            depth -= 1
            if depth == 0:
                return (opening, position)
    return None


def reads(relative, code):
    """The reads of a process-wide preference in code, as (line, message)."""
    found = []
    for name, pattern in CONTEXT_READS:
        for match in matches(pattern, code):
            found.append((line_of(code, match.start()), f'uses {name}'))
    body = maker_body(code) if relative == MAKER_FILE else None
    for match in matches(SETTINGS_CALL, code):
        function = match.group(1)
        if function in SETTINGS_COMPUTING:
            continue
        if body and body[0] < match.start() < body[1] and function not in MAKER_READS_NOT_ALLOWED:
            continue
        found.append((line_of(code, match.start()), f'uses Settings::{function}()'))
    for match in matches(SETTINGS_FILE, code):
        found.append((line_of(code, match.start()), 'uses QSettings'))
    return found


# The characters that open or close a scope, a bracket or a statement.
PUNCTUATION = re.compile(r'[{}()\[\];]')
# What stands before the brace of a namespace (or of an extern "C" block).
NAMESPACE_HEAD = re.compile(r'(?<!\w)(namespace(\s+[\w:]+)?|extern)\s*$')
# What stands before the brace of an initializer, unless it is a class's or
# a function's.
INITIALIZER_HEAD = re.compile(r'(=|\w|\]|>)\s*$')
CLASS_HEAD = re.compile(r'(?<!\w)(class|struct|union|enum)(?!\w)')
FUNCTION_HEAD = re.compile(r'\)\s*((const|noexcept|override|final|mutable|volatile|&|&&)\s*)*$')
STATEMENT_HEAD = re.compile(r'(?<!\w)(else|do|try)\s*$')


def statements(code):
    """Each statement that ends with ';' outside parentheses, as (start, text,
    at namespace scope). A brace after '=', a name or a bracket opens an
    initializer, which belongs to its statement; any other brace opens a
    namespace, a class or a body, and a statement starts after it."""
    found = []
    scopes = []  # 'namespace', 'initializer' or 'body', innermost last
    start = 0
    parentheses = 0
    for match in PUNCTUATION.finditer(code):
        character = match.group(0)
        position = match.start()
        if character in '([':
            parentheses += 1
        elif character in ')]':
            parentheses -= 1
        elif character == '{':
            head = code[start:position]
            if parentheses > 0:
                scopes.append('initializer')
            elif NAMESPACE_HEAD.search(head):
                scopes.append('namespace')
                start = position + 1
            elif (INITIALIZER_HEAD.search(head) and not CLASS_HEAD.search(head)
                  and not FUNCTION_HEAD.search(head) and not STATEMENT_HEAD.search(head)):
                scopes.append('initializer')
            else:
                scopes.append('body')
                start = position + 1
        elif character == '}':
            scope = scopes.pop() if scopes else 'body'
            if scope != 'initializer':
                start = position + 1
        elif character == ';' and parentheses == 0 and (not scopes or scopes[-1] != 'initializer'):
            found.append((start, code[start:position], all(scope == 'namespace' for scope in scopes)))
            start = position + 1
    return found


# Labels and attributes before a declaration.
LEADING = re.compile(r'^(?:(?:public|private|protected|signals|slots|Q_SLOTS|Q_SIGNALS|default|case\s+[^:]+)'
                     r'\s*:(?!:)\s*|\[\[[^\]]*\]\]\s*)*')
NOT_A_VARIABLE = re.compile(r'(using|typedef|template|friend|namespace|class|struct|union|enum|extern'
                            r'|static_assert|return|Q_[A-Z_]+)(?!\w)')
READ_ONLY = re.compile(r'(?<!\w)(const|constexpr|constinit|consteval|thread_local)(?!\w)')
ATOMIC = re.compile(r'std\s*::\s*(atomic|once_flag|mutex)(?!\w)')


def variable_name(text, at_namespace_scope):
    """The name of the mutable process-wide variable text declares, or None:
    at namespace scope any variable, elsewhere a static one."""
    statement = LEADING.sub('', ' '.join(text.split()))
    specifiers = re.match(r'(?:(?:static|inline)\s+)*', statement).group(0)
    if not at_namespace_scope and 'static' not in specifiers.split():
        return None
    rest = statement[len(specifiers):]
    if not rest or NOT_A_VARIABLE.match(rest):
        return None
    declarator = re.split(r'=|\{', statement, maxsplit=1)[0]
    if '(' in declarator or READ_ONLY.search(declarator) or ATOMIC.search(declarator):
        return None
    name = re.search(r'(\w+)\s*(?:\[[^\]]*\]\s*)*$', declarator)
    return name.group(1) if name else None


def kept(relative, name):
    for allowed in KEPT_STATE.get(relative, {}):
        if name == allowed or (allowed.endswith('*') and name.startswith(allowed[:-1])):
            return True
    return False


def process_wide_state(relative, code):
    """The process-wide variables in code that are not kept on purpose, as (line, message)."""
    found = []
    for start, text, at_namespace_scope in statements(code):
        name = variable_name(text, at_namespace_scope)
        if name and not kept(relative, name):
            at = start + re.search(r'(?<!\w)' + name + r'(?!\w)', text).start()
            found.append((line_of(code, at), f'keeps process-wide state in {name}'))
    return found


def violations(root):
    """The findings in the tree at root, as message lines."""
    problems = []
    for relative, path in checked_files(root):
        with open(path, encoding='utf-8') as handle:
            code = code_only(handle.read())
        for number, message in reads(relative, code) + process_wide_state(relative, code):
            problems.append((relative, number, f'{relative}:{number}: {message}'))
    return [message for _, _, message in sorted(problems)]


def main(arguments):
    if len(arguments) != 1 or not all(os.path.isdir(os.path.join(arguments[0], f)) for f in FOLDERS):
        print('usage: check_eval_context.py SOURCE_FOLDER (the folder of math/, core/ and eval/)',
              file=sys.stderr)
        return 2
    problems = violations(arguments[0])
    for problem in problems:
        print(problem)
    if problems:
        print(f'{len(problems)} read(s) of a process-wide preference or process-wide state in math/, core/ and eval/')
        return 1
    print('math/, core/ and eval/ read no process-wide preference: every context is handed in')
    return 0


if __name__ == '__main__':
    sys.exit(main(sys.argv[1:]))
