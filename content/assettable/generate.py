#!/usr/bin/env python3
"""Writes AssetTable.xml, the table that turns every asset id of the game into its file.

The entries follow from the data tables, so that an id can never name one thing in a table and another here:
the UI forms from UIForm.txt (the form id is the asset id, the form's asset name its file name), the sound
clips from Sound.txt (the clip of sound s is asset 60000 + s), the 33 data tables, the global configuration
and the two scenes; and the idle world's units (templates built in code under Prefabs/World, named here and in
game/world/templates alike, the goods from Item.txt), the environment of every world level and its layout
file (World/Layouts/LevelConfig#<id>.json, written by content/world/generate.py). Run `python3 content/assettable/generate.py` after changing those tables and commit the
result; the test Game_ShippedAssetTable fails when the two disagree.

Asset file names carry their id after "#", as in "UILaunchPage#10003". The GID of an entry is a stable text
made from its path, so that regenerating the file changes nothing that did not change.
"""

import hashlib
import os
import re
from xml.sax.saxutils import quoteattr

HERE = os.path.dirname(os.path.abspath(__file__))
TABLES = os.path.join(HERE, "..", "datatables")
REGISTRY = os.path.join(HERE, "..", "..", "game", "datatables", "DataTableRegistry.h")

RESOURCES = "Assets/GameMain/Resources"
SCENES = "Assets/GameMain/Scenes"

# Ids of the files that are addressed by name rather than by id, kept out of the ranges of the content.
GLOBAL_CONFIG_ID = 90000
ASSET_TABLE_ID = 90001
DATA_TABLE_BASE_ID = 90100
SCENE_BASE_ID = 80000


# The world's units by asset id: the same names the world's unit catalogue registers its templates under.
WORLD_UNITS = [
    (21001, "Floor_Wood"), (21002, "Floor_Tiles"), (21003, "Floor_Carpet"), (21010, "PriceFloor"),
    (21020, "AreaBlock"), (21030, "InitCoinPlace"), (21040, "FactoryImprovement"),
    (21900, "UpDownLift"), (21901, "Lift"), (21902, "HelicopterPad"), (21903, "ComeFromLift"),
    (21904, "ComeFromHelicopter"),
    (22001, "Coin"), (220011, "GoldCoin"), (404, "Diamond"), (22002, "AniCoin"), (22010, "DropCoin"),
    (22011, "DropGold"), (22012, "DropDiamond"), (22013, "DropGood"),
    (10502, "BuildingRenderBubble"), (10503, "ComingSoonUI"),
    (12001, "FX_Dust"), (12002, "FX_CashLand"), (12004, "FX_ItemLand"), (12005, "FX_Unlock"), (12006, "FX_Collect"),
    (12016, "FX_StackGlow"),
    (402, "BoxOfCash"), (403, "BoxOfDiamond"), (405, "BoxOfDiamondGiven"), (406, "DoubleRevenue"), (407, "BoxOfOverseerOrPorter"), (408, "FreeCashPriceFloorGift"), (401, "InfiniteStack"),
    (21210, "BoxOfFloor"), (21209, "InitBoxOfFloor"), (21211, "AdPriceFloor"), (21212, "StoreAdPriceFloor"), (21220, "Recruitment"),
    (20040, "OverseerPlatform"), (20041, "Overseer"), (20061, "MegaOverseer"), (20062, "MegaOverseerGold"),
    (20093, "OverseerLeader"),
    (12010, "FX_Hire"), (21230, "ClientOrder"), (21240, "GuideTreasureBox"),
    (12007, "FX_SlapPuff"), (12009, "FX_SpeedUp"), (12011, "FX_SlapCoins"), (12012, "FX_SlapDiamond"),
    (12013, "FX_SlapCash"), (12017, "FX_LevelUp"),
]
# The farm and hunt fields (game/world/lines/FieldUnits.h) and the goods they throw out (26000 + the goods kind).
FIELD_UNITS = [(21410, "FarmField_Wheat"), (21411, "FarmField_Cocoa"), (21415, "HuntField_Crab"), (12015, "FX_HuntCatch"),
               (26021, "FieldGoods_1021"), (26061, "FieldGoods_1061"), (26041, "FieldGoods_1041")]
