#!/usr/bin/env python3
"""Writes boosts.json, the UI sprites of the boosts' screens: the offline factory, the cash, clock and sound
icons, the reward pictures (cash box, diamond chest, double revenue), the double-revenue button's faces and
bar, the overseer and porter figures, the guide hand, the price bar's pointer and the loading ring.

Edit this script, run `python3 content/art/ui/boosts.py`, and commit it with the file it wrote. Look at one:
`build/release/tools/uiart/uiart --sprite offline_factory --zoom 2 --png /tmp/s.png content/art/ui/*.json`.
The double-revenue button keeps the sprite names its code asks for ("sbDb@2x", "db_img@3x"...).
"""

import json
import os

HERE = os.path.dirname(os.path.abspath(__file__))


def lin(a, b, angle=90):
    return {"linear": {"angle": angle, "stops": [[0, a], [1, b]]}}


def rad(a, b, center=(0.4, 0.3), radius=0.95):
    return {"radial": {"center": list(center), "radius": radius, "stops": [[0, a], [1, b]]}}


def shape(kind, box, fill, **kw):
    d = {"shape": kind, "box": list(box), "fill": fill}
    d.update(kw)
    return d


def rr(box, r, fill, **kw):
    return shape("roundrect", box, fill, radius=r, **kw)


def rrk(box, fill, radius, **kw):
    # A rounded rectangle with its radius as a keyword, for `toon`.
    return rr(box, radius, fill, **kw)


def circ(box, fill, **kw):
    return shape("circle", box, fill, **kw)


def ell(box, fill, **kw):
    return shape("ellipse", box, fill, **kw)


def poly(box, points, fill, **kw):
    return shape("polygon", box, fill, points=[list(p) for p in points], **kw)


def path(box, paths, width, fill, **kw):
    return shape("path", box, fill, paths=[[list(p) for p in ps] for ps in paths], width=width, **kw)


def text(box, t, size, fill, **kw):
    return shape("text", box, fill, text=t, size=size, **kw)


def toon(make, box, light, mid, dark, outline=5, gloss=True, **kw):
    """A shape drawn the way the game's icons are: a soft drop shadow, a dark rim, a top-lit body and a gloss."""
    x, y, w, h = box
    out = [make([x, y + 6, w, h], "@shadow", blur=8, **kw),
           make([x - outline, y - outline, w + 2 * outline, h + 2 * outline], dark, **kw),
           make(box, lin(light, mid), **kw)]
    if gloss:
        out.append(ell([x + w * 0.12, y + h * 0.06, w * 0.5, h * 0.26], "@white/0.45", blur=4, mode="inside"))
    return out


def sprite(name, size, layers, **kw):
    s = {"name": name, "size": list(size), "layers": layers}
    s.update(kw)
    return s


