#!/usr/bin/env python3
"""Writes the recipes of the boosts' world sprites into boosts.json: the stand-on pads and the rings they fill,
the advert and ticket marks, the reward pickups (gift box, cash box, diamond chest, double revenue, the
overseer and porter boxes), their glow, the guide arrow and the recruitment office.

It draws with the layer makers of generate.py (imported from it), so the boosts look like the rest of the
world. Edit this script, run `python3 content/art/world/boosts.py`, and commit it with the file it wrote. Look
at one sprite: `build/release/tools/uiart/uiart --sprite gift_box --zoom 2 --png /tmp/s.png
content/art/world/*.json`.

Rings are drawn white where the game tints them (the advert floor's ring is purple or green by the way it is
paid) and in colour where it does not.
"""

import json
import os

import generate as g
from generate import BOTTOM, circ, ell, lin, path, poly, rad, rr, sprite, star, toon

HERE = os.path.dirname(os.path.abspath(__file__))

# Pickups float over their shadow: the pivot sits a quarter up so the bob keeps them above the ground.
FLOAT = (0.5, 0.25)


def ring(name, colour, edge):
    # A thick ring: the fill renderer reveals it by angle as the player stands on the spot.
    return sprite(name, [128, 128], [
        circ([4, 4, 120, 120], colour),
        circ([4, 4, 120, 120], None, stroke={"width": 3, "color": edge}),
        circ([26, 26, 76, 76], "#000000", mode="erase"),
        circ([26, 26, 76, 76], None, stroke={"width": 3, "color": edge}),
    ])


def round_pad(name, fill, edge, inner):
    return sprite(name, [128, 128], [
        circ([4, 4, 120, 120], fill),
        circ([4, 4, 120, 120], None, stroke={"width": 4, "color": edge}),
        circ([28, 28, 72, 72], inner),
        circ([28, 28, 72, 72], None, stroke={"width": 3, "color": edge}),
    ])


def pads():
    dashes = []
    for k in range(6):
        t = 0.12 + k * 0.14
        dashes += [rr([10 + t * 108 - 7, 6, 14, 8], 3, "@white"), rr([10 + t * 108 - 7, 114, 14, 8], 3, "@white"),
                   rr([6, 10 + t * 108 - 7, 8, 14], 3, "@white"), rr([114, 10 + t * 108 - 7, 8, 14], 3, "@white")]
    return [
        # The advert floor: a price floor's square with a film frame in its middle.
        sprite("pad_ad", [128, 128], [
            rr([4, 4, 120, 120], 16, "#3A2A5A66"),
            rr([4, 4, 120, 120], 16, None, stroke={"width": 2, "color": "#FFFFFF66"}),
            *dashes,
            circ([24, 24, 80, 80], "#FFFFFF22"),
            rr([40, 46, 48, 36], 8, None, stroke={"width": 4, "color": "#FFFFFFB0"}),
            poly([56, 54, 18, 20], [(0, 0), (1, 0.5), (0, 1)], "#FFFFFFC0"),
        ]),
        round_pad("pad_box", "#2B3A4D59", "#FFFFFFA0", "#FFFFFF1E"),
        round_pad("pad_double", "#5A3A0A66", "@gold", "#FFE88A33"),
        ring("ring_fill", "#FFFFFF", "#FFFFFF80"),
        ring("ring_fill_gold", lin("@gold_light", "@gold"), "@gold_dark"),
    ]


