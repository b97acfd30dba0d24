#!/usr/bin/env python3
"""Writes rewards.json, the UI pictures of the rewards around the levels: the infinite stack's offer (a pile of
goods crates under a golden infinity sign), the level's gift balloons (one colour for each of the four
hand boosters it may carry, with a basket under it where the booster's own picture sits) and the scratch
card's covering.

Edit this script, run `python3 content/art/ui/rewards.py`, and commit it with the file it wrote. Look at one:
`build/release/tools/uiart/uiart --sprite infinite_stack --zoom 1 --png /tmp/s.png content/art/ui/*.json`.
"""

import json
import os

from boosts import lin, rr, text

HERE = os.path.dirname(os.path.abspath(__file__))






def ring(box, width, colour):
    return {"shape": "circle", "box": list(box), "stroke": {"width": width, "color": colour}}


def infinite_stack():
    layers = [{"shape": "ellipse", "box": [40, 226, 176, 26], "fill": "@shadow", "blur": 6}]
    for i, y in enumerate([176, 126, 76]):
        x = 56 + 10 * (i % 2)
        layers += [rr([x - 5, y - 5, 144, 60], 10, "#6B3F1F"), rr([x, y, 134, 50], 8, lin("#F2C27A", "#C98A44")),
                   rr([x + 60, y, 14, 50], 2, "#8A5A2E"), rr([x + 6, y + 6, 122, 8], 4, "#FFFFFF55")]
    layers += [ring([22, 6, 112, 70], 18, "#C27300"), ring([122, 6, 112, 70], 18, "#C27300"),
               ring([27, 11, 102, 60], 10, "#FFE35A"), ring([127, 11, 102, 60], 10, "#FFE35A")]
    return {"name": "infinite_stack", "size": [256, 256], "layers": layers}


# The balloon's colours, in the order of the boosters it carries: the row rocket, the bomb, the column rocket
# and the colour bomb.
BALLOONS = [("#FF8A3D", "#D9480F"), ("#FF5C7A", "#C2255C"), ("#4DABF7", "#1864AB"), ("#B197FC", "#6741D9")]


def gift_balloon(i, light, dark):
    # 195 x 372: the balloon over its strings and the basket at the foot.
    layers = [
        {"shape": "ellipse", "box": [14, 8, 168, 200], "fill": dark, "grow": 3},
        {"shape": "ellipse", "box": [14, 8, 168, 200],
         "fill": {"radial": {"center": [0.38, 0.3], "radius": 0.75, "stops": [[0, "#FFFFFF"], [0.25, light], [1, dark]]}}},
        {"shape": "ellipse", "box": [48, 30, 40, 58], "fill": "#FFFFFF66", "blur": 3},
        {"shape": "polygon", "box": [84, 200, 28, 22], "points": [[0, 1], [0.5, 0], [1, 1]], "fill": dark},
        {"shape": "path", "box": [40, 206, 116, 96], "paths": [[[0.5, 0], [0.05, 1]], [[0.5, 0], [0.95, 1]],
                                                             [[0.5, 0], [0.35, 1]], [[0.5, 0], [0.65, 1]]],
         "width": 3, "fill": "#7A4B22"},
        rr([30, 296, 136, 70], 14, "#6B3F1F", grow=3),
        rr([30, 296, 136, 70], 14, lin("#E8B26A", "#B07434")),
        rr([30, 296, 136, 14], 6, "#8A5A2E"),
        rr([36, 314, 124, 4], 2, "#FFFFFF44"),
    ]
    return {"name": "gift_balloon_%d" % i, "size": [195, 372], "layers": layers}


def scratch_cover():
    # 330 x 230, the scratch card's covering at one pixel a mask cell: silver foil with a ticket's notches cut
    # out of its edges (see-through, so they are not counted as covering), a sheen across it, sparkles and a
    # question mark over the prize.
    w, h = 330, 230
    layers = [
        rr([0, 0, w, h], 24, "#7D8696"),
        rr([4, 4, w - 8, h - 8], 20, lin("#E4E8EF", "#A3ACBB")),
        rr([14, 14, w - 28, h - 28], 14, "#00000000", stroke={"width": 3, "color": "#FFFFFF88"}),
    ]
    for u0, u1 in [(-0.1, 0.12), (0.3, 0.4), (0.62, 0.68)]:
        layers.append({"shape": "polygon", "box": [0, 0, w, h], "fill": "#FFFFFF40", "mode": "inside",
                       "points": [[u0, 1], [u0 + 0.35, 0], [u1 + 0.35, 0], [u1, 1]]})
    for x, y, r in [(52, 50, 13), (280, 62, 10), (74, 178, 9), (262, 170, 14), (120, 40, 7), (214, 196, 7)]:
        layers.append({"shape": "star", "box": [x - r, y - r, 2 * r, 2 * r], "count": 4, "inner": 0.3,
                       "fill": "#FFFFFFCC", "mode": "inside"})
    layers += [
        {"shape": "circle", "box": [w / 2 - 58, h / 2 - 58, 116, 116], "fill": lin("#B8C0CC", "#8C95A5"),
         "mode": "inside"},
        {"shape": "circle", "box": [w / 2 - 58, h / 2 - 58, 116, 116], "fill": "#00000000", "mode": "inside",
         "stroke": {"width": 4, "color": "#FFFFFFAA"}},
        text([w / 2 - 50, h / 2 - 52, 100, 100], "?", 96, "#F5F7FA", font="Bold", mode="inside"),
    ]
    # A ticket's notches: half circles cut from the long edges and the middle of the short ones.
    for i in range(1, 8):
        x = w * i / 8
        layers.append({"shape": "circle", "box": [x - 9, -9, 18, 18], "fill": "#000000", "mode": "erase"})
        layers.append({"shape": "circle", "box": [x - 9, h - 9, 18, 18], "fill": "#000000", "mode": "erase"})
    for x in (0, w):
        layers.append({"shape": "circle", "box": [x - 20, h / 2 - 20, 40, 40], "fill": "#000000", "mode": "erase"})
    return {"name": "scratch_cover", "size": [w, h], "layers": layers}


def main():
    with open(os.path.join(HERE, "rewards.json"), "w") as f:
        sprites = [infinite_stack()] + [gift_balloon(i, a, b) for i, (a, b) in enumerate(BALLOONS)] + [scratch_cover()]
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