def icons():
    out = []
    out.append(sprite("cash", [128, 128], [
        rr([14, 34, 100, 64], 10, "@shadow", offset=[0, 6], blur=6),
        rr([8, 24, 100, 64], 10, "@green_dark"),
        rr([20, 36, 100, 64], 10, "@green_dark"),
        rr([22, 38, 96, 60], 8, lin("#C6F2A8", "#5CC25A")),
        circ([52, 50, 36, 36], "#2E8A4560"),
        text([22, 38, 96, 60], "$", 40, "@white"),
        ell([32, 40, 50, 12], "@white/0.4", blur=3, mode="inside"),
    ]))
    out.append(sprite("clock", [128, 128], [
        *toon(circ, [14, 14, 100, 100], "#FFFFFF", "#E4EEF8", "@blue_dark"),
        circ([24, 24, 80, 80], None, stroke={"width": 3, "color": "@blue/0.5"}),
        rr([62, 26, 4, 10], 2, "@blue_dark"),
        path([14, 14, 100, 100], [[(0.5, 0.5), (0.5, 0.24)]], 7, "@ink"),
        path([14, 14, 100, 100], [[(0.5, 0.5), (0.7, 0.6)]], 7, "@ink"),
        circ([58, 58, 12, 12], "@red"),
    ]))
    out.append(sprite("sound", [128, 128], [
        poly([16, 30, 58, 68], [(0, 0.3), (0.45, 0.3), (1, 0), (1, 1), (0.45, 0.7), (0, 0.7)], "@ink_soft", grow=4),
        poly([16, 30, 58, 68], [(0, 0.3), (0.45, 0.3), (1, 0), (1, 1), (0.45, 0.7), (0, 0.7)], lin("@white", "@steel_light")),
        path([78, 44, 18, 40], [[(0, 0), (0.8, 0.5), (0, 1)]], 7, "@white"),
        path([88, 30, 24, 68], [[(0, 0), (0.9, 0.5), (0, 1)]], 7, "@white/0.8"),
    ]))
    out.append(sprite("music", [128, 128], [
        path([30, 20, 70, 80], [[(0.2, 0.85), (0.2, 0.1), (0.95, 0.0), (0.95, 0.75)]], 9, "@white"),
        ell([22, 78, 34, 26], "@white"), ell([74, 70, 34, 26], "@white"),
        rr([38, 20, 60, 14], 4, "@white"),
    ]))
    out.append(sprite("vibrate", [128, 128], [
        rr([40, 18, 48, 92], 10, "@white"),
        rr([46, 28, 36, 66], 5, "@steel_dark/0.5"),
        circ([58, 98, 12, 8], "@steel_dark/0.5"),
        path([10, 34, 22, 60], [[(0.8, 0), (0.1, 0.25), (0.8, 0.5), (0.1, 0.75), (0.8, 1)]], 5, "@white"),
        path([96, 34, 22, 60], [[(0.2, 0), (0.9, 0.25), (0.2, 0.5), (0.9, 0.75), (0.2, 1)]], 5, "@white"),
    ]))
    out.append(sprite("guide_hand", [128, 128], [
        rr([40, 10, 26, 70], 13, "@shadow", offset=[4, 6], blur=5),
        rr([40, 8, 26, 72], 13, "#C98A5A"), rr([43, 11, 20, 66], 10, lin("#FFE3C8", "#FFC69A")),
        rr([30, 56, 76, 62], 24, "#C98A5A"), rr([33, 59, 70, 56], 21, lin("#FFE3C8", "#FFC69A")),
        path([33, 59, 70, 56], [[(0.38, 0.05), (0.38, 0.4)], [(0.62, 0.05), (0.62, 0.4)]], 3, "#D99A6A"),
        rr([36, 104, 64, 18], 6, "@blue"),
    ]))
    out.append(sprite("bar_pointer", [64, 96], [
        poly([4, 4, 56, 88], [(0, 0), (1, 0), (1, 0.55), (0.5, 1), (0, 0.55)], "@ink", grow=4),
        poly([4, 4, 56, 88], [(0, 0), (1, 0), (1, 0.55), (0.5, 1), (0, 0.55)], lin("@white", "@steel_light")),
        circ([22, 16, 20, 20], "@red"),
    ]))
    out.append(sprite("loading_ring", [128, 128], [
        circ([10, 10, 108, 108], None, stroke={"width": 14, "color": "@white/0.25"}),
        shape("arc", [10, 10, 108, 108], "@white", width=14, **{"from": -90, "to": 120}),
    ]))
    return out


