#!/usr/bin/env python3
"""Writes the recipes of the world's sprites (ground, walls, characters, vehicles, pickups, pads, lifts,
scenery, goods, effects) into this folder; tools/uiart draws them into the world atlas at build time.

The looks are families of one drawing with their own colours (the seven characters, the goods), so they are
written by this script rather than by hand. Edit the script, run `python3 content/art/world/generate.py`, and
commit it with the files it wrote. Look at one sprite while drawing it:
`build/release/tools/uiart/uiart --sprite boss_head_Chef --zoom 3 --png /tmp/s.png content/art/world/*.json`.

Conventions: sizes in pixels; surfaces that tile (floors, walls, fences) repeat seamlessly; standing
pictures have their pivot at the bottom centre, flat ones at the centre; the character's parts are drawn at
200 pixels per world unit and pivot where they join the body. Floors and walls are drawn light and neutral:
each level tints them with its theme colours.
"""

import json
import math
import os

HERE = os.path.dirname(os.path.abspath(__file__))

PALETTE = {
    "ink": "#3A2A22", "shadow": "#2A1E1666", "white": "#FFFFFF", "cream": "#FFF8EC",
    "gold_light": "#FFE88A", "gold": "#FFC531", "gold_dark": "#C98300",
    "cash_light": "#C6F2A8", "cash": "#62C46C", "cash_dark": "#2E8444",
    "green_light": "#9BE37E", "green": "#45B84F", "green_dark": "#257A35",
    "blue_light": "#9AD8FF", "blue": "#3E9BEA", "blue_dark": "#1F5AA0",
    "red_light": "#FF9A8C", "red": "#E9504C", "red_dark": "#A3302C",
    "orange_light": "#FFC27A", "orange": "#FF8C2E", "orange_dark": "#C45A10",
    "purple_light": "#D5A6FF", "purple": "#9B59E0", "purple_dark": "#5F2E9A",
    "pink_light": "#FFC2DA", "pink": "#FF7DB0", "pink_dark": "#C2407A",
    "skin": "#FFD2AE", "skin_dark": "#E3A47E",
    "wood_light": "#E9BC82", "wood": "#C88A4E", "wood_dark": "#8C5728",
    "steel_light": "#F0F4F7", "steel": "#BCC7CF", "steel_dark": "#7B8894",
    "glass_light": "#E6F7FF", "glass": "#A6DDF5", "glass_dark": "#5BA8CC",
    "dark_light": "#5A5F6E", "dark": "#3A3E4A", "dark_dark": "#22252D",
}


# ---------------------------------------------------------------------------------------------------------------
# Layer makers. Boxes are [x, y, w, h] from the top left; points are [u, v] in 0..1 of the box.

def lin(a, b, angle=90):
    return {"linear": {"angle": angle, "stops": [[0, a], [1, b]]}}


def lin3(a, b, c, angle=90, mid=0.5):
    return {"linear": {"angle": angle, "stops": [[0, a], [mid, b], [1, c]]}}


def rad(a, b, center=(0.4, 0.32), radius=0.95):
    return {"radial": {"center": list(center), "radius": radius, "stops": [[0, a], [1, b]]}}


def rr(box, r, fill, **kw):
    return dict({"shape": "roundrect", "box": list(box), "radius": r, "fill": fill}, **kw)


def circ(box, fill, **kw):
    return dict({"shape": "circle", "box": list(box), "fill": fill}, **kw)


def ell(box, fill, **kw):
    return dict({"shape": "ellipse", "box": list(box), "fill": fill}, **kw)


def poly(box, points, fill, **kw):
    return dict({"shape": "polygon", "box": list(box), "points": [list(p) for p in points], "fill": fill}, **kw)


def path(box, paths, width, fill, **kw):
    return dict({"shape": "path", "box": list(box), "paths": [[list(p) for p in ps] for ps in paths],
                 "width": width, "fill": fill}, **kw)


def star(box, fill, count=5, inner=0.5, **kw):
    return dict({"shape": "star", "box": list(box), "count": count, "inner": inner, "fill": fill}, **kw)


def toon(layer, light, mid, dark, outline=3, gloss=True, shade=True):
    """A shape the way every world object is drawn: a dark outline, a top-lit body, a shaded lower part and
    a soft gloss at the top left."""
    out = [dict(layer, grow=layer.get("grow", 0) + outline, fill=dark)]
    out.append(dict(layer, fill=lin(light, mid)))
    x, y, w, h = layer["box"]
    if shade:
        out.append(dict(layer, fill=lin(f"{dark}00" if dark.startswith("#") else f"{dark}/0",
                                         f"{dark}66" if dark.startswith("#") else f"{dark}/0.35"), mode="inside"))
    if gloss:
        out.append(ell([x + w * 0.14, y + h * 0.08, w * 0.42, h * 0.22], "@white/0.45", blur=max(2, w * 0.04),
                       mode="inside"))
    return out


def ground_shadow(box, strength=0.28):
    x, y, w, h = box
    return ell(box, rad(f"@ink/{strength}", "@ink/0", center=(0.5, 0.5), radius=1.0))


def sprite(name, size, layers, pivot=None, ppu=None, **kw):
    # A layer without a fill draws only its stroke.
    layers = [{k: v for k, v in layer.items() if not (k == "fill" and v is None)} for layer in layers]
    s = {"name": name, "size": list(size), "layers": layers}
    if pivot is not None:
        s["pivot"] = list(pivot)
    if ppu is not None:
        s["ppu"] = ppu
    s.update(kw)
    return s


BOTTOM = (0.5, 0.0)
TOP = (0.5, 1.0)


# ---------------------------------------------------------------------------------------------------------------
# Ground, walls, fences and floors.

