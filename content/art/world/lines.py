#!/usr/bin/env python3
"""Writes the recipes of the production lines' sprites into lines.json: belts and their surfaces, the
converter machines, storages, the level-up pad, the settlement (counter, truck, parcels, cash marks), the
making part's car, the workers' and the clerk's looks, the slap hand and the small signs.

It draws with the same layer makers and character rig as generate.py (imported from it), so the lines look
like the rest of the world. Edit this script, run `python3 content/art/world/lines.py`, and commit it with the
file it wrote. Look at one sprite: `build/release/tools/uiart/uiart --sprite truck --zoom 2 --png /tmp/s.png
content/art/world/*.json`.
"""

import json
import os

import generate as g
from generate import BOTTOM, circ, ell, lin, lin3, path, poly, rad, rr, sprite, star, toon

HERE = os.path.dirname(os.path.abspath(__file__))

# The line workers and the clerk: looks of the player's rig. Staff is the first look of a line's workers,
# StaffPro the one a line reaches with its upgrades.
LINE_LOOKS = {
    "Staff": {"shirt": ("#8FD3FF", "#3E9BEA", "#1F5AA0"), "pants": ("#5C6270", "#3E4350", "#22252D"),
              "shoes": ("#9C6A44", "#6E4428", "#3E2414"), "sleeve": ("#8FD3FF", "#3E9BEA", "#1F5AA0"),
              "hair": ("#6A4A30", "#4A321E", "#2A1A0E"), "hat": ""},
    "StaffPro": {"shirt": ("#A8F08A", "#45B84F", "#257A35"), "pants": ("#F2F6FA", "#C9D3DA", "#7B8894"),
                 "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#A8F08A", "#45B84F", "#257A35"),
                 "hair": ("#E2B45C", "#C4903A", "#7E5A1E"), "hat": "hardhat"},
    "Clerk": {"shirt": ("#FF9AA8", "#E9504C", "#A3302C"), "pants": ("#4E4A7A", "#343058", "#1C1A36"),
              "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#FFFFFF", "#E4E8EE", "#8E98A6"),
              "hair": ("#3A2A22", "#22160F", "#100804"), "hat": ""},
}


def looks():
    g.LOOKS.update(LINE_LOOKS)
    out = []
    for look in LINE_LOOKS:
        out += [g.leg(look), g.arm(look), g.body(look), g.head(look), g.back_of_head(look)]
    return out


# ---------------------------------------------------------------------------------------------------------------
# Belts: the moving surface (tiles seamlessly along its length), the frame's side and end.

def belts():
    out = []
    for name, base, slat, mark in (("belt_surface_1", ("#4A505C", "#3A3E4A", "#22252D"), "#5E6574", "#F2C94C"),
                                   ("belt_surface_2", ("#3F6FB8", "#2C569A", "#183466"), "#5C8ED8", "#FFE88A")):
        layers = [rr([0, 0, 128, 128], 0, lin(base[0], base[1], angle=0))]
        # Slats across the belt every quarter, with a chevron that shows which way the goods go.
        for k in range(4):
            y = 4 + k * 32
            layers.append(rr([4, y, 120, 24], 6, lin(slat, base[1])))
            layers.append(rr([4, y + 20, 120, 4], 2, base[2] + "AA"))
        layers.append(path([0, 0, 128, 128], [[(0.3, 0.62), (0.5, 0.42), (0.7, 0.62)]], 8, mark + "D0"))
        layers.append(rr([0, 0, 6, 128], 0, base[2]))
        layers.append(rr([122, 0, 6, 128], 0, base[2]))
        out.append(sprite(name, [128, 128], layers))
    # The frame's long side facing the camera: steel with a hazard edge and two legs a tile.
    out.append(sprite("belt_side", [256, 96], [
        rr([0, 0, 256, 96], 0, lin3("#E4EAF0", "#BCC7CF", "#7B8894")),
        rr([0, 0, 256, 16], 0, "#3A3E4A"),
        *[poly([k * 32, 2, 32, 12], [(0, 1), (0.5, 0), (1, 0), (0.5, 1)], "#F2C94C") for k in range(8)],
        rr([0, 20, 256, 6], 0, "#FFFFFF80"),
        *[rr([x, 40, 26, 56], 4, lin("#8A949E", "#5A636E")) for x in (26, 154)],
        *[circ([x + 7, 50, 12, 12], "#3A3E4A") for x in (26, 154)],
        rr([0, 88, 256, 8], 0, "#2A1E1640"),
    ]))
    out.append(sprite("belt_end", [192, 96], [
        rr([0, 0, 192, 96], 10, lin3("#E4EAF0", "#BCC7CF", "#7B8894")),
        rr([0, 0, 192, 96], 10, None, stroke={"width": 4, "color": "#5A636E"}),
        circ([18, 8, 40, 40], lin("#6A7482", "#3A3E4A")), circ([134, 8, 40, 40], lin("#6A7482", "#3A3E4A")),
        circ([30, 20, 16, 16], "#C9D1D8"), circ([146, 20, 16, 16], "#C9D1D8"),
        rr([60, 14, 72, 26], 6, lin("#3A3E4A", "#22252D")),
        *[poly([60 + k * 18, 14, 18, 26], [(0, 1), (0.5, 0), (1, 0), (0.5, 1)], "#F2C94C") for k in range(4)],
        rr([24, 56, 144, 30], 8, lin("#8A949E", "#5A636E")),
    ]))
    out.append(sprite("belt_rail", [64, 16], [rr([0, 2, 64, 12], 6, lin("#F0F4F7", "#9AA3AE")),
                                               rr([0, 2, 64, 4], 2, "#FFFFFFB0")]))
    return out


