#!/usr/bin/env python3
"""The text-id check on planted trees: an id the tables lack, a language that lacks an id, an id that is not
written out, and built tables that miss a text all fail; a tree whose code asks only for texts every language
has passes."""
import os
import shutil
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.join(HERE, "..", "..")
CHECK = os.path.join(REPO, "scripts", "check-text-ids.py")
MERGE = os.path.join(REPO, "content", "texts", "merge.py")
LANGUAGES = ["English", "French", "German", "Indonesian", "Japanese", "Korean",
             "PortuguesePortugal", "Russian", "Spanish", "Thai"]
GOOD_TEXTS = "50000|Hello\n50001|Play\n"
GOOD_CODE = ('label.textId = TextId{50000};\n'
             'const TextId play{50001};\n'
             'TextId none{0};\n'
             'std::string s = localization.GetString("50001");\n')

# (name, code of game/ui/A.cpp, texts per language (None: the good ones), must fail, words in the report)
CASES = [
    ("every text is there", GOOD_CODE, {}, False, None),
    ("an id the tables lack", GOOD_CODE + "B::Label(p, \"X\", TextId{50002});\n", {}, True,
     "game/ui/A.cpp:5: text id 50002 is not in the English table"),
    ("a key string the tables lack", 'GetString("777")\n', {}, True, "text id 777 is not in the English table"),
    ("a language without an id", GOOD_CODE, {"Thai": "50000|สวัสดี\n"}, True, "Thai: id 50001 has no Thai text"),
    ("an id that is not written out", "TextId{base + i};\n", {}, True, "is not a written-out number"),
    ("an id from a variable", "auto t = TextId(id);\n", {}, True, "is not a written-out number"),
]


def plant(tree, code, texts):
    os.makedirs(os.path.join(tree, "content", "texts", "ui"))
    shutil.copy(MERGE, os.path.join(tree, "content", "texts", "merge.py"))
    for language in LANGUAGES:
        with open(os.path.join(tree, "content", "texts", "ui", language + ".txt"), "w", encoding="utf-8") as f:
            f.write(texts.get(language, GOOD_TEXTS))
    os.makedirs(os.path.join(tree, "game", "ui"))
    with open(os.path.join(tree, "game", "ui", "A.cpp"), "w") as f:
        f.write(code)


def run(*args):
    return subprocess.run([sys.executable, CHECK, *args], capture_output=True, text=True)


def main():
    failures = []
    for name, code, texts, must_fail, words in CASES:
        with tempfile.TemporaryDirectory() as tree:
            plant(tree, code, texts)
            result = run(tree)
            if (result.returncode != 0) != must_fail or (words and words not in result.stdout):
                failures.append(f"{name}: exit {result.returncode}, report:\n{result.stdout}{result.stderr}")

    # Built tables: one that lacks a text English has fails, the full set passes.
    with tempfile.TemporaryDirectory() as tree:
        plant(tree, GOOD_CODE, {})
        built = os.path.join(tree, "built")
        subprocess.run([sys.executable, MERGE, os.path.join(tree, "content", "texts"), built], check=True)
        if run(tree, "--tables", built).returncode != 0:
            failures.append("the built tables of a good tree are refused")
        with open(os.path.join(built, "uiText_Korean.csv"), "w", encoding="utf-8") as f:
            f.write("Id|Text\n50000|안녕하세요\n")
        result = run(tree, "--tables", built)
        if result.returncode == 0 or "Korean: id 50001 has no Korean text" not in result.stdout:
            failures.append(f"a built Korean table without 50001 passes:\n{result.stdout}")
        os.remove(os.path.join(built, "uiText_Korean.csv"))
        result = run(tree, "--tables", built)
        if result.returncode == 0 or "the Korean table is missing" not in result.stdout:
            failures.append(f"a missing Korean table passes:\n{result.stdout}")

    for f in failures:
        print(f)
    print(f"{len(CASES) + 3 - len(failures)} of {len(CASES) + 3} cases as expected")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
