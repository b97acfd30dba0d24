#!/usr/bin/env python3
"""Writes the recipes of the farm and hunt fields' sprites into fields.json: the tilled soil and its rim, the
wheat and cocoa plants in their three stages, the signs at the fields' corners, the crab pen's sand, fence and
gate, the crab, the player's sickle and net, the net of a catch and the bits that fly when a plant is cut.

It draws with the layer makers of generate.py (imported from it), so the fields look like the rest of the world.
Edit this script, run `python3 content/art/world/fields.py`, and commit it with the file it wrote. Look at one
sprite: `build/release/tools/uiart/uiart --sprite wheat_ripe --zoom 2 --png /tmp/s.png content/art/world/*.json`.
"""

import json
import os

from generate import BOTTOM, circ, ell, lin, path, poly, rad, rr, sprite, toon

HERE = os.path.dirname(os.path.abspath(__file__))

SOIL = ("#B7804E", "#9A6238", "#6B3F1E")
STALK = ("#B9E27A", "#7DBB45", "#3F7A22")


def soil():
    # A metre of tilled earth: two furrows across, crumbs between them; it tiles both ways.
    layers = [rr([0, 0, 64, 64], 0, lin("#A46E42", "#93603A"))]
    for y in (6, 38):
        layers += [rr([0, y, 64, 18], 9, lin("#BE8A58", "#A8744A")), rr([0, y + 14, 64, 4], 2, "#7A4A26A0")]
    for (x, y, r) in [(8, 28, 2), (30, 31, 1.5), (52, 27, 2), (18, 60, 1.5), (44, 61, 2), (58, 2, 1.5)]:
        layers.append(circ([x - r, y - r, 2 * r, 2 * r], "#6B3F1E"))
    return [
        sprite("field_soil", [64, 64], layers),
        # The bed's wooden edge, drawn as a frame over the soil's rectangle.
        sprite("field_rim", [128, 128], [
            rr([2, 2, 124, 124], 10, None, stroke={"width": 6, "color": "#6E4428"}),
            rr([5, 5, 118, 118], 8, None, stroke={"width": 3, "color": "#D9A66A"}),
        ]),
    ]


def wheat():
    def ear(x, y, h, lean):
        # An ear of grains on its stalk: little ovals up the top third.
        out = [path([x - 6, y, 12 + abs(lean), h], [[(0.5, 1), (0.5 + lean / 40, 0)]], 3, STALK[2])]
        for k in range(5):
            gy = y + k * 7
            out += [ell([x - 7 + lean * (1 - k / 5) / 2, gy, 8, 11], "#E8B64A", stroke={"width": 1.5, "color": "#A8741E"}),
                    ell([x + lean * (1 - k / 5) / 2, gy + 3, 8, 11], "#F5CE62", stroke={"width": 1.5, "color": "#A8741E"})]
        return out

    sprout = [ell([18, 86, 60, 12], "#6B3F1E55")]
    for (x, lean) in [(40, -10), (48, 0), (56, 10)]:
        sprout += toon(poly([x - 10, 40, 20, 52], [(0.5, 1), (0.5 + lean / 30, 0), (1, 0.3)], None), *STALK, outline=2.5,
                       gloss=False)
    young = [ell([14, 118, 68, 14], "#6B3F1E55")]
    for (x, lean) in [(30, -14), (44, -4), (54, 6), (66, 14)]:
        young += toon(poly([x - 8, 20, 18, 104], [(0.45, 1), (0.5 + lean / 40, 0), (0.7, 0.15), (0.6, 1)], None), *STALK,
                      outline=2.5, gloss=False)
    ripe = [ell([10, 150, 76, 14], "#6B3F1E55")]
    for (x, lean, h) in [(26, -12, 120), (40, -4, 134), (54, 4, 128), (68, 12, 118)]:
        ripe += [path([x - 4, 150 - h + 30, 10, h - 28], [[(0.5, 1), (0.5 + lean / 30, 0)]], 3.5, "#C89A3A")]
        ripe += ear(x + lean / 2, 150 - h, 40, lean)
    return [
        sprite("wheat_sprout", [96, 96], sprout, pivot=BOTTOM),
        sprite("wheat_young", [96, 128], young, pivot=BOTTOM),
        sprite("wheat_ripe", [96, 160], ripe, pivot=BOTTOM),
    ]


