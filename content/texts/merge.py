#!/usr/bin/env python3
"""Joins the text fragments under content/texts/<area>/<Language>.txt into one table per language.

Each fragment line is "id|text" (a positive decimal id; "\\n" stands for a line break); blank lines
and lines starting with "#" are notes. The output is the table the game reads: the header line
"Id|Text", then every id of every area in ascending order.

The join refuses, naming file and line: a malformed line, an id given twice (in one area or in two),
and a language that lacks an id English has or has one English lacks. A broken table never ships.

With --language-table FILE it also writes the text form of the Language data table (English texts by id)
from the English fragments, so that the table and the text tables have one source.
"""
import os
import sys

LANGUAGES = ["English", "French", "German", "Indonesian", "Japanese", "Korean",
             "PortuguesePortugal", "Russian", "Spanish", "Thai"]


def read_fragment(path, table, errors):
    with open(path, encoding="utf-8") as f:
        for number, raw in enumerate(f, 1):
            line = raw.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            where = f"{path}:{number}"
            bar = line.find("|")
            key = line[:bar].strip() if bar >= 0 else ""
            if bar < 0 or not key.isdigit() or int(key) <= 0:
                errors.append(f"{where}: expected 'id|text' with a positive decimal id, got {line!r}")
                continue
            text = line[bar + 1:].strip()
            if "|" in text:
                errors.append(f"{where}: id {key}: a text may not hold '|'")
                continue
            if not text:
                errors.append(f"{where}: id {key} has an empty text")
                continue
            ident = int(key)
            if ident in table:
                errors.append(f"{where}: id {ident} is given again (first at {table[ident][1]})")
                continue
            table[ident] = (text, where)


def write_language_table(path, english):
    # The data-table text form: a note cell, the id, the English text; double quotes at a cell's ends
    # would be trimmed by the table reader, so they are refused with the line that holds them.
    lines = ["# Language: English texts by id.",
             "# Written by content/texts/merge.py from content/texts/<area>/English.txt; edit those.",
             "# note | Id | English"]
    for ident in sorted(english):
        text, _ = english[ident]
        lines.append(f"|{ident}|{text}")
    os.makedirs(os.path.dirname(os.path.abspath(path)), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")


def main():
    args = sys.argv[1:]
    language_table = None
    if len(args) == 4 and args[2] == "--language-table":
        language_table = args[3]
        args = args[:2]
    if len(args) != 2:
        sys.exit("usage: merge.py CONTENT_TEXTS_DIR OUTPUT_DIR [--language-table FILE]")
    source, output = args
    areas = sorted(d for d in os.listdir(source) if os.path.isdir(os.path.join(source, d)))
    errors = []
    tables = {}
    for language in LANGUAGES:
        table = {}
        for area in areas:
            path = os.path.join(source, area, language + ".txt")
            if os.path.exists(path):
                read_fragment(path, table, errors)
            elif os.path.exists(os.path.join(source, area, "English.txt")):
                errors.append(f"{os.path.join(source, area)}: no {language}.txt beside English.txt")
        tables[language] = table
    english = tables["English"]
    for ident, (text, where) in english.items():
        if text.startswith('"') or text.endswith('"'):
            errors.append(f"{where}: id {ident}: an English text may not start or end with '\"'")
    for language in LANGUAGES[1:]:
        table = tables[language]
        for ident in sorted(set(english) - set(table)):
            errors.append(f"{language}: id {ident} ({english[ident][1]}) has no {language} text")
        for ident in sorted(set(table) - set(english)):
            errors.append(f"{table[ident][1]}: id {ident} is not in English")
    if errors:
        for e in errors:
            print(f"error: {e}", file=sys.stderr)
        sys.exit(1)
    os.makedirs(output, exist_ok=True)
    for language, table in tables.items():
        body = "Id|Text\n" + "".join(f"{i}|{table[i][0]}\n" for i in sorted(table))
        with open(os.path.join(output, f"uiText_{language}.csv"), "w", encoding="utf-8", newline="\n") as f:
            f.write(body)
    if language_table:
        write_language_table(language_table, english)


if __name__ == "__main__":
    main()
