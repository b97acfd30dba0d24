#!/usr/bin/env python3
"""Writes the recipes of the belt managers' world sprites into managers.json: the three managers' looks of the
player's rig (the magician of the lamp, the runner, the cheering girls), the lamp and its fairy, the glow, the
treadmill, the rings on the ground and the bubbles over their heads while they wait for the player.

It draws with the layer makers of generate.py, so the managers look like the rest of the world. Edit this
script, run `python3 content/art/world/managers.py`, and commit it with the file it wrote. Look at one sprite:
`build/release/tools/uiart/uiart --sprite manager_lamp --zoom 2 --png /tmp/s.png content/art/world/*.json`.
"""

import json
import os

import generate as g
from generate import BOTTOM, circ, ell, lin, path, poly, rad, rr, sprite, star, toon

HERE = os.path.dirname(os.path.abspath(__file__))

LOOKS = {
    # A magician in a purple suit and a top hat.
    "ManagerLamp": {"shirt": ("#B58CFF", "#7B4FD6", "#3E2380"), "pants": ("#4A3A6E", "#33284E", "#1A1430"),
                    "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#B58CFF", "#7B4FD6", "#3E2380"),
                    "hair": ("#3A2A22", "#22160F", "#100804"), "hat": "tophat"},
    # A runner in a yellow track top, bare-headed.
    "ManagerLightning": {"shirt": ("#FFF07A", "#FFD21E", "#A88400"), "pants": ("#6FA6E8", "#2F6FD6", "#173E86"),
                         "shoes": ("#FF8C7A", "#E0493A", "#8E2A20"), "sleeve": ("#FFF07A", "#FFD21E", "#A88400"),
                         "hair": ("#E8C070", "#C49A48", "#7E5E20"), "hat": "none"},
    # The cheering girls in red and white.
    "ManagerCheer": {"shirt": ("#FF8C9A", "#E8384E", "#8E1A2A"), "pants": ("#FFFFFF", "#EDEFF2", "#9AA3AE"),
                     "shoes": ("#FFFFFF", "#E4E8EE", "#8E98A6"), "sleeve": ("#FF8C9A", "#E8384E", "#8E1A2A"),
                     "hair": ("#FFB65C", "#E0862A", "#8A4A10"), "hat": "none"},
}