def ground():
    out = []
    # Concrete: four slabs of a metre each in a tile of two metres, their joints along the top and left.
    layers = [rr([0, 0, 128, 128], 0, "#F6F3EE")]
    for sx in (0, 64):
        for sy in (0, 64):
            layers.append(rr([sx + 2, sy + 2, 62, 62], 3, lin("#FBF9F5", "#EFEBE4")))
    layers += [rr([0, 0, 128, 2], 0, "#D8D1C6"), rr([0, 64, 128, 2], 0, "#D8D1C6"),
               rr([0, 0, 2, 128], 0, "#D8D1C6"), rr([64, 0, 2, 128], 0, "#D8D1C6")]
    for (x, y, r) in [(20, 30, 3), (90, 18, 2), (44, 100, 2), (110, 84, 3), (30, 76, 2), (80, 44, 2)]:
        layers.append(circ([x - r, y - r, 2 * r, 2 * r], "#E4DED5"))
    out.append(sprite("floor_concrete", [128, 128], layers))
    # The slab's rim under the ground.
    out.append(sprite("slab_edge", [64, 64], [rr([0, 0, 64, 64], 0, lin("#FFFFFF", "#E8E8E8"))]))
    # Bricks, staggered by half a brick, four to the two-metre tile; a skirting board at the foot.
    def brick_wall(extra):
        w, h = 200, 360
        layers = [rr([0, 0, w, h], 0, "#F7F2EA")]
        course = 30
        for row in range(0, h // course):
            y = row * course
            shift = 25 if row % 2 else 0
            layers.append(rr([0, y, w, 3], 0, "#E2D8CB"))
            for k in range(-1, 5):
                x = k * 50 + shift
                layers.append(rr([x + 3, y + 4, 44, course - 5], 3, lin("#FCF8F2", "#F0E8DC")))
        layers += extra
        layers += [rr([0, h - 34, w, 34], 0, lin("#D9CFC2", "#C7BBAC")), rr([0, h - 34, w, 4], 0, "#EFE7DC"),
                   rr([0, 0, w, 40], 0, lin("#00000018", "#00000000"))]
        return layers
    out.append(sprite("wall_brick", [200, 360], brick_wall([])))
    window = [rr([34, 64, 132, 176], 10, "#FFFFFF", grow=4), rr([34, 64, 132, 176], 10, "#8C7A66", grow=6, opacity=0.35),
              rr([44, 74, 112, 156], 6, lin("#BFE8FA", "#7CC3E6")),
              poly([44, 74, 112, 156], [(0.1, 1), (0.55, 0), (0.75, 0), (0.3, 1)], "@white/0.35", mode="inside"),
              poly([44, 74, 112, 156], [(0.5, 1), (0.85, 0.2), (0.92, 0.2), (0.6, 1)], "@white/0.25", mode="inside"),
              rr([97, 74, 6, 156], 0, "#FFFFFF"), rr([44, 148, 112, 6], 0, "#FFFFFF"),
              rr([26, 236, 148, 14], 5, lin("#FFFFFF", "#DCD3C8"))]
    out.append(sprite("wall_window", [200, 360], brick_wall(window)))
    out.append(sprite("wall_cap", [128, 32], [rr([0, 0, 128, 32], 0, lin("#FFFFFF", "#E3E3E3")),
                                              rr([0, 0, 128, 4], 0, "#FFFFFF"), rr([0, 28, 128, 4], 0, "#CFCFCF")]))
    # A picket of the fence that closes off a part not yet paid for; rails run across the tile.
    out.append(sprite("fence", [64, 140], [
        rr([0, 42, 64, 14], 3, "#8C5A2E"), rr([0, 96, 64, 14], 3, "#8C5A2E"),
        rr([0, 44, 64, 10], 3, lin("#F2D3A2", "#D9AE72")), rr([0, 98, 64, 10], 3, lin("#F2D3A2", "#D9AE72")),
        *toon(poly([16, 4, 32, 136], [(0, 0.12), (0.5, 0), (1, 0.12), (1, 1), (0, 1)], None),
              "#FFF6E6", "#EED7B4", "#8C5A2E", outline=3),
    ]))
    out.append(sprite("hazard_stripes", [128, 38], [
        rr([0, 0, 128, 38], 8, "#2B2B2B"),
        *[poly([0, 0, 128, 38], [(k / 8, 1), (k / 8 + 0.09, 0), (k / 8 + 0.155, 0), (k / 8 + 0.065, 1)], "#FFC928")
          for k in range(-1, 9)],
        rr([0, 0, 128, 38], 8, None, stroke={"width": 3, "color": "#1E1E1E"}),
    ]))
    # Floor sections: planks, tiles, carpet, each a two-metre tile.
    planks = [rr([0, 0, 128, 128], 0, "#7E4F27")]
    for i in range(4):
        y = i * 32
        cut = [40, 96, 20, 72][i]
        for (x0, x1) in [(-128 + cut, cut), (cut, cut + 128)]:
            tone = ["#E6B578", "#DDA968", "#E9BD84", "#D9A262"][(i + (x0 > 0)) % 4]
            planks.append(rr([x0 + 1, y + 1, x1 - x0 - 2, 30], 3, lin(tone, "#C98D4E")))
        planks.append(path([0, y, 128, 32], [[(0.05, 0.45), (0.4, 0.4), (0.7, 0.5), (0.95, 0.45)]], 1.5, "#B57A4080"))
    out.append(sprite("floor_wood", [128, 128], planks))
    tiles = [rr([0, 0, 128, 128], 0, "#C9D6D8")]
    for i in range(4):
        for j in range(4):
            tone = lin("#FFFFFF", "#EEF3F2") if (i + j) % 2 == 0 else lin("#CDEBE6", "#B6DCD6")
            tiles.append(rr([i * 32 + 1.5, j * 32 + 1.5, 29, 29], 3, tone))
    out.append(sprite("floor_tile", [128, 128], tiles))
    carpet = [rr([0, 0, 128, 128], 0, lin("#D98690", "#CB7380"))]
    for (cx, cy) in [(0, 0), (64, 64), (128, 0), (0, 128), (128, 128), (64, 0), (0, 64), (128, 64), (64, 128)]:
        size = 20 if (cx + cy) % 128 == 0 else 12
        carpet.append(poly([cx - size, cy - size, 2 * size, 2 * size], [(0.5, 0), (1, 0.5), (0.5, 1), (0, 0.5)],
                           "#EBA3A8" if size == 20 else "#F4CE8C"))
    out.append(sprite("floor_carpet", [128, 128], carpet))
    return out


# ---------------------------------------------------------------------------------------------------------------
# Pads, labels and badges on and over the ground.

def pads():
    out = []
    dashes = []
    # The price floor: a light square with a dashed white frame; its fill grows round as it is paid.
    for k in range(6):
        t = 0.12 + k * 0.14
        dashes += [rr([10 + t * 108 - 7, 6, 14, 8], 3, "@white"), rr([10 + t * 108 - 7, 114, 14, 8], 3, "@white"),
                   rr([6, 10 + t * 108 - 7, 8, 14], 3, "@white"), rr([114, 10 + t * 108 - 7, 8, 14], 3, "@white")]
    out.append(sprite("pad", [128, 128], [
        rr([4, 4, 120, 120], 16, "#2B3A4D59"),
        rr([4, 4, 120, 120], 16, None, stroke={"width": 2, "color": "#FFFFFF66"}),
        *dashes,
        rr([18, 18, 92, 92], 12, "#FFFFFF26"),
        rr([18, 18, 92, 92], 12, None, stroke={"width": 3, "color": "#FFFFFFB0"}),
    ]))
    out.append(sprite("pad_fill", [128, 128], [
        rr([0, 0, 128, 128], 14, lin("#8CF07A", "#37B54A")),
        ell([14, 8, 64, 28], "@white/0.35", blur=6, mode="inside"),
    ]))
    out.append(sprite("pad_lift", [128, 128], [
        rr([4, 4, 120, 120], 18, "#4A350F66"),
        rr([4, 4, 120, 120], 18, None, stroke={"width": 7, "color": "@gold"}),
        rr([16, 16, 96, 96], 12, None, stroke={"width": 3, "color": "@gold_light"}),
        *[poly([40, 28 + k * 22, 48, 26], [(0, 1), (0.5, 0), (1, 1), (0.78, 1), (0.5, 0.45), (0.22, 1)],
               "@gold_light/0.85") for k in range(3)],
    ]))
    out.append(sprite("pad_upgrade", [128, 128], [
        circ([4, 4, 120, 120], "#12335A66"),
        circ([4, 4, 120, 120], None, stroke={"width": 7, "color": "@blue_light"}),
        circ([18, 18, 92, 92], lin("#6CC4FF99", "#2C7FD299")),
        poly([34, 26, 60, 76], [(0.5, 0), (1, 0.5), (0.7, 0.5), (0.7, 1), (0.3, 1), (0.3, 0.5), (0, 0.5)], "@white"),
    ]))
    out.append(sprite("label_pill", [190, 72], [
        rr([4, 8, 182, 60], 30, "#00000040", blur=4, offset=[0, 3]),
        rr([4, 4, 182, 60], 30, lin("#3C4456F0", "#262B38F0")),
        rr([4, 4, 182, 60], 30, None, stroke={"width": 4, "color": "#FFFFFFE6"}),
        rr([18, 9, 154, 16], 8, "@white/0.14"),
    ], border=[36, 36, 36, 36]))
    out.append(sprite("cash_icon", [64, 64], [
        rr([6, 22, 52, 30], 6, "@cash_dark", offset=[0, 6], opacity=0.9),
        *toon(rr([6, 14, 52, 32], 6, None), "#B6EE98", "#58BE64", "#25733A", outline=2.5, gloss=False),
        circ([22, 20, 20, 20], "#2E8A4560"),
        dict({"shape": "text", "text": "$", "size": 22, "box": [6, 14, 52, 32], "fill": "#FFFFFF"}),
    ]))
    out.append(sprite("puzzle_badge", [64, 64], [
        poly([2, 18, 18, 28], [(1, 0.2), (0, 0), (0.2, 0.5), (0, 1), (1, 0.8)], "@pink_dark"),
        poly([44, 18, 18, 28], [(0, 0.2), (1, 0), (0.8, 0.5), (1, 1), (0, 0.8)], "@pink_dark"),
        *toon(circ([14, 10, 36, 44], None), "@pink_light", "@pink", "@pink_dark", outline=2.5),
        path([14, 10, 36, 44], [[(0.25, 0.3), (0.45, 0.55), (0.7, 0.78)]], 4, "@white/0.55", mode="inside"),
    ]))
    out.append(sprite("star_small", [48, 48], [
        star([4, 4, 40, 40], "@gold_dark", grow=3),
        star([4, 4, 40, 40], rad("@gold_light", "@gold")),
        ell([14, 10, 12, 7], "@white/0.6", blur=2, mode="inside"),
    ]))
    out.append(sprite("coin_mat", [128, 136], [
        rr([4, 4, 120, 128], 18, "#1E5A3680"),
        rr([10, 10, 108, 116], 14, lin("#4FA86ACC", "#2F8150CC")),
        rr([10, 10, 108, 116], 14, None, stroke={"width": 4, "color": "@gold_light/0.9"}),
        rr([22, 22, 84, 92], 8, None, stroke={"width": 2, "color": "@gold_light/0.5"}),
        *[circ([x - 5, y - 5, 10, 10], "@gold") for (x, y) in [(16, 16), (112, 16), (16, 120), (112, 120)]],
    ]))
    out.append(sprite("shadow", [96, 64], [ell([0, 0, 96, 64], rad("#2A1E1673", "#2A1E1600", (0.5, 0.5), 1.0))]))
    out.append(sprite("padlock", [80, 90], [
        path([16, 4, 48, 48], [[(0.1, 1), (0.1, 0.45), (0.3, 0.1), (0.7, 0.1), (0.9, 0.45), (0.9, 1)]], 13, "@steel_dark"),
        path([16, 4, 48, 48], [[(0.1, 1), (0.1, 0.45), (0.3, 0.1), (0.7, 0.1), (0.9, 0.45), (0.9, 1)]], 7, "@steel_light"),
        *toon(rr([8, 38, 64, 48], 10, None), "@gold_light", "@gold", "@gold_dark", outline=3),
        circ([34, 50, 12, 12], "@gold_dark"), rr([37, 58, 6, 16], 3, "@gold_dark"),
    ], pivot=BOTTOM))
    return out


# ---------------------------------------------------------------------------------------------------------------
# The player's character: twelve looks of one rig (legs and arms pivot at the top, body and head at the bottom).

LOOKS = {
    "Worker": {"shirt": ("#FFB65C", "#FF8A1E", "#B85A0A"), "pants": ("#6FA6E8", "#3C74C4", "#234A86"),
               "shoes": ("#9C6A44", "#6E4428", "#3E2414"), "sleeve": ("#FFFFFF", "#E4E8EE", "#8E98A6"),
               "hair": ("#A0663A", "#7A4724", "#4A2812"), "hat": "hardhat"},
    "Tycoon": {"shirt": ("#4E4A7A", "#343058", "#1C1A36"), "pants": ("#4E4A7A", "#343058", "#1C1A36"),
               "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#4E4A7A", "#343058", "#1C1A36"),
               "hair": ("#6E6E6E", "#4A4A4A", "#2A2A2A"), "hat": "tophat"},
    "Chef": {"shirt": ("#FFFFFF", "#EDEFF2", "#9AA3AE"), "pants": ("#5C6270", "#3E4350", "#22252D"),
             "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#FFFFFF", "#EDEFF2", "#9AA3AE"),
             "hair": ("#E2B45C", "#C4903A", "#7E5A1E"), "hat": "toque"},
    "Farmer": {"shirt": ("#FF8C7A", "#E0493A", "#8E2A20"), "pants": ("#86C4E8", "#4C8FC2", "#2A5A86"),
               "shoes": ("#A8744A", "#7A4E2A", "#42280F"), "sleeve": ("#FF8C7A", "#E0493A", "#8E2A20"),
               "hair": ("#C46A3A", "#9A4A22", "#5A2A10"), "hat": "straw"},
    "Astronaut": {"shirt": ("#FFFFFF", "#E6ECF2", "#8F9BAA"), "pants": ("#FFFFFF", "#E6ECF2", "#8F9BAA"),
                  "shoes": ("#8F9BAA", "#6A7684", "#3E4652"), "sleeve": ("#FFFFFF", "#E6ECF2", "#8F9BAA"),
                  "hair": ("#6A4A30", "#4A321E", "#2A1A0E"), "hat": "helmet"},
    "Knight": {"shirt": ("#F2F6FA", "#B8C4CF", "#5E6B78"), "pants": ("#D8E0E8", "#9AA8B6", "#56626E"),
               "shoes": ("#9AA8B6", "#6E7C8A", "#3E4852"), "sleeve": ("#F2F6FA", "#B8C4CF", "#5E6B78"),
               "hair": ("#E8C070", "#C49A48", "#7E5E20"), "hat": "knight"},
    "Pirate": {"shirt": ("#E8585A", "#B8282E", "#6A1216"), "pants": ("#A87A50", "#7A5232", "#42281A"),
               "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#E8585A", "#B8282E", "#6A1216"),
               "hair": ("#3A2A22", "#22160F", "#100804"), "hat": "tricorn"},
    "Doctor": {"shirt": ("#FFFFFF", "#F0F4F7", "#9AA8B4"), "pants": ("#7FD8D0", "#2FB0A4", "#16706A"),
               "shoes": ("#FFFFFF", "#D8DEE4", "#7E8A96"), "sleeve": ("#FFFFFF", "#F0F4F7", "#9AA8B4"),
               "hair": ("#5A3A22", "#3E2616", "#22140A"), "hat": "scrubcap"},
    "Firefighter": {"shirt": ("#FFD36A", "#F2A81C", "#9A6400"), "pants": ("#FFD36A", "#F2A81C", "#9A6400"),
                    "shoes": ("#4A4A4A", "#262626", "#101010"), "sleeve": ("#FFD36A", "#F2A81C", "#9A6400"),
                    "hair": ("#8A5A30", "#643E1E", "#3A220E"), "hat": "firehelmet"},
    "Detective": {"shirt": ("#E8CFA0", "#C8A870", "#7A6034"), "pants": ("#6A5E54", "#4A4038", "#2A241E"),
                  "shoes": ("#6A4428", "#4A2C16", "#26160A"), "sleeve": ("#E8CFA0", "#C8A870", "#7A6034"),
                  "hair": ("#3A2A22", "#22160F", "#100804"), "hat": "fedora"},
    "Ninja": {"shirt": ("#5A5F6E", "#33363F", "#14161B"), "pants": ("#5A5F6E", "#33363F", "#14161B"),
              "shoes": ("#33363F", "#1E2026", "#0A0B0E"), "sleeve": ("#5A5F6E", "#33363F", "#14161B"),
              "hair": ("#22252D", "#14161B", "#0A0B0E"), "hat": "hood"},
    "Wizard": {"shirt": ("#B07CFF", "#7A3ED8", "#3E1A7A"), "pants": ("#B07CFF", "#7A3ED8", "#3E1A7A"),
               "shoes": ("#6A4428", "#4A2C16", "#26160A"), "sleeve": ("#B07CFF", "#7A3ED8", "#3E1A7A"),
               "hair": ("#FFFFFF", "#E4E8EE", "#9AA3AE"), "hat": "wizard"},
}

PPU = 200


def leg(look):
    p, s = LOOKS[look]["pants"], LOOKS[look]["shoes"]
    return sprite(f"boss_leg_{look}", [56, 128], [
        *toon(rr([12, 0, 32, 100], 14, None), *p, outline=3, gloss=False),
        *toon(rr([4, 94, 50, 30], 14, None), *s, outline=3),
    ], pivot=TOP, ppu=PPU)


def arm(look):
    sl = LOOKS[look]["sleeve"]
    return sprite(f"boss_arm_{look}", [48, 120], [
        *toon(rr([8, 0, 32, 84], 15, None), *sl, outline=3, gloss=False),
        *toon(circ([7, 78, 34, 34], None), "#FFE0C4", "@skin", "@skin_dark", outline=3, gloss=False),
    ], pivot=TOP, ppu=PPU)


