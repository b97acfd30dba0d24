#!/usr/bin/env python3
"""Fails on an include that runs the wrong way between the layers, and on money that goes around its path:
scripts/check-layers.py [ROOT]

engine knows nothing above it, framework knows only engine, sdk knows engine and framework;
no feature includes the start-up that wires them together. Inside game/ the feature folders stand in an
order (FEATURE_ORDER): a folder includes only itself and the folders on the steps below it, never one on
its own step or above. A feature that needs something of one above reaches it through core's ids, events
and proxies, or start-up joins the two. Some feature folders keep an order of their own among their
subfolders (INNER_ORDER), by the same rule; the files at such a folder's root stand above its subfolders.
While a folder's code moves into its order, the arrows it still has to cut are named in INNER_PENDING; an entry
that no include needs any more is refused too.
A folder that no order names is refused, and so is an include whose path the check cannot read (one
written through a macro), since either would let an include pass unseen.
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

# The steps inside a feature folder, lowest first, by the same rule as between the folders.
INNER_ORDER = {
    # The meta features: the rewards' words, the rank's titles and the trials' clocks below the props and the
    # mini games that show them, the sign-in above the props it hands out, the VIP above the sign-in it
    # shows, and the developer panel above everything it opens.
    "meta": (
        ("freecash", "freetrial", "homeland", "levelbutton", "rank", "rewards"),
        ("minigames", "props", "stories", "tickets", "treasurebox"),
        ("signin",),
        ("vip",),
        ("debug",),
    ),
    # The puzzle: the level's data, the board's rules, the booster stock and what it and the levels' screens ask
    # of the lives (LivesPort), then the board's sounds, then the pieces, then the blockers that stand over them
    # and the pools and templates that deal both onto the board; the scene that plays a turn; the level screen's
    # widgets and the boosters' buttons and dialog; the levels' managers and screens; and the lives that open
    # them and serve their port.
    "match3": (
        ("model",),
        ("sound",),
        ("pieces",),
        ("blockers",),
        ("scene",),
        ("hud", "boosters"),
        ("levels",),
        ("lives",),
    ),
    # The world: its media (the art, sounds, texts, animations, effects and draw layers everything above shows); its
    # kernel (the world a unit lives in, units, buildings, floors and their registry and creator, the goods, the
    # agents' state machine, the stand-on triggers and leader figures, the offer timers, the level's table, the
    # world's ports, what it asks of the main screen, the camera's scale and clock); the small widgets units show;
    # then the player's character, the base of every carrier and what they carry, the joystick and the props'
    # buffs, which the lines, stores and lifts hand their goods to; the pads the player pays at (the price floors,
    # the lift's and the porter platforms' spots) and the free spot beside one; the lines and lifts; the stores
    # that sell the lines' goods; the agents that serve them; the boosts; the world's forms still waiting to stand beside their part; the level (its
    # controller, environment, income and the buildings only it places), which opens those forms; and the
    # templates, the catalogue of every unit's template, the level's own among them, which only start-up reads.
    "world": (
        ("media",),
        ("kernel",),
        ("widgets",),
        ("player",),
        ("pads",),
        ("lines", "lifts"),
        ("stores",),
        ("agents",),
        ("boosts",),
        ("forms",),
        ("level",),
        ("templates",),
    ),
}
# A file at the root of an ordered folder (game/meta/SettingDialog.cpp) stands above all its subfolders.
ROOT = "(its root)"
INNER_STEP = {feature: {**{folder: step for step, folders in enumerate(steps) for folder in folders},
                        ROOT: len(steps)}
              for feature, steps in INNER_ORDER.items()}
# The inner arrows that still run the wrong way while a folder's code moves into its order, (from, to) by
# subfolder: an entry goes when its last include does, and none is added. The puzzle's and the world's code
# stand in their orders now: none is left.
INNER_PENDING = {}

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
# Any include directive at all (#include, #include_next, #import), read or not.
DIRECTIVE = re.compile(r"^\s*#\s*(include\w*|import)\b(.*)")


def includes(root, folder, unread=None):
    """Yields (file, line number, included path) for every source under folder, paths from the root. An include
    whose path is not written out (a macro) goes to unread as (file, line number, the line)."""
    for base, dirs, files in os.walk(os.path.join(root, folder)):
        dirs.sort()
        for name in sorted(files):
            if not name.endswith(SOURCES):
                continue
            path = os.path.join(base, name)
            rel = os.path.relpath(path, root)
            with open(path, encoding="utf-8", errors="replace") as f:
                lines = f.read().split("\n")
            number = 0
            while number < len(lines):
                start = number
                line = lines[number]
                number += 1
                # A directive continued over lines is read whole.
                while line.endswith("\\") and number < len(lines):
                    line = line[:-1] + lines[number]
                    number += 1
                if not DIRECTIVE.match(line):
                    continue
                m = INCLUDE.match(line)
                if not m:
                    if unread is not None:
                        unread.append((rel.replace(os.sep, "/"), start + 1, line.strip()))
                    continue
                target = m.group(1)
                # An include written relative to the file's own folder counts by where it lands.
                if target.startswith("."):
                    target = os.path.normpath(os.path.join(os.path.dirname(rel), target))
                yield rel.replace(os.sep, "/"), start + 1, target.replace(os.sep, "/")


def feature_of(path):
    """The feature folder of a path under game/ ("game/world/lines/Belt.h" is in "world"), or None."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 and parts[0] == "game" and parts[1] in STEP else None