def looks():
    g.LOOKS.update(LOOKS)
    out = []
    for look in LOOKS:
        out += [g.leg(look), g.arm(look), g.body(look), g.head(look), g.back_of_head(look)]
    # The girls' pompoms.
    out.append(sprite("manager_pompom", [72, 72], [
        *[circ([8 + 40 * (k % 2) * 0.5 + 6 * (k // 2), 8 + 10 * (k % 3), 40, 40], c, grow=2)
          for k, c in enumerate(["#FFE066", "#FFFFFF", "#FFD21E", "#FFFFFF", "#FFE066"])],
        circ([16, 16, 40, 40], rad("#FFFFFF", "#FFD21E")),
        star([20, 20, 32, 32], "@white/0.8", count=8, inner=0.3),
    ], ppu=g.PPU))
    return out


def lamp():
    out = []
    out.append(sprite("manager_lamp", [160, 110], [
        ell([20, 96, 120, 12], "@ink/0.2", blur=3),
        # The spout, the body, the lid and the handle of an old oil lamp.
        *toon(poly([0, 30, 70, 40], [(0, 0.1), (0.2, 0), (1, 0.55), (1, 1), (0.15, 0.5)], None),
              "@gold_light", "@gold", "@gold_dark", outline=3, gloss=False),
        *toon(ell([40, 34, 96, 64], None), "@gold_light", "@gold", "@gold_dark", outline=3.5),
        *toon(rr([70, 22, 36, 16], 8, None), "@gold_light", "@gold", "@gold_dark", outline=3, gloss=False),
        *toon(circ([80, 6, 16, 16], None), "@gold_light", "@gold", "@gold_dark", outline=2.5, gloss=False),
        path([126, 40, 32, 40], [[(0, 0.1), (0.9, 0.1), (0.9, 0.85), (0.1, 0.9)]], 7, "@gold_dark"),
        rr([48, 84, 80, 10], 5, "@gold_dark"),
        star([84, 48, 22, 22], "@white/0.9", count=4, inner=0.3),
    ], pivot=(0.5, 0.0), ppu=g.PPU))
    out.append(sprite("manager_fairy", [140, 160], [
        # Wings behind, a small body in a blue dress, a wand with a star.
        *[ell(box, "#BFEFFF99", grow=2) for box in ([2, 28, 60, 70], [78, 28, 60, 70])],
        *[ell(box, None, stroke={"width": 3, "color": "#6ACBEA"}) for box in ([2, 28, 60, 70], [78, 28, 60, 70])],
        *toon(poly([46, 70, 48, 70], [(0.5, 0), (1, 1), (0, 1)], None), "#8FE0FF", "#3AA8E0", "#1A5E86", outline=3),
        *toon(circ([48, 28, 44, 44], None), "#FFE4CC", "@skin", "@skin_dark", outline=3),
        ell([50, 24, 40, 18], lin("#FFE39A", "#E8B850")),
        circ([60, 44, 6, 8], "@ink"), circ([76, 44, 6, 8], "@ink"),
        path([96, 40, 30, 70], [[(0, 1), (0.8, 0.1)]], 4, "@wood_dark"),
        star([104, 20, 34, 34], "@gold_light", count=5, inner=0.45, grow=2),
    ], pivot=BOTTOM, ppu=g.PPU))
    out.append(sprite("manager_glow_blue", [128, 128], [
        circ([0, 0, 128, 128], rad("#8FE0FFAA", "#8FE0FF00", center=(0.5, 0.5), radius=0.7)),
    ]))
    out.append(sprite("manager_smoke", [96, 96], [
        *[circ(box, rad("#FFFFFFDD", "#DDE6F0AA", center=(0.4, 0.35)), grow=2)
          for box in ([6, 30, 44, 44], [30, 12, 48, 48], [46, 40, 44, 44], [22, 48, 46, 40])],
    ]))
    return out


def treadmill_and_rings():
    out = []
    out.append(sprite("manager_treadmill", [220, 120], [
        ell([10, 100, 200, 16], "@ink/0.22", blur=3),
        *toon(rr([8, 74, 204, 30], 12, None), "#5C6270", "#3E4350", "#1E2128", outline=3, gloss=False),
        rr([18, 78, 184, 12], 6, "#2A2E38"),
        *[rr([26 + 22 * k, 80, 10, 8], 3, "#4E5462") for k in range(8)],
        *toon(rr([170, 8, 14, 74], 6, None), "#C9D1D8", "#8A949E", "#4A525C", outline=2.5, gloss=False),
        *toon(rr([150, 2, 60, 18], 8, None), "#C9D1D8", "#8A949E", "#4A525C", outline=2.5, gloss=False),
        rr([156, 6, 24, 10], 4, "#69F0AE"),
    ], pivot=(0.5, 0.12), ppu=g.PPU))
    for name, light, mid in (("manager_ring_gold", "@gold_light", "@gold"), ("manager_ring_red", "#FF8C9A", "#E8384E"),
                             ("manager_ring_blue", "#9AD8FF", "#3E9BEA")):
        out.append(sprite(name, [128, 128], [
            circ([4, 4, 120, 120], f"{mid}55" if mid.startswith("#") else f"{mid}/0.35"),
            circ([4, 4, 120, 120], None, stroke={"width": 8, "color": mid}),
            circ([14, 14, 100, 100], None, stroke={"width": 3, "color": light}),
            *[star([56 + 50 * dx, 56 + 50 * dy, 16, 16], "@white/0.9", count=4, inner=0.35)
              for dx, dy in ((0.9, 0), (-0.9, 0), (0, 0.9), (0, -0.9))],
        ]))
    return out


def bolt(box, fill, **kw):
    return poly(box, [(0.55, 0), (0.15, 0.55), (0.45, 0.55), (0.3, 1), (0.85, 0.4), (0.55, 0.4), (0.75, 0)], fill, **kw)


def cues():
    # A speech bubble over the head: the kind's sign, so the player knows what the manager offers.
    out = []
    def bubble(name, inner):
        return sprite(name, [112, 120], [
            ell([14, 100, 84, 14], "@ink/0.2", blur=3),
            poly([40, 84, 32, 28], [(0, 0), (1, 0), (0.35, 1)], "@white", grow=3),
            *toon(circ([4, 2, 104, 92], None), "#FFFFFF", "#EEF2F6", "#7B8894", outline=3, gloss=False),
            poly([40, 80, 32, 24], [(0, 0), (1, 0), (0.35, 1)], "#EEF2F6"),
            *inner,
        ], pivot=BOTTOM, ppu=g.PPU)
    out.append(bubble("manager_cue_lamp", [
        *toon(ell([26, 36, 52, 34], None), "@gold_light", "@gold", "@gold_dark", outline=2.5, gloss=False),
        poly([12, 34, 24, 18], [(0, 0), (1, 0.5), (1, 1)], "@gold_dark"),
        star([54, 14, 26, 26], "@gold", count=4, inner=0.35),
    ]))
    out.append(bubble("manager_cue_lightning", [
        bolt([30, 12, 52, 70], "@gold_dark", grow=3), bolt([30, 12, 52, 70], lin("#FFF07A", "#FFC928")),
    ]))
    out.append(bubble("manager_cue_cheer", [
        star([22, 14, 36, 36], "@red", count=5, inner=0.45), star([54, 30, 36, 36], "@gold", count=5, inner=0.45),
        path([20, 52, 72, 24], [[(0, 0.5), (0.25, 0), (0.5, 0.5), (0.75, 0), (1, 0.5)]], 5, "@red"),
    ]))
    return out


def main():
    sprites = looks() + lamp() + treadmill_and_rings() + cues()
    with open(os.path.join(HERE, "managers.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")
    print(f"wrote {len(sprites)} manager sprites")


if __name__ == "__main__":
    main()