def body(look):
    L = LOOKS[look]
    box = [26, 16, 116, 148]
    shape = rr(box, 46, None)
    layers = toon(shape, *L["shirt"], outline=3.5)
    x, y, w, h = box
    if look == "Worker":  # a white shirt under a safety vest with reflective bands
        layers += [poly(box, [(0.36, 0), (0.5, 0.3), (0.64, 0), (0.64, 0.1), (0.5, 0.42), (0.36, 0.1)], "#FFFFFF",
                        mode="inside"),
                   rr([x, y + 84, w, 14], 0, "#F2F6F8", mode="inside"), rr([x, y + 88, w, 4], 0, "#C9D3DA", mode="inside"),
                   rr([x, y + 112, w, 36], 0, "#3C74C4", mode="inside")]
    elif look == "Tycoon":  # a suit with a white shirt, a red tie and a gold pin
        layers += [poly(box, [(0.3, 0), (0.5, 0.55), (0.7, 0)], "#FFFFFF", mode="inside"),
                   poly(box, [(0.45, 0.06), (0.55, 0.06), (0.58, 0.42), (0.5, 0.52), (0.42, 0.42)], "#D63A3A",
                        mode="inside"),
                   circ([x + 82, y + 50, 10, 10], "@gold", mode="inside"),
                   circ([x + 52, y + 98, 10, 10], "#1C1A36", mode="inside"),
                   circ([x + 52, y + 118, 10, 10], "#1C1A36", mode="inside")]
    elif look == "Chef":  # a double-breasted jacket and a red neckerchief
        layers += [poly(box, [(0.3, 0), (0.7, 0), (0.6, 0.18), (0.4, 0.18)], "#E53935", mode="inside"),
                   *[circ([x + cx, y + cy, 10, 10], "#B0B8C4", mode="inside")
                     for cx in (36, 70) for cy in (54, 82, 110)]]
    elif look == "Farmer":  # denim overalls with a bib over a red shirt
        layers += [rr([x + 22, y + 44, 72, 104], 12, lin("#86C4E8", "#4C8FC2"), mode="inside"),
                   rr([x + 22, y + 44, 72, 104], 12, None, stroke={"width": 3, "color": "#2A5A86"}, mode="inside"),
                   rr([x + 26, y, 12, 50], 4, "#4C8FC2", mode="inside"), rr([x + 78, y, 12, 50], 4, "#4C8FC2", mode="inside"),
                   circ([x + 26, y + 44, 12, 12], "@gold", mode="inside"), circ([x + 78, y + 44, 12, 12], "@gold", mode="inside"),
                   rr([x + 44, y + 70, 28, 20], 5, "#3C7AAE", mode="inside")]
    elif look == "Astronaut":  # a suit with a chest panel of lights
        layers += [rr([x + 30, y + 44, 56, 40], 8, lin("#5A7EA8", "#2E4E78"), mode="inside"),
                   circ([x + 38, y + 54, 12, 12], "#FF5252", mode="inside"),
                   circ([x + 54, y + 54, 12, 12], "#FFD740", mode="inside"),
                   circ([x + 70, y + 54, 12, 12], "#69F0AE", mode="inside"),
                   rr([x + 38, y + 70, 40, 6], 3, "#9AD8FF", mode="inside"),
                   rr([x, y + 116, w, 10], 0, "#3E9BEA", mode="inside")]
    elif look == "Knight":  # a breastplate with a crest and a belt
        layers += [path(box, [[(0.5, 0.08), (0.5, 0.7)]], 4, "#8896A4", mode="inside"),
                   poly([x + 38, y + 30, 40, 48], [(0, 0), (1, 0), (1, 0.55), (0.5, 1), (0, 0.55)], "#3E6FD8",
                        mode="inside"),
                   poly([x + 38, y + 30, 40, 48], [(0.42, 0.12), (0.58, 0.12), (0.58, 0.7), (0.42, 0.7)], "@gold",
                        mode="inside"),
                   poly([x + 38, y + 30, 40, 48], [(0.2, 0.3), (0.8, 0.3), (0.8, 0.42), (0.2, 0.42)], "@gold",
                        mode="inside"),
                   rr([x, y + 116, w, 14], 0, "#6A4A2E", mode="inside"), rr([x + 48, y + 114, 20, 18], 3, "@gold",
                                                                            mode="inside")]
    elif look == "Pirate":  # a red coat open over a white shirt, gold buttons, a sash
        layers += [poly(box, [(0.34, 0), (0.66, 0), (0.6, 1), (0.4, 1)], "#FFF6E8", mode="inside"),
                   path(box, [[(0.52, 0.12), (0.48, 0.3), (0.52, 0.45)]], 3, "#D8C8B0", mode="inside"),
                   rr([x, y + 100, w, 16], 0, "#2A2A2A", mode="inside"), rr([x + 50, y + 98, 18, 20], 3, "@gold",
                                                                            mode="inside"),
                   *[circ([x + 30, y + cy, 9, 9], "@gold", mode="inside") for cy in (40, 62, 84)],
                   *[circ([x + 78, y + cy, 9, 9], "@gold", mode="inside") for cy in (40, 62, 84)]]
    elif look == "Doctor":  # a white coat open over a teal top, a stethoscope and a pocket pen
        layers += [poly(box, [(0.36, 0), (0.64, 0), (0.58, 1), (0.42, 1)], "#2FB0A4", mode="inside"),
                   path(box, [[(0.36, 0.05), (0.3, 0.45), (0.5, 0.62), (0.7, 0.45), (0.64, 0.05)]], 5, "#3A3E4A",
                        mode="inside"),
                   circ([x + 50, y + 86, 16, 16], "#9AA8B4", mode="inside"),
                   rr([x + 80, y + 40, 20, 26], 3, "#DCE6EE", mode="inside"),
                   rr([x + 86, y + 32, 5, 20], 2, "#3E9BEA", mode="inside")]
    elif look == "Firefighter":  # a coat with silver reflective bands and a dark collar
        layers += [rr([x, y + 58, w, 12], 0, "#E6ECF2", mode="inside"), rr([x, y + 62, w, 4], 0, "#9AA8B6", mode="inside"),
                   rr([x, y + 104, w, 12], 0, "#E6ECF2", mode="inside"), rr([x, y + 108, w, 4], 0, "#9AA8B6", mode="inside"),
                   poly(box, [(0.3, 0), (0.5, 0.2), (0.7, 0)], "#3A3E4A", mode="inside"),
                   path(box, [[(0.5, 0.2), (0.5, 1)]], 4, "#9A6400", mode="inside")]
    elif look == "Detective":  # a belted trench coat with wide lapels
        layers += [poly(box, [(0.3, 0), (0.5, 0.5), (0.7, 0), (0.62, 0), (0.5, 0.3), (0.38, 0)], "#FFFFFF", mode="inside"),
                   poly(box, [(0.26, 0), (0.46, 0.5), (0.4, 0.55), (0.2, 0.1)], "#B89860", mode="inside"),
                   poly(box, [(0.74, 0), (0.54, 0.5), (0.6, 0.55), (0.8, 0.1)], "#B89860", mode="inside"),
                   rr([x, y + 96, w, 14], 0, "#7A6034", mode="inside"), rr([x + 50, y + 94, 18, 18], 3, "#D8C090",
                                                                            mode="inside"),
                   *[circ([x + 40, y + cy, 9, 9], "#5A4424", mode="inside") for cy in (64, 124)],
                   *[circ([x + 68, y + cy, 9, 9], "#5A4424", mode="inside") for cy in (64, 124)]]
    elif look == "Ninja":  # a wrapped jacket with a red sash
        layers += [path(box, [[(0.3, 0.0), (0.62, 0.62)]], 6, "#22252D", mode="inside"),
                   rr([x, y + 96, w, 18], 0, "#D63A3A", mode="inside"),
                   poly([x + 70, y + 100, 30, 44], [(0, 0), (1, 0.6), (0.7, 1), (0.1, 0.3)], "#B8282E", mode="inside")]
    elif look == "Wizard":  # a starry robe with a golden rope belt
        layers += [*[star([x + sx, y + sy, 20, 20], "@gold", mode="inside") for sx, sy in ((20, 30), (74, 52), (34, 112), (82, 120))],
                   rr([x, y + 92, w, 10], 0, "@gold", mode="inside"),
                   path(box, [[(0.56, 0.64), (0.6, 0.86)]], 4, "@gold", mode="inside")]
    return sprite(f"boss_body_{look}", [168, 168], layers, pivot=BOTTOM, ppu=PPU)


HEAD = [18, 34, 140, 136]  # the face's circle in the head sprite (176 x 176)


def hat(look, back=False):
    L = LOOKS[look]
    kind = L["hat"]
    x, y, w, h = HEAD
    if kind == "hardhat":
        return [*toon(poly([14, 4, 148, 76], [(0.12, 1), (0.16, 0.4), (0.32, 0.08), (0.5, 0), (0.68, 0.08), (0.84, 0.4),
                                               (0.88, 1)], None), "#FFE680", "#FFC928", "#B88A00", outline=3.5),
                rr([4, 70, 168, 18], 9, lin("#FFD84A", "#E8A800"), grow=0),
                rr([4, 70, 168, 18], 9, None, stroke={"width": 3, "color": "#B88A00"}),
                rr([80, 8, 16, 62], 6, "#FFFFFF66")]
    if kind == "tophat":
        return [rr([10, 62, 156, 20], 10, "#1A1A1A", grow=3), rr([10, 62, 156, 20], 10, lin("#4A4A4A", "#222222")),
                *toon(rr([40, 0, 96, 72], 10, None), "#4A4A4A", "#222222", "#0A0A0A", outline=3),
                rr([40, 48, 96, 14], 0, "@gold", mode="inside")]
    if kind == "toque":
        return [*toon(circ([30, 6, 48, 48], None), "#FFFFFF", "#EEF1F4", "#9AA3AE", outline=3, gloss=False),
                *toon(circ([98, 6, 48, 48], None), "#FFFFFF", "#EEF1F4", "#9AA3AE", outline=3, gloss=False),
                *toon(circ([62, 2, 52, 52], None), "#FFFFFF", "#EEF1F4", "#9AA3AE", outline=3),
                *toon(rr([42, 32, 92, 26], 8, None), "#FFFFFF", "#E6EAEE", "#9AA3AE", outline=3, gloss=False)]
    if kind == "straw":
        return [ell([0, 52, 176, 40], "#8C6420", grow=3), ell([0, 52, 176, 40], lin("#FFE39A", "#E8B850")),
                *toon(rr([38, 10, 100, 66], 30, None), "#FFE39A", "#E8B850", "#8C6420", outline=3),
                rr([38, 54, 100, 14], 0, "#D84A3A", mode="inside")]
    if kind == "helmet":
        if back:
            return [*toon(circ([6, 22, 164, 152], None), "#FFFFFF", "#E6ECF2", "#8F9BAA", outline=4)]
        # The glass over the face: drawn over the face, which shows through it.
        return [circ([24, 40, 128, 120], "#A6DDF538"),
                circ([24, 40, 128, 120], None, stroke={"width": 6, "color": "#5BA8CC"}),
                ell([44, 50, 46, 24], "#FFFFFF90", blur=4)]
    if kind == "knight":
        plume = [*toon(poly([62, 0, 52, 50], [(0.5, 0), (1, 0.4), (0.7, 1), (0.3, 1), (0, 0.4)], None),
                       "#FF7A7A", "#E53935", "#8E1E1E", outline=3)]
        if back:
            return plume + [*toon(circ([12, 26, 152, 146], None), "#F2F6FA", "#B8C4CF", "#5E6B78", outline=4)]
        return plume + [rr([40, 82, 96, 72], 30, None, stroke={"width": 5, "color": "#5E6B78"}),
                        path([12, 26, 152, 146], [[(0.5, 0.05), (0.32, 0.05)]], 0.1, "#8896A400")]
    if kind == "tricorn":
        return [*toon(poly([0, 10, 176, 74], [(0, 0.7), (0.15, 0.15), (0.5, 0.4), (0.85, 0.15), (1, 0.7), (0.5, 1)], None),
                      "#4A4A4A", "#222222", "#0A0A0A", outline=3),
                path([0, 10, 176, 74], [[(0.04, 0.68), (0.5, 0.96), (0.96, 0.68)]], 5, "@gold"),
                circ([78, 34, 20, 20], "#FFFFFF")]
    if kind == "scrubcap":
        return [*toon(poly([22, 14, 132, 70], [(0, 1), (0.06, 0.4), (0.3, 0.06), (0.5, 0), (0.7, 0.06), (0.94, 0.4),
                                               (1, 1), (0.5, 0.88)], None), "#7FD8D0", "#2FB0A4", "#16706A", outline=3),
                circ([72, 60, 32, 18], "#FFFFFF", stroke={"width": 3, "color": "#9AA8B4"})]
    if kind == "firehelmet":
        return [ell([0, 62, 176, 30], "#7A1412", grow=3), ell([0, 62, 176, 30], lin("#FF6A5A", "#D8281E")),
                *toon(poly([26, 0, 124, 78], [(0.05, 1), (0.12, 0.35), (0.32, 0.06), (0.5, 0), (0.68, 0.06), (0.88, 0.35),
                                              (0.95, 1)], None), "#FF6A5A", "#D8281E", "#7A1412", outline=3.5),
                poly([68, 24, 40, 44], [(0.5, 0), (1, 0.25), (0.9, 0.8), (0.5, 1), (0.1, 0.8), (0, 0.25)], "@gold"),
                rr([84, 4, 8, 24], 4, "#FFFFFF66")]
    if kind == "fedora":
        return [ell([4, 58, 168, 32], "#3A2A1A", grow=3), ell([4, 58, 168, 32], lin("#8A6A4A", "#5E4430")),
                *toon(poly([32, 6, 112, 68], [(0.04, 1), (0.1, 0.2), (0.35, 0.02), (0.5, 0.16), (0.65, 0.02), (0.9, 0.2),
                                              (0.96, 1)], None), "#8A6A4A", "#5E4430", "#2A1C10", outline=3),
                rr([36, 56, 104, 12], 0, "#2A1C10", mode="inside")]
    if kind == "hood":
        if back:
            return [*toon(circ([8, 24, 160, 150], None), "#5A5F6E", "#33363F", "#14161B", outline=4),
                    poly([120, 80, 54, 60], [(0, 0.2), (1, 0), (0.8, 0.5), (1, 1), (0.1, 0.6)], "#D63A3A")]
        return [rr([8, 70, 160, 14], 6, "#D63A3A"), poly([146, 70, 30, 44], [(0, 0), (1, 0.4), (0.6, 1), (0.1, 0.3)],
                                                               "#B8282E")]
    if kind == "wizard":
        return [ell([0, 60, 176, 30], "#2A0E5A", grow=3), ell([0, 60, 176, 30], lin("#B07CFF", "#7A3ED8")),
                *toon(poly([34, -30, 108, 104], [(0.5, 0), (0.7, 0.3), (1, 1), (0, 1), (0.36, 0.36)], None),
                      "#B07CFF", "#7A3ED8", "#2A0E5A", outline=3.5),
                star([76, 22, 26, 26], "@gold"), star([100, 52, 16, 16], "@gold")]
    return []


