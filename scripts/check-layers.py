#!/usr/bin/env python3
"""Fails on an include that runs the wrong way between the layers: scripts/check-layers.py [ROOT]

engine knows nothing above it, framework knows only engine, sdk knows engine and framework;
game/core includes no feature folder, and no feature includes the start-up that wires them together.
Every layer exports the repository root as its include path, so the compiler alone would not notice.
"""
import os
import re
import sys

FEATURES = ("economy", "match3", "ui", "resources", "services", "world", "meta", "guides", "startup")

# (folder of the including files, forbidden include prefixes, prefixes allowed all the same, the rule in
# words, subfolders the rule does not cover)
RULES = [
    ("engine", ("framework/", "sdk/", "game/"), (), "engine includes only engine", ()),
    ("framework", ("sdk/", "game/"), (), "framework includes only engine and framework", ()),
    ("sdk", ("game/",), (), "sdk includes no game code", ()),
    ("game/core", tuple(f"game/{f}/" for f in FEATURES), (), "game/core includes no feature folder", ()),
    ("game", ("game/startup/",), (), "only game/startup includes game/startup", ("game/startup",)),
    # The data tables are a library of their own that the table compiler links alone.
    ("game/datatables", ("sdk/", "game/"), ("game/datatables/",),
     "game/datatables includes only engine, framework and itself", ()),
]
SOURCES = (".h", ".hpp", ".cpp", ".inl")
INCLUDE = re.compile(r'^\s*#\s*include\s*[<"]([^>"]+)[>"]')


def includes(root, folder):
    """Yields (file, line number, included path) for every source under folder, paths from the root."""
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(base, name)
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8", errors="replace") as f:
                for number, line in enumerate(f, 1):
                    m = INCLUDE.match(line)
                    if not m:
                        continue
                    target = m.group(1)
                    # An include written relative to the file's own folder counts by where it lands.
                    if target.startswith("."):
                        target = os.path.normpath(os.path.join(os.path.dirname(rel), target))
                    yield rel, number, target.replace(os.sep, "/")


def main():
    root = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
    wrong = 0
    for folder, forbidden, allowed, rule, exempt in RULES:
        for rel, number, target in includes(root, folder):
            if any(rel.startswith(e + "/") for e in exempt):
                continue
            if target.startswith(forbidden) and not target.startswith(allowed):
                print(f"{rel}:{number}: includes {target} ({rule})")
                wrong += 1
    if wrong:
        print(f"{wrong} wrong-way include(s): move the code to the layer or folder it needs, "
              "or reach the feature through core's ids, events and proxies.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
