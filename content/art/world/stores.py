#!/usr/bin/env python3
"""Writes the recipes of the stores' sprites into stores.json: the shop's shelf and desk, the order bubble, the
looks of the shoppers, the store porters, the waiters and the diners, and the restaurant's table, chair and
dishes.

It draws with the same layer makers and character rig as generate.py (imported from it). Edit this script, run
`python3 content/art/world/stores.py`, and commit it with the file it wrote. Look at one sprite:
`build/release/tools/uiart/uiart --sprite store_shelf --zoom 2 --png /tmp/s.png content/art/world/*.json`.
"""

import json
import os

import generate as g
from generate import BOTTOM, circ, ell, lin, poly, rr, sprite, toon

HERE = os.path.dirname(os.path.abspath(__file__))


def look(shirt, pants, shoes, hair, hat="", sleeve=None):
    return {"shirt": shirt, "pants": pants, "shoes": shoes, "sleeve": sleeve or shirt, "hair": hair, "hat": hat}


BROWN_SHOES = ("#9C6A44", "#6E4428", "#3E2414")
DARK_SHOES = ("#4A4A4A", "#262626", "#101010")
# Shoppers come in a few looks so that a queue reads as different people; porters wear the shop's green,
# their second look (from hire level 5) a darker apron; waiters white shirts over black.
STORE_LOOKS = {
    "Shopper1": look(("#FFD1E8", "#F28AC0", "#A8467E"), ("#6FA6E8", "#3C74C4", "#234A86"), BROWN_SHOES,
                     ("#3A2A22", "#22160F", "#100804")),
    "Shopper2": look(("#C8F0A8", "#7CC85A", "#3E7A28"), ("#E8D8B8", "#C4AE84", "#7E6A46"), DARK_SHOES,
                     ("#E2B45C", "#C4903A", "#7E5A1E"), "straw"),
    "Shopper3": look(("#FFE48A", "#F2B630", "#A87410"), ("#5C6270", "#3E4350", "#22252D"), BROWN_SHOES,
                     ("#C46A3A", "#9A4A22", "#5A2A10")),
    "Shopper4": look(("#B8D8FF", "#5E9EF0", "#2A5AA8"), ("#4E4A7A", "#343058", "#1C1A36"), DARK_SHOES,
                     ("#6E6E6E", "#4A4A4A", "#2A2A2A"), "tophat"),
    "Porter1": look(("#9BE37E", "#45B84F", "#257A35"), ("#5C6270", "#3E4350", "#22252D"), BROWN_SHOES,
                    ("#6A4A30", "#4A321E", "#2A1A0E"), "", ("#FFFFFF", "#E4E8EE", "#8E98A6")),
    "Porter2": look(("#5EC8A8", "#22906E", "#105A44"), ("#4E4A7A", "#343058", "#1C1A36"), DARK_SHOES,
                    ("#A0663A", "#7A4724", "#4A2812"), "hardhat", ("#FFFFFF", "#E4E8EE", "#8E98A6")),
    "Waiter1": look(("#FFFFFF", "#EDEFF2", "#9AA3AE"), ("#3A3E4A", "#262933", "#14161C"), DARK_SHOES,
                    ("#3A2A22", "#22160F", "#100804")),
    # The lines' own porters (vests growing bolder with their level) and overseers (a foreman's cap).
    "Hauler1": look(("#FFD27A", "#F2A33A", "#A8641A"), ("#6FA6E8", "#3C74C4", "#234A86"), BROWN_SHOES,
                    ("#6A4A30", "#4A321E", "#2A1A0E")),
    "Hauler2": look(("#FF9A6A", "#E9603A", "#9A341A"), ("#5C6270", "#3E4350", "#22252D"), DARK_SHOES,
                    ("#3A2A22", "#22160F", "#100804"), "hardhat"),
    "Hauler3": look(("#C89AFF", "#8C5AE0", "#4E2A96"), ("#4E4A7A", "#343058", "#1C1A36"), DARK_SHOES,
                    ("#E2B45C", "#C4903A", "#7E5A1E"), "hardhat"),
    "Foreman1": look(("#7EC8F0", "#2E8AC8", "#134A78"), ("#5C6270", "#3E4350", "#22252D"), BROWN_SHOES,
                     ("#C46A3A", "#9A4A22", "#5A2A10"), "hardhat"),
    "Foreman2": look(("#FF8C7A", "#E0493A", "#8E2A20"), ("#3A3E4A", "#262933", "#14161C"), DARK_SHOES,
                     ("#6E6E6E", "#4A4A4A", "#2A2A2A"), "tophat"),
    "Foreman3": look(("#FFE48A", "#F2B630", "#A87410"), ("#3A3E4A", "#262933", "#14161C"), DARK_SHOES,
                     ("#3A2A22", "#22160F", "#100804"), "knight"),
    "Waiter2": look(("#FFFFFF", "#EDEFF2", "#9AA3AE"), ("#8E2A20", "#6A1A14", "#3A0A08"), DARK_SHOES,
                    ("#E2B45C", "#C4903A", "#7E5A1E"), "toque"),
}