def head(look):
    L = LOOKS[look]
    hair = L["hair"]
    kind = L["hat"]
    x, y, w, h = HEAD
    skin = ("#FFE4CC", "@skin", "@skin_dark")
    layers = []
    if kind == "helmet":
        # A white shell with the face in its window.
        layers += toon(circ([6, 22, 164, 152], None), "#FFFFFF", "#E6ECF2", "#8F9BAA", outline=4)
        layers += [circ([24, 40, 128, 120], lin("#FFE4CC", "#F4BE98"))]
        layers += [poly([24, 40, 128, 120], [(0.1, 0.4), (0.25, 0.12), (0.5, 0.04), (0.75, 0.12), (0.9, 0.4),
                                             (0.5, 0.26)], lin(hair[0], hair[1]), mode="inside")]
    elif kind == "hood":
        # A dark hood and mask that leave the eyes' band open.
        layers += toon(circ([8, 24, 160, 150], None), "#5A5F6E", "#33363F", "#14161B", outline=4)
        layers += [rr([34, 84, 108, 40], 20, lin("#FFE4CC", "#F4BE98"))]
    elif kind == "knight":
        layers += toon(circ([12, 26, 152, 146], None), "#F2F6FA", "#B8C4CF", "#5E6B78", outline=4)
        layers += [path([12, 26, 152, 146], [[(0.5, 0.05), (0.5, 0.36)]], 6, "#8896A4"),
                   rr([40, 82, 96, 72], 30, lin("#FFE4CC", "#F4BE98"))]
    else:
        # Ears, the face, and a fringe of hair under the hat.
        layers += [*toon(circ([x - 8, y + 56, 30, 34], None), *skin, outline=3, gloss=False),
                   *toon(circ([x + w - 22, y + 56, 30, 34], None), *skin, outline=3, gloss=False)]
        layers += toon(circ(HEAD, None), *skin, outline=3.5)
        layers += [poly(HEAD, [(0.02, 0.55), (0.08, 0.25), (0.3, 0.06), (0.7, 0.06), (0.92, 0.25), (0.98, 0.55),
                               (0.88, 0.42), (0.78, 0.3), (0.62, 0.36), (0.5, 0.28), (0.38, 0.36), (0.22, 0.3),
                               (0.12, 0.42)], lin(hair[0], hair[1]), mode="inside")]
    layers += hat(look)
    return sprite(f"boss_head_{look}", [176, 176], layers, pivot=BOTTOM, ppu=PPU)


def back_of_head(look):
    L = LOOKS[look]
    hair = L["hair"]
    layers = []
    if L["hat"] not in ("helmet", "knight", "hood"):
        layers += toon(circ(HEAD, None), *hair, outline=3.5)
        layers += [path(HEAD, [[(0.3, 0.3), (0.35, 0.7)], [(0.55, 0.25), (0.6, 0.75)]], 3, f"{hair[2]}60", mode="inside")]
    layers += hat(look, back=True)
    return sprite(f"boss_back_{look}", [176, 176], layers, pivot=BOTTOM, ppu=PPU)


def face():
    return sprite("boss_face", [112, 64], [
        ell([14, 10, 20, 26], "#2A1E16"), ell([78, 10, 20, 26], "#2A1E16"),
        circ([18, 13, 8, 8], "#FFFFFF"), circ([82, 13, 8, 8], "#FFFFFF"),
        ell([0, 34, 26, 14], "#FF8A8A80", blur=4), ell([86, 34, 26, 14], "#FF8A8A80", blur=4),
        dict({"shape": "arc", "box": [36, 22, 40, 30], "center": [0.5, 0.1], "radius": 16, "from": 25, "to": 155,
              "width": 5, "fill": "#7A2E22"}),
    ], ppu=PPU)


def characters():
    out = []
    for look in LOOKS:
        out += [leg(look), arm(look), body(look), head(look), back_of_head(look)]
    out.append(face())
    out.append(sprite("suitcase", [88, 48], [
        *toon(rr([4, 4, 80, 40], 8, None), "#C08A5A", "#8E5A30", "#4A2A12", outline=3),
        rr([4, 20, 80, 5], 0, "#4A2A12", mode="inside"),
        rr([18, 14, 12, 14], 3, "@gold"), rr([58, 14, 12, 14], 3, "@gold"),
    ], pivot=BOTTOM, ppu=PPU))
    out.append(sprite("suitcase_lid", [88, 30], [
        path([28, 2, 32, 20], [[(0, 1), (0, 0.2), (1, 0.2), (1, 1)]], 6, "#4A2A12"),
        *toon(rr([4, 14, 80, 14], 5, None), "#D09A68", "#A06A3A", "#4A2A12", outline=3, gloss=False),
    ], pivot=(0.08, 0.0), ppu=PPU))
    out.append(sprite("basket", [84, 72], [
        *toon(poly([4, 16, 76, 52], [(0, 0), (1, 0), (0.88, 1), (0.12, 1)], None), "#E8C07A", "#C08A48", "#6E4A20",
              outline=3),
        *[path([4, 16, 76, 52], [[(0.05 + k * 0.15, 0.05), (0.17 + k * 0.13, 0.95)]], 2.5, "#8E6230", mode="inside")
          for k in range(6)],
        rr([0, 10, 84, 12], 6, lin("#F0D08A", "#C89A50")), rr([0, 10, 84, 12], 6, None, stroke={"width": 2.5, "color": "#6E4A20"}),
    ]))
    return out


# ---------------------------------------------------------------------------------------------------------------
# Vehicles, side on and facing right; the rider sits on the seat at about the middle.

def wheel(cx, cy, r, rim="#C9D1D8"):
    return [circ([cx - r, cy - r, 2 * r, 2 * r], "#1E1E22"), circ([cx - r * 0.55, cy - r * 0.55, r * 1.1, r * 1.1],
                                                                   lin(rim, "#8A949E")),
            circ([cx - r * 0.2, cy - r * 0.2, r * 0.4, r * 0.4], "#5A626C")]


def vehicles():
    out = []
    W, H = 320, 180
    out.append(sprite("vehicle_Scooter", [W, H], [
        *wheel(70, 150, 26), *wheel(250, 150, 26),
        path([0, 0, W, H], [[(0.75, 0.78), (0.82, 0.2)]], 12, "#6E7882"),
        path([0, 0, W, H], [[(0.76, 0.18), (0.88, 0.18)]], 10, "#3A3E4A"),
        *toon(poly([40, 96, 220, 48], [(0, 0.3), (0.15, 0), (0.7, 0.1), (1, 0.4), (0.95, 1), (0.05, 1)], None),
              "#FF8A80", "#E53935", "#8E1E1E", outline=3.5),
        *toon(rr([60, 84, 90, 18], 9, None), "#5A5F6E", "#3A3E4A", "#1A1C22", outline=3, gloss=False),
        circ([262, 44, 18, 18], "#FFF3A0"),
    ], ppu=PPU))
    out.append(sprite("vehicle_Roadster", [W, H], [
        *wheel(70, 146, 30), *wheel(250, 146, 30),
        *toon(poly([8, 70, 304, 84], [(0, 0.5), (0.08, 0.15), (0.32, 0.1), (0.42, 0.0), (0.62, 0.0), (0.72, 0.25),
                                      (0.98, 0.35), (1, 0.85), (0.93, 1), (0.07, 1), (0, 0.85)], None),
              "#FFE88A", "#FFC531", "#A36A00", outline=3.5),
        poly([8, 70, 304, 84], [(0.42, 0.05), (0.6, 0.05), (0.66, 0.3), (0.36, 0.3)], "#5A3A12", mode="inside"),
        path([8, 70, 304, 84], [[(0.05, 0.62), (0.95, 0.62)]], 4, "#FFFFFF80", mode="inside"),
        path([0, 0, W, H], [[(0.64, 0.42), (0.7, 0.24)]], 6, "#9AD8FF"),
        circ([294, 92, 16, 16], "#FFF3A0"), rr([4, 100, 16, 12], 4, "#E53935"),
    ], ppu=PPU))
    out.append(sprite("vehicle_Bicycle", [W, H], [
        circ([32, 100, 76, 76], None, stroke={"width": 8, "color": "#1E1E22"}),
        circ([212, 100, 76, 76], None, stroke={"width": 8, "color": "#1E1E22"}),
        path([0, 0, W, H], [[(0.22, 0.76), (0.45, 0.76), (0.72, 0.76)], [(0.22, 0.76), (0.36, 0.42), (0.68, 0.42),
                                                                         (0.72, 0.76)],
                            [(0.45, 0.76), (0.36, 0.42)], [(0.68, 0.42), (0.64, 0.2), (0.72, 0.16)]], 9, "#2F7FD8"),
        rr([92, 58, 56, 14], 7, "#3A3E4A"),
        circ([132, 124, 20, 20], "#6E7882"),
    ], ppu=PPU))
    out.append(sprite("vehicle_Skateboard", [W, H], [
        *wheel(80, 164, 14, "#FFD740"), *wheel(240, 164, 14, "#FFD740"),
        *toon(rr([24, 132, 272, 22], 11, None), "#C77DFF", "#8E44D8", "#4A1E7A", outline=3),
        path([24, 132, 272, 22], [[(0.1, 0.5), (0.9, 0.5)]], 4, "#FFD740", mode="inside"),
    ], ppu=PPU))
    out.append(sprite("vehicle_GoKart", [W, H], [
        *wheel(64, 150, 28), *wheel(258, 150, 28),
        *toon(poly([20, 96, 286, 58], [(0, 0.3), (0.25, 0), (0.7, 0.1), (1, 0.45), (0.96, 1), (0.04, 1)], None),
              "#9BE37E", "#45B84F", "#1E6A2C", outline=3.5),
        path([20, 96, 286, 58], [[(0.55, 0.4), (0.9, 0.55)]], 6, "#FFFFFF90", mode="inside"),
        path([0, 0, W, H], [[(0.68, 0.56), (0.74, 0.32)]], 8, "#3A3E4A"),
        ell([222, 46, 40, 16], "#3A3E4A"),
        rr([4, 66, 40, 30], 6, "#3A3E4A"),
    ], ppu=PPU))
    out.append(sprite("vehicle_Hoverboard", [W, H], [
        ell([30, 146, 260, 30], rad("#9AD8FFAA", "#9AD8FF00", (0.5, 0.5), 1.0), blur=6),
        *toon(rr([20, 122, 280, 28], 14, None), "#8FE8FF", "#2EA8E0", "#14507A", outline=3),
        rr([40, 130, 240, 6], 3, "#FFFFFFB0", mode="inside"),
        circ([40, 142, 14, 14], "#E6FFFF"), circ([266, 142, 14, 14], "#E6FFFF"),
    ], ppu=PPU))
    out.append(sprite("vehicle_Wagon", [W, H], [
        *wheel(84, 152, 24), *wheel(236, 152, 24),
        path([0, 0, W, H], [[(0.86, 0.62), (0.98, 0.3)]], 8, "#3A3E4A"),
        rr([298, 40, 18, 26], 8, "#3A3E4A"),
        *toon(poly([40, 92, 240, 52], [(0, 0), (1, 0), (0.95, 1), (0.05, 1)], None), "#FF8A80", "#E53935", "#8E1E1E",
              outline=3.5),
        *[rr([52 + k * 56, 76, 44, 20], 4, lin("#E9BC82", "#C88A4E")) for k in range(4)],
        path([40, 92, 240, 52], [[(0.04, 0.4), (0.96, 0.4)]], 4, "#FFFFFF70", mode="inside"),
    ], ppu=PPU))
    # Worn on the back: the rider's body covers the middle, so the tanks stand out past the shoulders on a
    # frame behind them, their flames beside the legs.
    out.append(sprite("vehicle_Jetpack", [W, H], [
        ell([24, 146, 48, 32], rad("#FFE88AFF", "#FF8C2E00", (0.5, 0.2), 1.0), blur=3),
        ell([248, 146, 48, 32], rad("#FFE88AFF", "#FF8C2E00", (0.5, 0.2), 1.0), blur=3),
        poly([28, 120, 40, 46], [(0, 0), (1, 0), (0.5, 1)], "#FF8C2E"),
        poly([252, 120, 40, 46], [(0, 0), (1, 0), (0.5, 1)], "#FF8C2E"),
        poly([36, 120, 24, 30], [(0, 0), (1, 0), (0.5, 1)], "#FFF3A0"),
        poly([260, 120, 24, 30], [(0, 0), (1, 0), (0.5, 1)], "#FFF3A0"),
        *toon(rr([60, 52, 200, 22], 10, None), "#8A96A3", "#5E6B78", "#3A424C", outline=3, gloss=False),
        *toon(rr([136, 40, 48, 80], 10, None), "#FF9A8C", "#E9504C", "#A3302C", outline=3),
        *toon(rr([22, 24, 52, 100], 24, None), "#F0F4F7", "#BCC7CF", "#5E6B78", outline=3),
        *toon(rr([246, 24, 52, 100], 24, None), "#F0F4F7", "#BCC7CF", "#5E6B78", outline=3),
        rr([22, 100, 52, 12], 0, "#E9504C", mode="inside"), rr([246, 100, 52, 12], 0, "#E9504C", mode="inside"),
        rr([22, 40, 52, 8], 0, "#E9504C", mode="inside"), rr([246, 40, 52, 8], 0, "#E9504C", mode="inside"),
    ], ppu=PPU))
    out.append(sprite("vehicle_Cloud", [W, H], [
        path([0, 0, W, H], [[(0.1, 0.95), (0.3, 0.7), (0.7, 0.7), (0.9, 0.95)]], 10, "#FF7DB0"),
        path([0, 0, W, H], [[(0.12, 1.0), (0.3, 0.78), (0.7, 0.78), (0.88, 1.0)]], 8, "#FFC531"),
        *toon(circ([40, 100, 90, 70], None), "#FFFFFF", "#EEF4FF", "#9AAAD0", outline=3, gloss=False),
        *toon(circ([190, 100, 90, 70], None), "#FFFFFF", "#EEF4FF", "#9AAAD0", outline=3, gloss=False),
        *toon(circ([100, 76, 120, 96], None), "#FFFFFF", "#EEF4FF", "#9AAAD0", outline=3),
        *toon(rr([40, 130, 240, 40], 20, None), "#FFFFFF", "#EEF4FF", "#9AAAD0", outline=3, gloss=False),
        star([240, 40, 30, 30], "@gold"), star([60, 56, 20, 20], "@gold"),
    ], ppu=PPU))
    out.append(sprite("vehicle_GolfCart", [W, H], [
        *wheel(70, 150, 26), *wheel(250, 150, 26),
        path([0, 0, W, H], [[(0.16, 0.62), (0.18, 0.08)], [(0.8, 0.62), (0.78, 0.08)]], 8, "#7B8894"),
        *toon(rr([30, 4, 260, 26], 10, None), "#9BE37E", "#45B84F", "#257A35", outline=3),
        *toon(poly([20, 92, 284, 56], [(0, 0.2), (0.3, 0), (0.8, 0.05), (1, 0.5), (0.97, 1), (0.03, 1)], None),
              "#FFFFFF", "#E4E8EE", "#7B8894", outline=3.5),
        *toon(rr([70, 72, 100, 26], 10, None), "#9BE37E", "#45B84F", "#257A35", outline=3, gloss=False),
        rr([30, 116, 40, 20], 6, "#C88A4E"), circ([290, 106, 14, 14], "#FFF3A0"),
    ], ppu=PPU))
    return out


