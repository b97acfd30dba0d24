#!/usr/bin/env python3
"""The join of the text fragments on planted trees: each broken tree is refused with the file and line at
fault and writes no table; a good one gives the ten tables and the Language data table in id order."""
import os
import subprocess
import sys
import tempfile

MERGE = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "..", "content", "texts", "merge.py")
LANGUAGES = ["English", "French", "German", "Indonesian", "Japanese", "Korean",
             "PortuguesePortugal", "Russian", "Spanish", "Thai"]

# (name, {area/Language: text} over a good tree of two areas, words the refusal must hold or None)
CASES = [
    ("a good tree", {}, None),
    ("an id twice in one area", {"b/English.txt": "7|Seven\n7|Again\n"}, "b/English.txt:2: id 7 is given again"),
    ("an id in two areas", {"b/English.txt": "5|Five\n7|Seven\n"}, "id 5 is given again (first at"),
    ("a language without an English id", {"b/Thai.txt": "# no seven\n"}, "Thai: id 7 ("),
    ("a language with an id English lacks", {"b/German.txt": "7|Sieben\n8|Acht\n"}, "b/German.txt:2: id 8 is not in English"),
    ("a line without a bar", {"a/French.txt": "5|Cinq\nsix\n"}, "a/French.txt:2: expected 'id|text'"),
    ("an id that is no number", {"a/French.txt": "5|Cinq\nx|six\n"}, "a/French.txt:2: expected 'id|text'"),
    ("an empty text", {"a/Korean.txt": "5|\n"}, "a/Korean.txt:1: id 5 has an empty text"),
    ("a text with a bar", {"a/Korean.txt": "5|a|b\n"}, "a/Korean.txt:1: id 5: a text may not hold '|'"),
    ("a quoted English text", {"a/English.txt": '5|"Five"\n'}, "may not start or end with"),
    ("a language file missing", {"b/Spanish.txt": None}, "no Spanish.txt beside English.txt"),
]


def plant(tree, changes):
    files = {}
    for language in LANGUAGES:
        files[f"a/{language}.txt"] = "# area a\n5|Five\n"
        files[f"b/{language}.txt"] = "7|Seven\n"
    files.update(changes)
    for rel, text in files.items():
        if text is None:
            continue
        os.makedirs(os.path.join(tree, os.path.dirname(rel)), exist_ok=True)
        with open(os.path.join(tree, rel), "w", encoding="utf-8") as f:
            f.write(text)


def main():
    failures = []
    for name, changes, refusal in CASES:
        with tempfile.TemporaryDirectory() as tree:
            source, out = os.path.join(tree, "texts"), os.path.join(tree, "out")
            plant(source, changes)
            table = os.path.join(out, "Language.txt")
            result = subprocess.run([sys.executable, MERGE, source, out, "--language-table", table],
                                    capture_output=True, text=True)
            if refusal:
                if result.returncode == 0 or refusal not in result.stderr:
                    failures.append(f"{name}: exit {result.returncode}, said:\n{result.stderr}")
                if os.path.exists(out):
                    failures.append(f"{name}: a table was written although the join failed")
                continue
            if result.returncode != 0:
                failures.append(f"{name}: refused:\n{result.stderr}")
                continue
            with open(os.path.join(out, "uiText_English.csv"), encoding="utf-8") as f:
                if f.read() != "Id|Text\n5|Five\n7|Seven\n":
                    failures.append(f"{name}: the English table is not the header and the ids in order")
            with open(table, encoding="utf-8") as f:
                rows = [line for line in f.read().splitlines() if not line.startswith("#")]
            if rows != ["|5|Five", "|7|Seven"]:
                failures.append(f"{name}: the Language table reads {rows}")
            if len([n for n in os.listdir(out) if n.startswith("uiText_")]) != len(LANGUAGES):
                failures.append(f"{name}: not one table per language")
    for f in failures:
        print(f)
    print(f"{len(CASES) - len(failures)} of {len(CASES)} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
