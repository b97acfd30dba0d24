#!/usr/bin/env python3
"""Fails on a text id that code asks for and the text tables lack, and on a language table that lacks an id
English has: scripts/check-text-ids.py [ROOT] [--tables DIR]

Code names every text as `TextId{50012}` (or `TextId(50012)`, `TextId name{50012}`), with the number written
out; a text asked for by its key string, `GetString("50012")`, counts too, and so do the constants of the
lists of text ids of the layers below the game (sdk/core/StandInText.h) and of the services
(game/services/ServiceTextIds.h). The ids are read from the sources
under app/, game/, framework/, sdk/ and tools/ and looked up in the English table. A text id made from
anything but a written-out number is refused, since no check could see which text it asks for (0, the id of
no text, is the one default). Without --tables the tables are joined from
the fragments under content/texts (as the build does); with --tables DIR the built tables in DIR
(uiText_<Language>.csv) are checked, each against the English one.
"""
import os
import re
import sys

SOURCE_FOLDERS = ("app", "game", "framework", "sdk", "tools")
SOURCES = (".h", ".hpp", ".cpp", ".inl")
ASKED = [re.compile(r"\bTextId\s*(?:[A-Za-z_]\w*\s*)?[{(]\s*(\d+)\s*[})]"),
         re.compile(r'\bGetString\s*\(\s*"(\d+)"')]
# A text id built from something else than a number: `TextId{base + i}`, `TextId(id)`.
UNSEEN = re.compile(r"\bTextId\s*(?:[A-Za-z_]\w*\s*)?[{(]\s*(?![\d\s)}])([^)}]*)[)}]")
# The type itself, whose constructor takes the number.
EXEMPT = ("game/core/TextId.h",)
# The layers below the game cannot name the game's TextId: their text ids are constants of a list.
# So do the lists of text ids the services keep beside their own text reader.
_ID_CONSTANT = re.compile(r"\bconstexpr\s+int\s+\w+\s*=\s*(\d+)\s*;")
ID_LISTS = {"sdk/core/StandInText.h": _ID_CONSTANT, "game/services/ServiceTextIds.h": _ID_CONSTANT}
LANGUAGES = ["English", "French", "German", "Indonesian", "Japanese", "Korean",
             "PortuguesePortugal", "Russian", "Spanish", "Thai"]


def asked_ids(root, unseen):
    """{id: [file:line, ...]} of every text id written in the sources; ids not written out go to unseen."""
    found = {}
    for folder in SOURCE_FOLDERS:
        for base, dirs, files in os.walk(os.path.join(root, folder)):
            dirs.sort()
            for name in sorted(files):
                if not name.endswith(SOURCES):
                    continue
                path = os.path.join(base, name)
                rel = os.path.relpath(path, root).replace(os.sep, "/")
                with open(path, encoding="utf-8", errors="replace") as f:
                    for number, line in enumerate(f, 1):
                        where = f"{rel}:{number}"
                        for pattern in ASKED + ([ID_LISTS[rel]] if rel in ID_LISTS else []):
                            for m in pattern.finditer(line):
                                if int(m.group(1)) != 0:
                                    found.setdefault(int(m.group(1)), []).append(where)
                        if rel not in EXEMPT:
                            for m in UNSEEN.finditer(line):
                                unseen.append(f"{where}: text id '{m.group(0)}' is not a written-out number")
    return found


def read_table(path):
    """{id: text} of a built table: a header line, then "id|text" lines."""
    table = {}
    with open(path, encoding="utf-8") as f:
        next(f, None)
        for line in f:
            key, bar, text = line.rstrip("\r\n").partition("|")
            if bar and key.strip().isdigit():
                table[int(key)] = text
    return table


def joined_tables(root):
    """The tables as content/texts/merge.py joins them, or the join's errors."""
    sys.path.insert(0, os.path.join(root, "content", "texts"))
    import merge  # noqa: E402  (the one reader of the fragments)
    source = os.path.join(root, "content", "texts")
    areas = sorted(d for d in os.listdir(source) if os.path.isdir(os.path.join(source, d)))
    errors, tables = [], {}
    for language in LANGUAGES:
        table = {}
        for area in areas:
            path = os.path.join(source, area, language + ".txt")
            if os.path.exists(path):
                merge.read_fragment(path, table, errors)
        tables[language] = {ident: text for ident, (text, _) in table.items()}
    return tables, errors


def main():
    args = sys.argv[1:]
    tables_dir = None
    if "--tables" in args:
        i = args.index("--tables")
        tables_dir = args[i + 1]
        del args[i:i + 2]
    root = os.path.abspath(args[0] if args else os.path.join(os.path.dirname(__file__), ".."))

    problems = []
    if tables_dir:
        tables = {}
        for language in LANGUAGES:
            path = os.path.join(tables_dir, f"uiText_{language}.csv")
            if not os.path.exists(path):
                problems.append(f"{path}: the {language} table is missing")
                tables[language] = {}
            else:
                tables[language] = read_table(path)
    else:
        tables, problems = joined_tables(root)

    english = tables.get("English", {})
    for language in LANGUAGES[1:]:
        for ident in sorted(set(english) - set(tables.get(language, {}))):
            problems.append(f"{language}: id {ident} has no {language} text ({english[ident]!r} in English)")

    unseen = []
    for ident, places in sorted(asked_ids(root, unseen).items()):
        if ident not in english:
            for where in places:
                problems.append(f"{where}: text id {ident} is not in the English table")
    problems.extend(unseen)

    for p in problems:
        print(p)
    if problems:
        print(f"{len(problems)} text problem(s): add the text to content/texts/<area>/<Language>.txt "
              "for every language, or ask for an id the tables have.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