# ---------------------------------------------------------------------------------------------------------------
# Cash, gold, diamonds, drops and the crate of goods without a picture of their own.

def pickups():
    out = []
    # A bundle of notes seen from above and in front, with its paper band.
    top = [(4, 30), (76, 30), (92, 8), (20, 8)]
    front = [(4, 30), (76, 30), (76, 62), (4, 62)]
    side = [(76, 30), (92, 8), (92, 40), (76, 62)]
    def px(points):
        return [(x / 96, y / 68) for (x, y) in points]
    box = [0, 0, 96, 68]
    out.append(sprite("coin_world", [96, 68], [
        poly(box, px(top), "#1F6A34", grow=2.5), poly(box, px(front), "#1F6A34", grow=2.5),
        poly(box, px(side), "#1F6A34", grow=2.5),
        poly(box, px(top), lin("#D2F7B4", "#8AD88A")), poly(box, px(front), lin("#62C46C", "#3E9A4E")),
        poly(box, px(side), lin("#3E9A4E", "#2E7E40")),
        *[path(box, [[(6 / 96, y / 68), (74 / 96, y / 68)]], 1.5, "#C6F2A890") for y in (38, 46, 54)],
        poly(box, px([(34, 30), (48, 30), (64, 8), (50, 8)]), "#FFF3D0"),
        poly(box, px([(34, 30), (48, 30), (48, 62), (34, 62)]), lin("#F2E4BE", "#DCC898")),
        ell([28, 12, 30, 8], "#FFFFFF80", blur=2),
    ]))
    out.append(sprite("coin_gold", [64, 64], [
        circ([6, 8, 52, 52], "@gold_dark", grow=2),
        circ([6, 4, 52, 52], rad("@gold_light", "@gold")),
        circ([16, 14, 32, 32], None, stroke={"width": 3, "color": "@gold_dark/0.5"}),
        star([20, 18, 24, 24], "@gold_dark/0.6"),
        ell([14, 10, 22, 10], "@white/0.6", blur=2, mode="inside"),
    ]))
    out.append(sprite("diamond_world", [64, 64], [
        poly([4, 8, 56, 50], [(0.2, 0), (0.8, 0), (1, 0.32), (0.5, 1), (0, 0.32)], "#1F5AA0", grow=3),
        poly([4, 8, 56, 50], [(0.2, 0), (0.8, 0), (1, 0.32), (0.5, 1), (0, 0.32)], lin("#C8F0FF", "#3EA2F0")),
        poly([4, 8, 56, 50], [(0, 0.32), (1, 0.32), (0.5, 1)], "#2E8CE080", mode="inside"),
        poly([4, 8, 56, 50], [(0.2, 0), (0.38, 0.32), (0.5, 0), (0.62, 0.32), (0.8, 0)], "#FFFFFF60", mode="inside"),
        poly([4, 8, 56, 50], [(0.38, 0.32), (0.5, 1), (0.62, 0.32)], "#FFFFFF40", mode="inside"),
    ]))
    out.append(sprite("item_crate", [72, 72], [
        poly([4, 6, 64, 62], [(0.2, 0), (1, 0), (1, 0.72), (0.8, 1), (0, 1), (0, 0.28)], "#5A3414", grow=2.5),
        poly([4, 6, 64, 62], [(0, 0.28), (0.8, 0.28), (0.8, 1), (0, 1)], lin("#E3B06C", "#C58642")),
        poly([4, 6, 64, 62], [(0.2, 0), (1, 0), (0.8, 0.28), (0, 0.28)], lin("#F2CB8A", "#E0AD68")),
        poly([4, 6, 64, 62], [(0.8, 0.28), (1, 0), (1, 0.72), (0.8, 1)], "#A86C32"),
        path([4, 23, 51, 45], [[(0.02, 0.02), (0.98, 0.98)], [(0.98, 0.02), (0.02, 0.98)]], 4, "#9A6028"),
        path([4, 23, 51, 45], [[(0, 0), (1, 0), (1, 1), (0, 1), (0, 0)]], 4, "#8A5424"),
    ]))
    return out


# ---------------------------------------------------------------------------------------------------------------
# Lifts, the helicopter and their pads; the unlock bubble and the coming-soon sign.

def lifts():
    out = []
    out.append(sprite("lift_shaft", [260, 340], [
        rr([0, 0, 260, 340], 6, lin("#4A505C", "#2E323C")),
        *[rr([20 + k * 56, 0, 8, 340], 0, "#00000030") for k in range(5)],
        rr([0, 0, 260, 340], 6, None, stroke={"width": 6, "color": "#22252D"}),
    ], pivot=BOTTOM))
    out.append(sprite("lift_cabin", [230, 310], [
        rr([0, 0, 230, 310], 8, lin("#FFF3DC", "#E8D2AE")),
        rr([16, 20, 198, 200], 6, lin("#F6E4C4", "#E2C89E")),
        rr([16, 230, 198, 60], 4, "#D6B88A"),
        rr([0, 286, 230, 24], 0, lin("#A8845A", "#7A5A36")),
        ell([60, 4, 110, 20], "#FFFFFFC0", blur=6),
    ], pivot=BOTTOM))

    def door(name, light, mid, dark):
        return sprite(name, [120, 300], [
            *toon(rr([2, 2, 116, 296], 4, None), light, mid, dark, outline=2, gloss=False),
            rr([14, 16, 92, 268], 3, None, stroke={"width": 3, "color": f"{dark}80"}),
            poly([14, 16, 92, 268], [(0.05, 0.4), (0.6, 0.02), (0.85, 0.02), (0.05, 0.6)], "#FFFFFF40", mode="inside"),
            rr([100, 120, 8, 60], 4, dark),
        ], pivot=BOTTOM)
    out.append(door("lift_door", "#F0F4F7", "#BCC7CF", "#5E6B78"))
    out.append(door("lift_door_gold", "#FFEFA8", "#F2C14A", "#9A6A00"))
    out.append(sprite("lift_frame", [300, 390], [
        rr([0, 0, 300, 390], 14, lin("#E8EDF2", "#A8B4C0")),
        rr([22, 44, 256, 346], 6, "#000000", mode="erase"),
        rr([0, 0, 300, 390], 14, None, stroke={"width": 5, "color": "#56626E"}),
        rr([22, 44, 256, 346], 6, None, stroke={"width": 6, "color": "#56626E"}, grow=6),
        rr([100, 8, 100, 28], 8, lin("#2A2E38", "#1A1C22")),
        poly([110, 12, 20, 20], [(0.5, 0), (1, 1), (0, 1)], "#69F0AE"),
        poly([170, 12, 20, 20], [(0, 0), (1, 0), (0.5, 1)], "#FF8A80"),
    ], pivot=BOTTOM))
    out.append(sprite("lift_arrow", [70, 50], [
        poly([4, 2, 62, 46], [(0.5, 0), (1, 0.6), (0.7, 0.6), (0.7, 1), (0.3, 1), (0.3, 0.6), (0, 0.6)], "#1E6A2C", grow=3),
        poly([4, 2, 62, 46], [(0.5, 0), (1, 0.6), (0.7, 0.6), (0.7, 1), (0.3, 1), (0.3, 0.6), (0, 0.6)],
             lin("#B6F5A0", "#45B84F")),
    ], pivot=BOTTOM))
    out.append(sprite("lift_pad", [200, 140], [
        rr([4, 4, 192, 132], 18, "#16314A66"),
        rr([4, 4, 192, 132], 18, None, stroke={"width": 6, "color": "#9AD8FF"}),
        *[poly([76, 24 + k * 30, 48, 30], [(0, 1), (0.5, 0), (1, 1), (0.78, 1), (0.5, 0.45), (0.22, 1)], "#9AD8FFD0")
          for k in range(3)],
    ]))
    out.append(sprite("coming_soon", [260, 160], [
        rr([24, 110, 14, 50], 3, "#8C5A2E"), rr([222, 110, 14, 50], 3, "#8C5A2E"),
        *toon(rr([6, 10, 248, 110], 14, None), "#FFE27A", "#FFC928", "#9A6A00", outline=4),
        *[poly([6, 10, 248, 22], [(k / 10, 1), (k / 10 + 0.05, 0), (k / 10 + 0.1, 0), (k / 10 + 0.05, 1)], "#2B2B2B",
               mode="inside") for k in range(10)],
        *[poly([6, 98, 248, 22], [(k / 10, 1), (k / 10 + 0.05, 0), (k / 10 + 0.1, 0), (k / 10 + 0.05, 1)], "#2B2B2B",
               mode="inside") for k in range(10)],
        rr([20, 36, 220, 58], 10, "#FFF6D8"),
        # a hard hat and a spanner: work going on
        poly([92, 40, 76, 50], [(0.1, 1), (0.15, 0.4), (0.5, 0.05), (0.85, 0.4), (0.9, 1)], "#E8A800"),
        rr([84, 80, 92, 10], 5, "#C48A00"),
    ], pivot=BOTTOM))
    out.append(sprite("helicopter", [400, 260], [
        rr([20, 24, 360, 12], 6, "#3A3E4A"), rr([192, 30, 16, 40], 4, "#3A3E4A"),
        path([0, 0, 400, 260], [[(0.08, 0.62), (0.32, 0.55)]], 18, "#1F5AA0"),
        path([0, 0, 400, 260], [[(0.08, 0.62), (0.32, 0.55)]], 12, "#3E9BEA"),
        *toon(poly([4, 120, 40, 50], [(0.2, 0), (1, 0.4), (1, 0.8), (0, 1)], None), "#9AD8FF", "#3E9BEA", "#1F5AA0", 3),
        *toon(ell([110, 64, 250, 150], None), "#9AD8FF", "#3E9BEA", "#1F5AA0", outline=4),
        poly([110, 64, 250, 150], [(0.55, 0.08), (0.92, 0.3), (0.97, 0.55), (0.6, 0.5)], lin("#E6F7FF", "#8FD0F0"),
             mode="inside"),
        rr([180, 110, 50, 60], 8, "#2A6AB0", mode="inside"),
        rr([140, 210, 200, 10], 5, "#3A3E4A"), path([0, 0, 400, 260], [[(0.42, 0.8), (0.4, 0.84)], [(0.76, 0.8),
                                                                                                    (0.78, 0.84)]],
                                                    6, "#3A3E4A"),
    ], pivot=BOTTOM))
    out.append(sprite("helipad", [256, 256], [
        circ([6, 6, 244, 244], "#2E3440D0"),
        circ([6, 6, 244, 244], None, stroke={"width": 8, "color": "#FFC928"}),
        circ([30, 30, 196, 196], None, stroke={"width": 4, "color": "#FFFFFFB0"}),
        rr([78, 70, 24, 116], 4, "#FFFFFF"), rr([154, 70, 24, 116], 4, "#FFFFFF"), rr([78, 116, 100, 24], 4, "#FFFFFF"),
    ]))
    out.append(sprite("bubble", [400, 340], [
        rr([10, 16, 380, 280], 60, "#00000030", blur=8, offset=[0, 6]),
        poly([170, 280, 60, 56], [(0, 0), (1, 0), (0.5, 1)], "#FFFFFF"),
        rr([10, 10, 380, 280], 60, lin("#FFFFFF", "#EAF4FF")),
        rr([10, 10, 380, 280], 60, None, stroke={"width": 6, "color": "#9AC8F0"}),
        rr([30, 26, 340, 40], 20, "#FFFFFF90"),
    ]))
    return out