def marks():
    # Round badges that float over a spot: the film of an advert, a video ticket.
    badge = [circ([4, 6, 88, 88], "#00000040", blur=3, offset=[0, 3]),
             *toon(circ([4, 2, 88, 88], None), "#FFFFFF", "#EEF2F6", "#7B8894", outline=3, gloss=False)]
    return [
        sprite("mark_ad", [96, 96], badge + [
            *toon(rr([20, 28, 56, 42], 9, None), "#9BE37E", "#45B84F", "#257A35", outline=2.5, gloss=False),
            poly([40, 38, 20, 22], [(0, 0), (1, 0.5), (0, 1)], "@white"),
        ]),
        sprite("mark_ticket", [96, 96], badge + [
            *toon(poly([16, 26, 64, 44], [(0, 0), (1, 0), (1, 0.35), (0.92, 0.5), (1, 0.65), (1, 1), (0, 1),
                                          (0, 0.65), (0.08, 0.5), (0, 0.35)], None),
                  "@orange_light", "@orange", "@orange_dark", outline=2.5, gloss=False),
            path([16, 26, 64, 44], [[(0.64, 0.12), (0.64, 0.88)]], 2.5, "@white/0.7"),
            star([26, 36, 24, 24], "@white"),
        ]),
        sprite("guide_arrow", [80, 96], [
            poly([4, 4, 72, 88], [(0.3, 0), (0.7, 0), (0.7, 0.5), (1, 0.5), (0.5, 1), (0, 0.5), (0.3, 0.5)],
                 "@gold_dark", grow=4),
            poly([4, 4, 72, 88], [(0.3, 0), (0.7, 0), (0.7, 0.5), (1, 0.5), (0.5, 1), (0, 0.5), (0.3, 0.5)],
                 lin("@gold_light", "@gold")),
            poly([4, 4, 72, 88], [(0.3, 0), (0.45, 0), (0.45, 0.55), (0.2, 0.55), (0.3, 0.5)], "@white/0.4"),
        ], pivot=(0.5, 0.0)),
        sprite("pickup_glow", [128, 128], [
            circ([0, 0, 128, 128], rad("#FFF3B0C0", "#FFD45A00", (0.5, 0.5), 1.0)),
            star([0, 0, 128, 128], "#FFFFFF30", count=8, inner=0.12, blur=2),
        ]),
    ]


def crate(colours, lid=True):
    light, mid, dark = colours
    out = [
        poly([6, 30, 116, 86], [(0, 0.18), (0.5, 0), (1, 0.18), (1, 0.82), (0.5, 1), (0, 0.82)], dark, grow=3),
        poly([6, 30, 116, 86], [(0, 0.18), (0.5, 0.36), (0.5, 1), (0, 0.82)], lin(light, mid)),
        poly([6, 30, 116, 86], [(0.5, 0.36), (1, 0.18), (1, 0.82), (0.5, 1)], lin(mid, dark)),
    ]
    if lid:
        out.append(poly([6, 30, 116, 86], [(0, 0.18), (0.5, 0), (1, 0.18), (0.5, 0.36)], lin("#FFFFFF", light)))
    return out


