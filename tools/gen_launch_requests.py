#!/usr/bin/python3
"""Writes tests/data/launch_requests.txt: the request lines that a later start
of the calculator sends to the running instance, and the names of the
single-instance channel, computed independently of the program.

A request line is "activate\\n" when token, startup id and request id are all
empty, otherwise "activate " + the compact JSON object of the three strings
with its keys sorted (json.dumps with separators (',', ':'), sort_keys and
ensure_ascii False) + "\\n".

The server name is "quarkulator-single-instance-" + the first 24 hex digits of
SHA-1 over UTF-8(executable path + "|" + application data folder); the lock
file is "quarkulator-instance-" + SHA-256 hex of UTF-8(server name) + ".lock".

Line formats (tab separated; byte fields in base64, which keeps control
characters and non-ASCII text intact):
  request <case name> <token> <startupId> <id> <expected line>
  names <executable path> <data folder> <server name> <lock file name>

Run once from the repository root:
    /usr/bin/python3 tools/gen_launch_requests.py
"""

import base64
import hashlib
import json
import pathlib


def b64(data: bytes) -> str:
    return base64.b64encode(data).decode('ascii') or '-'


def request_line(token: str, startup: str, rid: str) -> bytes:
    if not token and not startup and not rid:
        return b'activate\n'
    body = json.dumps({'id': rid, 'startupId': startup, 'token': token},
                      separators=(',', ':'), sort_keys=True, ensure_ascii=False)
    return b'activate ' + body.encode('utf-8') + b'\n'


REQUESTS = [
    ('all empty', '', '', ''),
    ('id only', '', '', '0123456789abcdef0123456789abcdef'),
    ('token and startup id', 'tok-1', 'host;1234;5', 'f' * 32),
    ('quote and backslash', 'a"b\\c', '', 'x'),
    ('control characters', 'line\nfeed\ttab\r\b\f\x01\x1f', '', 'y'),
    ('slash and delete', 'a/b\x7f', 'c/d', 'z'),
    ('non-ASCII', 'µΩ−', 'Grüße', 'ünï'),
    ('outside the basic plane', '\U0001F600', '', 'e'),
    ('startup id only', '', 'only-startup', ''),
]

NAMES = [
    ('/usr/bin/quarkulator', '/home/user/.local/share/Quarkulator'),
    ('/opt/Quarkulator 1.2/quarkulator', '/home/jürgen/.local/share/Quarkulator'),
]


def main():
    out = []
    for name, token, startup, rid in REQUESTS:
        line = request_line(token, startup, rid)
        out.append('\t'.join(['request', name, b64(token.encode()), b64(startup.encode()),
                              b64(rid.encode()), b64(line)]))
    for exe, data in NAMES:
        digest = hashlib.sha1((exe + '|' + data).encode('utf-8')).hexdigest()[:24]
        server = 'quarkulator-single-instance-' + digest
        lock = 'quarkulator-instance-' + hashlib.sha256(server.encode('utf-8')).hexdigest() + '.lock'
        out.append('\t'.join(['names', b64(exe.encode()), b64(data.encode()), server, lock]))
    path = pathlib.Path(__file__).resolve().parent.parent / 'tests' / 'data' / 'launch_requests.txt'
    path.write_text('\n'.join(out) + '\n', encoding='ascii')


if __name__ == '__main__':
    main()