# ---------------------------------------------------------------------------------------------------------------
# Scenery.

def decorations():
    out = []
    out.append(sprite("deco_plant", [100, 150], [
        *toon(ell([2, 10, 50, 80], None), "#9BE37E", "#45B84F", "#1E6A2C", outline=3),
        *toon(ell([48, 4, 50, 84], None), "#9BE37E", "#45B84F", "#1E6A2C", outline=3),
        *toon(ell([22, 0, 56, 92], None), "#B6F09A", "#52C45C", "#1E6A2C", outline=3),
        *toon(poly([18, 84, 64, 62], [(0, 0), (1, 0), (0.84, 1), (0.16, 1)], None), "#F0A070", "#D2693C", "#7A3414", 3),
        rr([14, 80, 72, 14], 6, lin("#F4B088", "#D87A48")), rr([14, 80, 72, 14], 6, None, stroke={"width": 3, "color": "#7A3414"}),
    ], pivot=BOTTOM))
    out.append(sprite("deco_bench", [200, 110], [
        rr([20, 64, 14, 44], 4, "#3A3E4A"), rr([166, 64, 14, 44], 4, "#3A3E4A"),
        *toon(rr([6, 14, 188, 30], 8, None), "#E9BC82", "#C88A4E", "#6E4420", outline=3),
        *toon(rr([2, 54, 196, 22], 8, None), "#F2CB90", "#D09456", "#6E4420", outline=3),
        path([6, 14, 188, 30], [[(0.02, 0.5), (0.98, 0.5)]], 2, "#8C572880", mode="inside"),
    ], pivot=BOTTOM))
    def crate(box):
        x, y, w, h = box
        return [rr(box, 4, "#5A3414", grow=3), rr(box, 4, lin("#E9BC82", "#C58642")),
                path(box, [[(0.06, 0.06), (0.94, 0.94)], [(0.94, 0.06), (0.06, 0.94)]], 5, "#9A6028"),
                rr(box, 4, None, stroke={"width": 6, "color": "#A86C32"}),
                ell([x + w * 0.1, y + 4, w * 0.4, 10], "#FFFFFF50", blur=3, mode="inside")]
    out.append(sprite("deco_crates", [160, 150], [*crate([6, 66, 80, 80]), *crate([80, 70, 76, 76]), *crate([40, 4, 72, 68])],
                      pivot=BOTTOM))
    out.append(sprite("deco_lamp", [60, 260], [
        rr([14, 244, 32, 14], 6, "#22252D"), rr([26, 40, 8, 210], 4, "#3A3E4A"),
        circ([4, 4, 52, 52], rad("#FFF6C0", "#FFD24A")), circ([4, 4, 52, 52], None, stroke={"width": 3, "color": "#B88A00"}),
        circ([-6, -6, 72, 72], "#FFF6C040", blur=10),
    ], pivot=BOTTOM))
    out.append(sprite("deco_rug", [300, 200], [
        rr([6, 6, 288, 188], 20, lin("#5C8FD8", "#3C6CB8")),
        rr([6, 6, 288, 188], 20, None, stroke={"width": 10, "color": "#F2C26B"}),
        rr([36, 36, 228, 128], 12, None, stroke={"width": 4, "color": "#F2C26B"}),
        poly([110, 60, 80, 80], [(0.5, 0), (1, 0.5), (0.5, 1), (0, 0.5)], "#F2C26B"),
    ]))
    out.append(sprite("deco_vending", [120, 220], [
        *toon(rr([6, 6, 108, 210], 10, None), "#FF8A80", "#E53935", "#7A1A18", outline=3.5),
        rr([16, 20, 62, 130], 6, lin("#E6F7FF", "#9AD0EA")),
        *[rr([20, 26 + r * 30, 54, 20], 3, ["#FFD740", "#69F0AE", "#40C4FF", "#FF80AB"][r]) for r in range(4)],
        rr([86, 30, 20, 40], 4, "#3A3E4A"), rr([22, 166, 76, 24], 6, "#3A3E4A"),
    ], pivot=BOTTOM))
    out.append(sprite("deco_sofa", [220, 120], [
        *toon(rr([14, 10, 192, 64], 24, None), "#C77DFF", "#8E44D8", "#4A1E7A", outline=3.5),
        *toon(rr([6, 54, 208, 52], 18, None), "#D59BFF", "#9B59E0", "#4A1E7A", outline=3.5),
        *toon(rr([0, 40, 36, 70], 16, None), "#C77DFF", "#8E44D8", "#4A1E7A", outline=3.5),
        *toon(rr([184, 40, 36, 70], 16, None), "#C77DFF", "#8E44D8", "#4A1E7A", outline=3.5),
        rr([30, 104, 12, 14], 3, "#3A2A22"), rr([178, 104, 12, 14], 3, "#3A2A22"),
    ], pivot=BOTTOM))
    out.append(sprite("deco_counter", [240, 130], [
        *toon(rr([6, 30, 228, 96], 8, None), "#E9BC82", "#C88A4E", "#6E4420", outline=3.5),
        *toon(rr([0, 16, 240, 22], 8, None), "#FFFFFF", "#E3E7EA", "#7B8894", outline=3),
        *[rr([20 + k * 72, 50, 56, 60], 6, None, stroke={"width": 3, "color": "#8C572890"}) for k in range(3)],
        *toon(rr([170, 0, 46, 22], 5, None), "#5A5F6E", "#3A3E4A", "#1A1C22", outline=2.5, gloss=False),
    ], pivot=BOTTOM))
    out.append(sprite("deco_cooler", [70, 160], [
        *toon(rr([8, 60, 54, 96], 8, None), "#F0F4F7", "#BCC7CF", "#5E6B78", outline=3),
        *toon(rr([12, 4, 46, 60], 18, None), "#C8F0FF", "#6CC4F0", "#2A7AA8", outline=3),
        rr([26, 84, 18, 10], 3, "#3E9BEA"),
    ], pivot=BOTTOM))
    out.append(sprite("deco_shelf", [200, 220], [
        *toon(rr([4, 4, 192, 212], 8, None), "#E9BC82", "#C88A4E", "#6E4420", outline=3.5),
        rr([16, 16, 168, 188], 4, "#8C5728"),
        *[rr([16, 70 + k * 62, 168, 8], 2, "#E9BC82") for k in range(3)],
        *[rr([22 + i * 40, 30 + k * 62, 30, 40], 4, ["#FF8A80", "#FFD740", "#69F0AE", "#40C4FF"][(i + k) % 4])
          for i in range(4) for k in range(3)],
    ], pivot=BOTTOM))
    def barrel(box, light, mid, dark):
        x, y, w, h = box
        return [*toon(rr(box, w * 0.3, None), light, mid, dark, outline=3),
                rr([x, y + h * 0.2, w, 7], 0, "#5E6B78", mode="inside"), rr([x, y + h * 0.72, w, 7], 0, "#5E6B78",
                                                                            mode="inside")]
    out.append(sprite("deco_barrels", [140, 130], [*barrel([4, 30, 64, 96], "#7EC8F0", "#2E8AC8", "#134A78"),
                                                   *barrel([70, 20, 66, 106], "#FF9A8C", "#E0493A", "#7A1A14")],
                      pivot=BOTTOM))
    out.append(sprite("deco_palm", [140, 260], [
        path([0, 0, 140, 260], [[(0.5, 0.96), (0.48, 0.6), (0.52, 0.28)]], 18, "#6E4420"),
        path([0, 0, 140, 260], [[(0.5, 0.96), (0.48, 0.6), (0.52, 0.28)]], 12, "#B07A44"),
        *[toon(ell(b, None), "#9BE37E", "#3DA848", "#1E6A2C", outline=3)[i] for b in
          [[-4, 40, 80, 34], [64, 40, 80, 34], [20, 14, 50, 60], [70, 14, 50, 60], [40, 30, 60, 40]] for i in range(4)],
        rr([40, 236, 60, 22], 6, lin("#F0A070", "#C2582A")),
    ], pivot=BOTTOM))
    return out


# ---------------------------------------------------------------------------------------------------------------
# Goods: one picture per product of the item table, drawn from a few families with the product's colours.

def g_round(c, leaf=True):
    out = toon(circ([10, 14, 52, 50], None), *c, outline=3)
    if leaf:
        out += [poly([30, 4, 22, 16], [(0, 1), (0.4, 0), (1, 0.3), (0.6, 1)], "#3DA848", grow=1)]
    return out


def g_bottle(c):
    return [*toon(rr([22, 4, 28, 16], 4, None), "#FFFFFF", "#DDE4EA", "#7B8894", 2.5, gloss=False),
            *toon(rr([14, 16, 44, 52], 12, None), *c, outline=3),
            rr([14, 34, 44, 16], 0, "#FFFFFFB0", mode="inside")]


def g_bar(c):
    return [poly([6, 20, 60, 40], [(0.15, 0), (1, 0), (0.85, 0.4), (0, 0.4)], c[2], grow=2.5),
            poly([6, 36, 51, 24], [(0, 0), (1, 0), (1, 1), (0, 1)], c[2], grow=2.5),
            poly([6, 20, 60, 40], [(0.15, 0), (1, 0), (0.85, 0.4), (0, 0.4)], lin(c[0], c[1])),
            poly([6, 36, 51, 24], [(0, 0), (1, 0), (1, 1), (0, 1)], lin(c[1], c[2])),
            poly([6, 20, 60, 40], [(0.85, 0.4), (1, 0), (1, 0.6), (0.85, 1)], c[2]),
            ell([16, 22, 26, 6], "#FFFFFF80", blur=2)]