def pickups():
    out = []
    out.append(sprite("gift_box", [128, 128], [
        ell([14, 106, 100, 20], "@shadow"),
        *crate(("@red_light", "@red", "@red_dark")),
        poly([6, 30, 116, 86], [(0.44, 0.33), (0.56, 0.33), (0.56, 0.97), (0.44, 0.97)], "@gold"),
        poly([6, 30, 116, 86], [(0.2, 0.09), (0.3, 0.05), (0.8, 0.27), (0.7, 0.31)], "@gold_light"),
        poly([6, 30, 116, 86], [(0.7, 0.09), (0.8, 0.13), (0.3, 0.31), (0.2, 0.27)], "@gold"),
        ell([34, 6, 30, 28], "@gold_dark", grow=2), ell([64, 6, 30, 28], "@gold_dark", grow=2),
        ell([36, 8, 26, 24], lin("@gold_light", "@gold")), ell([66, 8, 26, 24], lin("@gold_light", "@gold")),
        circ([56, 22, 16, 16], "@gold_dark"),
    ], pivot=BOTTOM))
    bundles = []
    for i, (x, y) in enumerate([(26, 34), (52, 30), (78, 34), (38, 22), (64, 20)]):
        bundles += [rr([x, y, 28, 16], 3, "#1F6A34", grow=2), rr([x, y, 28, 16], 3, lin("#C6F2A8", "#62C46C")),
                    rr([x + 11, y, 6, 16], 1, "#FFF3D0")]
    out.append(sprite("cash_box", [128, 128], [
        *bundles,
        *crate(("@wood_light", "@wood", "@wood_dark"), lid=False),
        poly([6, 30, 116, 86], [(0.1, 0.5), (0.4, 0.64), (0.4, 0.76), (0.1, 0.62)], "@wood_dark/0.5"),
        circ([78, 70, 28, 28], "@gold_dark", grow=2), circ([78, 70, 28, 28], rad("@gold_light", "@gold")),
        dict({"shape": "text", "text": "$", "size": 20, "box": [78, 70, 28, 28], "fill": "@gold_dark"}),
    ], pivot=FLOAT))
    gems = []
    for (x, y, s) in [(30, 22, 30), (56, 12, 34), (80, 24, 28)]:
        shape = [(0.2, 0), (0.8, 0), (1, 0.32), (0.5, 1), (0, 0.32)]
        gems += [poly([x, y, s, s * 0.9], shape, "#1F5AA0", grow=2.5),
                 poly([x, y, s, s * 0.9], shape, lin("#C8F0FF", "#3EA2F0")),
                 poly([x, y, s, s * 0.9], [(0, 0.32), (1, 0.32), (0.5, 1)], "#2E8CE080", mode="inside")]
    out.append(sprite("diamond_chest", [128, 128], [
        *gems,
        *crate(("@purple_light", "@purple", "@purple_dark"), lid=False),
        poly([6, 30, 116, 86], [(0, 0.5), (0.5, 0.68), (1, 0.5), (1, 0.58), (0.5, 0.76), (0, 0.58)], "@gold"),
        rr([54, 80, 20, 22], 4, "@gold_dark", grow=1), rr([54, 80, 20, 22], 4, lin("@gold_light", "@gold")),
    ], pivot=FLOAT))
    # The infinite stack: a tall pile of goods crates under a golden infinity sign.
    pile = []
    for i, y in enumerate([70, 48, 26]):
        pile += [rr([30 + 4 * (i % 2), y, 64, 26], 4, "@wood_dark", grow=2),
                 rr([30 + 4 * (i % 2), y, 64, 26], 4, lin("@wood_light", "@wood")),
                 rr([58 + 4 * (i % 2), y, 8, 26], 1, "@wood_dark/0.6")]
    out.append(sprite("infinite_stack", [128, 128], [
        *pile,
        circ([18, 4, 46, 30], None, stroke={"width": 9, "color": "@gold_dark"}),
        circ([62, 4, 46, 30], None, stroke={"width": 9, "color": "@gold_dark"}),
        circ([20, 6, 42, 26], None, stroke={"width": 6, "color": "@gold_light"}),
        circ([64, 6, 42, 26], None, stroke={"width": 6, "color": "@gold_light"}),
    ], pivot=FLOAT))
    out.append(sprite("double_revenue", [128, 128], [
        circ([8, 12, 112, 112], "@gold_dark", grow=3),
        circ([8, 6, 112, 112], rad("@gold_light", "@gold")),
        circ([22, 20, 84, 84], None, stroke={"width": 4, "color": "@gold_dark/0.5"}),
        dict({"shape": "text", "text": "x2", "size": 48, "box": [8, 10, 112, 106], "fill": "@white",
              "stroke": {"width": 4, "color": "@orange_dark"}}),
        ell([26, 14, 46, 18], "@white/0.6", blur=3, mode="inside"),
    ], pivot=FLOAT))
    for name, colours in (("reward_box_overseer", ("@blue_light", "@blue", "@blue_dark")),
                          ("reward_box_porter", ("@green_light", "@green", "@green_dark"))):
        out.append(sprite(name, [128, 128], [
            *crate(colours),
            circ([40, 6, 48, 48], "#FFFFFF", grow=3),
            circ([44, 10, 40, 40], lin("@skin", "@skin_dark")),
            rr([40, 6, 48, 18], 9, colours[1]) if name.endswith("overseer") else rr([44, 4, 40, 14], 7, colours[2]),
            circ([54, 28, 5, 5], "@ink"), circ([70, 28, 5, 5], "@ink"),
            path([44, 10, 40, 40], [[(0.35, 0.72), (0.5, 0.8), (0.65, 0.72)]], 2.5, "@ink"),
            star([48, 70, 32, 32], "@white/0.85"),
        ], pivot=FLOAT))
    return out