def rewards():
    out = []
    # The factory that kept working: a brick hall with a saw-tooth roof, a chimney's smoke and coins in front.
    out.append(sprite("offline_factory", [256, 256], [
        ell([24, 214, 208, 30], "@shadow", blur=6),
        rr([176, 40, 30, 110], 6, "@red_dark"), rr([180, 44, 22, 106], 4, lin("@red_light", "@red")),
        circ([170, 6, 40, 40], "#FFFFFFC0", blur=3), circ([196, 0, 32, 32], "#FFFFFFA0", blur=3),
        *toon(rrk, [28, 100, 200, 120], "#FFB870", "#F07A2E", "#8A3A10", gloss=False, radius=8),
        poly([23, 62, 210, 46], [(0, 1), (0.17, 0), (0.33, 1), (0.5, 0), (0.67, 1), (0.83, 0), (1, 1)], "#5A2A10", grow=4),
        poly([23, 62, 210, 46], [(0, 1), (0.17, 0), (0.33, 1), (0.5, 0), (0.67, 1), (0.83, 0), (1, 1)],
             lin("@steel_light", "@steel")),
        *[rr([46 + k * 62, 124, 44, 36], 5, "#5A2A10", grow=3) for k in range(3)],
        *[rr([46 + k * 62, 124, 44, 36], 5, lin("@cyan_light", "@cyan")) for k in range(3)],
        rr([106, 170, 44, 50], 5, "#5A2A10", grow=3), rr([106, 170, 44, 50], 5, lin("@steel_light", "@steel")),
        *[c for x in (30, 196) for c in (circ([x, 190, 40, 40], "@gold_dark"), circ([x, 186, 40, 40], rad("@gold_light", "@gold")),
                                         text([x, 186, 40, 40], "$", 24, "@gold_dark"))],
    ]))
    # A wooden crate full of notes.
    bundles = []
    for (x, y) in [(48, 78), (100, 70), (152, 78), (74, 56), (126, 52)]:
        bundles += [rr([x, y, 56, 34], 5, "@green_dark", grow=3), rr([x, y, 56, 34], 5, lin("#C6F2A8", "#5CC25A")),
                    rr([x + 22, y, 12, 34], 2, "#FFF3D0")]
    out.append(sprite("cash_box", [256, 256], bundles + [
        ell([24, 214, 208, 30], "@shadow", blur=6),
        *toon(rrk, [30, 104, 196, 110], "#E9BC82", "#C88A4E", "#6E4422", gloss=False, radius=12),
        rr([30, 104, 196, 18], 6, "#8C5728"),
        *[rr([40 + k * 64, 130, 48, 6], 3, "#8C572880") for k in range(3)],
        circ([176, 150, 52, 52], "@gold_dark", grow=3), circ([176, 146, 52, 52], rad("@gold_light", "@gold")),
        text([176, 146, 52, 52], "$", 32, "@gold_dark"),
    ]))
    gems = []
    for (x, y, s) in [(60, 50, 62), (110, 28, 70), (156, 52, 58)]:
        pts = [(0.2, 0), (0.8, 0), (1, 0.32), (0.5, 1), (0, 0.32)]
        gems += [poly([x, y, s, s * 0.9], pts, "@blue_dark", grow=4), poly([x, y, s, s * 0.9], pts, lin("#E4F8FF", "@cyan")),
                 poly([x, y, s, s * 0.9], [(0, 0.32), (1, 0.32), (0.5, 1)], "#1567BA60", mode="inside")]
    out.append(sprite("diamond_chest", [256, 256], gems + [
        ell([24, 214, 208, 30], "@shadow", blur=6),
        *toon(rrk, [30, 100, 196, 114], "@purple_light", "@purple", "@purple_dark", gloss=False, radius=16),
        rr([30, 136, 196, 16], 4, lin("@gold_light", "@gold")),
        rr([110, 126, 36, 44], 8, "@gold_dark", grow=3), rr([110, 126, 36, 44], 8, lin("@gold_light", "@gold")),
        circ([122, 140, 12, 12], "@gold_dark"),
    ]))
    out.append(sprite("double_revenue", [256, 256], [
        *toon(circ, [28, 28, 200, 200], "@gold_light", "@gold", "@gold_dark", outline=8),
        circ([52, 52, 152, 152], None, stroke={"width": 6, "color": "@gold_dark/0.5"}),
        text([28, 30, 200, 196], "x2", 96, "@gold_dark", offset=[0, 5]),
        text([28, 30, 200, 196], "x2", 96, "@white"),
    ]))
    for name, colours, hat in (("figure_overseer", ("@blue_light", "@blue", "@blue_dark"), "@gold"),
                               ("figure_porter", ("@green_light", "@green", "@green_dark"), "@red")):
        light, mid, dark = colours
        out.append(sprite(name, [256, 256], [
            ell([48, 222, 160, 26], "@shadow", blur=6),
            *toon(rrk, [70, 130, 116, 100], light, mid, dark, radius=40, gloss=False),
            rr([120, 140, 16, 80], 6, "@white/0.5"),
            *toon(circ, [78, 36, 100, 100], "#FFE3C8", "#FFC69A", "#A8643A", gloss=False),
            circ([106, 80, 12, 14], "@ink"), circ([138, 80, 12, 14], "@ink"),
            path([78, 36, 100, 100], [[(0.36, 0.72), (0.5, 0.8), (0.64, 0.72)]], 5, "@ink"),
            rr([70, 30, 116, 36], 18, hat, grow=4) if name.endswith("overseer") else rr([80, 26, 96, 30], 14, hat),
            rr([60, 56, 136, 12], 6, hat) if name.endswith("overseer") else rr([150, 44, 44, 12], 6, hat),
        ]))
    return out