def g_sack(c):
    return [*toon(poly([8, 10, 56, 58], [(0.3, 0.12), (0.7, 0.12), (0.95, 0.6), (0.85, 1), (0.15, 1), (0.05, 0.6)], None),
                  *c, outline=3),
            path([8, 10, 56, 58], [[(0.28, 0.14), (0.72, 0.14)]], 5, c[2]),
            poly([20, 2, 32, 14], [(0, 1), (0.2, 0), (0.5, 0.5), (0.8, 0), (1, 1)], c[1])]


def g_box(c, ribbon=None):
    out = [poly([8, 10, 56, 56], [(0.18, 0), (1, 0), (0.82, 0.3), (0, 0.3)], c[2], grow=2.5),
           poly([8, 27, 46, 39], [(0, 0), (1, 0), (1, 1), (0, 1)], c[2], grow=2.5),
           poly([8, 10, 56, 56], [(0.82, 0.3), (1, 0), (1, 0.7), (0.82, 1)], c[2], grow=2.5),
           poly([8, 10, 56, 56], [(0.18, 0), (1, 0), (0.82, 0.3), (0, 0.3)], lin(c[0], c[1])),
           poly([8, 27, 46, 39], [(0, 0), (1, 0), (1, 1), (0, 1)], lin(c[1], c[2])),
           poly([8, 10, 56, 56], [(0.82, 0.3), (1, 0), (1, 0.7), (0.82, 1)], c[2])]
    if ribbon:
        out += [rr([27, 27, 8, 39], 0, ribbon), poly([8, 10, 56, 17], [(0.52, 0), (0.64, 0), (0.46, 1), (0.34, 1)], ribbon),
                circ([24, 4, 14, 14], ribbon), circ([36, 4, 14, 14], ribbon)]
    return out


def g_gear(c):
    return [dict({"shape": "gear", "box": [6, 6, 60, 60], "teeth": 8, "fill": c[2], "grow": 3}),
            dict({"shape": "gear", "box": [6, 6, 60, 60], "teeth": 8, "fill": lin(c[0], c[1])}),
            circ([26, 26, 20, 20], c[2]), circ([30, 30, 12, 12], "#FFFFFF90")]


def g_can(c):
    return [*toon(rr([14, 8, 44, 58], 10, None), *c, outline=3),
            ell([14, 6, 44, 14], "#DDE4EA", grow=1), ell([14, 6, 44, 14], None, stroke={"width": 2, "color": "#7B8894"}),
            rr([14, 30, 44, 16], 0, "#FFFFFFB0", mode="inside")]


def g_gem(c):
    return [poly([8, 10, 56, 52], [(0.2, 0), (0.8, 0), (1, 0.32), (0.5, 1), (0, 0.32)], c[2], grow=3),
            poly([8, 10, 56, 52], [(0.2, 0), (0.8, 0), (1, 0.32), (0.5, 1), (0, 0.32)], lin(c[0], c[1])),
            poly([8, 10, 56, 52], [(0, 0.32), (1, 0.32), (0.5, 1)], f"{c[2]}60", mode="inside"),
            poly([8, 10, 56, 52], [(0.2, 0), (0.38, 0.32), (0.5, 0), (0.62, 0.32), (0.8, 0)], "#FFFFFF60", mode="inside")]


def g_pearl(c):
    return [*toon(poly([6, 30, 60, 36], [(0, 0.2), (0.5, 0), (1, 0.2), (0.9, 1), (0.1, 1)], None), "#F2C6A0", "#D89A6A",
                  "#7A4A20", 3), *toon(circ([20, 10, 32, 32], None), *c, outline=3)]


def g_car(c):
    return [*toon(poly([4, 22, 64, 32], [(0, 0.5), (0.2, 0.4), (0.32, 0), (0.7, 0), (0.82, 0.4), (1, 0.5), (1, 1), (0, 1)],
                       None), *c, outline=3),
            poly([4, 22, 64, 32], [(0.36, 0.1), (0.66, 0.1), (0.74, 0.4), (0.28, 0.4)], "#CFEFFF", mode="inside"),
            circ([10, 46, 18, 18], "#1E1E22"), circ([46, 46, 18, 18], "#1E1E22"),
            circ([15, 51, 8, 8], "#C9D1D8"), circ([51, 51, 8, 8], "#C9D1D8")]


def g_burger(c):
    return [*toon(ell([8, 12, 56, 30], None), "#FFD08A", "#E8A04A", "#8A5420", 3),
            rr([6, 38, 60, 8], 4, "#45B84F"), rr([8, 44, 56, 10], 5, "#7A3A1E"), rr([6, 52, 60, 6], 3, "#FFC928"),
            *toon(rr([8, 56, 56, 12], 6, None), "#FFD08A", "#E8A04A", "#8A5420", 2.5, gloss=False),
            *[circ([x, 20, 4, 4], "#FFF6D8") for x in (22, 34, 46)]]


def g_cake(c):
    return [*toon(rr([8, 30, 56, 36], 8, None), *c, outline=3),
            path([8, 30, 56, 12], [[(0, 0.3), (0.2, 0.9), (0.4, 0.3), (0.6, 0.9), (0.8, 0.3), (1, 0.9)]], 5, "#FFFFFF"),
            rr([33, 10, 6, 22], 3, "#9AD8FF"), ell([31, 2, 10, 12], "#FFC928")]


def g_lipstick(c):
    return [*toon(rr([22, 40, 28, 28], 4, None), "#FFE88A", "#FFC531", "#9A6A00", 3),
            *toon(poly([24, 6, 24, 38], [(0, 0.35), (1, 0), (1, 1), (0, 1)], None), *c, outline=3)]


def g_spool(c):
    return [rr([10, 8, 52, 10], 4, "#8C5728"), rr([10, 56, 52, 10], 4, "#8C5728"),
            *toon(rr([16, 16, 40, 42], 6, None), *c, outline=3),
            *[path([16, 16, 40, 42], [[(0, y), (1, y + 0.1)]], 2, f"{c[2]}80", mode="inside") for y in (0.2, 0.45, 0.7)]]


def g_shirt(c):
    return [*toon(poly([4, 8, 64, 60], [(0.3, 0), (0.42, 0.1), (0.58, 0.1), (0.7, 0), (1, 0.2), (0.88, 0.4), (0.78, 0.32),
                                        (0.78, 1), (0.22, 1), (0.22, 0.32), (0.12, 0.4), (0, 0.2)], None), *c, outline=3),
            poly([4, 8, 64, 60], [(0.42, 0.1), (0.5, 0.25), (0.58, 0.1)], "#FFFFFF")]


def g_shoe(c):
    return [*toon(poly([4, 18, 64, 46], [(0.1, 0), (0.45, 0), (0.5, 0.4), (0.9, 0.55), (1, 0.85), (1, 1), (0, 1), (0, 0.3)],
                       None), *c, outline=3),
            rr([4, 56, 64, 8], 3, "#FFFFFF"), path([4, 18, 64, 46], [[(0.2, 0.3), (0.45, 0.45)]], 3, "#FFFFFF")]


def g_bear(c):
    return [*toon(circ([10, 4, 18, 18], None), *c, outline=3, gloss=False),
            *toon(circ([44, 4, 18, 18], None), *c, outline=3, gloss=False),
            *toon(circ([12, 34, 48, 34], None), *c, outline=3),
            *toon(circ([14, 8, 44, 40], None), *c, outline=3),
            ell([26, 28, 20, 14], "#FFE8D0"), circ([24, 20, 6, 6], "#2A1E16"), circ([42, 20, 6, 6], "#2A1E16"),
            circ([33, 29, 6, 5], "#2A1E16")]


def g_robot(c):
    return [rr([34, 2, 4, 12], 2, "#7B8894"), circ([31, 0, 10, 10], "#FF5252"),
            *toon(rr([14, 12, 44, 30], 8, None), *c, outline=3),
            circ([22, 20, 10, 10], "#40C4FF"), circ([40, 20, 10, 10], "#40C4FF"),
            *toon(rr([18, 42, 36, 26], 6, None), *c, outline=3), rr([28, 48, 16, 8], 3, "#FFD740")]


def g_fish(c):
    return [*toon(poly([2, 16, 68, 40], [(0, 0.1), (0.25, 0.5), (0, 0.9)], None), *c, outline=3, gloss=False),
            *toon(ell([14, 14, 54, 44], None), *c, outline=3),
            circ([50, 26, 10, 10], "#FFFFFF"), circ([53, 29, 5, 5], "#2A1E16")]


def g_sushi(c):
    return [*toon(rr([6, 34, 60, 30], 12, None), "#FFFFFF", "#EEF1F4", "#9AA3AE", 3),
            *toon(rr([4, 18, 64, 26], 12, None), *c, outline=3),
            path([4, 18, 64, 26], [[(0.2, 0.3), (0.35, 0.8)], [(0.5, 0.3), (0.65, 0.8)]], 3, "#FFFFFF90", mode="inside"),
            rr([30, 18, 12, 46], 2, "#2A3A2A")]


def g_necklace(c):
    out = [dict({"shape": "arc", "box": [8, 4, 56, 56], "center": [0.5, 0.3], "radius": 24, "from": 10, "to": 170,
                 "width": 4, "fill": "#FFC531"})]
    for k in range(7):
        a = math.radians(20 + k * 23.3)
        x, y = 36 + 24 * math.cos(a), 21 + 24 * math.sin(a)
        out.append(circ([x - 5, y - 5, 10, 10], "#FFFFFF", grow=1))
    out += [poly([26, 42, 20, 22], [(0, 0.3), (0.5, 0), (1, 0.3), (0.5, 1)], c[2], grow=2),
            poly([26, 42, 20, 22], [(0, 0.3), (0.5, 0), (1, 0.3), (0.5, 1)], lin(c[0], c[1]))]
    return out


def g_chip(c):
    out = [*[rr([14 + k * 12, 4, 5, 64], 2, "#C9D1D8") for k in range(4)],
           *[rr([4, 14 + k * 12, 64, 5], 2, "#C9D1D8") for k in range(4)]]
    out += toon(rr([12, 12, 48, 48], 6, None), *c, outline=3)
    out += [rr([24, 24, 24, 24], 3, "#FFD740")]
    return out


def g_phone(c):
    return [*toon(rr([16, 4, 40, 64], 8, None), *c, outline=3),
            rr([20, 12, 32, 44], 3, lin("#9AD8FF", "#3E6FD8")), circ([32, 58, 8, 8], "#FFFFFF80")]


def g_engine(c):
    return [*toon(rr([8, 22, 56, 40], 6, None), *c, outline=3),
            *[rr([14 + k * 14, 8, 10, 16], 3, c[2]) for k in range(4)],
            circ([24, 32, 22, 22], "#3A3E4A"), circ([28, 36, 14, 14], "#C9D1D8")]


def g_wing(c):
    return [*toon(poly([4, 14, 64, 44], [(0, 0.8), (0.7, 0), (1, 0), (0.55, 0.7), (0.5, 1), (0.05, 1)], None), *c, outline=3),
            path([4, 14, 64, 44], [[(0.1, 0.85), (0.75, 0.08)]], 3, "#FFFFFF80", mode="inside")]


def g_plane(c):
    return [*toon(poly([2, 8, 68, 56], [(0.45, 0), (0.55, 0), (0.58, 0.35), (1, 0.55), (1, 0.65), (0.58, 0.58),
                                       (0.56, 0.85), (0.7, 0.95), (0.7, 1), (0.3, 1), (0.3, 0.95), (0.44, 0.85),
                                       (0.42, 0.58), (0, 0.65), (0, 0.55), (0.42, 0.35)], None), *c, outline=3)]


def g_rocket(c):
    return [poly([12, 40, 48, 28], [(0.2, 0), (0, 1), (0.35, 0.6)], "#E53935", grow=2),
            poly([12, 40, 48, 28], [(0.8, 0), (1, 1), (0.65, 0.6)], "#E53935", grow=2),
            ell([26, 58, 20, 14], "#FFC928", blur=3),
            *toon(poly([20, 2, 32, 60], [(0.5, 0), (0.9, 0.3), (1, 1), (0, 1), (0.1, 0.3)], None), *c, outline=3),
            circ([28, 22, 16, 16], "#40C4FF"), circ([28, 22, 16, 16], None, stroke={"width": 3, "color": "#7B8894"})]


def g_satellite(c):
    return [rr([2, 26, 22, 20], 2, lin("#5A7EA8", "#2E4E78")), rr([48, 26, 22, 20], 2, lin("#5A7EA8", "#2E4E78")),
            *[path([2, 26, 22, 20], [[(x, 0), (x, 1)]], 1.5, "#9AD8FF") for x in (0.33, 0.66)],
            *[path([48, 26, 22, 20], [[(x, 0), (x, 1)]], 1.5, "#9AD8FF") for x in (0.33, 0.66)],
            *toon(rr([24, 20, 24, 32], 5, None), *c, outline=3),
            path([0, 0, 72, 72], [[(0.5, 0.28), (0.5, 0.1)]], 3, "#7B8894"), circ([31, 2, 10, 10], "#FFD740")]