def recruitment_office():
    windows = []
    for i in range(3):
        windows += [rr([52 + i * 84, 118, 60, 48], 6, "@dark", grow=3), rr([52 + i * 84, 118, 60, 48], 6, lin("@glass_light", "@glass"))]
    return [sprite("recruitment_office", [340, 300], [
        ell([10, 272, 320, 26], "@shadow"),
        *toon(rr([30, 90, 280, 190], 10, None), "@cream", "#F2E4CC", "#8C6A4F", outline=4, gloss=False),
        *windows,
        rr([140, 190, 60, 88], 6, "@wood_dark", grow=3), rr([140, 190, 60, 88], 6, lin("@wood_light", "@wood")),
        circ([186, 232, 8, 8], "@gold"),
        poly([14, 40, 312, 64], [(0, 1), (0.12, 0), (0.88, 0), (1, 1)], "@red_dark", grow=4),
        poly([14, 40, 312, 64], [(0, 1), (0.12, 0), (0.88, 0), (1, 1)], lin("@red_light", "@red")),
        *[poly([14 + k * 52, 40, 26, 64], [(0.5, 0), (1, 0), (1, 1), (0, 1)], "#FFFFFF50") for k in range(6)],
        rr([96, 6, 148, 46], 12, "@ink", grow=3), rr([96, 6, 148, 46], 12, lin("@gold_light", "@gold")),
        circ([110, 14, 30, 30], "@blue"), circ([150, 14, 30, 30], "@green"), circ([190, 14, 30, 30], "@orange"),
    ], pivot=BOTTOM)]


# The overseer: a look of the player's rig in a blue uniform and cap.
OVERSEER_LOOK = {"Overseer": {"shirt": ("#7FB6FF", "#2F6FD6", "#173E86"), "pants": ("#3E4350", "#2A2E38", "#15171C"),
                              "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#7FB6FF", "#2F6FD6", "#173E86"),
                              "hair": ("#6A4A30", "#4A321E", "#2A1A0E"), "hat": "hardhat"}}


def overseer():
    g.LOOKS.update(OVERSEER_LOOK)
    out = []
    for look in OVERSEER_LOOK:
        out += [g.leg(look), g.arm(look), g.body(look), g.head(look), g.back_of_head(look)]
    out.append(sprite("pad_overseer", [128, 128], [
        circ([4, 4, 120, 120], "#173E8666"),
        circ([4, 4, 120, 120], None, stroke={"width": 6, "color": "@blue_light"}),
        circ([22, 22, 84, 84], lin("#7FB6FF55", "#2F6FD655")),
        star([34, 34, 60, 60], "@white/0.8", count=5, inner=0.45),
    ]))
    out.append(sprite("mark_free", [96, 96], [
        circ([4, 6, 88, 88], "#00000040", blur=3, offset=[0, 3]),
        *toon(circ([4, 2, 88, 88], None), "@gold_light", "@gold", "@gold_dark", outline=3, gloss=True),
        star([22, 20, 52, 52], "@white", count=5, inner=0.45),
    ]))
    out.append(sprite("overseer_shoe", [68, 44], [
        *toon(rr([4, 8, 60, 30], 12, None), "@red_light", "@red", "@red_dark", outline=2.5, gloss=True),
        rr([4, 30, 60, 8], 4, "@white"),
    ]))
    out.append(sprite("overseer_ring_back", [128, 128], [
        circ([4, 4, 120, 120], "#00000055"),
        circ([26, 26, 76, 76], "#000000", mode="erase"),
    ]))
    out.append(sprite("overseer_cue", [96, 96], [
        circ([4, 6, 88, 88], "#00000040", blur=3, offset=[0, 3]),
        *toon(circ([4, 2, 88, 88], None), "#FFFFFF", "#EEF2F6", "#7B8894", outline=3, gloss=False),
        rr([42, 18, 12, 40], 6, "@red"), circ([42, 64, 12, 12], "@red"),
    ]))
    return out


def main():
    sprites = pads() + marks() + pickups() + recruitment_office() + overseer()
    with open(os.path.join(HERE, "boosts.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")
    print(f"wrote {len(sprites)} boost sprites")


if __name__ == "__main__":
    main()