# ---------------------------------------------------------------------------------------------------------------
# Converter machines: an arch over the belt that stamps the goods (two looks by the line's level).

def machines():
    out = []
    for name, body, trim in (("machine_1", ("#FFB65C", "#FF8A1E", "#B85A0A"), "#3A3E4A"),
                             ("machine_2", ("#9AD8FF", "#3E9BEA", "#1F5AA0"), "#FFC531")):
        out.append(sprite(name, [320, 340], [
            ell([20, 300, 280, 40], "#2A1E1650", blur=8),
            *toon(rr([10, 110, 70, 220], 16, None), *body, outline=4),
            *toon(rr([240, 110, 70, 220], 16, None), *body, outline=4),
            *toon(rr([0, 40, 320, 96], 26, None), *body, outline=4),
            rr([30, 60, 260, 18], 9, trim + "CC"),
            *toon(rr([116, 0, 88, 60], 14, None), "#F0F4F7", "#BCC7CF", "#5A636E", outline=3),
            circ([138, 12, 16, 16], "#FF5252"), circ([166, 12, 16, 16], "#69F0AE"),
            *toon(rr([120, 130, 80, 46], 10, None), "#F0F4F7", "#BCC7CF", "#5A636E", outline=3),
            rr([130, 176, 60, 16], 4, "#5A636E"),
            *[rr([24, 150 + k * 34, 42, 10], 5, "#FFFFFF55") for k in range(4)],
            *[rr([254, 150 + k * 34, 42, 10], 5, "#FFFFFF55") for k in range(4)],
            star([280, 70, 26, 26], trim, count=4, inner=0.4),
        ], pivot=BOTTOM, ppu=120))
        out.append(sprite(name + "_press", [96, 72], [
            *toon(rr([6, 0, 84, 40], 10, None), "#F0F4F7", "#BCC7CF", "#5A636E", outline=3),
            rr([20, 40, 56, 26], 4, lin("#8A949E", "#5A636E")),
        ], pivot=BOTTOM, ppu=120))
    return out


# ---------------------------------------------------------------------------------------------------------------
# Storage, the full sign, the level-up pad.