# The production lines' units (game/world/templates/LineTemplates.cpp); the workers come from ConveyoProduct.txt
# (one per line: its own product's row), the half-made goods from Item.txt (40000 + the item id), the car
# models from the car-picture rule (stage + 10 x world level + 209990).
LINE_UNITS = [
    (21101, "ConveyorBelt"), (21120, "ItemConverter"), (21130, "GoodsStorage"), (10501, "ProducerFullIcon"),
    (21140, "SettlementClerk"), (22099, "TruckPackageItem"), (20051, "SlapHand"), (21018, "AutoCollectCash"),
    (21150, "CarMakingPart"),
]
# The belt managers (game/world/templates/ManagerTemplates.cpp): 20080 + their kind.
MANAGER_UNITS = [(20081, "LampManager"), (20082, "LightningManager"), (20083, "CheeringManager"), (20091, "CBeltCManager")]
# The stores' units (game/world/templates/StoreTemplates.cpp): the shop of each world level (21200 + level), a
# shelf for every kind of goods sold (25000 + the kind, from Item.txt), the store porters and the shoppers.
STORE_UNITS = [(21200 + level, "NormalStore_%d" % level) for level in range(1, 9)] + [
    (24100, "StorePorter"), (24110, "StoreCustomer"),
] + [(21300 + level, "Restaurant_%d" % level) for level in range(1, 9)] + [
    (21213, "StoreBlock"), (21214, "StorePriceFloor"), (21311, "StoreSeat"), (21312, "StoreTable"), (24140, "CBeltAIPorter"), (24150, "CBeltOverseer"), (24160, "AIPorter"), (21320, "AiPorterPlatform"), (24170, "AiPorterLeader"), (24120, "RestaurantPorter"), (24130, "RestaurantCustomer"),
]
# Decorations take consecutive ids from 21050 in this order.
WORLD_DECORATIONS = ["PlantPot", "Bench", "Crates", "Lamp", "Rug", "Vending", "Sofa", "Counter", "WaterCooler",
                     "Shelf", "Barrels", "Palm"]
WORLD_SKINS = [(24000, "Worker"), (24001, "Chef"), (24002, "Farmer"), (24003, "Pirate"), (24004, "Astronaut"),
               (24005, "Knight"), (24006, "Doctor"), (24007, "Firefighter"), (24008, "Detective"), (24009, "Ninja"),
               (24010, "Wizard"), (24011, "Tycoon")]
WORLD_VEHICLES = [(24012, "Scooter"), (24013, "Bicycle"), (24014, "Skateboard"), (24015, "Hoverboard"),
                  (24016, "Wagon"), (24017, "Jetpack"), (24018, "Cloud"), (24019, "GoKart"), (24020, "GolfCart"),
                  (24021, "Roadster")]


def rows(table):
    """The cells of every row of a table's text form (comments skipped)."""
    with open(os.path.join(TABLES, table + ".txt"), encoding="utf-8") as f:
        for line in f.read().splitlines():
            if line.startswith("#"):
                continue
            yield [cell.strip('"') for cell in line.split("|")]


def data_table_names():
    with open(REGISTRY, encoding="utf-8") as f:
        text = f.read()
    block = re.search(r"DataTableNames = \{(.*?)\};", text, re.S).group(1)
    return re.findall(r'"([^"]+)"', block)


def guid(path):
    h = hashlib.md5(path.encode("utf-8")).hexdigest()
    return "-".join([h[0:8], h[8:12], h[12:16], h[16:20], h[20:32]])


def bundle(folder):
    return folder[len(RESOURCES) + 1:].replace("/", "_") if folder.startswith(RESOURCES + "/") else ""


