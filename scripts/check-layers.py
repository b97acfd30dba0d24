#!/usr/bin/env python3
"""Fails on an include that runs the wrong way between the layers: scripts/check-layers.py [ROOT]

engine knows nothing above it, framework knows only engine, sdk knows engine and framework;
no feature includes the start-up that wires them together. Inside game/ the feature folders stand in an
order (FEATURE_ORDER): a folder includes only itself and the folders on the steps below it, never one on
its own step or above. A feature that needs something of one above reaches it through core's ids, events
and proxies, or start-up joins the two.
Every layer exports the repository root as its include path, so the compiler alone would not notice.
"""
import os
import re
import sys

# The steps of game/, lowest first; the folders on one step know nothing of each other.
FEATURE_ORDER = (
    ("core",),
    ("resources", "localization", "datatables"),
    ("ui",),
    ("services",),
    ("economy",),
    ("match3", "world"),
    ("meta", "guides"),
    ("startup",),
)
STEP = {folder: step for step, folders in enumerate(FEATURE_ORDER) for folder in folders}

# (folder of the including files, forbidden include prefixes, prefixes allowed all the same, the rule in
# words, subfolders the rule does not cover)
RULES = [
    ("engine", ("framework/", "sdk/", "game/"), (), "engine includes only engine", ()),
    ("framework", ("sdk/", "game/"), (), "framework includes only engine and framework", ()),
    ("sdk", ("game/",), (), "sdk includes no game code", ()),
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


def feature_of(path):
    """The feature folder of a path under game/ ("game/world/lines/Belt.h" is in "world"), or None."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "game" and parts[1] in STEP else None


def upward(root):
    """Yields (file, line number, included path, words) for each include between feature folders that does
    not run down the order."""
    for rel, number, target in includes(root, "game"):
        source, included = feature_of(rel), feature_of(target)
        if source is None or included is None or source == included:
            continue
        if STEP[included] > STEP[source]:
            yield rel, number, target, f"{source} is below {included}"
        elif STEP[included] == STEP[source]:
            yield rel, number, target, f"{source} and {included} stand side by side"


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
    order = " < ".join(", ".join(folders) for folders in FEATURE_ORDER)
    up = 0
    for rel, number, target, words in upward(root):
        # The start-up rule above has said it already.
        if target.startswith("game/startup/"):
            continue
        print(f"{rel}:{number}: includes {target} ({words}: {order})")
        up += 1
    wrong += up
    print(f"{up} upward include(s) between the feature folders of game/")
    if wrong:
        print(f"{wrong} wrong-way include(s): move the code to the layer or folder it needs, "
              "or reach the feature through core's ids, events and proxies.")
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