def storage():
    return [
        sprite("storage_mat", [256, 256], [
            rr([6, 6, 244, 244], 22, "#5A3A1E66"),
            rr([14, 14, 228, 228], 18, lin("#E9BC82CC", "#C88A4ECC")),
            *[rr([14, 14 + k * 38, 228, 30], 6, "#FFFFFF1A") for k in range(6)],
            rr([14, 14, 228, 228], 18, None, stroke={"width": 6, "color": "#8C5728"}),
            *[poly([14 + k * 38, 8, 38, 12], [(0, 1), (0.5, 0), (1, 0), (0.5, 1)], "#F2C94C") for k in range(6)],
        ]),
        sprite("storage_full", [160, 96], [
            rr([4, 10, 152, 80], 22, "#00000040", blur=4, offset=[0, 4]),
            *toon(rr([4, 4, 152, 80], 22, None), "#FF9A8C", "#E9504C", "#A3302C", outline=4),
            dict({"shape": "text", "text": "FULL", "size": 44, "box": [4, 4, 152, 80], "fill": "#FFFFFF"}),
        ], pivot=BOTTOM, ppu=110),
        sprite("lvpad", [192, 192], [
            circ([6, 6, 180, 180], "#0E2A4A80"),
            circ([6, 6, 180, 180], None, stroke={"width": 8, "color": "@blue_light"}),
            circ([30, 30, 132, 132], lin("#6CC4FFB0", "#2C7FD2B0")),
            circ([30, 30, 132, 132], None, stroke={"width": 4, "color": "#FFFFFFA0"}),
            poly([66, 50, 60, 80], [(0.5, 0), (1, 0.5), (0.7, 0.5), (0.7, 1), (0.3, 1), (0.3, 0.5), (0, 0.5)], "#FFFFFFE0"),
        ]),
        sprite("lvpad_ring", [192, 192], [
            circ([0, 0, 192, 192], lin("#B8FF9A", "#45D160")),
            circ([22, 22, 148, 148], "#000000", mode="erase"),
        ]),
        sprite("lvpad_glow", [192, 192], [
            circ([0, 0, 192, 192], rad("#FFE88A00", "#FFE88A00", (0.5, 0.5), 1.0)),
            circ([4, 4, 184, 184], None, stroke={"width": 14, "color": "#FFE88AD0"}, blur=6),
            circ([16, 16, 160, 160], None, stroke={"width": 5, "color": "#FFFFFFC0"}),
        ]),
        sprite("lv_badge", [150, 64], [
            rr([4, 8, 142, 52], 26, "#00000040", blur=4, offset=[0, 3]),
            rr([4, 4, 142, 52], 26, lin("#4FB0FF", "#1F6FD0")),
            rr([4, 4, 142, 52], 26, None, stroke={"width": 4, "color": "#FFFFFF"}),
            rr([16, 9, 118, 14], 7, "@white/0.25"),
        ], border=[30, 30, 30, 30]),
    ]


# ---------------------------------------------------------------------------------------------------------------
# The settlement: counter, truck, parcel, cash marks, and the auto-collect machine.

