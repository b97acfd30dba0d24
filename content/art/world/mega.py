#!/usr/bin/env python3
"""Writes the recipes of the mega overseers' and the client orders' world sprites into mega.json: the two looks
of the mega overseer (the office's green uniform and the gold one), its megaphone, badge and shout wave, and the
client order's flying visitor, its landing mat and its speech bubbles.

It draws with the layer makers of generate.py, so these units look like the rest of the world. Edit this
script, run `python3 content/art/world/mega.py`, and commit it with the file it wrote.
"""

import json
import os

import generate as g
from generate import BOTTOM, circ, ell, lin, path, poly, rr, sprite, star, toon

HERE = os.path.dirname(os.path.abspath(__file__))

MEGA_LOOKS = {
    "MegaOverseer": {"shirt": ("#8EF0A8", "#2FB85A", "#176B32"), "pants": ("#3E4350", "#2A2E38", "#15171C"),
                     "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#8EF0A8", "#2FB85A", "#176B32"),
                     "hair": ("#3A2A22", "#22160F", "#100804"), "hat": "hardhat"},
    "MegaOverseerGold": {"shirt": ("#FFF0A0", "#F2C12E", "#9A7208"), "pants": ("#4E4A7A", "#343058", "#1C1A36"),
                         "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#FFF0A0", "#F2C12E", "#9A7208"),
                         "hair": ("#6E6E6E", "#4A4A4A", "#2A2A2A"), "hat": "tophat"},
    # The client order's visitor: a traveller in a sky-blue jacket and a straw hat.
    "Visitor": {"shirt": ("#9ADCFF", "#3BA4E8", "#1E5E8E"), "pants": ("#F2E4CC", "#D8C3A0", "#8C7450"),
                "shoes": ("#A8744A", "#7A4E2A", "#42280F"), "sleeve": ("#9ADCFF", "#3BA4E8", "#1E5E8E"),
                "hair": ("#E2B45C", "#C4903A", "#7E5A1E"), "hat": "straw"},
}


def looks():
    g.LOOKS.update(MEGA_LOOKS)
    out = []
    for look in MEGA_LOOKS:
        out += [g.leg(look), g.arm(look), g.body(look), g.head(look), g.back_of_head(look)]
    return out


def mega_parts():
    return [
        sprite("mega_megaphone", [124, 84], [
            poly([8, 6, 88, 72], [(0, 0.35), (1, 0), (1, 1), (0, 0.65)], "@ink", grow=3),
            poly([8, 6, 88, 72], [(0, 0.35), (1, 0), (1, 1), (0, 0.65)], lin("#FF8A7A", "#E0493A")),
            ell([84, 4, 30, 76], "@ink", grow=3), ell([84, 4, 30, 76], lin("#FFFFFF", "#DDE3EA")),
            ell([92, 22, 14, 40], "#9AA3AE"),
            rr([0, 30, 18, 24], 6, "@ink", grow=2), rr([0, 30, 18, 24], 6, "#5C6270"),
            rr([30, 52, 14, 28], 5, "@ink", grow=2), rr([30, 52, 14, 28], 5, "#5C6270"),
        ]),
        sprite("mega_badge", [112, 112], [
            circ([6, 10, 100, 100], "#00000040", blur=3, offset=[0, 3]),
            *toon(circ([6, 4, 100, 100], None), "#8EF0A8", "#2FB85A", "#176B32", outline=3.5, gloss=True),
            star([24, 22, 64, 64], "@white", count=5, inner=0.45),
            rr([30, 80, 52, 20], 6, "@ink", grow=2), rr([30, 80, 52, 20], 6, lin("@gold_light", "@gold")),
        ]),
        sprite("mega_badge_gold", [112, 112], [
            circ([6, 10, 100, 100], "#00000040", blur=3, offset=[0, 3]),
            *toon(circ([6, 4, 100, 100], None), "@gold_light", "@gold", "@gold_dark", outline=3.5, gloss=True),
            star([24, 22, 64, 64], "@white", count=5, inner=0.45),
            rr([30, 80, 52, 20], 6, "@ink", grow=2), rr([30, 80, 52, 20], 6, lin("#FF8A7A", "#E0493A")),
        ]),
        sprite("mega_shout_wave", [64, 64], [
            path([4, 4, 56, 56], [[(0.2, 0.1), (0.45, 0.5), (0.2, 0.9)]], 7, "#FFFFFF"),
            path([4, 4, 56, 56], [[(0.55, 0.0), (0.85, 0.5), (0.55, 1.0)]], 7, "#FFFFFF"),
        ]),
    ]


