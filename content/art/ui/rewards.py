#!/usr/bin/env python3
"""Writes rewards.json, the UI pictures of the rewards around the levels: the infinite stack's offer (a pile of
goods crates under a golden infinity sign) and the level's gift balloons (one colour for each of the four
hand boosters it may carry, with a basket under it where the booster's own picture sits).

Edit this script, run `python3 content/art/ui/rewards.py`, and commit it with the file it wrote. Look at one:
`build/release/tools/uiart/uiart --sprite infinite_stack --zoom 1 --png /tmp/s.png content/art/ui/*.json`.
"""

import json
import os

from boosts import lin, rr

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


def main():
    with open(os.path.join(HERE, "rewards.json"), "w") as f:
        sprites = [infinite_stack()] + [gift_balloon(i, a, b) for i, (a, b) in enumerate(BALLOONS)]
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