def settlement():
    return [
        sprite("counter", [280, 190], [
            ell([10, 160, 260, 30], "#2A1E1650", blur=6),
            *toon(rr([10, 60, 260, 120], 14, None), "#E9BC82", "#C88A4E", "#8C5728", outline=4),
            *toon(rr([0, 36, 280, 40], 14, None), "#FFF8EC", "#F2E6D0", "#B89C78", outline=4),
            rr([30, 90, 220, 70], 10, "#8C572840"),
            *toon(rr([180, 0, 70, 44], 8, None), "#5A5F6E", "#3A3E4A", "#22252D", outline=3),
            rr([188, 8, 54, 22], 4, "#69F0AE"),
            dict({"shape": "text", "text": "$", "size": 54, "box": [30, 86, 120, 80], "fill": "#FFFFFFB0"}),
        ], pivot=BOTTOM, ppu=120),
        # The truck in two layers: the chassis with its bed and wheels, and the cab drawn light so that the level's
        # colour tints it.
        sprite("truck", [560, 380], [
            ell([30, 330, 500, 50], "#2A1E1650", blur=10),
            *toon(rr([20, 222, 360, 50], 10, None), "#E9BC82", "#C88A4E", "#8C5728", outline=4),
            rr([30, 228, 340, 10], 5, "#FFFFFF60"),
            *[rr([24 + k * 88, 180, 12, 50], 4, lin("#C9D3DA", "#7B8894")) for k in range(5)],
            rr([20, 176, 364, 12], 6, lin("#F0F4F7", "#9AA3AE")),
            rr([20, 270, 530, 34], 12, lin("#5A5F6E", "#3A3E4A")),
            *[c for x in (80, 300, 440) for c in (circ([x, 262, 96, 96], "#1E1E22"),
                                                   circ([x + 24, 286, 48, 48], lin("#C9D1D8", "#8A949E")),
                                                   circ([x + 40, 302, 16, 16], "#3A3E4A"))],
        ], pivot=BOTTOM, ppu=110),
        sprite("truck_cab", [560, 380], [
            *toon(rr([360, 40, 190, 238], 34, None), "#FFFFFF", "#E8ECF0", "#8A949E", outline=5),
            rr([388, 66, 134, 92], 18, lin("#E6F7FF", "#7BC4E8")),
            ell([398, 72, 54, 28], "#FFFFFFA0", blur=3),
            rr([372, 190, 170, 16], 8, "#FFFFFF80"),
            *toon(rr([520, 210, 30, 44], 10, None), "#FFE88A", "#FFC531", "#C98300", outline=3),
        ], pivot=BOTTOM, ppu=110),
        sprite("parcel", [80, 72], [
            *toon(rr([6, 8, 68, 58], 8, None), "#E9BC82", "#C88A4E", "#8C5728", outline=3),
            rr([34, 8, 12, 58], 0, "#F2E6D0"),
            rr([6, 28, 68, 8], 0, "#8C572860"),
        ], pivot=BOTTOM, ppu=160),
        sprite("money_mark", [192, 192], [
            circ([6, 6, 180, 180], "#1E5A3680"),
            circ([16, 16, 160, 160], lin("#4FA86ACC", "#2F8150CC")),
            circ([16, 16, 160, 160], None, stroke={"width": 6, "color": "@gold_light/0.9"}),
            dict({"shape": "text", "text": "$", "size": 110, "box": [16, 16, 160, 160], "fill": "#FFE88AE0"}),
        ]),
        sprite("cash_mat", [256, 300], [
            rr([6, 6, 244, 288], 26, "#1E5A3666"),
            rr([16, 16, 224, 268], 20, lin("#4FA86AAA", "#2F8150AA")),
            rr([16, 16, 224, 268], 20, None, stroke={"width": 5, "color": "@gold_light/0.8"}),
            rr([34, 34, 188, 232], 12, None, stroke={"width": 2, "color": "@gold_light/0.45"}),
        ]),
        sprite("duck_bubble", [150, 140], [
            rr([6, 6, 138, 104], 30, "#00000030", blur=4, offset=[0, 4]),
            rr([6, 4, 138, 104], 30, "#FFFFFF"),
            poly([52, 100, 40, 36], [(0, 0), (1, 0), (0.35, 1)], "#FFFFFF"),
            rr([6, 4, 138, 104], 30, None, stroke={"width": 4, "color": "#B89C78"}),
        ], pivot=BOTTOM, ppu=110),
        sprite("autocollect", [180, 220], [
            ell([14, 190, 152, 30], "#2A1E1650", blur=6),
            *toon(rr([16, 40, 148, 164], 24, None), "#9BE37E", "#45B84F", "#257A35", outline=4),
            rr([36, 64, 108, 56], 12, lin("#E6F7FF", "#7BC4E8")),
            dict({"shape": "text", "text": "$", "size": 52, "box": [36, 64, 108, 56], "fill": "#2E8444"}),
            *toon(circ([62, 0, 56, 56], None), "@gold_light", "@gold", "@gold_dark", outline=3),
            rr([40, 140, 100, 14], 7, "#FFFFFF70"),
        ], pivot=BOTTOM, ppu=110),
    ]


# ---------------------------------------------------------------------------------------------------------------
# The car-making part: its pad and barrier, and the car's five pieces (ghosts and solid alike).

CAR_COLOURS = {1: ("#FF9A8C", "#E9504C", "#A3302C"), 2: ("#9AD8FF", "#3E9BEA", "#1F5AA0"),
               3: ("#FFE88A", "#FFC531", "#C98300")}


