#!/usr/bin/env python3
"""Seeds a data folder for a headless run: a returning player of this version on a world level, as the boosts'
run starts one (tests/game/world/boosts/BoostsRunTest.cpp): the licence accepted, the level in the user record,
the overseer's pad already shown to the player, the floors' two story conversations told, and today's automatic
VIP offer already seen.

    tests/smoke/returning-player.py DIR LEVEL      the store of a fresh player at LEVEL
    tests/smoke/returning-player.py DIR LEVEL D    the same with D diamonds
    tests/smoke/returning-player.py DIR LEVEL --built   the same on a built floor: every pad of LEVEL paid with
                                                        what it builds, its store open with its porters or waiters
                                                        hired, and from the second floor each line's porter and
                                                        overseer hired
    tests/smoke/returning-player.py DIR --away S   the player's last stop moved S seconds back (time away)
    tests/smoke/returning-player.py DIR --sign-in-day-back   the last sign-in moved a day back (a new day)
"""

import datetime
import json
import os
import re
import sqlite3
import sys
import time

INT, STRING = 0, 2  # the store's type codes
CONTENT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")


def layout_of(level):
    """The world layout of a level, through the level table's layout id."""
    with open(os.path.join(CONTENT, "datatables", "Level.txt"), encoding="utf-8") as table:
        for line in table:
            if line.startswith("#"):
                continue
            cells = line.rstrip("\n").split("|")
            if len(cells) > 3 and cells[1] == str(level):
                path = os.path.join(CONTENT, "world", "LevelConfig#%s.json" % cells[3])
                with open(path, encoding="utf-8") as f:
                    return json.load(f)
    sys.exit(f"no world level {level} in the level table")


def line_assets():
    """The asset ids of the production lines' belts."""
    with open(os.path.join(CONTENT, "assettable", "AssetTable.xml"), encoding="utf-8") as table:
        return {int(m.group(1)) for m in re.finditer(r'AID="(\d+)" NWE="ConveyorBelt#', table.read())}


def built_floor(level):
    """The records of a floor whose pads are all paid: what each built, no pad left, the store's people
    hired and, from the second floor, each line's porter and overseer."""
    layout = layout_of(level)
    # A pad that names a building standing from the start opens it: the block (a fence, a store's closed front)
    # goes. The starting cash was taken long ago.
    opened = {i for pad in layout["allPriceConfig"] for i in pad["UnlockItems"] if i in layout["InitBuildings"]}
    ids = [i for i in layout["InitBuildings"] if i != layout.get("InitCoinPlaceId") and i not in opened]
    for pad in layout["allPriceConfig"]:
        ids += [i for i in pad["UnlockItems"] if i not in ids and i not in opened]
    buildings = {"Buildings": [{"id": i, "level": 1} for i in ids], "UnlockBuildings": [],
                 "UnlockedItemIds": [pad["Index"] for pad in layout["allPriceConfig"]]}
    belts = line_assets()
    hired = 1 if level >= 2 else 0
    lines = {"CBeltCDataList": [{"CBeltBuildingId": b["Index"], "CBeltBuildingLev": 1,
                                 "CBeltBuildingMaxLev": 3 if level < 2 else 20, "CBeltOverseerLev": hired,
                                 "CBeltAIPorterLev": hired}
                                for b in layout["allBuildingConfig"] if b["AssetId"] in belts and b["Index"] in ids]}
    # Entry i is the store of level i + 1: a shop's two porters on the odd floors, a restaurant's waiter on the even.
    stores = {"StoreDataList": [{"StoreLevel": 1, "StorePorterLevel": [1] if n % 2 == 0 else [1, 1]}
                                for n in range(1, level + 1)]}
    compact = {"separators": (",", ":")}
    return (("BuildingProxy_%d" % level, STRING, json.dumps(buildings, **compact)),
            ("CBeltLevelProxy_%d" % level, STRING, json.dumps(lines, **compact)),
            ("StoreProxy", STRING, json.dumps(stores, **compact)))


def main():
    if len(sys.argv) != 3 and len(sys.argv) != 4:
        sys.exit(__doc__)
    if sys.argv[2] == "--sign-in-day-back":
        db = sqlite3.connect(os.path.join(sys.argv[1], "preferences.db"))
        row = db.execute("SELECT value FROM prefs WHERE key = 'SignInV2Proxy'").fetchone()
        if not row:
            sys.exit(f"{sys.argv[1]}: no SignInV2Proxy stored: the game did not sign in there")
        model = json.loads(row[0])
        model["LastSignInTs"] = int(model["LastSignInTs"]) - 86400
        db.execute("UPDATE prefs SET value = ? WHERE key = 'SignInV2Proxy'", (json.dumps(model, separators=(",", ":")),))
        db.commit()
        return
    folder = sys.argv[1]
    os.makedirs(folder, exist_ok=True)
    db = sqlite3.connect(os.path.join(folder, "preferences.db"))
    db.execute("CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value)")
    db.execute("PRAGMA user_version=1")
    if sys.argv[2] == "--away":
        row = db.execute("SELECT value FROM prefs WHERE key = 'LAST_STOP_TIME'").fetchone()
        if not row:
            sys.exit(f"{folder}: no LAST_STOP_TIME stored: the game did not stop there")
        stop = datetime.datetime.strptime(row[0], "%m/%d/%Y %H:%M:%S") - datetime.timedelta(seconds=int(sys.argv[3]))
        db.execute("UPDATE prefs SET value = ? WHERE key = 'LAST_STOP_TIME'", (stop.strftime("%m/%d/%Y %H:%M:%S"),))
    else:
        level = int(sys.argv[2])
        built = len(sys.argv) == 4 and sys.argv[3] == "--built"
        user = '{"Level":%d,"MaxLevel":%d}' % (level, level)
        if len(sys.argv) == 4 and not built:
            user = '{"Level":%d,"MaxLevel":%d,"Diamond":%d}' % (level, level, int(sys.argv[3]))
        records = (("EULA", INT, 1), ("UserProxy", STRING, user), ("ActivateVersion", STRING, "5.2.0"),
                   ("GMData_IsHadGuidedToOverseer", INT, 1), ("GMDATA_isFirstEnter", INT, 1),
                   ("GMDATA_isLevelPass_1", INT, 1),
                   ("VipEntrenceMainFormShowTimeInterval", STRING, str(int(time.time()))))
        for key, kind, value in records + (built_floor(level) if built else ()):
            db.execute("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)", (key, kind, value))
    db.commit()


if __name__ == "__main__":
    main()
