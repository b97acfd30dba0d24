#!/usr/bin/env python3
"""Fails on an include that runs the wrong way between the layers, and on money that goes around its path:
scripts/check-layers.py [ROOT]

engine knows nothing above it, framework knows only engine, sdk knows engine and framework;
no feature includes the start-up that wires them together. Inside game/ the feature folders stand in an
order (FEATURE_ORDER): a folder includes only itself and the folders on the steps below it, never one on
its own step or above. A feature that needs something of one above reaches it through core's ids, events
and proxies, or start-up joins the two.
Every layer exports the repository root as its include path, so the compiler alone would not notice.

The player's cash, diamonds and video tickets move only through the economy's one path (Rewards::Give and
Rewards::TrySpend, game/economy/Rewards.h), which records and saves every credit and spend before anything is
shown. Outside the path and the proxies that hold the currencies (MONEY_HOLDERS), a call that credits or spends
them directly (AROUND_THE_PATH) is refused.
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

# The path and the proxies it moves the currencies in.
MONEY_HOLDERS = ("game/economy/Rewards.", "game/economy/ItemProxy.", "game/economy/UserProxy.")
# Calls that move a currency without the path: the currency proxies' own credits and spends, and cash (item 1)
# added to or taken from the inventory.
AROUND_THE_PATH = (
    (re.compile(r"(?:->|\.)\s*(AddDiamond|UseDiamond|AddVideoTicket|UseTicket)\s*\("), "a currency proxy's"),
    (re.compile(r"(?:->|\.)\s*(AddItem|UseItem)\s*\(\s*(?:1|(?:ItemProxy::)?CashId)\s*,"), "the cash item's"),
)
COMMENT = re.compile(r"//[^\n]*|/\*.*?\*/", re.S)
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


def around_the_path(root):
    """Yields (file, line number, call, whose) for each credit or spend of a currency outside its path."""
    for base, dirs, files in os.walk(os.path.join(root, "game")):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(base, name)
            rel = os.path.relpath(path, root).replace(os.sep, "/")
            if rel.startswith(MONEY_HOLDERS):
                continue
            with open(path, encoding="utf-8", errors="replace") as f:
                # Comments blanked, newlines kept, so that a call split over lines is still found where it starts.
                text = COMMENT.sub(lambda m: "\n" * m.group(0).count("\n"), f.read())
            for pattern, whose in AROUND_THE_PATH:
                for m in pattern.finditer(text):
                    yield rel, text.count("\n", 0, m.start()) + 1, m.group(1), whose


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
    around = 0
    for rel, number, call, whose in around_the_path(root):
        print(f"{rel}:{number}: calls {whose} {call} directly: credit through Rewards::Give and spend through "
              "Rewards::TrySpend (game/economy/Rewards.h), which record and save it")
        around += 1
    wrong += around
    print(f"{around} credit(s) or spend(s) around the money's path")
    if wrong - around:
        print(f"{wrong - around} wrong-way include(s): move the code to the layer or folder it needs, "
              "or reach the feature through core's ids, events and proxies.")
    if wrong:
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main())