def inner_of(path):
    """The subfolder of a path inside an ordered feature folder ("game/meta/props/forms/UIProps.cpp" is in
    "props"; "game/meta/SettingDialog.cpp" at the ROOT), or None."""
    parts = path.split("/")
    if len(parts) < 3 or parts[0] != "game" or parts[1] not in INNER_ORDER:
        return None
    return parts[2] if len(parts) > 3 else ROOT


def order_words(steps):
    return " < ".join(", ".join(folders) for folders in steps)


def judge(source, included, step, steps):
    """The words for an include from source to included that does not run down the order, or None."""
    if included == source:
        return None
    if step[included] > step[source]:
        return f"{source} is below {included}: {order_words(steps)}"
    if step[included] == step[source]:
        return f"{source} and {included} stand side by side: {order_words(steps)}"
    return None


def upward(root, pending=None):
    """Yields (file, line number, included path, words) for each include between feature folders, or between
    the subfolders of an ordered one, that does not run down the order. One that INNER_PENDING still lets
    pass goes to pending instead."""
    for rel, number, target in includes(root, "game"):
        source, included = feature_of(rel), feature_of(target)
        if source is None or included is None:
            continue
        if source != included:
            words = judge(source, included, STEP, FEATURE_ORDER)
            if words:
                yield rel, number, target, words
            continue
        inner, inner_included = inner_of(rel), inner_of(target)
        step = INNER_STEP.get(source, {})
        # A subfolder no order names is refused on its own.
        if inner not in step or inner_included not in step:
            continue
        words = judge(inner, inner_included, step, INNER_ORDER[source] + ((ROOT,),))
        if words and (inner, inner_included) in INNER_PENDING.get(source, ()):
            if pending is not None:
                pending.append((rel, number, target))
        elif words:
            yield rel, number, target, f"inside {source}: {words}"


def has_sources(path):
    for base, dirs, files in os.walk(path):
        if any(name.endswith(SOURCES) for name in files):
            return True
    return False


def unknown_folders(root):
    """Yields (folder, words) for each folder of game/, or of an ordered feature folder, that holds sources
    and stands in no order: its includes would be judged by nothing."""
    game = os.path.join(root, "game")
    if not os.path.isdir(game):
        return
    for name in sorted(os.listdir(game)):
        path = os.path.join(game, name)
        if not os.path.isdir(path) or not has_sources(path):
            continue
        if name not in STEP:
            yield f"game/{name}", f"FEATURE_ORDER: {order_words(FEATURE_ORDER)}"
            continue
        if name not in INNER_ORDER:
            continue
        for sub in sorted(os.listdir(path)):
            if os.path.isdir(os.path.join(path, sub)) and has_sources(os.path.join(path, sub)) \
                    and sub not in INNER_STEP[name]:
                yield f"game/{name}/{sub}", f"INNER_ORDER[\"{name}\"]: {order_words(INNER_ORDER[name])}"


def stale_pending(root, pending):
    """Yields (feature, from, to) for each INNER_PENDING entry whose two folders both hold sources while no include
    runs along it any more: left standing, it would let the next include that way pass unseen."""
    used = {(feature_of(rel), inner_of(rel), inner_of(target)) for rel, _, target in pending}
    for feature, entries in sorted(INNER_PENDING.items()):
        base = os.path.join(root, "game", feature)
        for source, included in sorted(entries):
            if (feature, source, included) in used:
                continue
            folders = [base if f == ROOT else os.path.join(base, f) for f in (source, included)]
            if all(stands(f, f == base) for f in folders):
                yield feature, source, included


def stands(path, root_only):
    """Whether a folder holds sources (the root of a feature: sources of its own, beside its subfolders)."""
    if not os.path.isdir(path):
        return False
    if root_only:
        return any(name.endswith(SOURCES) and os.path.isfile(os.path.join(path, name)) for name in os.listdir(path))
    return has_sources(path)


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
    unread = []
    for folder, forbidden, allowed, rule, exempt in RULES:
        for rel, number, target in includes(root, folder, unread):
            if any(rel.startswith(e + "/") for e in exempt):
                continue
            if target.startswith(forbidden) and not target.startswith(allowed):
                print(f"{rel}:{number}: includes {target} ({rule})")
                wrong += 1
    # game/ is read by its own rule too; an unreadable include there is told once.
    unread = sorted(set(unread))
    for rel, number, line in unread:
        print(f"{rel}:{number}: {line}: an include whose path is not written out cannot be checked; "
              "write the path in quotes")
    wrong += len(unread)
    for folder, words in unknown_folders(root):
        print(f"{folder}/: a folder that no order names: give it its step in scripts/check-layers.py ({words})")
        wrong += 1
    up = 0
    pending = []
    for rel, number, target, words in upward(root, pending):
        # The start-up rule above has said it already.
        if target.startswith("game/startup/"):
            continue
        print(f"{rel}:{number}: includes {target} ({words})")
        up += 1
    wrong += up
    print(f"{up} upward include(s) between the feature folders of game/")
    if pending:
        by_folder = {}
        for rel, _, _ in pending:
            by_folder[feature_of(rel)] = by_folder.get(feature_of(rel), 0) + 1
        counts = ", ".join(f"{n} in {folder}" for folder, n in sorted(by_folder.items()))
        print(f"{len(pending)} inner include(s) still running up while their folders move (INNER_PENDING): {counts}")
    for feature, source, included in stale_pending(root, pending):
        print(f"scripts/check-layers.py: INNER_PENDING[\"{feature}\"] still lets {source} include {included}, and no "
              "include does any more: remove the entry")
        wrong += 1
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
