#!/usr/bin/env python3
"""Fails on an include that runs the wrong way between the layers, and on money that goes around its path:
scripts/check-layers.py [ROOT]

engine knows nothing above it, framework knows only engine, sdk knows engine and framework;
no feature includes the start-up that wires them together. Inside game/ the feature folders stand in an
order (FEATURE_ORDER): a folder includes only itself and the folders on the steps below it, never one on
its own step or above. A feature that needs something of one above reaches it through core's ids, events
and proxies, or start-up joins the two. Inside a feature with an order of its own (INNER_ORDER) its folders keep
the same rule among themselves; the arrows it still has to cut while its code moves are named in INNER_PENDING.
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

# Inside a feature folder its own folders stand in steps too, lowest first, by the same rule; the files that stand
# directly in the feature folder are its folder "". A folder the order does not name is refused.
INNER_ORDER = {
    "world": (
        # Units, buildings, their registry and creator, the world the units live in; the small widgets they show.
        ("kernel", "widgets"),
        # The player's character and what it carries, which the lines, stores and lifts hand their goods to.
        ("player",),
        ("lines", "lifts"),
        ("stores",),
        ("agents",),
        ("boosts",),
        # The level: its controller, environment and templates, and the forms that still wait for their part.
        ("level", "templates", "forms", ""),
    ),
}
INNER_STEP = {
    feature: {folder: step for step, folders in enumerate(order) for folder in folders}
    for feature, order in INNER_ORDER.items()
}
# The inner arrows that still run the wrong way while the code moves into its order, (from, to) by folder; an
# entry goes when its last include does, and none is added.
INNER_PENDING = {
    "world": {
        ("", "forms"), ("", "templates"),
        ("agents", ""), ("agents", "boosts"),
        ("boosts", ""), ("boosts", "forms"), ("boosts", "templates"),
        ("forms", ""),
        ("lifts", ""), ("lifts", "agents"), ("lifts", "forms"),
        ("lines", ""), ("lines", "agents"), ("lines", "boosts"), ("lines", "forms"),
        ("stores", ""), ("stores", "agents"), ("stores", "boosts"), ("stores", "forms"),
        ("templates", ""), ("templates", "forms"),
        ("widgets", ""), ("widgets", "agents"),
    },
}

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


def inner_of(path):
    """(feature, its inner folder) of a path in a feature with an inner order ("game/world/lines/A.h" is
    ("world", "lines"), "game/world/A.h" ("world", "")), or None."""
    parts = path.split("/")
    if len(parts) < 3 or parts[0] != "game" or parts[1] not in INNER_ORDER:
        return None
    return parts[1], parts[2] if len(parts) > 3 else ""


def inner_name(feature, folder):
    return f"{feature}/{folder}" if folder else f"{feature}'s own files"


def inner_upward(root):
    """Yields (file, line number, included path, words, pending) for each include inside a feature with an inner
    order that does not run down it; a folder the order does not name is told once, at its first include."""
    unknown = set()
    for rel, number, target in includes(root, "game"):
        source, included = inner_of(rel), inner_of(target)
        if source is None:
            continue
        feature, folder = source
        steps = INNER_STEP[feature]
        if folder not in steps:
            if (feature, folder) not in unknown:
                unknown.add((feature, folder))
                yield rel, number, target, f"game/{feature}/{folder}/ stands in no step of {feature}'s order", False
            continue
        if included is None or included[0] != feature or included[1] == folder or included[1] not in steps:
            continue
        pending = (folder, included[1]) in INNER_PENDING.get(feature, ())
        here, there = inner_name(feature, folder), inner_name(feature, included[1])
        if steps[included[1]] > steps[folder]:
            yield rel, number, target, f"{here} is below {there}", pending
        elif steps[included[1]] == steps[folder]:
            yield rel, number, target, f"{here} and {there} stand side by side", pending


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
    inner = pending = 0
    for rel, number, target, words, waits in inner_upward(root):
        feature = rel.split("/")[1]
        order = " < ".join(", ".join(f or '""' for f in folders) for folders in INNER_ORDER[feature])
        if waits:
            pending += 1
        else:
            print(f"{rel}:{number}: includes {target} ({words}: {order})")
            inner += 1
    wrong += inner
    print(f"{inner} upward include(s) inside the feature folders' own orders, and {pending} still moving "
          "(INNER_PENDING)")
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
