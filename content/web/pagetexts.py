#!/usr/bin/env python3
"""Writes the texts of the game's own pages, content/texts/web/<Language>.txt ("id|text" lines), as the script
the pages read: texts.py TEXTS_DIR OUT.js. Each language is keyed by the tag the web view is given for it (the
navigator's language). The text tables' join (content/texts/merge.py) already refuses a language that lacks an
id English has; this refuses one again, so a page never shows an empty element.
"""
import json
import os
import sys

TAGS = {"English": "en", "French": "fr", "German": "de", "Indonesian": "id", "Japanese": "ja", "Korean": "ko",
        "PortuguesePortugal": "pt-PT", "Russian": "ru", "Spanish": "es", "Thai": "th"}


def read(path):
    texts = {}
    with open(path, encoding="utf-8") as f:
        for raw in f:
            line = raw.rstrip("\r\n")
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            key, _, text = line.partition("|")
            texts[key.strip()] = text.replace("\\n", "\n")
    return texts


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    folder, out = sys.argv[1], sys.argv[2]
    tables = {tag: read(os.path.join(folder, f"{language}.txt")) for language, tag in TAGS.items()}
    english = set(tables["en"])
    for tag, table in tables.items():
        if set(table) != english:
            sys.exit(f"{folder}: the {tag} page texts do not have the ids English has")
    os.makedirs(os.path.dirname(out), exist_ok=True)
    with open(out, "w", encoding="utf-8") as f:
        f.write("// Written by the build from content/texts/web: the pages' texts by language tag.\n")
        f.write("window.quindleTexts = " + json.dumps(tables, ensure_ascii=False, sort_keys=True) + ";\n")


main()