def g_candy(c):
    return [poly([2, 22, 20, 28], [(1, 0.2), (0, 0), (0.2, 0.5), (0, 1), (1, 0.8)], c[2]),
            poly([50, 22, 20, 28], [(0, 0.2), (1, 0), (0.8, 0.5), (1, 1), (0, 0.8)], c[2]),
            *toon(circ([16, 16, 40, 40], None), *c, outline=3),
            path([16, 16, 40, 40], [[(0.2, 0.25), (0.5, 0.55), (0.8, 0.85)]], 5, "#FFFFFF80", mode="inside")]


def g_telescope(c):
    return [path([0, 0, 72, 72], [[(0.45, 0.6), (0.25, 0.98)], [(0.45, 0.6), (0.65, 0.98)]], 4, "#6E4420"),
            *toon(poly([4, 8, 64, 44], [(0, 0.75), (0.8, 0), (1, 0.3), (0.15, 1)], None), *c, outline=3),
            poly([4, 8, 64, 44], [(0.72, 0.05), (0.82, 0), (1, 0.3), (0.92, 0.38)], "#FFC928")]


def g_antenna(c):
    return [path([0, 0, 72, 72], [[(0.5, 0.55), (0.5, 0.98)], [(0.3, 0.98), (0.7, 0.98)]], 5, "#7B8894"),
            *toon(dict({"shape": "arc", "box": [8, 4, 56, 56], "center": [0.5, 0.2], "radius": 26, "from": 20, "to": 160,
                        "width": 10}), *c, outline=2.5, gloss=False),
            circ([30, 28, 12, 12], "#FF5252")]


def g_capsule(c):
    return [*toon(poly([10, 4, 52, 62], [(0.3, 0), (0.7, 0), (1, 0.85), (0.9, 1), (0.1, 1), (0, 0.85)], None), *c, outline=3),
            circ([26, 22, 20, 20], "#40C4FF"), circ([26, 22, 20, 20], None, stroke={"width": 3, "color": "#7B8894"}),
            rr([10, 54, 52, 8], 3, "#E53935")]


def g_station(c):
    return [rr([2, 30, 68, 12], 4, "#7B8894"),
            rr([4, 14, 18, 44], 2, lin("#5A7EA8", "#2E4E78")), rr([50, 14, 18, 44], 2, lin("#5A7EA8", "#2E4E78")),
            *toon(circ([22, 16, 28, 40], None), *c, outline=3),
            circ([30, 28, 12, 12], "#40C4FF")]


def g_leaf_bundle(c):
    return [*toon(ell([6, 8, 36, 56], None), *c, outline=3), *toon(ell([30, 8, 36, 56], None), *c, outline=3),
            rr([14, 54, 44, 10], 4, "#C88A4E"), path([6, 8, 36, 56], [[(0.5, 0.1), (0.5, 0.9)]], 2, c[2], mode="inside")]


def g_lens(c):
    return [*toon(circ([8, 8, 56, 56], None), "#F0F4F7", "#BCC7CF", "#5E6B78", 3),
            circ([16, 16, 40, 40], rad("#E6F7FF", c[1])), ell([22, 20, 16, 10], "#FFFFFFC0", blur=2)]


def g_battery(c):
    return [rr([28, 2, 16, 10], 3, "#7B8894"), *toon(rr([16, 10, 40, 58], 8, None), *c, outline=3),
            rr([16, 40, 40, 28], 0, "#3A3E4A", mode="inside"),
            poly([26, 16, 20, 24], [(0.6, 0), (0, 0.55), (0.45, 0.55), (0.3, 1), (1, 0.4), (0.55, 0.4)], "#FFFFFF")]


def g_rover(c):
    return [*toon(rr([10, 22, 52, 24], 6, None), *c, outline=3), rr([40, 8, 4, 16], 2, "#7B8894"),
            circ([36, 2, 12, 12], "#40C4FF"),
            *[circ([x, 44, 18, 18], "#3A3E4A") for x in (6, 27, 48)], *[circ([x + 5, 49, 8, 8], "#C9D1D8") for x in (6, 27, 48)]]


def g_ore(c):
    return [*toon(poly([6, 14, 60, 52], [(0.1, 0.4), (0.35, 0), (0.75, 0.08), (1, 0.5), (0.8, 1), (0.2, 1)], None), *c,
                  outline=3),
            *[poly([x, y, 12, 12], [(0.5, 0), (1, 0.5), (0.5, 1), (0, 0.5)], "#FFD740") for (x, y) in
              [(20, 30), (40, 40), (36, 22)]]]


GOODS = {
    "Tomato": (g_round, ("#FF9A8C", "#E53935", "#8E1E1E")), "Juice": (g_bottle, ("#FFD08A", "#FF9A1E", "#A85A00")),
    "Steel": (g_bar, ("#F0F4F7", "#A8B4C0", "#56626E")), "Car": (g_car, ("#FF9A8C", "#E53935", "#8E1E1E")),
    "Burger": (g_burger, None), "Wheat": (g_leaf_bundle, ("#FFE88A", "#E8B850", "#8C6420")),
    "Flour": (g_sack, ("#FFFFFF", "#EDE6DA", "#8C7A66")), "Cake": (g_cake, ("#FFC2DA", "#FF7DB0", "#A3305E")),
    "Lipstick": (g_lipstick, ("#FF7A9A", "#E0245E", "#8A0E34")), "Cotton": (g_sack, ("#FFFFFF", "#F0F0F6", "#9A9AB0")),
    "Thread": (g_spool, ("#C77DFF", "#8E44D8", "#4A1E7A")), "Shirt": (g_shirt, ("#9AD8FF", "#3E9BEA", "#1F5AA0")),
    "Sneaker": (g_shoe, ("#FF9A8C", "#E9504C", "#8E2A20")), "Toy": (g_bear, ("#E9BC82", "#C88A4E", "#6E4420")),
    "Gear": (g_gear, ("#F0F4F7", "#A8B4C0", "#56626E")), "Robot": (g_robot, ("#F0F4F7", "#A8B4C0", "#56626E")),
    "Fish": (g_fish, ("#9AD8FF", "#3E9BEA", "#1F5AA0")), "Tin": (g_can, ("#FFD08A", "#FF9A1E", "#A85A00")),
    "Sushi": (g_sushi, ("#FFB08A", "#FF7A4A", "#A84A20")), "Pearl": (g_pearl, ("#FFFFFF", "#F0E6F0", "#9A8AA0")),
    "Necklace": (g_necklace, ("#FF9ADA", "#E040A0", "#8A1A5A")), "Ore": (g_ore, ("#A8A090", "#7A7060", "#3E3628")),
    "Chip": (g_chip, ("#5A9A6E", "#2E6E44", "#143A22")), "Phone": (g_phone, ("#5A5F6E", "#3A3E4A", "#1A1C22")),
    "Engine": (g_engine, ("#FF9A8C", "#C8402E", "#6A1A10")), "Wing": (g_wing, ("#F0F4F7", "#BCC7CF", "#5E6B78")),
    "Plane": (g_plane, ("#F0F4F7", "#BCC7CF", "#5E6B78")), "Rocket": (g_rocket, ("#FFFFFF", "#DDE4EA", "#7B8894")),
    "Satellite": (g_satellite, ("#FFE88A", "#FFC531", "#9A6A00")), "Cocoa": (g_round, ("#C8905A", "#8C5A2E", "#4A2A10")),
    "Sugar": (g_sack, ("#FFFFFF", "#F2F0EC", "#A09A90")), "Chocolate": (g_bar, ("#A87050", "#6E4028", "#3A1E0E")),
    "Candy": (g_candy, ("#FF9ADA", "#FF4FA0", "#A01E5A")), "Gift Box": (g_box, ("#9AD8FF", "#3E9BEA", "#1F5AA0")),
    "Teddy": (g_bear, ("#FFC2DA", "#FF9AC0", "#A3507A")), "Crystal": (g_gem, ("#E6C8FF", "#A060F0", "#5A2A9A")),
    "Lens": (g_lens, ("#E6F7FF", "#8FD0F0", "#3E8AB0")), "Telescope": (g_telescope, ("#6E8ED8", "#3E5EB8", "#1E2E6A")),
    "Battery": (g_battery, ("#9BE37E", "#45B84F", "#1E6A2C")), "Rover": (g_rover, ("#FFE88A", "#FFC531", "#9A6A00")),
    "Antenna": (g_antenna, ("#F0F4F7", "#BCC7CF", "#5E6B78")), "Capsule": (g_capsule, ("#FFFFFF", "#DDE4EA", "#7B8894")),
    "Station": (g_station, ("#F0F4F7", "#BCC7CF", "#5E6B78")),
}
GOLD = ("#FFF0A8", "#FFC531", "#9A6A00")


def item_rows():
    """(id, name) of every goods row of the item table."""
    rows = []
    with open(os.path.join(HERE, "..", "..", "datatables", "Item.txt"), encoding="utf-8") as f:
        for line in f:
            if line.startswith("#"):
                continue
            cells = line.rstrip("\n").split("|")
            if cells[3] != "1":
                rows.append((int(cells[1]), cells[2]))
    return rows


def goods():
    out = []
    names = dict(item_rows())
    for item_id, desc in item_rows():
        base = desc.split(" Mk")[0]
        if base.startswith("Fine "):
            base, variant = base[5:], "fine"
        elif base.startswith("Golden "):
            base, variant = base[7:], "golden"
        else:
            variant = "base" if " Mk" not in desc else "model"
        if base not in GOODS:
            raise SystemExit(f"no picture family for goods '{base}' (item {item_id}); add it to GOODS")
        draw, colours = GOODS[base]
        if variant == "golden":
            colours = GOLD
        layers = draw(colours) if colours else draw(None)
        if variant == "fine":
            layers += [star([46, 2, 22, 22], "#FFFFFF", count=4, inner=0.35, grow=1),
                       star([48, 4, 18, 18], "#FFE88A", count=4, inner=0.35)]
        if variant == "golden":
            layers += [star([46, 2, 22, 22], "#FFFFFF", count=4, inner=0.35, grow=1),
                       star([4, 44, 16, 16], "#FFFFFF", count=4, inner=0.35)]
        if variant == "model":
            stage = int(desc.split(" Mk")[1])
            layers += [star([50 - 8 * k, 2, 16, 16], "@gold", grow=1) for k in range(stage - 1)]
        out.append(sprite(f"item_{item_id}", [72, 72], layers))
    assert names
    return out


# ---------------------------------------------------------------------------------------------------------------
# Particles: drawn white, tinted by the effect.

def effects():
    return [
        sprite("fx_dust", [48, 48], [circ([4, 4, 40, 40], rad("#FFFFFFE0", "#FFFFFF00", (0.5, 0.5), 1.0))]),
        sprite("fx_spark", [32, 32], [star([0, 0, 32, 32], "#FFFFFF", count=4, inner=0.25),
                                      circ([10, 10, 12, 12], "#FFFFFF", blur=3)]),
        sprite("fx_puff", [48, 48], [circ([4, 12, 24, 24], "#FFFFFFC0", blur=3), circ([18, 6, 26, 26], "#FFFFFFD0", blur=3),
                                     circ([14, 20, 28, 24], "#FFFFFFB0", blur=3)]),
        sprite("fx_confetti", [24, 16], [rr([1, 1, 22, 14], 3, "#FFFFFF"), rr([1, 1, 22, 5], 2, "#FFFFFF80")]),
        sprite("fx_glow", [64, 64], [circ([0, 0, 64, 64], rad("#FFFFFFC0", "#FFFFFF00", (0.5, 0.5), 1.0))]),
    ]


def main():
    groups = {"ground": ground(), "pads": pads(), "characters": characters(), "vehicles": vehicles(),
              "pickups": pickups(), "lifts": lifts(), "decorations": decorations(), "goods": goods(),
              "effects": effects()}
    with open(os.path.join(HERE, "palette.json"), "w", encoding="utf-8", newline="\n") as f:
        json.dump({"palette": PALETTE, "sprites": []}, f, indent=1)
        f.write("\n")
    total = 0
    for name, sprites in groups.items():
        with open(os.path.join(HERE, name + ".json"), "w", encoding="utf-8", newline="\n") as f:
            json.dump({"sprites": sprites}, f, indent=1)
            f.write("\n")
        total += len(sprites)
    print(f"wrote {total} world sprites")


if __name__ == "__main__":
    main()