def cocoa():
    LEAF = ("#8FD36A", "#4E9B3A", "#2A5E20")
    def bush(w, h, pods):
        out = [ell([48 - w / 2, h + 2, w, 12], "#3A2A2255")]
        out += [rr([44, h * 0.55, 8, h * 0.45 + 4], 3, "#6E4428")]
        for (cx, cy, r) in [(0.5, 0.35, 0.42), (0.28, 0.5, 0.3), (0.72, 0.5, 0.3)]:
            out += toon(circ([48 + (cx - 0.5) * w - r * w / 2, cy * h - r * w / 2, r * w, r * w], None), *LEAF, outline=2.5)
        for (px, py) in pods:
            out += toon(ell([48 + px - 7, py, 14, 22], None), "#FFB45A", "#E07A28", "#8A4414", outline=2)
        return out
    return [
        sprite("cocoa_sprout", [96, 96], bush(44, 84, []), pivot=BOTTOM),
        sprite("cocoa_young", [96, 128], bush(70, 116, []), pivot=BOTTOM),
        sprite("cocoa_ripe", [96, 160], bush(88, 148, [(-22, 74), (4, 92), (24, 66), (-6, 50)]), pivot=BOTTOM),
    ]


def signs():
    def sign(name, icon):
        return sprite(name, [96, 116], [
            rr([42, 50, 12, 64], 3, "#6E4428"),
            *toon(rr([6, 6, 84, 56], 10, None), "#F2D3A2", "#D9AE72", "#8C5A2E", outline=3),
            *icon,
        ], pivot=BOTTOM)
    wheat_icon = [path([30, 16, 36, 40], [[(0.5, 1), (0.5, 0.1)], [(0.5, 0.6), (0.15, 0.35)], [(0.5, 0.6), (0.85, 0.35)],
                                         [(0.5, 0.35), (0.2, 0.1)], [(0.5, 0.35), (0.8, 0.1)]], 5, "#C8841E")]
    cocoa_icon = [*toon(ell([32, 14, 32, 42], None), "#FFB45A", "#E07A28", "#8A4414", outline=2.5),
                  path([32, 14, 32, 42], [[(0.5, 0.1), (0.5, 0.9)]], 2, "#8A4414")]
    return [sign("field_sign_wheat", wheat_icon), sign("field_sign_cocoa", cocoa_icon)]


def pen():
    sand = [rr([0, 0, 64, 64], 0, lin("#F4DFAE", "#EACD92"))]
    for (x, y, r) in [(10, 12, 2), (40, 8, 1.5), (54, 40, 2), (22, 48, 1.5), (32, 28, 1), (6, 58, 1.5)]:
        sand.append(circ([x - r, y - r, 2 * r, 2 * r], "#C9A86A"))
    sand += [path([0, 0, 64, 64], [[(0.1, 0.75), (0.3, 0.7), (0.5, 0.78)]], 1.5, "#D8B77A")]
    return [
        sprite("pen_sand", [64, 64], sand),
        # A low rope-and-post fence: posts at the tile's edges, two ropes across.
        sprite("pen_fence", [64, 104], [
            rr([0, 34, 64, 8], 4, "#8C5A2E"), rr([0, 66, 64, 8], 4, "#8C5A2E"),
            rr([0, 35, 64, 5], 3, "#E9BC82"), rr([0, 67, 64, 5], 3, "#E9BC82"),
            *toon(rr([24, 4, 16, 98], 5, None), "#E9BC82", "#C88A4E", "#6E4428", outline=3, gloss=False),
        ]),
        sprite("pen_gate", [96, 104], [
            *toon(rr([4, 20, 88, 14], 5, None), "#FFE6A8", "#F2C46A", "#8C5A2E", outline=3, gloss=False),
            *toon(rr([4, 70, 88, 14], 5, None), "#FFE6A8", "#F2C46A", "#8C5A2E", outline=3, gloss=False),
            *toon(poly([4, 20, 88, 64], [(0, 1), (0.12, 1), (1, 0), (0.88, 0)], None), "#FFE6A8", "#F2C46A", "#8C5A2E",
                  outline=3, gloss=False),
            *toon(rr([0, 8, 14, 94], 5, None), "#E9BC82", "#C88A4E", "#6E4428", outline=3, gloss=False),
            *toon(rr([82, 8, 14, 94], 5, None), "#E9BC82", "#C88A4E", "#6E4428", outline=3, gloss=False),
        ]),
    ]


