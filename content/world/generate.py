#!/usr/bin/env python3
"""Writes the layout of every world level (LevelConfig#<id>.json) into this folder.

A world level is one storey of the building: a rectangle of ground with walls on its two far sides, cut
into sections by fences. The player arrives at the far end, pays price floors that lay the next section's
floor, take its fence away and open the next price floors, and at last pays the lift up. The production
lines, stores and restaurant of the later features are placed into these sections by their own entries.

Coordinates are local to the world's building root: x across, z in depth (the far end is z = depth), y up.
Edit the script, run `python3 content/world/generate.py`, and commit the script with the files it wrote.
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))

LEVELS = 8
# Every floor is worth about ten times the one below it; prices beyond 32 bits are fine (64-bit).
SCALE = {lv: 10 ** (lv - 1) for lv in range(1, LEVELS + 1)}

# Asset ids of the world's units (see game/world/templates/WorldUnitCatalog.h).
FLOOR_WOOD, FLOOR_TILES, FLOOR_CARPET = 21001, 21002, 21003
PRICE_FLOOR = 21010
# A floor paid by a video ticket, diamonds or a rewarded advert rather than cash; its price is in diamonds.
AD_PRICE_FLOOR, AD_FLOOR_DIAMONDS = 21211, 20
# The spot of the floor's reward box, with a fixed building id that the other units' numbering leaves free.
INIT_BOX_OF_FLOOR, REWARD_BOX_ID = 21209, 70
# The factory improvement spot (from the second floor on), with a fixed building id as well.
FACTORY_IMPROVEMENT, FACTORY_SPOT_ID = 21040, 71
# A visitor's client order lands from the second floor on, in the first line's section, with a fixed building
# id as well; it opens with that section.
CLIENT_ORDER, CLIENT_ORDER_ID = 21230, 75
AREA_BLOCK = 21020
COIN_PLACE = 21030
DECO = {"plant": 21050, "bench": 21051, "crates": 21052, "lamp": 21053, "rug": 21054, "vending": 21055,
        "sofa": 21056, "counter": 21057, "cooler": 21058, "shelf": 21059, "barrels": 21060, "palm": 21061}
UP_DOWN_LIFT, GO_UP_LIFT, HELI_PAD, ARRIVAL_LIFT, ARRIVAL_HELI = 21900, 21901, 21902, 21903, 21904
# The production lines' units (see game/world/lines/LineUnits.h).
BELT, CONVERTER, STORAGE, SETTLEMENT, CAR_PART = 21101, 21120, 21130, 21140, 21150
BELT_LENGTH = 8
# Production lines by world level (as the data tables count them); a level places one line in each section
# after the arrival, lines 1, 2, ... in order. Line k has building id 100 k + 1 and its workers are asset
# 23000 + 100 level + k. The car line (level 2, line 2) delivers to a car-making part.
LINES = {1: 2, 2: 3, 3: 4, 4: 7, 5: 5, 6: 8, 7: 6, 8: 8}
CAR_LINE = (2, 2)

# The stores' units (see game/world/stores/StoreUnits.h): the shop of a level is 21200 + level, the shelf of a
# kind of goods 25000 + the kind. The shop's building id is 91, its shelves 92 on.
STORE_BASE, SHELF_BASE, STORE_ID = 21200, 25000, 91
# The recruitment office, from the second floor on: it stands at the far end of a strip on the right of the floor,
# with its porters' pads in front of it (its recruitment rows place them) and its reward box at its left.
RECRUITMENT, RECRUITMENT_ID = 21220, 88
# The farm and hunt fields stand in the strip beside the first line, and open with it.
FARM_FIELDS = {3: 21410, 7: 21411}
HUNT_FIELDS = {5: 21415}
FIELD_ID = 89
# How much wider than its lines a floor with the strip is.
SIDE_STRIP = 7


# The new-user guide's pads: (step, when) by floor and price floor. A step's arrow stands on its pad, and the
# pad completes the step when paid on the first floor (1) or when its unlock bubble shows (2). Each pad opens
# only once the one before it is paid, so the steps come in their order whatever the player does. The third
# floor carries four of them (the last one's arrow leads to the pad before its way up), so there its first
# line's third worker waits for the shop, and the last pad for that worker.
GUIDE_PADS = {
    1: {1000: (1, 1), 1002: (2, 1), 1004: (3, 1)},
    3: {1200: (5, 2), 1202: (6, 2), 1203: (7, 2), 1204: (8, 2)},
}
SERIAL_PADS = {3}

# The second floor is where the tutorial shows the restaurant's seats as they are bought: the restaurant opens
# with one seat, and each of the others has a pad of its own, small and standing where it comes, each opening
# once the one before it is paid: the first table's other seat, then the second table with its far seat, then
# its near seat, whose pad stands far enough from the restaurant's upgrade pad for the arrow that leads there
# to be seen. (what it buys, (x, z), size, price before the level scale)
SEAT_PADS = {2: [("first table's seat", (8.75, 3.3), 1.3, 250), ("second table", (12.35, 3.3), 1.3, 350),
                 ("second table's seat", (10.05, 3.3), 1.3, 450)]}

# The tutorial's treasure box drops into the second floor's arrival section: in front of its pile of notes, off the
# player's way to the first pad.
GUIDE_TREASURE_BOX, GUIDE_TREASURE_BOX_AT = 21240, {2: (15.0, 20.4)}


def side_strip(level):
    return SIDE_STRIP if level >= 2 else 0


# Even floors have a restaurant (21300 + level) instead: two tables with a seat at each side.
RESTAURANT_BASE, SEAT, TABLE = 21300, 21311, 21312
# The store's section is closed by its own fence, with the shop's sign over it, and bought on its own floor.
STORE_BLOCK, STORE_PRICE_FLOOR = 21213, 21214


def read_table(name):
    path = os.path.join(HERE, "..", "datatables", name + ".txt")
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n").split("|") for line in f if line.strip() and not line.startswith("#")]


# What each line's worker makes (its own product), and the goods that are sold in stores (collect type 2).
LINE_PRODUCTS = {int(r[5]): int(r[2]) for r in read_table("ConveyoProduct") if r[2] == r[3]}
STACK_GOODS = {int(r[1]) for r in read_table("Item") if r[3] == "2"}

# How each level is reached from the one below and how it is left.
ARRIVAL = {4: ARRIVAL_HELI, 7: ARRIVAL_LIFT}
# How far right of the section's middle the factory improvement spot stands on those floors: clear of the
# arrival's walk-out point (0.4 right of the arrival, which stands 1 right of the middle) and left of the
# advert floor.
ARRIVAL_SPOT_SHIFT = 4.5
DEPARTURE = {3: HELI_PAD}

THEMES = {
    1: {"ground": "#C9C2B6", "wall": "#F2D7B6", "trim": "#8C6A4F"},
    2: {"ground": "#B8C4C9", "wall": "#D9E4EC", "trim": "#566C7D"},
    3: {"ground": "#CFC7A8", "wall": "#F5E9B8", "trim": "#8A7440"},
    4: {"ground": "#C4B8CC", "wall": "#E8DAF2", "trim": "#6E5A80"},
    5: {"ground": "#AFC6C4", "wall": "#D2EFEC", "trim": "#3F7570"},
    6: {"ground": "#C9B5AE", "wall": "#F2D6CC", "trim": "#8A5344"},
    7: {"ground": "#B6BFB0", "wall": "#DDE8D2", "trim": "#55694A"},
    8: {"ground": "#BDB9C9", "wall": "#E4E0F5", "trim": "#5B5680"},
}
FLOORS = [FLOOR_WOOD, FLOOR_TILES, FLOOR_CARPET]

# Prices of the level's price floors in order, and the lift's, before the level scale. The first two are paid
# from the starting pile (and, on the first floor, the ticket pile); the later ones need the floor's income.
BASE_PRICES = [150, 100, 600, 900, 1300, 1800, 2400]
LIFT_PRICE = 1500
START_CASH = 160


def width(level):
    return 20 + 2 * ((level - 1) // 2)


def depth(level):
    return 28 + 2 * ((level - 1) // 2)


def sections(level):
    """Bands of depth from the far end (the arrival) to the near end: 3 on the lower floors, 4 higher up."""
    d = depth(level)
    count = 3 if level <= 4 else 4
    cuts = [round(d * (1 - i / count)) for i in range(count + 1)]
    return [(cuts[i + 1], cuts[i]) for i in range(count)]  # (near z, far z)


def placement(index, asset, pos, rot=0, scale=(1, 1, 1), relative=None):
    entry = {"Index": index, "AssetId": asset, "LocalPos": [round(v, 2) for v in pos],
             "LocalRotation": [0, rot, 0], "LocalScale": [round(v, 2) for v in scale]}
    if relative is not None:
        entry["RelativeBuildings"] = relative
    return entry


def level_layout(level):
    w, d = width(level), depth(level)
    # The ground, the section floors and the fences run over the strip too; everything else keeps to the lines'
    # width.
    full = w + side_strip(level)
    bands = sections(level)
    scale = SCALE[level]
    buildings, floors, parts = [], [], []
    next_id = [1]

    def building(asset, pos, rot=0, size=(1, 1, 1), relative=None):
        index = next_id[0]
        next_id[0] += 1
        buildings.append(placement(index, asset, pos, rot, size, relative))
        return index

    # Section by section: its floor, its scenery, the fence at its near side. Sections after the arrival hold a
    # production line across their back half (its workers behind it, its storage at its right end) and keep
    # their scenery in the corners.
    section_floor, section_deco, fences = [], [], []
    deco_cycle = list(DECO.items())
    for s, (near, far) in enumerate(bands):
        mid = (near + far) / 2
        floor_asset = FLOORS[(s + level) % len(FLOORS)]
        scenery = []
        for k in range(3):
            name, asset = deco_cycle[(level * 3 + s * 3 + k) % len(deco_cycle)]
            if s == 0:
                # The arrival section keeps its middle free for the lifts, the piles and the first pads.
                x, z = [(2.2, far - 2.5), (w - 1.6, far - 4.2), (2.0, near + 1.6)][k]
            else:
                x, z = [(w - 1.5, far - 1.3), (w - 1.5, near + 1.3), (1.3, far - 1.0)][k]
                if s == len(bands) - 1 and k == 1:
                    # The last section's front right is the shop's door.
                    z = (near + far) / 2
            scenery.append(building(asset, (x, 0, z)))
        floor = building(floor_asset, (full / 2, 0, mid), 0, (full - 0.6, 1, far - near - 0.4), [scenery[0]])
        section_floor.append(floor)
        section_deco.append(scenery)
        if s + 1 < len(bands):
            fences.append(building(AREA_BLOCK, (full / 2, 0, near), 0, (full, 1, 1)))

    # The lines: belt along x (turned 90 degrees, goods run to +x), two workers behind it (a third one is bought
    # later), the converter over its end, the storage beyond it; the settlement in front of the first line.
    lines = {}
    placed = min(LINES[level], len(bands) - 1)
    xb = 7 + (w - 20) / 2
    for n in range(1, placed + 1):
        near, far = bands[n]
        zb = far - 3.2
        k = n
        line_id = 100 * k + 1
        worker_asset = 23000 + 100 * level + k
        unit = {"near": near, "far": far}
        index = line_id
        buildings.append(placement(index, BELT, (xb, 0, zb), 90))
        unit["belt"] = index
        unit["workers"] = []
        for i, dx in enumerate((-2.6, -0.2, 1.8)):
            wid = line_id + 1 + i
            buildings.append(placement(wid, worker_asset, (xb + dx, 0, zb + 2.2), 180, relative=[line_id]))
            unit["workers"].append(wid)
        buildings.append(placement(line_id + 5, CONVERTER, (xb + 3.2, 0, zb), 90, relative=[line_id]))
        unit["converter"] = line_id + 5
        buildings.append(placement(line_id + 6, STORAGE, (xb + BELT_LENGTH / 2 + 2.5, 0, zb), 0, relative=[line_id]))
        unit["storage"] = line_id + 6
        if (level, k) == CAR_LINE:
            # The car-making part stands in the front half; carriers bring it the parts from the storage.
            buildings.append(placement(line_id + 7, CAR_PART, (xb + 2.5, 0, near - 0.5), 0, relative=[line_id]))
            unit["extra"] = line_id + 7
        lines[n] = unit
    # A field beside the first line, in the strip: it opens with the line.
    field_asset = FARM_FIELDS.get(level) or HUNT_FIELDS.get(level)
    if field_asset and 1 in lines:
        near, far = bands[1]
        buildings.append(placement(FIELD_ID, field_asset, (w + side_strip(level) / 2, 0, (near + far) / 2 - 0.3)))
        lines[1]["field"] = FIELD_ID
    settlement = None
    if placed >= 1:
        settlement = 90
        buildings.append(placement(settlement, SETTLEMENT, (xb + 3.5, 0, bands[1][0] + 2.3)))

    # The shop: in the front half of the last section, its shelves in a row (one for each kind its lines make for
    # sale) and its desk to their right with the door beyond; it opens with the section.
    store_items = []
    # The restaurant's tables, each with its seats: (table, [seat, seat]).
    tables = []
    sold = [p for p in (LINE_PRODUCTS.get(23000 + 100 * level + k) for k in range(1, placed + 1)) if p in STACK_GOODS]
    if sold and level % 2 == 0:
        near = bands[-1][0]
        buildings.append(placement(STORE_ID, RESTAURANT_BASE + level, (w - 5, 0, near + 2.6)))
        store_items.append(STORE_ID)
        index = STORE_ID + 1
        for t in range(2):
            x = xb + 0.6 + 3.6 * t
            buildings.append(placement(index, TABLE, (x, 0, near + 3.3)))
            store_items.append(index)
            tables.append((index, []))
            index += 1
            for dx in (-1.15, 1.15):
                buildings.append(placement(index, SEAT, (x + dx, 0, near + 3.3), 90 if dx < 0 else -90))
                store_items.append(index)
                tables[-1][1].append(index)
                index += 1
    elif sold:
        near = bands[-1][0]
        buildings.append(placement(STORE_ID, STORE_BASE + level, (w - 5, 0, near + 2.6)))
        store_items.append(STORE_ID)
        for i, product in enumerate(sold[:3]):
            buildings.append(placement(STORE_ID + 1 + i, SHELF_BASE + product % 1000, (xb + 0.2 + 2.6 * i, 0, near + 3.4)))
            store_items.append(STORE_ID + 1 + i)

    # The client order stands at the back right of the first line's section, beside the line's storage: clear
    # of the truck's way in from the right, the store's sign at the front and the price floors on the left.
    client_order = None
    if level >= 2 and placed >= 1:
        client_order = CLIENT_ORDER_ID
        buildings.append(placement(CLIENT_ORDER_ID, CLIENT_ORDER, (w - 3.6, 0, bands[1][1] - 1.6)))

    # A pile stands a little right and in front of its point (five bundles across, six deep).
    coin_place = building(COIN_PLACE, (w / 2 - 1.0, 0, bands[0][1] - 3.0))
    ticket_place = building(COIN_PLACE, (w / 2 + 3.0, 0, bands[0][0] + 3.2)) if level == 1 else None

    # The store's section: its fence carries the shop's sign, and the floor that opens it buys the store.
    if store_items:
        for b in buildings:
            if b["Index"] == fences[-1]:
                b["AssetId"] = STORE_BLOCK

    # Price floors: two in each section but the last; the first opens the next section with its line (and, for
    # the first line, the settlement), the second adds scenery or the line's third worker.
    prices = [p * scale for p in BASE_PRICES]
    floor_id = 1000 + (level - 1) * 100
    chain = []

    def line_items(n):
        unit = lines.get(n)
        if not unit:
            return []
        items = [unit["belt"]] + unit["workers"][:2] + [unit["converter"], unit["storage"]]
        if "extra" in unit:
            items.append(unit["extra"])
        if "field" in unit:
            items.append(unit["field"])
        if n == 1 and settlement:
            items.append(settlement)
        if n == 1 and client_order:
            items.append(client_order)
        return items

    def front_left(s, second=False):
        near, far = bands[s]
        return [4.9 if second else 2.4, 0, near + (1.3 if second else 1.6)]

    for s in range(len(bands) - 1):
        near, far = bands[s]
        opener = floor_id
        floor_id += 1
        nxt = s + 1
        opener_pos = [w / 2 - 3.5, 0, near + 2.0] if s == 0 else front_left(s)
        opener_asset = STORE_PRICE_FLOOR if store_items and nxt == len(bands) - 1 else PRICE_FLOOR
        floors.append({"Index": opener, "AssetId": opener_asset, "LocalPos": opener_pos,
                       "LocalRotation": [0, 0, 0], "LocalScale": [2.2, 1, 2.2],
                       "Price": prices[min(2 * s, len(prices) - 1)],
                       "UnlockItems": [section_floor[nxt], section_deco[nxt][0], fences[s]] + line_items(nxt)
                       + (store_items if nxt == len(bands) - 1 else []),
                       "UnlockDependence": [], "ThreeMatchLevel": 0})
        extra = floor_id
        floor_id += 1
        extra_pos = [w - 3.0, 0, near + 2.4] if s == 0 else front_left(s, True)
        extra_items = list(section_deco[s][1:3])
        if s in lines:
            extra_items = [lines[s]["workers"][2]] + extra_items
        floors.append({"Index": extra, "AssetId": PRICE_FLOOR, "LocalPos": extra_pos,
                       "LocalRotation": [0, 0, 0], "LocalScale": [2.0, 1, 2.0],
                       "Price": prices[min(2 * s + 1, len(prices) - 1)],
                       "UnlockItems": extra_items,
                       "UnlockDependence": [], "ThreeMatchLevel": 0})
        chain.append((opener, extra))
    # Each opener makes the next section's two floors pending; the last section's one floor opens the lift.
    last = len(bands) - 1
    final = floor_id
    final_items = list(section_deco[-1][1:3])
    if last in lines:
        final_items = [lines[last]["workers"][2]] + final_items
    floors.append({"Index": final, "AssetId": PRICE_FLOOR, "LocalPos": front_left(last),
                   "LocalRotation": [0, 0, 0], "LocalScale": [2.2, 1, 2.2],
                   "Price": prices[min(2 * (len(bands) - 1), len(prices) - 1)],
                   "UnlockItems": final_items,
                   "UnlockDependence": [], "ThreeMatchLevel": 0})
    for i, (opener, extra) in enumerate(chain):
        following = chain[i + 1] if i + 1 < len(chain) else (final,)
        for f in floors:
            if f["Index"] == opener:
                f["UnlockDependence"] = list(following)
    # The first section's own extra floor is pending from the start with the first opener.
    init_unlock = list(chain[0])

    def floor_of(index):
        return next(f for f in floors if f["Index"] == index)

    if level in SERIAL_PADS:
        # One pad after another: the last section's opener, the extra pad beside it, then the last pad.
        opener, extra = chain[-1]
        before = chain[-2][0] if len(chain) > 1 else None
        if before is not None:
            floor_of(before)["UnlockDependence"] = [opener]
        floor_of(opener)["UnlockDependence"] = [extra]
        floor_of(extra)["UnlockDependence"] = [final]
    seat_pads = SEAT_PADS.get(level)
    if seat_pads:
        store_pad = floor_of(chain[-1][0])
        floor_id = final + 1
        # The first table keeps its first seat on the store's pad; the second table comes with the first of its
        # seats bought.
        (first, first_seats), (second, second_seats) = tables
        seats = {"first table's seat": [first_seats[1]], "second table": [second, second_seats[1]],
                 "second table's seat": [second_seats[0]]}
        after = store_pad
        for what, at, size, price in seat_pads:
            items = seats[what]
            store_pad["UnlockItems"] = [i for i in store_pad["UnlockItems"] if i not in items]
            floors.append({"Index": floor_id, "AssetId": PRICE_FLOOR, "LocalPos": [at[0], 0, at[1]],
                           "LocalRotation": [0, 0, 0], "LocalScale": [size, 1, size], "Price": price * scale,
                           "UnlockItems": items, "UnlockDependence": [], "ThreeMatchLevel": 0})
            after["UnlockDependence"].append(floor_id)
            after = floor_of(floor_id)
            floor_id += 1

    # The shell's parts: the lift between floors at the far wall, the way up, the arrival.
    parts.append(placement(0, UP_DOWN_LIFT, (3.5, 0, d - 0.7)))
    parts.append(placement(0, DEPARTURE.get(level, GO_UP_LIFT), (w - 4.5, 0, d - 0.7)))
    if level in ARRIVAL:
        parts.append(placement(0, ARRIVAL[level], (w / 2 + 1, 0, d - 4.5)))

    init_buildings = section_floor[:1] + section_deco[0][:1] + fences + [coin_place]
    # The floor's reward box stands in the arrival section, on the left between its scenery.
    # (Closer to the fence in the shallow arrivals of the higher floors, off the spot where the player walks in.)
    arrival_depth = bands[0][1] - bands[0][0]
    buildings.append(placement(REWARD_BOX_ID, INIT_BOX_OF_FLOOR, (2.4, 0, bands[0][0] + min(3.9, arrival_depth - 5.0))))
    init_buildings.append(REWARD_BOX_ID)
    if side_strip(level):
        # The recruitment office at the far end of the strip, there from the start.
        buildings.append(placement(RECRUITMENT_ID, RECRUITMENT, (w + side_strip(level) / 2, 0, d - 1.7)))
        init_buildings.append(RECRUITMENT_ID)
    if level >= 2:
        # The factory improvement spot stands in the arrival section, right of the first floor. Where the player
        # comes in by helicopter or lift in the middle of that section, it stands further right: the character
        # walks out of the arrival onto its middle, and the spot under its feet would open the spot's screen by
        # itself, over whatever the player is looking at.
        spot_x = w / 2 + (ARRIVAL_SPOT_SHIFT if level in ARRIVAL else 1.0)
        buildings.append(placement(FACTORY_SPOT_ID, FACTORY_IMPROVEMENT, (spot_x, 0, bands[0][0] + 1.8)))
        init_buildings.append(FACTORY_SPOT_ID)
    if ticket_place:
        init_buildings.append(ticket_place)
    if level >= 2:
        # From the second floor on, the arrival's scenery floor is the advert floor.
        for f in floors:
            if f["Index"] == chain[0][1]:
                f["AssetId"], f["Price"] = AD_PRICE_FLOOR, AD_FLOOR_DIAMONDS
    for f in floors:
        f["LocalPos"] = [round(v, 2) for v in f["LocalPos"]]
        if f["Index"] in GUIDE_PADS.get(level, {}):
            f["GuideIndex"], f["GuideKind"] = GUIDE_PADS[level][f["Index"]]
    layout = {
        "InitCoin": START_CASH * scale,
        "InitDiamond": 0,
        "SuccessItemCount": LIFT_PRICE * scale,
        "ThreeMatchLevel": 0 if level <= 2 else 5 * (level - 2),
        "PlayerInitPosition": [3.5, 0, d - 3.2],
        "GroundSize": [full, d],
        "Theme": THEMES[level],
        "Walls": [{"from": [0, 0], "to": [0, d], "height": 3.6, "windows": True},
                  {"from": [0, d], "to": [full, d], "height": 3.6, "windows": False}],
        "InitBuildings": init_buildings,
        "InitUnlockFloors": init_unlock,
        "LiftUnlockCondition": [final],
        "InitCoinPlaceId": coin_place,
        "allPoolConfig": parts,
        "allBuildingConfig": buildings,
        "allPriceConfig": floors,
    }
    if level in GUIDE_TREASURE_BOX_AT:
        x, z = GUIDE_TREASURE_BOX_AT[level]
        layout["GuideTreasureBox"] = placement(0, GUIDE_TREASURE_BOX, (x, 0, z))
    return layout


def main():
    for level in range(1, LEVELS + 1):
        path = os.path.join(HERE, "LevelConfig#%d.json" % (51000 + level))
        with open(path, "w", encoding="utf-8", newline="\n") as f:
            json.dump(level_layout(level), f, indent=1)
            f.write("\n")
    print("wrote %d layouts" % LEVELS)


if __name__ == "__main__":
    main()
