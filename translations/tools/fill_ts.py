#!/usr/bin/env python3
"""Fill the unfinished entries of a Qt Linguist .ts file.

usage: fill_ts.py LANG FILE.ts [TABLE.tsv ...]

After scripts/update-translations.sh has gathered new texts, this fills each
unfinished entry whose text a table translates or the file already translates
in another context, and gives texts that need no translation in LANG their
source as translation (ko: texts with neither Chinese characters nor Latin
letters, such as the Korean windows; zh_CN: the program's own Chinese texts).
Filled entries are marked finished; what is left unfinished is listed on
standard error, to translate by hand in Qt Linguist.

A table line is "source<TAB>translation" or "context<TAB>source<TAB>translation",
with \\n, \\r, \\t and \\\\ as escapes. A table overrides what the file holds.
Sources are matched without their leading and trailing white space, and the
translation gets the source's own white space back.
"""
import os
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

HAN = re.compile(r'[\u3400-\u9fff\uf900-\ufaff]')
HANGUL = re.compile(r'[\u1100-\u11ff\u3130-\u318f\uac00-\ud7af]')
LATIN = re.compile(r'[A-Za-z]')


def unescape(text):
    out, i = [], 0
    while i < len(text):
        c = text[i]
        if c == '\\' and i + 1 < len(text):
            n = text[i + 1]
            out.append({'n': '\n', 'r': '\r', 't': '\t', '\\': '\\'}.get(n, '\\' + n))
            i += 2
        else:
            out.append(c)
            i += 1
    return ''.join(out)


def load(paths):
    general, by_context = {}, {}
    for path in paths:
        with open(path, encoding='utf-8') as f:
            for number, line in enumerate(f, 1):
                line = line.rstrip('\n')
                if not line.strip() or line.startswith('#'):
                    continue
                parts = line.split('\t')
                if len(parts) == 2:
                    general[unescape(parts[0]).strip()] = unescape(parts[1]).strip()
                elif len(parts) == 3:
                    by_context[(parts[0], unescape(parts[1]).strip())] = unescape(parts[2]).strip()
                else:
                    sys.exit(f'{path}:{number}: expected 2 or 3 tab-separated fields')
    return general, by_context


def needs_no_translation(lang, source):
    if lang == 'ko':
        return not HAN.search(source) and not LATIN.search(source)
    if lang == 'zh_CN':
        return not HANGUL.search(source) and (HAN.search(source) or not LATIN.search(source))
    return False


CONTROL = re.compile(r'[\x00-\x08\x0b-\x1f]')


def read_text(element):
    """The text of element; lupdate writes control characters such as a
    carriage return as <byte value="xd"/>."""
    if element is None:
        return ''
    parts = [element.text or '']
    for child in element:
        if child.tag == 'byte':
            value = child.get('value', '')
            parts.append(chr(int(value[1:], 16) if value.startswith('x') else int(value)))
        parts.append(child.tail or '')
    return ''.join(parts)


def write_text(element, text):
    for child in list(element):
        if child.tag == 'byte':
            element.remove(child)
    pieces = CONTROL.split(text)
    controls = CONTROL.findall(text)
    element.text = pieces[0]
    for control, piece in zip(controls, pieces[1:]):
        byte = ET.SubElement(element, 'byte', value='x%x' % ord(control))
        byte.tail = piece


def with_spacing(source, text):
    lead = source[:len(source) - len(source.lstrip())]
    trail = source[len(source.rstrip()):]
    return lead + text + trail


def main():
    lang, ts_path, tables = sys.argv[1], sys.argv[2], sys.argv[3:]
    general, by_context = load(tables)
    tree = ET.parse(ts_path)
    # The file's own finished translations, for the same text elsewhere.
    known = {}
    for message in tree.getroot().iter('message'):
        translation = message.find('translation')
        key = read_text(message.find('source')).strip()
        text = read_text(translation)
        if translation.get('type') is None and text and key not in known:
            known[key] = text.strip()
    missing = []
    for context in tree.getroot().iter('context'):
        name = context.findtext('name')
        for message in context.iter('message'):
            source = read_text(message.find('source'))
            key = source.strip()
            translation = message.find('translation')
            if (name, key) in by_context:
                text = with_spacing(source, by_context[(name, key)])
            elif key in general:
                text = with_spacing(source, general[key])
            elif translation.get('type') is None and (read_text(translation) or translation.find('numerusform') is not None):
                continue  # finished and not in the tables: keep
            elif needs_no_translation(lang, source):
                text = source
            elif key in known:
                text = with_spacing(source, known[key])
            else:
                missing.append((name, source))
                continue
            forms = translation.findall('numerusform')
            if forms:
                for form in forms:
                    write_text(form, text)
            else:
                write_text(translation, text)
            translation.attrib.pop('type', None)
    tree.write(ts_path, encoding='utf-8', xml_declaration=True)
    with open(ts_path, encoding='utf-8') as f:
        body = f.read()
    body = body.replace("<?xml version='1.0' encoding='utf-8'?>\n",
                        '<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n', 1)
    with open(ts_path, 'w', encoding='utf-8') as f:
        f.write(body)
    # Let lconvert write the file back in Qt Linguist's own layout.
    lconvert = shutil.which('lconvert') or '/usr/lib/qt6/bin/lconvert'
    if os.path.exists(lconvert):
        subprocess.run([lconvert, '-i', ts_path, '-o', ts_path], check=True)
    for name, source in missing:
        print(f'unfinished\t{name}\t{source!r}', file=sys.stderr)
    print(f'{ts_path}: {len(missing)} left unfinished', file=sys.stderr)


if __name__ == '__main__':
    main()