def crab():
    RED = ("#FF9A7A", "#EE5A3C", "#9A2A18")
    legs = []
    for side in (-1, 1):
        for k in range(3):
            x0 = 64 + side * (26 + k * 4)
            legs.append(path([min(x0, x0 + side * 26) - 2, 62 + k * 6, 30, 22],
                             [[(0 if side > 0 else 1, 0), (0.5, 0.2), (1 if side > 0 else 0, 1)]], 5, RED[2]))
    claws = []
    for side in (-1, 1):
        cx = 64 + side * 44
        claws += [path([min(cx, 64 + side * 22) - 2, 46, 26, 20], [[(0, 1), (1, 0)] if side > 0 else [(1, 1), (0, 0)]], 6,
                       RED[2])]
        claws += toon(circ([cx - 14, 22, 28, 28], None), *RED, outline=3)
        claws += [poly([cx - 6, 18, 12, 14], [(0, 1), (0.5, 0), (1, 1)], "#00000000"),
                  circ([cx - 5, 18, 10, 12], "#FFFFFF00")]
        claws += [poly([cx - 4, 16, 10, 16], [(0.2, 1), (0.5, 0), (0.8, 1)], RED[2])]
    body = toon(ell([28, 40, 72, 46], None), *RED, outline=3.5)
    eyes = []
    for dx in (-12, 12):
        eyes += [rr([64 + dx - 2, 28, 4, 16], 2, RED[2]), circ([64 + dx - 7, 18, 14, 14], "#FFFFFF", stroke={"width": 2.5, "color": "#3A2A22"}),
                 circ([64 + dx - 3, 23, 7, 7], "#3A2A22")]
    smile = [path([52, 64, 24, 8], [[(0, 0), (0.5, 1), (1, 0)]], 2.5, "#7A1E10")]
    return [sprite("crab", [128, 96], [ell([24, 82, 80, 12], "#3A2A2240")] + legs + claws + body + eyes + smile, pivot=BOTTOM)]


def tools():
    # Drawn at the rig's 200 pixels a metre, pivoted at the grip so they hang from the hand.
    sickle = [
        rr([20, 0, 10, 46], 4, "#6E4428", grow=2), rr([20, 0, 10, 46], 4, lin("#C88A4E", "#8C5A2E")),
        path([4, 36, 60, 50], [[(0.3, 0.05), (0.9, 0.2), (1.0, 0.6), (0.7, 0.95), (0.2, 1.0)]], 7, "#7B8894"),
        path([4, 36, 60, 50], [[(0.3, 0.05), (0.9, 0.2), (1.0, 0.6), (0.7, 0.95), (0.2, 1.0)]], 3.5, "#F0F4F7"),
    ]
    net = [
        rr([22, 0, 8, 52], 4, "#6E4428", grow=2), rr([22, 0, 8, 52], 4, lin("#C88A4E", "#8C5A2E")),
        circ([2, 44, 48, 44], "#FFFFFF40", stroke={"width": 5, "color": "#3E9BEA"}),
        path([2, 44, 48, 44], [[(0.15, 0.2), (0.85, 0.8)], [(0.85, 0.2), (0.15, 0.8)], [(0.5, 0), (0.5, 1)],
                               [(0, 0.5), (1, 0.5)]], 1.5, "#FFFFFFB0"),
    ]
    return [
        sprite("tool_sickle", [64, 90], sickle, pivot=(0.4, 1.0), ppu=200),
        sprite("tool_net", [52, 92], net, pivot=(0.5, 1.0), ppu=200),
        sprite("catch_net", [96, 96], [
            ell([8, 78, 80, 14], "#3A2A2240"),
            *toon(circ([14, 14, 68, 68], None), "#9AD8FF", "#3E9BEA", "#1F5AA0", outline=3),
            path([14, 14, 68, 68], [[(0.15, 0.2), (0.85, 0.8)], [(0.85, 0.2), (0.15, 0.8)], [(0.5, 0), (0.5, 1)],
                                   [(0, 0.5), (1, 0.5)]], 2, "#FFFFFFC0"),
            *toon(ell([30, 34, 36, 26], None), "#FF9A7A", "#EE5A3C", "#9A2A18", outline=2.5),
            rr([40, 0, 16, 20], 6, "#6E4428"),
        ], pivot=BOTTOM),
        sprite("fx_straw", [32, 32], [rr([12, 2, 8, 28], 4, "#FFFFFF")]),
    ]


def main():
    sprites = soil() + wheat() + cocoa() + signs() + pen() + crab() + tools()
    with open(os.path.join(HERE, "fields.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")
    print(f"wrote {len(sprites)} field sprites")


if __name__ == "__main__":
    main()
