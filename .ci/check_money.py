#!/usr/bin/env python3
"""The money of a replay against its analytics: check_money.py REPORT ANALYTICS SKIP [EXPECT ...]

Every credit and spend of the player's cash, diamonds and video tickets goes through one path that records it
as an analytics transfer ("coin_transfer", "diamond_transfer", "ad_ticket_transfer", with the transfer's
"scene" and signed "value"). For one run (its report and the analytics lines after the first SKIP), each
currency must have moved by exactly the sum of its transfers, and each EXPECT (KIND:SCENE:VALUE, e.g.
diamond:2:7 or coin:13:1200, or KIND:SCENE:+ for any amount above 0) must be among them, as often as it is
named. The transfers are whole units: the report gives the fractions of the run's cash moves that they leave
out ("money", "unrecordedCash"). Two figures of the game are taken into account: a price pad records its whole price
once, when its last instalment is paid (the report's pads still being paid have spent what they hold), and a
pad that opens a store records that price a second time as the store's ("scene" 22).
"""
import json
import sys
from collections import Counter
from decimal import Decimal

KINDS = {"coin": "coin_transfer", "diamond": "diamond_transfer", "ticket": "ad_ticket_transfer"}
STORE_UNLOCK = "22"


def transfers(path, skip):
    out = []
    with open(path) as f:
        for number, line in enumerate(f):
            if number < skip or not line.strip():
                continue
            event = json.loads(line)
            for kind, name in KINDS.items():
                if event.get("event") == name:
                    out.append((kind, event["params"]["scene"], int(event["params"]["value"])))
    return out


def pads_paid(report):
    """What the pads not yet bought hold, per pad id."""
    return {p["id"]: Decimal(str(p.get("paid", 0))) for p in report.get("world", {}).get("pending", [])}


def main():
    if len(sys.argv) < 4:
        print(__doc__)
        return 2
    report = json.load(open(sys.argv[1]))
    moved = transfers(sys.argv[2], int(sys.argv[3]))
    expects = sys.argv[4:]
    before, after = report["currencies"]["before"], report["currencies"]["after"]
    wrong = []
    sums = {kind: sum(v for k, s, v in moved if k == kind and not (k == "coin" and s == STORE_UNLOCK))
            for kind in KINDS}
    # Instalments on pads still being paid are spent but not yet recorded.
    held = sum(pads_paid(report).values(), Decimal(0))
    cash = Decimal(str(after["cash"])) - Decimal(str(before["cash"]))
    fractions = Decimal(report.get("money", {}).get("unrecordedCash", "0"))
    if cash != sums["coin"] + fractions - held:
        wrong.append(f"cash moved by {cash}, its transfers sum to {sums['coin']} (and {fractions} in fractions) "
                     f"with {held} held on open pads")
    for kind, key in (("diamond", "diamonds"), ("ticket", "tickets")):
        if after[key] - before[key] != sums[kind]:
            wrong.append(f"{key} moved by {after[key] - before[key]}, their transfers sum to {sums[kind]}")
    seen = Counter((k, s, v) for k, s, v in moved)
    for expect, times in Counter(expects).items():
        kind, scene, value = expect.split(":")
        if value == "+":
            found = sum(n for (k, s, v), n in seen.items() if k == kind and s == scene and v > 0)
        else:
            found = seen[(kind, scene, int(value))]
        if found < times:
            wrong.append(f"{expect}: recorded {found} time(s), expected {times}")
    for w in wrong:
        print("money:", w)
    print(f"money {'wrong' if wrong else 'ok'}: cash {cash}, diamonds {after['diamonds'] - before['diamonds']}, "
          f"tickets {after['tickets'] - before['tickets']}; {len(moved)} transfers")
    return 1 if wrong else 0


if __name__ == "__main__":
    sys.exit(main())