def double_button():
    out = []
    # The button's face while it offers the boost, and its three shine frames; the face while it runs.
    face = [circ([8, 12, 176, 176], "@shadow", blur=8),
            circ([4, 4, 184, 184], "@white"),
            circ([12, 12, 168, 168], rad("#FFE48A", "#F59A1E", (0.4, 0.3), 0.9))]
    out.append(sprite("sbDb@2x", [192, 192], face))
    for k, angle in enumerate((0.25, 0.5, 0.75), start=1):
        out.append(sprite("sbDb_shine%d" % k, [192, 192], face + [
            poly([12 + 168 * angle - 40, 12, 44, 168], [(0.4, 0), (1, 0), (0.6, 1), (0, 1)], "@white/0.45", mode="inside"),
        ]))
    out.append(sprite("sbDr@2x", [192, 192], [
        circ([8, 12, 176, 176], "@shadow", blur=8),
        circ([4, 4, 184, 184], "@gold_light"),
        circ([12, 12, 168, 168], rad("#FF9A7A", "#D8342A", (0.4, 0.3), 0.9)),
    ]))
    coins = []
    for i, (x, y) in enumerate([(30, 86), (64, 96), (98, 86), (47, 60), (81, 60), (64, 34)]):
        coins += [circ([x, y + 4, 52, 52], "@gold_dark"), circ([x, y, 52, 52], rad("@gold_light", "@gold")),
                  text([x, y, 52, 52], "$", 28, "@gold_dark")]
    out.append(sprite("db_img@3x", [176, 176], coins))
    out.append(sprite("lqdb_img@3x", [176, 176], coins + [
        star([122, 18, 40, 40], "@white", count=4, inner=0.3),
    ]))
    out.append(sprite("double_frame", [256, 256], [
        circ([8, 8, 240, 240], None, stroke={"width": 14, "color": "@gold_light"}, blur=3),
        circ([18, 18, 220, 220], None, stroke={"width": 6, "color": "@white/0.8"}),
    ]))
    out.append(sprite("double_tag", [96, 96], [
        *toon(circ, [8, 8, 80, 80], "@red_light", "@red", "@red_dark", outline=4),
    ]))
    out.append(sprite("djs@3x", [170, 56], [
        rr([2, 4, 166, 50], 25, "@shadow", blur=3),
        rr([2, 2, 166, 50], 25, "#3A2418E6"),
        rr([2, 2, 166, 50], 25, None, stroke={"width": 3, "color": "@gold/0.8"}),
    ], border=[26, 26, 26, 26]))
    return out


def star(box, fill, count=5, inner=0.5, **kw):
    return shape("star", box, fill, count=count, inner=inner, **kw)


def main():
    sprites = icons() + rewards() + double_button()
    for s in sprites:
        s["layers"] = [{k: v for k, v in layer.items() if not (k == "fill" and v is None) and v is not None}
                       for layer in s["layers"]]
    with open(os.path.join(HERE, "boosts.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")
    print(f"wrote {len(sprites)} boost UI sprites")


if __name__ == "__main__":
    main()