def car_parts():
    out = [
        sprite("carpart_pad", [320, 320], [
            rr([6, 6, 308, 308], 30, "#2B3A4D66"),
            rr([20, 20, 280, 280], 24, None, stroke={"width": 6, "color": "#FFFFFFB0"}),
            *[rr([20 + k * 56, 150, 40, 20], 4, "#F2C94CB0") for k in range(5)],
        ]),
        sprite("roadblock", [260, 120], [
            rr([10, 30, 240, 34], 10, lin("#FFFFFF", "#D9D9D9")),
            *[poly([10 + k * 48, 30, 48, 34], [(0, 1), (0.4, 0), (0.8, 0), (0.4, 1)], "#E9504C") for k in range(5)],
            rr([10, 30, 240, 34], 10, None, stroke={"width": 3, "color": "#7B8894"}),
            rr([24, 60, 16, 60], 4, "#7B8894"), rr([220, 60, 16, 60], 4, "#7B8894"),
        ], pivot=BOTTOM, ppu=110),
    ]
    for stage, (light, mid, dark) in CAR_COLOURS.items():
        out += [
            sprite(f"car{stage}_chassis", [400, 240], [rr([20, 150, 360, 40], 14, lin("#5A5F6E", "#3A3E4A"))],
                   pivot=BOTTOM, ppu=110),
            sprite(f"car{stage}_wheels", [400, 240], [
                *[c for x in (50, 262) for c in (circ([x, 150, 88, 88], "#1E1E22"),
                                                 circ([x + 22, 172, 44, 44], lin("#C9D1D8", "#8A949E")))]],
                   pivot=BOTTOM, ppu=110),
            sprite(f"car{stage}_body", [400, 240], [*toon(rr([14, 96, 372, 90], 30, None), light, mid, dark, outline=4),
                                                     rr([30, 110, 340, 14], 7, "#FFFFFF66")], pivot=BOTTOM, ppu=110),
            sprite(f"car{stage}_roof", [400, 240], [*toon(poly([90, 30, 220, 80], [(0.15, 1), (0.3, 0), (0.75, 0), (1, 1)], None),
                                                          light, mid, dark, outline=4)], pivot=BOTTOM, ppu=110),
            sprite(f"car{stage}_glass", [400, 240], [
                poly([118, 44, 80, 56], [(0.2, 1), (0.35, 0), (1, 0), (1, 1)], lin("#E6F7FF", "#7BC4E8")),
                poly([206, 44, 90, 56], [(0, 1), (0, 0), (0.62, 0), (1, 1)], lin("#E6F7FF", "#7BC4E8")),
                *toon(rr([346, 130, 34, 22], 8, None), "#FFE88A", "#FFC531", "#C98300", outline=2)], pivot=BOTTOM, ppu=110),
        ]
    return out


# ---------------------------------------------------------------------------------------------------------------
# Small signs: the slapping hand, the sleeper's Zzz, the worker's tray.

def signs():
    return [
        sprite("slap_hand", [120, 120], [
            *toon(rr([30, 20, 60, 80], 26, None), "#FFE4CC", "@skin", "@skin_dark", outline=3, gloss=False),
            *[c for k in range(4) for c in toon(rr([28 + k * 16, 0, 15, 44], 7, None), "#FFE4CC", "@skin", "@skin_dark",
                                                 outline=2.5, gloss=False)],
            *toon(rr([6, 46, 34, 20], 10, None), "#FFE4CC", "@skin", "@skin_dark", outline=2.5, gloss=False),
            path([0, 0, 120, 120], [[(0.05, 0.15), (0.2, 0.05)], [(0.95, 0.2), (0.85, 0.05)]], 6, "#FFFFFFE0"),
        ], pivot=BOTTOM, ppu=110),
        sprite("zzz", [120, 110], [
            rr([4, 8, 112, 84], 30, "#00000030", blur=4, offset=[0, 3]),
            rr([4, 4, 112, 84], 30, "#FFFFFF"),
            poly([20, 80, 30, 28], [(0, 0), (1, 0), (0.1, 1)], "#FFFFFF"),
            rr([4, 4, 112, 84], 30, None, stroke={"width": 4, "color": "#5BA8CC"}),
            dict({"shape": "text", "text": "Zz", "size": 52, "box": [4, 4, 112, 84], "fill": "#3E9BEA"}),
        ], pivot=BOTTOM, ppu=120),
        sprite("worker_tray", [120, 60], [
            *toon(rr([6, 16, 108, 32], 10, None), "#F0F4F7", "#BCC7CF", "#5A636E", outline=3, gloss=False),
            rr([14, 20, 92, 8], 4, "#FFFFFF80"),
        ], pivot=BOTTOM, ppu=140),
        sprite("fx_arrow_up", [48, 64], [
            poly([0, 0, 48, 64], [(0.5, 0), (1, 0.5), (0.7, 0.5), (0.7, 1), (0.3, 1), (0.3, 0.5), (0, 0.5)], "#FFFFFF")]),
        sprite("fx_zzz", [48, 48], [dict({"shape": "text", "text": "z", "size": 40, "box": [0, 0, 48, 48], "fill": "#FFFFFF"})]),
    ]


def main():
    sprites = looks() + belts() + machines() + storage() + settlement() + car_parts() + signs()
    with open(os.path.join(HERE, "lines.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")
    print(f"wrote {len(sprites)} line sprites")


if __name__ == "__main__":
    main()
