#!/usr/bin/python3
"""Writes tests/data/session_tab_payloads.txt: the bodies a dragged session
tab carries and the names read back from drag bodies, computed independently
of the program.

A body is the compact JSON object {"session": name, "windowId": id} with its
keys sorted (json.dumps with separators (',', ':'), sort_keys and
ensure_ascii False), "windowId" left out when the id is empty.

A reader takes the name from "session" when the body parses as a JSON object
and "session" is a non-empty string; otherwise the whole body, decoded as
UTF-8, is the name.

Line formats (tab separated; byte fields in base64, which keeps control
characters and non-ASCII text intact; "-" for empty):
  payload <case name> <session name> <window id> <expected body>
  read <case name> <body> <expected name>

Run once from the repository root:
    /usr/bin/python3 tools/gen_session_tab_payloads.py
"""

import base64
import json
import pathlib


def b64(data: bytes) -> str:
    return base64.b64encode(data).decode('ascii') or '-'


def payload(name: str, window_id: str) -> bytes:
    body = {'session': name}
    if window_id:
        body['windowId'] = window_id
    return json.dumps(body, separators=(',', ':'), sort_keys=True, ensure_ascii=False).encode('utf-8')


def read_name(body: bytes) -> str:
    try:
        parsed = json.loads(body.decode('utf-8'))
    except (ValueError, UnicodeDecodeError):
        parsed = None
    if isinstance(parsed, dict):
        name = parsed.get('session')
        if isinstance(name, str) and name:
            return name
    return body.decode('utf-8', errors='replace')


WINDOW = 'window-3f2a9c1e-7b4d-4e8a-9c0f-1d2e3f4a5b6c'
PAYLOADS = [
    ('untitled with window', 'Untitled-1', WINDOW),
    ('without window', 'Untitled-1', ''),
    ('private', 'Private-3', WINDOW),
    ('quote and backslash', 'a"b\\c', WINDOW),
    ('control characters', 'line\nfeed\ttab\r\b\f\x01\x1f', ''),
    ('slash and delete', 'a/b\x7f', WINDOW),
    ('non-ASCII', 'Grüße µΩ−', WINDOW),
    ('outside the basic plane', '\U0001F600 tab', ''),
    ('blanks', '  two  blanks ', WINDOW),
]

READS = [
    ('written body', payload('Alpha', WINDOW)),
    ('bare name', b'foo'),
    ('bare non-ASCII name', 'Grüße'.encode('utf-8')),
    ('object without session', b'{"x":1}'),
    ('session not a string', b'{"session":5}'),
    ('empty session', b'{"session":""}'),
    ('array', b'["Alpha"]'),
    ('window only', ('{"windowId":"%s"}' % WINDOW).encode('utf-8')),
    ('spaced object', b'{ "session" : "Beta" }'),
]

lines = []
for case, name, window_id in PAYLOADS:
    lines.append('\t'.join(['payload', case, b64(name.encode('utf-8')), b64(window_id.encode('utf-8')),
                            b64(payload(name, window_id))]))
for case, body in READS:
    lines.append('\t'.join(['read', case, b64(body), b64(read_name(body).encode('utf-8'))]))

out = pathlib.Path('tests/data/session_tab_payloads.txt')
out.write_text('\n'.join(lines) + '\n', encoding='utf-8')
