#!/usr/bin/env python3
"""Check that every translation in the given .ts files keeps what the program
relies on in its source text: the same %1..%9 and %n placeholders, the same
number of &-accelerators and line breaks, a trailing ":" or "..." and leading
or trailing white space where the source has them.

usage: check_ts.py FILE.ts [FILE.ts ...]   (exit status 1 when a check fails)
"""
import os
import re
import sys
import xml.etree.ElementTree as ET

sys.dont_write_bytecode = True  # leave no cache beside the scripts
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from fill_ts import read_text  # noqa: E402

PLACEHOLDER = re.compile(r'%(?:\d|n)')
ACCELERATOR = re.compile(r'&(?=[^&\s])')


def problems(source, text):
    found = []
    if set(PLACEHOLDER.findall(source)) != set(PLACEHOLDER.findall(text)):
        found.append('placeholders')
    if len(ACCELERATOR.findall(source)) != len(ACCELERATOR.findall(text)):
        found.append('accelerators')
    if source.count('\n') != text.count('\n') or source.count('\r') != text.count('\r'):
        found.append('line breaks')
    if source.rstrip().endswith(':') != text.rstrip().endswith(':'):
        found.append('trailing ":"')
    if source.rstrip().endswith('...') != text.rstrip().endswith('...'):
        found.append('trailing "..."')
    if source[:1].isspace() != text[:1].isspace() or source[-1:].isspace() != text[-1:].isspace():
        found.append('white space')
    return found


def main():
    failed = False
    for path in sys.argv[1:]:
        for context in ET.parse(path).getroot().iter('context'):
            for message in context.iter('message'):
                source = read_text(message.find('source'))
                translation = message.find('translation')
                if translation.get('type') in ('unfinished', 'vanished', 'obsolete'):
                    continue
                forms = translation.findall('numerusform')
                for text in ([read_text(f) for f in forms] if forms else [read_text(translation)]):
                    found = problems(source, text)
                    if found:
                        failed = True
                        print(f'{path}: {context.findtext("name")}: {", ".join(found)}: {source!r} -> {text!r}')
    return 1 if failed else 0


if __name__ == '__main__':
    sys.exit(main())