def looks():
    g.LOOKS.update(STORE_LOOKS)
    out = []
    for name in STORE_LOOKS:
        out += [g.leg(name), g.arm(name), g.body(name), g.head(name), g.back_of_head(name)]
    return out


WOOD = ("#E9BC82", "#C88A4E", "#8C5728")


def furniture():
    return [
        # The shop's shelf as seen from the front: a frame with two boards the goods stand on.
        sprite("store_shelf", [300, 260], [
            ell([14, 228, 272, 28], "#2A1E1650", blur=6),
            *toon(rr([10, 10, 280, 236], 14, None), *WOOD, outline=4),
            rr([26, 26, 248, 204], 8, lin("#7A4A24", "#5A341A")),
            *toon(rr([16, 112, 268, 18], 6, None), "#F2D0A0", "#D8A468", "#8C5728", outline=3, gloss=False),
            *toon(rr([16, 212, 268, 20], 6, None), "#F2D0A0", "#D8A468", "#8C5728", outline=3, gloss=False),
            rr([40, 30, 220, 10], 5, "#FFFFFF30"),
        ], pivot=BOTTOM, ppu=110),
        # The shop's desk with its till.
        sprite("store_desk", [300, 200], [
            ell([10, 170, 280, 28], "#2A1E1650", blur=6),
            *toon(rr([10, 60, 280, 128], 14, None), "#9BE37E", "#45B84F", "#257A35", outline=4),
            *toon(rr([0, 36, 300, 40], 14, None), "#FFF8EC", "#F2E6D0", "#B89C78", outline=4),
            rr([30, 96, 240, 70], 10, "#1E5A3640"),
            *toon(rr([200, 0, 70, 44], 8, None), "#5A5F6E", "#3A3E4A", "#22252D", outline=3),
            rr([208, 8, 54, 22], 4, "#69F0AE"),
            dict({"shape": "text", "text": "$", "size": 54, "box": [40, 92, 120, 80], "fill": "#FFFFFFC0"}),
        ], pivot=BOTTOM, ppu=120),
        # The shop's mat at the door and the awning sign over the shelves.
        sprite("store_mat", [256, 160], [
            rr([6, 6, 244, 148], 26, "#1E3A5A55"),
            rr([16, 16, 224, 128], 20, lin("#7EC8F0AA", "#2E8AC8AA")),
            rr([16, 16, 224, 128], 20, None, stroke={"width": 5, "color": "#FFFFFFB0"}),
        ]),
        # The sign over the locked store area: an awning over a board with a shopping bag and a panel that
        # the count of lines is written on, on a wooden post.
        sprite("store_sign", [260, 230], [
            ell([70, 214, 120, 16], "#2A1E1650", blur=4),
            *toon(rr([116, 180, 28, 46], 6, None), *WOOD, outline=3, gloss=False),
            *toon(rr([14, 34, 232, 156], 18, None), "#FFF8EC", "#F2E6D0", "#8C5728", outline=5),
            *[c for i in range(6) for c in toon(rr([10 + 40 * i, 6, 40, 44], 10, None),
                                                *(("#FF8A80", "#E9504C", "#A3302C") if i % 2 == 0 else
                                                  ("#FFFFFF", "#F2F2F2", "#B0B0B0")), outline=3, gloss=False)],
            *toon(rr([98, 66, 64, 58], 10, None), "#9BE37E", "#45B84F", "#257A35", outline=3),
            rr([114, 52, 8, 26], 4, "#257A35"), rr([138, 52, 8, 26], 4, "#257A35"),
            rr([114, 50, 32, 8], 4, "#257A35"),
            rr([40, 136, 180, 44], 14, "#E9D6B4"),
            rr([40, 136, 180, 44], 14, None, stroke={"width": 3, "color": "#C8A878"}),
        ], pivot=BOTTOM, ppu=100),
        # The restaurant's round table, its chair and a dish.
        sprite("table_round", [220, 170], [
            ell([14, 138, 192, 30], "#2A1E1650", blur=6),
            rr([96, 70, 28, 84], 6, lin("#8C5728", "#5A341A")),
            *toon(ell([6, 20, 208, 84], None), "#FFFFFF", "#EDEFF2", "#9AA3AE", outline=4),
            ell([30, 34, 160, 40], "#FF8A8030"),
        ], pivot=BOTTOM, ppu=110),
        sprite("chair", [120, 150], [
            ell([10, 128, 100, 20], "#2A1E1650", blur=4),
            *toon(rr([14, 4, 92, 70], 14, None), "#FF9A8C", "#E9504C", "#A3302C", outline=3),
            *toon(rr([8, 64, 104, 30], 10, None), *WOOD, outline=3),
            rr([16, 90, 12, 48], 4, "#5A341A"), rr([92, 90, 12, 48], 4, "#5A341A"),
        ], pivot=BOTTOM, ppu=120),
        sprite("dish", [110, 64], [
            ell([4, 30, 102, 30], "#00000030", blur=3),
            *toon(ell([4, 18, 102, 38], None), "#FFFFFF", "#EDEFF2", "#9AA3AE", outline=3, gloss=False),
            ell([24, 22, 62, 22], "#F2E6D0"),
        ], pivot=BOTTOM, ppu=160),
        # The order bubble over a shopper: a white rounded box with a tail.
        sprite("order_bubble", [220, 150], [
            rr([6, 10, 208, 110], 34, "#00000030", blur=4, offset=[0, 4]),
            poly([92, 112, 36, 34], [(0, 0), (1, 0), (0.4, 1)], "#FFFFFF"),
            rr([6, 6, 208, 110], 34, "#FFFFFF"),
            rr([6, 6, 208, 110], 34, None, stroke={"width": 4, "color": "#9AC8F0"}),
        ], pivot=BOTTOM, ppu=110),
        # The porters' push cart, seen from the side it is pushed from.
        sprite("push_cart", [200, 150], [
            ell([10, 126, 180, 22], "#2A1E1650", blur=5),
            *toon(rr([14, 40, 172, 70], 12, None), "#C9D3DA", "#8E9BA6", "#4E5A64", outline=4),
            rr([24, 50, 152, 12], 6, "#FFFFFF50"),
            *[c for x in (34, 136) for c in toon(circ([x, 100, 38, 38], None), "#5A5F6E", "#3A3E4A", "#1E2026", outline=3)],
            rr([174, 4, 12, 60], 6, lin("#8E9BA6", "#4E5A64")),
        ], pivot=BOTTOM, ppu=120),
        sprite("porter_plate", [110, 40], [
            *toon(ell([4, 6, 102, 30], None), "#F0F4F7", "#BCC7CF", "#5E6B78", outline=3, gloss=False),
        ], pivot=BOTTOM, ppu=160),
    ]


def main():
    sprites = looks() + furniture()
    with open(os.path.join(HERE, "stores.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")
    print(f"wrote {len(sprites)} store sprites")


if __name__ == "__main__":
    main()
