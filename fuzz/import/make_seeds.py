#!/usr/bin/python3
# Writes the first inputs of the import harnesses (fuzz/corpus/import-*)
# from the import test fixtures, in the form each harness takes (see
# ImportFuzzTargets.h).
#
#   /usr/bin/python3 fuzz/import/make_seeds.py
import os
import struct
import zipfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
FIX = os.path.join(ROOT, "tests", "import", "fixtures")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")


def read(name):
    with open(os.path.join(FIX, name), "rb") as f:
        return f.read()


def seed(corpus, name, data):
    folder = os.path.join(CORPUS, "import-" + corpus)
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as f:
        f.write(data)


def pair(table, companion):
    return struct.pack("<I", len(table)) + table + companion


seed("xls", "book.xls", read("book.xls"))
with zipfile.ZipFile(os.path.join(FIX, "book.xlsx")) as z:
    parts = [z.read(n) for n in ("xl/workbook.xml", "xl/_rels/workbook.xml.rels", "xl/sharedStrings.xml",
                                 "xl/styles.xml", "xl/worksheets/sheet1.xml")]
    seed("xlsx", "parts", b"\n=====\n".join(p.rstrip(b"\n") for p in parts))
seed("xlsx", "book.xlsx", read("book.xlsx"))
with zipfile.ZipFile(os.path.join(FIX, "book.ods")) as z:
    seed("ods", "content.xml", z.read("content.xml"))
seed("dbf", "members", pair(read("members.dbf"), read("members.dbt")))
seed("paradox", "people", pair(read("people.db"), read("people.mb")))
seed("html", "page.htm", read("page.htm"))
seed("html", "nested.htm", b"<table><caption>A</caption><tr><td>x<table><tr><td>in</td></tr></table></td></tr>"
     b"<tr><td colspan=3>y</td><th>z</th></tr></table><table><caption>A</caption></table>")
seed("csv", "list.v2.csv", read("list.v2.csv"))
seed("csv", "plain.csv", b"a,b,,a\r\n1,2,3,4\n\"x\"\"y\",\"z\n\",,\n")
