#!/usr/bin/env python3
"""Writes managers.json, the UI sprites of the belt manager's offer: the picture of each kind's boost (the lamp's
extra goods, the lightning man's fast line, the cheering squad's fast workers) and the banner of its title.

Edit this script, run `python3 content/art/ui/managers.py`, and commit it with the file it wrote. Look at one:
`build/release/tools/uiart/uiart --sprite CBeltManager/ExtraProduct --zoom 2 --png /tmp/s.png content/art/ui/*.json`.
The names are the ones the dialog asks for ("CBeltManager/<picture>").
"""

import json
import os

from boosts import circ, ell, lin, path, poly, rad, rr, shape, sprite, star, toon

HERE = os.path.dirname(os.path.abspath(__file__))


def bolt(box, fill, **kw):
    return poly(box, [(0.55, 0), (0.15, 0.55), (0.45, 0.55), (0.3, 1), (0.85, 0.4), (0.55, 0.4), (0.75, 0)], fill, **kw)


def crate(x, y, s, light, mid, dark):
    return [*toon(lambda b, f, **kw: rr(b, 8, f, **kw), [x, y, s, s], light, mid, dark, outline=4),
            rr([x + 6, y + s * 0.45, s - 12, 6], 3, dark)]


def pictures():
    out = []
    # The lamp's extra goods: a golden lamp pouring golden goods.
    out.append(sprite("CBeltManager/ExtraProduct", [256, 256], [
        circ([16, 16, 224, 224], rad("@gold_light/0.9", "@gold/0"), blur=6),
        *crate(36, 150, 64, "#FFF3B0", "#FFD21E", "#A87410"),
        *crate(104, 168, 56, "#FFF3B0", "#FFD21E", "#A87410"),
        *crate(160, 146, 60, "#FFF3B0", "#FFD21E", "#A87410"),
        *toon(lambda b, f, **kw: poly(b, [(0, 0.1), (0.2, 0), (1, 0.55), (1, 1), (0.15, 0.5)], f, **kw), [40, 52, 70, 44],
              "@gold_light", "@gold", "@gold_dark", outline=4, gloss=False),
        *toon(lambda b, f, **kw: ell(b, f, **kw), [84, 50, 120, 80], "@gold_light", "@gold", "@gold_dark", outline=5),
        *toon(lambda b, f, **kw: rr(b, 10, f, **kw), [120, 34, 48, 22], "@gold_light", "@gold", "@gold_dark", outline=4, gloss=False),
        path([196, 60, 40, 48], [[(0, 0.1), (0.9, 0.1), (0.9, 0.85), (0.1, 0.9)]], 9, "@gold_dark"),
        star([128, 72, 36, 36], "@white/0.95", count=4, inner=0.3),
        star([30, 110, 28, 28], "@white", count=4, inner=0.3), star([200, 120, 22, 22], "@white", count=4, inner=0.3),
    ]))
    # The lightning man's fast line: a belt with a bolt over it and speed lines.
    out.append(sprite("CBeltManager/FlowLineSpeedUp", [256, 256], [
        circ([16, 16, 224, 224], rad("@blue_light/0.8", "@blue/0"), blur=6),
        *toon(lambda b, f, **kw: rr(b, 22, f, **kw), [20, 160, 216, 50], "#8A949E", "#5C6270", "#2A2E38", outline=5, gloss=False),
        rr([34, 170, 188, 20], 10, "#2A2E38"),
        *[rr([44 + 34 * k, 174, 16, 12], 4, "#4E5462") for k in range(6)],
        *[rr([18, 60 + 26 * k, 70 - 14 * k, 10], 5, "@white/0.8") for k in range(3)],
        bolt([86, 20, 120, 150], "@gold_dark", grow=7),
        bolt([86, 20, 120, 150], lin("#FFF6A0", "#FFC928")),
        bolt([106, 40, 60, 60], "@white/0.5", mode="inside"),
    ]))
    # The cheering squad's fast workers: a pompom, stars and an arrow up.
    out.append(sprite("CBeltManager/WorkerSpeedUp", [256, 256], [
        circ([16, 16, 224, 224], rad("@pink_light/0.8", "@red/0"), blur=6),
        *[circ([44 + dx, 60 + dy, 96, 96], c, grow=3) for dx, dy, c in
          ((0, 20, "#FFE066"), (40, 0, "#FFFFFF"), (60, 40, "#FFD21E"), (10, 60, "#FFFFFF"), (50, 70, "#FFE066"))],
        circ([70, 86, 80, 80], rad("#FFFFFF", "#FFD21E")),
        rr([104, 160, 22, 70], 10, "@red_dark", grow=3), rr([104, 160, 22, 70], 10, lin("@red_light", "@red")),
        *toon(lambda b, f, **kw: poly(b, [(0.5, 0), (1, 0.55), (0.7, 0.55), (0.7, 1), (0.3, 1), (0.3, 0.55), (0, 0.55)], f, **kw),
              [168, 40, 70, 110], "@green_light", "@green", "@green_dark", outline=4),
        star([22, 26, 40, 40], "@gold", count=5, inner=0.45), star([190, 176, 34, 34], "@gold", count=5, inner=0.45),
    ]))
    return out


def banners():
    out = []
    for name, light, mid, dark in (("Title_ExtraProduct", "@gold_light", "@gold", "@gold_dark"),
                                   ("Title_FlowLineSpeedUp", "@blue_light", "@blue", "@blue_dark"),
                                   ("Title_WorkerSpeedUp", "@pink_light", "@red", "@red_dark")):
        out.append(sprite("CBeltManager/" + name, [380, 66], [
            rr([4, 8, 372, 56], 26, "@shadow", blur=6),
            poly([0, 14, 44, 48], [(0, 0), (1, 0), (1, 1), (0, 1), (0.35, 0.5)], dark),
            poly([336, 14, 44, 48], [(0, 0), (1, 0), (0.65, 0.5), (1, 1), (0, 1)], dark),
            rr([26, 2, 328, 56], 24, dark),
            rr([30, 4, 320, 50], 22, lin(light, mid), stroke={"width": 3, "color": dark}),
            rr([46, 8, 288, 14], 7, "@white/0.35", mode="inside"),
        ]))
    return out


def main():
    sprites = pictures() + banners()
    for s in sprites:
        s["layers"] = [{k: v for k, v in layer.items() if not (k == "fill" and v is None) and v is not None}
                       for layer in s["layers"]]
    with open(os.path.join(HERE, "managers.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")
    print(f"wrote {len(sprites)} manager UI sprites")


if __name__ == "__main__":
    main()