def order_parts():
    return [
        # The visitor's balloon pack, shown while it flies in and out.
        sprite("client_balloons", [200, 260], [
            path([40, 120, 120, 130], [[(0.15, 0), (0.5, 1)], [(0.5, 0), (0.5, 1)], [(0.85, 0), (0.5, 1)]], 3, "#8C7450"),
            *toon(ell([0, 30, 80, 96], None), "#FF9A9A", "#E84A5A", "#8E1E2A", outline=3),
            *toon(ell([118, 30, 80, 96], None), "#9ADCFF", "#3BA4E8", "#1E5E8E", outline=3),
            *toon(ell([56, 0, 88, 104], None), "#FFF0A0", "#F2C12E", "#9A7208", outline=3),
            ell([74, 14, 24, 30], "#FFFFFF80", blur=3),
        ], pivot=BOTTOM),
        # The mat the visitor stands on while it waits for its goods.
        sprite("client_mat", [256, 160], [
            ell([8, 16, 240, 136], "#00000030", blur=4),
            ell([8, 8, 240, 136], "#8C6A4F"), ell([16, 14, 224, 122], lin("#FFE39A", "#E8B850")),
            ell([40, 30, 176, 90], None, stroke={"width": 5, "color": "#FFFFFF90"}),
            star([100, 48, 56, 56], "#FFFFFFB0", count=5, inner=0.45),
        ]),
        # Speech bubbles: a wide one with the goods lines, a small one with the cash, and the finished one.
        sprite("client_bubble", [300, 140], [
            rr([8, 12, 284, 108], 40, "#00000030", blur=4),
            rr([8, 6, 284, 104], 40, "@ink", grow=3), rr([8, 6, 284, 104], 40, "#FFFFFF"),
            poly([126, 100, 48, 36], [(0, 0), (1, 0), (0.5, 1)], "@ink", grow=3),
            poly([126, 100, 48, 36], [(0, 0), (1, 0), (0.5, 1)], "#FFFFFF"),
        ], pivot=(0.5, 0.05)),
        sprite("client_bubble_tall", [300, 260], [
            rr([8, 12, 284, 228], 40, "#00000030", blur=4),
            rr([8, 6, 284, 224], 40, "@ink", grow=3), rr([8, 6, 284, 224], 40, "#FFFFFF"),
            poly([126, 220, 48, 36], [(0, 0), (1, 0), (0.5, 1)], "@ink", grow=3),
            poly([126, 220, 48, 36], [(0, 0), (1, 0), (0.5, 1)], "#FFFFFF"),
        ], pivot=(0.5, 0.03)),
        sprite("client_bubble_tallest", [300, 370], [
            rr([8, 12, 284, 338], 40, "#00000030", blur=4),
            rr([8, 6, 284, 334], 40, "@ink", grow=3), rr([8, 6, 284, 334], 40, "#FFFFFF"),
            poly([126, 330, 48, 36], [(0, 0), (1, 0), (0.5, 1)], "@ink", grow=3),
            poly([126, 330, 48, 36], [(0, 0), (1, 0), (0.5, 1)], "#FFFFFF"),
        ], pivot=(0.5, 0.02)),
        sprite("client_done", [150, 150], [
            circ([8, 12, 134, 134], "#00000040", blur=3, offset=[0, 3]),
            *toon(circ([8, 6, 134, 134], None), "#8EF0A8", "#2FB85A", "#176B32", outline=4, gloss=True),
            path([8, 6, 134, 134], [[(0.26, 0.52), (0.44, 0.7), (0.76, 0.32)]], 14, "#FFFFFF"),
        ]),
    ]


def main():
    sprites = looks() + mega_parts() + order_parts()
    with open(os.path.join(HERE, "mega.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")
    print(f"wrote {len(sprites)} mega sprites")


if __name__ == "__main__":
    main()
