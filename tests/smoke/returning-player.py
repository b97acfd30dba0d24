#!/usr/bin/env python3
"""Seeds a data folder for a headless run: a returning player of this version on a world level, as the boosts'
run starts one (tests/game/world/boosts/BoostsRunTest.cpp): the licence accepted, the level in the user record,
the overseer's pad already shown to the player, the floors' two story conversations told, and today's automatic
VIP offer already seen.

    tests/smoke/returning-player.py DIR LEVEL      the store of a fresh player at LEVEL
    tests/smoke/returning-player.py DIR LEVEL D    the same with D diamonds
    tests/smoke/returning-player.py DIR --away S   the player's last stop moved S seconds back (time away)
    tests/smoke/returning-player.py DIR --sign-in-day-back   the last sign-in moved a day back (a new day)
"""

import datetime
import json
import os
import sqlite3
import sys
import time

INT, STRING = 0, 2  # the store's type codes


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
        user = '{"Level":%d,"MaxLevel":%d}' % (level, level)
        if len(sys.argv) == 4:
            user = '{"Level":%d,"MaxLevel":%d,"Diamond":%d}' % (level, level, int(sys.argv[3]))
        for key, kind, value in (("EULA", INT, 1), ("UserProxy", STRING, user),
                                 ("ActivateVersion", STRING, "5.2.0"), ("GMData_IsHadGuidedToOverseer", INT, 1),
                                 ("GMDATA_isFirstEnter", INT, 1), ("GMDATA_isLevelPass_1", INT, 1),
                                 ("VipEntrenceMainFormShowTimeInterval", STRING, str(int(time.time())))):
            db.execute("INSERT OR REPLACE INTO prefs(key, type, value) VALUES(?, ?, ?)", (key, kind, value))
    db.commit()


if __name__ == "__main__":
    main()