def entry(aid, folder, name, ext):
    path = folder + "/" + name + ("." + ext if ext else "")
    return (aid, {"AID": str(aid), "NWE": name, "GID": guid(path), "BDN": bundle(folder), "RPA": folder, "EXT": ext})


def main():
    entries = []
    # The global configuration is a .csv file, which is no asset kind: its entry has no extension, and the
    # built-in loader finds the file by its name alone.
    entries.append(entry(GLOBAL_CONFIG_ID, RESOURCES + "/Configs", "GlobalConfig", ""))
    entries.append(entry(ASSET_TABLE_ID, RESOURCES + "/Configs", "AssetTable", "xml"))
    for index, name in enumerate(data_table_names()):
        entries.append(entry(DATA_TABLE_BASE_ID + index, RESOURCES + "/DataTables", name, "bytes"))
    for cells in rows("Scene"):
        entries.append(entry(SCENE_BASE_ID + int(cells[1]), SCENES, cells[2], "scene"))
    for cells in rows("UIForm"):
        entries.append(entry(int(cells[1]), RESOURCES + "/Prefabs/UI", cells[2], "prefab"))
    for cells in rows("Sound"):
        sound_id, asset_id = int(cells[1]), int(cells[2])
        assert asset_id == 60000 + sound_id, "sound %d has clip %d, not %d" % (sound_id, asset_id, 60000 + sound_id)
        # The sound generator writes each clip as Sounds/<group>/<sound id>.wav.
        entries.append(entry(asset_id, RESOURCES + "/Sounds/" + cells[3], str(sound_id), "wav"))

    world = RESOURCES + "/Prefabs/World"
    units = list(WORLD_UNITS)
    units += [(21050 + i, "Deco_" + name) for i, name in enumerate(WORLD_DECORATIONS)]
    units += [(aid, "Boss_" + name) for aid, name in WORLD_SKINS]
    units += [(aid, "Vehicle_" + name) for aid, name in WORLD_VEHICLES]
    for cells in rows("Item"):
        if cells[3] != "1":  # every kind but cash is a good lying in the world
            units.append((int(cells[4]), "Goods_" + cells[1]))
            units.append((40000 + int(cells[1]), "GoodsInitBox_" + cells[1]))
    units += LINE_UNITS
    units += FIELD_UNITS
    units += MANAGER_UNITS
    units += STORE_UNITS
    for cells in rows("Item"):
        if cells[3] == "2" and int(cells[1]) < 2000:
            units.append((25000 + int(cells[1]) % 1000, "StoreShelf_" + cells[1]))
    for cells in rows("ConveyoProduct"):
        if cells[2] == cells[3]:  # the line's own product: one worker template per line
            units.append((int(cells[5]), "Worker_" + cells[2]))
    units += [(stage + 10 * level + 209990, "CarMakingCar") for level in range(1, 9) for stage in range(1, 4)]
    for aid, name in units:
        entries.append(entry(aid, world, "%s#%d" % (name, aid), "prefab"))
    for cells in rows("Level"):
        environment, config = int(cells[2]), int(cells[3])
        entries.append(entry(environment, world, "Environment#%d" % environment, "prefab"))
        entries.append(entry(config, RESOURCES + "/World/Layouts", "LevelConfig#%d" % config, "json"))

    ids = [aid for aid, _ in entries]
    duplicates = sorted({aid for aid in ids if ids.count(aid) > 1})
    assert not duplicates, "asset ids given twice: %s" % duplicates

    lines = ['<?xml version="1.0" encoding="utf-8"?>',
             "<!-- Written by content/assettable/generate.py from the data tables; edit the script, not this file. -->",
             "<AssetTable>"]
    for aid, attrs in sorted(entries, key=lambda e: e[0]):
        lines.append("  <AssetInfo " + " ".join("%s=%s" % (k, quoteattr(v)) for k, v in attrs.items()) + " />")
    lines.append("</AssetTable>")
    with open(os.path.join(HERE, "AssetTable.xml"), "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(lines) + "\n")
    print("AssetTable.xml: %d entries" % len(entries))


if __name__ == "__main__":
    main()
