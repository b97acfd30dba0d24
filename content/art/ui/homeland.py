#!/usr/bin/env python3
"""Writes homeland.json, the home land's pictures: the house, the human and the car at each of their seven
levels, and the garden they stand in (the sky's sun and clouds, the hills, the trees and bushes along the
horizon, the picket fence, the stone path, the drive, the flower beds and the grass).

They are drawn as the world's floors are: coloured rims a shade darker than the face they close, faces lit
from above and shaded towards their foot, a soft gloss at the top left, and a soft shadow on the ground. Each
level reads as one step up from the last: the house grows from a log cabin to a golden mansion, the human
dresses up from overalls to a king's robe, the car goes from a little runabout to a gold sports car.

Edit this script, run `python3 content/art/ui/homeland.py`, and commit it with the file it wrote. Look at one:
`build/release/tools/uiart/uiart --sprite house_4 --zoom 1 --png /tmp/s.png content/art/ui/*.json`.
The human keeps the proportions the story conversations lay Jamie's faces over (a head of 0.4 of the
picture's width, its top at 0.107 of its height).
"""

import json
import math
import os

from boosts import circ, ell, lin, path, poly, rr, star

HERE = os.path.dirname(os.path.abspath(__file__))


# ---------------------------------------------------------------------------------------------------------------
# Colours: a face's rim is the face darkened, its light the face lightened.

def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)], (c[6:8] if len(c) == 8 else "")


def mix(a, b, t):
    (ca, alpha), (cb, _) = _rgb(a), _rgb(b)
    return "#" + "".join(f"{round(x + (y - x) * t):02X}" for x, y in zip(ca, cb)) + alpha


def dark(c, t=0.35):
    return mix(c, "#2A1608", t)


def light(c, t=0.45):
    return mix(c, "#FFFFFF", t)


def alpha(c, a):
    return c[:7] + f"{round(a * 255):02X}"


def box_of(points):
    xs, ys = [p[0] for p in points], [p[1] for p in points]
    x0, y0, x1, y1 = min(xs), min(ys), max(xs), max(ys)
    w, h = max(x1 - x0, 1e-3), max(y1 - y0, 1e-3)
    return [x0, y0, w, h], [[(x - x0) / w, (y - y0) / h] for x, y in points]


def shape(points, fill, **kw):
    """A polygon through absolute points."""
    box, uv = box_of(points)
    return poly(box, uv, fill, **kw)


def line(points, width, fill, **kw):
    """A polyline through absolute points."""
    box, uv = box_of(points)
    return path(box, [uv], width, fill, **kw)


def rimmed(make, box, face, rim=None, top=None, width=4, gloss=True, **kw):
    """A face the world's way: its rim, its body lit at the top, shaded at the foot and a gloss."""
    rim = rim or dark(face, 0.45)
    top = top or light(face, 0.35)
    x, y, w, h = box
    out = [make(box, rim, grow=width, **kw), make(box, lin(top, face), **kw),
           make(box, lin(alpha(dark(face, 0.3), 0), alpha(dark(face, 0.3), 0.55)), mode="inside", **kw)]
    if gloss:
        out.append(ell([x + w * 0.1, y + h * 0.06, w * 0.5, h * 0.22], "#FFFFFF66", blur=max(2, w * 0.04),
                       mode="inside"))
    return out


def rrm(box, face, radius, **kw):
    return rimmed(lambda b, f, **k: rr(b, radius, f, **k), box, face, **kw)


def shadow(box, strength=0.3):
    return ell(box, {"radial": {"center": [0.5, 0.5], "radius": 0.5,
                                "stops": [[0, f"#2A1A3A{round(strength * 255):02X}"], [1, "#2A1A3A00"]]}})


def sprite(name, size, layers, **kw):
    return dict({"name": name, "size": list(size), "layers": layers}, **kw)


# ---------------------------------------------------------------------------------------------------------------
# The house: a front gable and the long side wall going back to the right, under a roof of rows of tiles.

class Look:
    """A level's look; what it does not name it has not."""

    def __init__(self, **kw):
        self.__dict__.update(kw)

    def __getattr__(self, name):
        return False


HOUSES = [
    # wall, trim, roof, door; the facade's width and its height, the side's depth, the floors.
    Look(wall="#C8925A", trim="#7A4A24", roof="#8A5A3B", door="#7A4422", fw=170, fh=120, depth=70, floors=1,
         logs=True, windows=1),
    Look(wall="#F4DDB6", trim="#FFFFFF", roof="#D9553F", door="#3E8DDB", fw=190, fh=130, depth=84, floors=1,
         windows=1, boxes=True, chimney=True),
    Look(wall="#D8734E", trim="#FFF4E0", roof="#5A6C86", door="#2F9C5A", fw=200, fh=135, depth=100, floors=1,
         bricks=True, windows=2, boxes=True, chimney=True, lamp=True),
    Look(wall="#FFE7B8", trim="#FFFFFF", roof="#2F7FD0", door="#C8483A", fw=200, fh=100, depth=110, floors=2,
         windows=2, boxes=True, chimney=True, balcony=True),
    Look(wall="#FBE0E8", trim="#FFFFFF", roof="#7A4FC4", door="#7A4FC4", fw=210, fh=100, depth=118, floors=2,
         windows=2, boxes=True, chimney=True, porch=True, round_window=True),
    Look(wall="#FFFFFF", trim="#E0EEF6", roof="#2C9C6A", door="#2C6E9C", fw=214, fh=100, depth=116, floors=2,
         windows=2, porch=True, wings=True, flag=True, arches=True),
    Look(wall="#FFF1C8", trim="#FFD54A", roof="#E8A800", door="#C8302C", fw=220, fh=100, depth=120, floors=2,
         windows=2, porch=True, wings=True, flag=True, arches=True, dome=True, gold=True),
]

HW, HH = 480, 450  # the house's picture
BASE = 420  # where the house stands on its picture
WING = 58  # the width of a mansion's low wing


def window(x, y, w, h, trim, look, shutters=False, arch=False, box_flowers=False):
    out = [rr([x - 4, y - 4, w + 8, h + 8], 6 if not arch else w / 2, dark(trim, 0.5) if trim != "#FFFFFF" else "#8C7A6A"),
           rr([x - 1, y - 1, w + 2, h + 2], 5 if not arch else w / 2, trim),
           rr([x + 4, y + 4, w - 8, h - 8], 3 if not arch else (w - 8) / 2, lin("#D8F3FF", "#5FB6E8"))]
    # A shine across the glass and the bars.
    out.append(shape([(x + 6, y + h - 10), (x + w * 0.55, y + 6), (x + w * 0.75, y + 6), (x + 6, y + h * 0.95)],
                     "#FFFFFF70"))
    out += [rr([x + w / 2 - 2, y + 4, 4, h - 8], 1, trim), rr([x + 4, y + h / 2 - 2, w - 8, 4], 1, trim)]
    if shutters:
        for sx in (x - 4 - w * 0.32, x + w + 4):
            out += rrm([sx, y - 2, w * 0.32, h + 4], look.door, 3, width=3, gloss=False)
            out.append(line([(sx + w * 0.16, y + 6), (sx + w * 0.16, y + h - 6)], 2, alpha(dark(look.door), 0.6)))
    # The sill.
    out += rrm([x - 8, y + h + 2, w + 16, 8], trim if trim != "#FFFFFF" else "#F2EEE8", 3, width=3, gloss=False)
    if box_flowers:
        out += rrm([x - 4, y + h + 8, w + 8, 14], "#B8733A", 4, width=3, gloss=False)
        for k in range(5):
            fx = x + 2 + k * (w - 4) / 4
            out.append(circ([fx - 7, y + h - 2, 14, 14], ["#FF5C7A", "#FFD23F", "#FF8CC6", "#FFFFFF", "#FF5C7A"][k],
                            stroke={"width": 2, "color": "#B0304A"}))
            out.append(circ([fx - 2, y + h + 3, 4, 4], "#FFE35A"))
    return out


def door(x, y, w, h, look, step=True, awning=False):
    out = []
    if step:
        out += rrm([x - 14, y + h - 2, w + 28, 14], "#C9C2B8", 4, width=3, gloss=False)
    out += [rr([x - 6, y - 6, w + 12, h + 6], 8, dark(look.trim, 0.5) if look.trim != "#FFFFFF" else "#8C7A6A"),
            rr([x - 3, y - 3, w + 6, h + 3], 6, look.trim)]
    out += rrm([x, y, w, h], look.door, 5, width=2)
    out += [rr([x + 6, y + 8, w / 2 - 9, h * 0.38], 3, alpha(dark(look.door, 0.3), 0.6)),
            rr([x + w / 2 + 3, y + 8, w / 2 - 9, h * 0.38], 3, alpha(dark(look.door, 0.3), 0.6)),
            rr([x + 6, y + h * 0.5, w - 12, h * 0.42], 3, alpha(dark(look.door, 0.3), 0.45)),
            circ([x + w - 13, y + h * 0.52, 8, 8], "#FFD54A", stroke={"width": 2, "color": "#A06A00"})]
    if awning:
        out += [shape([(x - 18, y - 10), (x + w + 18, y - 10), (x + w + 8, y - 30), (x - 8, y - 30)], dark(look.roof, 0.35)),
                shape([(x - 15, y - 12), (x + w + 15, y - 12), (x + w + 6, y - 28), (x - 6, y - 28)],
                      lin(light(look.roof, 0.25), look.roof))]
    return out


def roof_rows(p0, p1, q0, q1, rows, colour, width=3):
    """Lines across a roof face from the edge p0-p1 to the edge q0-q1 (the rows of tiles)."""
    out = []
    for k in range(1, rows):
        t = k / rows
        a = (p0[0] + (q0[0] - p0[0]) * t, p0[1] + (q0[1] - p0[1]) * t)
        b = (p1[0] + (q1[0] - p1[0]) * t, p1[1] + (q1[1] - p1[1]) * t)
        out.append(line([a, b], width, colour))
    return out


def house(level):
    look = HOUSES[level - 1]
    fw, depth = look.fw, look.depth
    fh = look.fh * look.floors
    dx, dy = depth * 0.9, depth * 0.45  # the side goes back up and to the right
    x0 = (HW - fw - dx - (2 * WING - 12 if look.wings else 0)) / 2 + (WING - 6 if look.wings else 0)
    base = BASE
    top = base - fh
    layers = [shadow([x0 - 60, base - 40, fw + dx + 130, 80], 0.32)]
    if look.wings:  # low wings either side of the main house
        for wx, ww in ((x0 - WING + 6, WING), (x0 + fw + dx - 6, WING)):
            wt = base - look.fh * 0.9
            layers += rrm([wx, wt, ww, base - wt], mix(look.wall, "#E8E0D8", 0.15), 4, width=4, gloss=False)
            layers += [shape([(wx - 8, wt + 4), (wx + ww + 8, wt + 4), (wx + ww - 6, wt - 20), (wx + 6, wt - 20)],
                             dark(look.roof, 0.35), grow=3),
                       shape([(wx - 8, wt + 4), (wx + ww + 8, wt + 4), (wx + ww - 6, wt - 20), (wx + 6, wt - 20)],
                             lin(light(look.roof, 0.3), look.roof))]
            layers += window(wx + ww / 2 - 16, wt + 22, 32, 40, look.trim, look, arch=look.arches)
    # The side wall, darker: it faces away from the light.
    side = [(x0 + fw, top), (x0 + fw + dx, top - dy), (x0 + fw + dx, base - dy), (x0 + fw, base)]
    layers += [shape(side, dark(look.wall, 0.55), grow=4),
               shape(side, lin(dark(look.wall, 0.18), dark(look.wall, 0.3)))]
    # The front wall.
    layers += rrm([x0, top, fw, fh], look.wall, 3, width=4, gloss=False)
    if look.logs:
        for k in range(1, 8):
            y = top + k * fh / 8
            layers.append(line([(x0 + 2, y), (x0 + fw - 2, y)], 3, alpha(dark(look.wall, 0.45), 0.7)))
            layers.append(line([(x0 + fw + 2, y), (x0 + fw + dx - 2, y - dy)], 3, alpha(dark(look.wall, 0.6), 0.6)))
        for ex in (x0 - 6, x0 + fw - 6):
            for k in range(8):
                layers.append(circ([ex, top + k * fh / 8 + 2, 12, fh / 8 - 2], lin(light(look.wall, 0.2), dark(look.wall, 0.2)),
                                   stroke={"width": 2, "color": dark(look.wall, 0.5)}))
    if look.bricks:
        rows = int(fh / 14)
        for k in range(1, rows):
            y = top + k * fh / rows
            layers.append(line([(x0 + 3, y), (x0 + fw - 3, y)], 2, "#FFF4E088"))
            off = 0 if k % 2 else 14
            for bx in range(int(x0 + 10 + off), int(x0 + fw - 6), 28):
                layers.append(line([(bx, y), (bx, y + fh / rows)], 2, "#FFF4E066"))
    if look.floors == 2:
        layers += rrm([x0 - 6, top + look.fh - 6, fw + 12, 12], look.trim if look.trim != "#FFFFFF" else "#F2EEE8", 4,
                      width=3, gloss=False)
        layers.append(shape([(x0 + fw + 6, top + look.fh - 6), (x0 + fw + dx, top + look.fh - dy - 6),
                             (x0 + fw + dx, top + look.fh - dy + 4), (x0 + fw + 6, top + look.fh + 4)],
                            alpha(dark(look.wall, 0.5), 0.8)))
    # Windows on the side wall, in perspective.
    for f in range(look.floors):
        wy = top + f * look.fh + look.fh * 0.28
        for k in range(2 if depth > 90 else 1):
            t0 = 0.22 + k * 0.42
            t1 = t0 + 0.26
            p = [(x0 + fw + dx * t0, wy - dy * t0), (x0 + fw + dx * t1, wy - dy * t1),
                 (x0 + fw + dx * t1, wy - dy * t1 + look.fh * 0.4), (x0 + fw + dx * t0, wy - dy * t0 + look.fh * 0.4)]
            layers += [shape(p, dark(look.trim, 0.45) if look.trim != "#FFFFFF" else "#8C7A6A", grow=3),
                       shape(p, lin("#B8E4FA", "#4E98C8"))]
    # The roof: the gable over the front and the long face over the side.
    rh = 60 + 6 * level if look.floors == 1 else 54 + 4 * level
    ov = 14
    apex = (x0 + fw / 2, top - rh)
    eave_l, eave_r = (x0 - ov, top + 6), (x0 + fw + ov, top + 6)
    back_apex = (apex[0] + dx, apex[1] - dy)
    back_eave = (eave_r[0] + dx, eave_r[1] - dy)
    roof_side = [apex, back_apex, back_eave, eave_r]
    gable = [apex, eave_r, eave_l]
    layers += [shape(roof_side, dark(look.roof, 0.5), grow=4), shape(roof_side, lin(light(look.roof, 0.15), dark(look.roof, 0.12)))]
    layers += roof_rows(apex, back_apex, eave_r, back_eave, 6, alpha(dark(look.roof, 0.45), 0.6))
    if look.chimney:
        cx, cy = apex[0] + dx * 0.62 + 18, apex[1] - dy * 0.62 + rh * 0.3
        layers += rrm([cx, cy - 46, 30, 60], "#B35A3A" if not look.gold else "#E8C060", 3, width=3, gloss=False)
        layers += rrm([cx - 5, cy - 52, 40, 12], dark("#B35A3A", 0.2), 3, width=3, gloss=False)
    # The front gable's wall under the roof's edge, then the front roof's two rims.
    gable_wall = [(x0 + fw / 2, top - rh + 14), (x0 + fw - 2, top + 2), (x0 + 2, top + 2)]
    layers += [shape(gable_wall, lin(light(look.wall, 0.1), look.wall))]
    if look.round_window or level >= 4:
        layers += [circ([x0 + fw / 2 - 18, top - rh * 0.45 - 12, 36, 36], dark(look.trim, 0.5) if look.trim != "#FFFFFF" else "#8C7A6A"),
                   circ([x0 + fw / 2 - 14, top - rh * 0.45 - 8, 28, 28], lin("#D8F3FF", "#5FB6E8")),
                   line([(x0 + fw / 2, top - rh * 0.45 - 8), (x0 + fw / 2, top - rh * 0.45 + 20)], 3, look.trim)]
    for a, b in ((apex, eave_l), (apex, eave_r)):
        layers.append(line([a, b], 18, dark(look.roof, 0.5)))
        layers.append(line([a, b], 12, lin(light(look.roof, 0.3), look.roof)))
    if look.dome:
        layers += [circ([apex[0] - 34, apex[1] - 50, 68, 68], dark("#E8A800", 0.45), grow=3),
                   circ([apex[0] - 34, apex[1] - 50, 68, 68], {"radial": {"center": [0.35, 0.3], "radius": 0.8,
                                                                          "stops": [[0, "#FFF6B0"], [1, "#E8A800"]]}}),
                   star([apex[0] - 14, apex[1] - 82, 28, 28], "#FFE35A", stroke={"width": 3, "color": "#C27300"})]
    if look.flag:
        fx, fy = back_apex[0], back_apex[1]
        layers += [rr([fx - 2, fy - 62, 5, 64], 2, "#6A5A4A"),
                   shape([(fx + 3, fy - 62), (fx + 44, fy - 50), (fx + 3, fy - 36)], "#A3201A", grow=2),
                   shape([(fx + 3, fy - 62), (fx + 44, fy - 50), (fx + 3, fy - 36)], lin("#FF7A6A", "#F0433A")),
                   circ([fx - 5, fy - 68, 11, 11], "#FFD54A")]
    # The front: windows and the door, on every floor.
    dw, dh = 46, 76
    dxp = x0 + fw / 2 - dw / 2
    for f in range(look.floors):
        wy = top + f * look.fh + 22
        ground_floor = f == look.floors - 1
        n = look.windows if not ground_floor else max(1, look.windows) * 2 if look.windows > 1 else 1
        if ground_floor:
            spots = [x0 + fw * 0.2 - 20] if look.windows == 1 else [x0 + fw * 0.18 - 20, x0 + fw * 0.82 - 20]
            if look.windows == 1:
                spots = [x0 + fw * 0.22 - 18]
        else:
            spots = [x0 + fw * 0.25 - 20, x0 + fw * 0.75 - 20] if n >= 2 else [x0 + fw / 2 - 20]
        for sx in spots:
            layers += window(sx, wy, 40 if look.windows > 1 else 36, 44, look.trim, look, shutters=level in (2, 3),
                             arch=look.arches and ground_floor, box_flowers=look.boxes and ground_floor)
        if look.balcony and f == 0:
            by = top + look.fh - 14
            layers += rrm([x0 + fw * 0.3, by - 30, fw * 0.4, 8], "#FFFFFF", 3, width=3, gloss=False)
            for k in range(6):
                layers.append(rr([x0 + fw * 0.3 + 4 + k * fw * 0.4 / 6, by - 24, 4, 24], 2, "#F2EEE8",
                                 stroke={"width": 1, "color": "#8C7A6A"}))
    if look.porch:
        px, pw = x0 + fw / 2 - 44, 88
        py = base - dh - 30
        layers += rrm([px - 8, py - 14, pw + 16, 16], look.trim if look.trim != "#FFFFFF" else "#F2EEE8", 4, width=3, gloss=False)
        for cx in (px, px + pw - 12):
            layers += rrm([cx, py, 12, base - py], "#FFFFFF" if not look.gold else "#FFE88A", 3, width=3, gloss=False)
    layers += door(dxp, base - dh, dw, dh, look, awning=level in (2, 3))
    if look.lamp:
        layers += [rr([dxp + dw + 14, base - dh + 2, 14, 20], 4, "#3A3E4A"),
                   rr([dxp + dw + 16, base - dh + 5, 10, 14], 3, "#FFE88A"),
                   circ([dxp + dw + 6, base - dh - 6, 30, 30], "#FFE88A40", blur=6)]
    if look.gold:
        layers += [rr([dxp - 18, base - 4, dw + 36, 10], 3, "#C8302C"),
                   star([x0 + 10, top - 30, 22, 22], "#FFE35A", stroke={"width": 2, "color": "#C27300"}),
                   star([x0 + fw + dx - 20, top - dy - 60, 26, 26], "#FFE35A", stroke={"width": 2, "color": "#C27300"})]
    # Bushes at the front corners from the fourth level.
    if level >= 4:
        for bx in (x0 - 36, x0 + fw - 12):
            layers += bush_layers(bx, base - 34, 56, 40)
    return sprite(f"house_{level}", [HW, HH], layers)


def bush_layers(x, y, w, h, leaf="#5CC24A"):
    out = [ell([x - 2, y + h - 8, w + 4, 14], "#2A1A3A40", blur=3)]
    for cx, cy, r in ((0.25, 0.55, 0.32), (0.7, 0.55, 0.32), (0.48, 0.35, 0.36)):
        b = [x + w * (cx - r), y + h * (cy - r) * 1.1, w * r * 2, h * r * 2.2]
        out += [circ(b, dark(leaf, 0.45), grow=3), circ(b, lin(light(leaf, 0.35), leaf)),
                ell([b[0] + b[2] * 0.18, b[1] + b[3] * 0.12, b[2] * 0.45, b[3] * 0.25], "#FFFFFF55", blur=2)]
    return out


# ---------------------------------------------------------------------------------------------------------------
# The human: Jamie, from overalls to a king's robe. Drawn at 1.5 times the 200 by 280 the story's faces fit.

S = 1.5
OUTFITS = [
    Look(top="#5A8FC4", legs="#2E5C9A", shoes="#6A4A2A", overalls=True),
    Look(top="#F2F2F2", legs="#3B5A8A", shoes="#C8483A", tshirt=True, stripe="#3E9BEA"),
    Look(top="#F6F8FA", legs="#4A4A5A", shoes="#5A3A22", shirt=True, tie="#F0433A", vest="#D86A3A"),
    Look(top="#2F5FA8", legs="#24324A", shoes="#2A2A30", suit=True, tie="#FFD54A"),
    Look(top="#7A4FC4", legs="#2A2440", shoes="#1E1A2A", suit=True, tie="#FFFFFF", hat=True),
    Look(top="#1F2A44", legs="#161C2E", shoes="#0E121C", suit=True, tie="#F0433A", hat=True, medal=True),
    Look(top="#C8302C", legs="#2A1A3A", shoes="#1E1A2A", robe=True, medal=True, crown=True),
]
SKIN = ("#FFE3C8", "#F5BE94")
HAIR = "#6A4426"


def sc(box):
    return [v * S for v in box]


def human(level):
    o = OUTFITS[level - 1]
    L = []

    def add(make, box, *a, **kw):
        L.append(make(sc(box), *a, **kw))

    L.append(shadow(sc([34, 246, 132, 30]), 0.35))
    # Legs and shoes.
    for lx in (70, 104):
        L.append(rr(sc([lx - 2, 178, 30, 76]), 12, dark(o.legs, 0.5)))
        L.append(rr(sc([lx, 180, 26, 72]), 10, lin(light(o.legs, 0.2), o.legs)))
        L.append(rr(sc([lx - 6, 240, 36, 18]), 9 * S, dark(o.shoes, 0.5)))
        L.append(rr(sc([lx - 4, 241, 32, 14]), 7 * S, lin(light(o.shoes, 0.35), o.shoes)))
        L.append(ell(sc([lx, 242, 14, 5]), "#FFFFFF55"))
    # The body.
    body = [54, 100, 92, 100]
    if o.robe:
        L.append(shape([(s * S, t * S) for s, t in [(58, 100), (142, 100), (164, 246), (36, 246)]], dark(o.top, 0.5), grow=4))
        L.append(shape([(s * S, t * S) for s, t in [(58, 100), (142, 100), (164, 246), (36, 246)]], lin(light(o.top, 0.25), o.top)))
        L.append(shape([(s * S, t * S) for s, t in [(92, 104), (108, 104), (112, 246), (88, 246)]], "#FFF6E0"))
        for k in range(6):
            L.append(circ(sc([96, 122 + k * 20, 8, 8]), "#2A2A30"))
        L.append(rr(sc([40, 232, 120, 14]), 7 * S, "#FFF6E0", stroke={"width": 3, "color": "#D8C8A8"}))
    L += [rr(sc(body), 28 * S, dark(o.top, 0.5), grow=4 * S), rr(sc(body), 28 * S, lin(light(o.top, 0.35), o.top)),
          rr(sc(body), 28 * S, lin(alpha(dark(o.top, 0.3), 0), alpha(dark(o.top, 0.3), 0.5)), mode="inside")]
    if o.overalls:
        L += [rr(sc([66, 132, 68, 68]), 12 * S, dark("#3E7CC9", 0.4)), rr(sc([68, 134, 64, 66]), 10 * S, lin("#6FA8E8", "#3E7CC9")),
              rr(sc([78, 142, 44, 20]), 5 * S, "#2E6AB0"),
              line([(72 * S, 104 * S), (76 * S, 136 * S)], 7 * S, "#3E7CC9"), line([(128 * S, 104 * S), (124 * S, 136 * S)], 7 * S, "#3E7CC9"),
              circ(sc([72, 130, 10, 10]), "#FFD54A"), circ(sc([118, 130, 10, 10]), "#FFD54A")]
    if o.tshirt:
        L += [rr(sc([56, 140, 88, 12]), 4 * S, o.stripe), rr(sc([56, 162, 88, 12]), 4 * S, o.stripe)]
    if o.shirt or o.suit:
        if o.vest:
            L += [shape([(s * S, t * S) for s, t in [(62, 110), (92, 110), (100, 196), (62, 196)]], lin(light(o.vest, 0.2), o.vest)),
                  shape([(s * S, t * S) for s, t in [(108, 110), (138, 110), (138, 196), (100, 196)]], lin(light(o.vest, 0.2), o.vest))]
        if o.suit:
            L += [shape([(s * S, t * S) for s, t in [(82, 102), (118, 102), (100, 150)]], "#F6F8FA"),
                  line([(82 * S, 102 * S), (100 * S, 160 * S), (118 * S, 102 * S)], 4 * S, dark(o.top, 0.35))]
        else:
            L.append(shape([(s * S, t * S) for s, t in [(84, 102), (116, 102), (100, 124)]], "#FFFFFF", stroke={"width": 2, "color": "#C8CDD2"}))
        L += [shape([(s * S, t * S) for s, t in [(94, 112), (106, 112), (110, 150), (100, 164), (90, 150)]], dark(o.tie, 0.4), grow=2),
              shape([(s * S, t * S) for s, t in [(94, 112), (106, 112), (110, 150), (100, 164), (90, 150)]], lin(light(o.tie, 0.3), o.tie))]
    if o.medal:
        L += [shape([(s * S, t * S) for s, t in [(116, 118), (128, 118), (126, 136), (118, 136)]], "#3E9BEA"),
              star(sc([110, 132, 26, 26]), "#FFD54A", stroke={"width": 3, "color": "#C27300"})]
    # Arms and hands.
    for ax in (32, 142):
        L += [rr(sc([ax - 2, 108, 30, 74]), 13 * S, dark(o.top, 0.5)), rr(sc([ax, 110, 26, 70]), 11 * S, lin(light(o.top, 0.3), o.top)),
              circ(sc([ax, 168, 26, 26]), dark(SKIN[1], 0.4)), circ(sc([ax + 2, 170, 22, 22]), lin(*SKIN))]
    if o.robe:
        L += [rr(sc([30, 100, 140, 22]), 11 * S, "#FFF6E0", stroke={"width": 3, "color": "#D8C8A8"})]
        for k in range(7):
            L.append(circ(sc([36 + k * 18, 106, 6, 8]), "#2A2A30"))
    # The neck and the head (its place is the faces': a head of 80 from 60 across and 30 down).
    L += [rr(sc([88, 92, 24, 16]), 6 * S, SKIN[1]),
          circ(sc([58, 28, 84, 84]), dark(SKIN[1], 0.45)), circ(sc([60, 30, 80, 80]), lin(*SKIN)),
          ell(sc([70, 34, 40, 20]), "#FFFFFF50", blur=3)]
    # Hair, longer and tidier as the outfits get finer.
    L += [ell(sc([58, 24, 84, 34]), dark(HAIR, 0.3)), ell(sc([60, 26, 80, 30]), lin(light(HAIR, 0.25), HAIR)),
          ell(sc([56, 40, 16, 30]), HAIR), ell(sc([128, 40, 16, 30]), HAIR)]
    if level >= 3:
        L.append(shape([(s * S, t * S) for s, t in [(70, 34), (112, 30), (96, 46)]], light(HAIR, 0.15)))
    # The face: eyes with a glint, cheeks, a smile.
    for ex in (82, 110):
        L += [ell(sc([ex - 1, 60, 12, 15]), "#3A2A22"), circ(sc([ex + 2, 62, 5, 5]), "#FFFFFF")]
    L += [ell(sc([68, 76, 16, 10]), "#FF9E8A66"), ell(sc([116, 76, 16, 10]), "#FF9E8A66"),
          shape([(s * S, t * S) for s, t in [(88, 82), (112, 82), (106, 92), (100, 95), (94, 92)]], "#C0504A"),
          shape([(s * S, t * S) for s, t in [(92, 82), (108, 82), (100, 87)]], "#FFFFFF")]
    if o.hat:
        hc = "#333344" if level == 5 else "#1A1A22"
        L += [ell(sc([52, 24, 96, 16]), dark(hc, 0.3)), ell(sc([54, 25, 92, 13]), lin(light(hc, 0.3), hc)),
              rr(sc([72, -2, 56, 32]), 8 * S, dark(hc, 0.3)), rr(sc([74, 0, 52, 28]), 6 * S, lin(light(hc, 0.3), hc)),
              rr(sc([74, 20, 52, 7]), 2 * S, "#C8302C" if level == 5 else "#FFD54A")]
    if o.crown:
        pts = [(66, 30), (66, 6), (82, 20), (100, -2), (118, 20), (134, 6), (134, 30)]
        L += [shape([(s * S, t * S) for s, t in pts], "#C27300", grow=3),
              shape([(s * S, t * S) for s, t in pts], lin("#FFF6A8", "#FFC21A")),
              circ(sc([94, 14, 12, 12]), "#F0433A"), circ(sc([72, 20, 8, 8]), "#3E9BEA"), circ(sc([120, 20, 8, 8]), "#45B84F")]
    return sprite(f"human_{level}", [200 * S, 280 * S], L)


# ---------------------------------------------------------------------------------------------------------------
# The car, side on, facing right: from a little runabout to a gold sports car.

CARS = [
    Look(body="#9AB0BC", low=False, length=220, cabin=0.6, roof=64, rims="#C8CDD2", rust=True),
    Look(body="#4CBF2E", low=False, length=232, cabin=0.58, roof=62, rims="#E8ECEF"),
    Look(body="#2F95EA", low=False, length=244, cabin=0.56, roof=60, rims="#E8ECEF", stripe=True),
    Look(body="#F0433A", low=False, length=256, cabin=0.52, roof=56, rims="#F0F4F7", stripe=True, chrome=True),
    Look(body="#7A4FC4", low=True, length=270, cabin=0.46, roof=44, rims="#F0F4F7", stripe=True, chrome=True, spoiler=True),
    Look(body="#2A2E3A", low=True, length=284, cabin=0.44, roof=40, rims="#FFD54A", stripe=True, chrome=True, spoiler=True),
    Look(body="#FFC21A", low=True, length=296, cabin=0.42, roof=38, rims="#FFF6A8", stripe=True, chrome=True, spoiler=True,
         gold=True),
]
CW, CH = 400, 275


def car(level):
    c = CARS[level - 1]
    body, rim = c.body, dark(c.body, 0.5)
    n = c.length
    x0 = (CW - n) / 2
    ground_y = 236
    r = 26 + level
    body_top, body_bot = ground_y - r - 62, ground_y - r * 0.45
    L = [shadow([x0 - 30, ground_y - 16, n + 60, 34], 0.4)]
    # The cabin: its glass behind its pillars.
    ct = body_top - c.roof
    cab = [(x0 + n * 0.22, body_top + 4), (x0 + n * 0.3, ct), (x0 + n * (0.3 + c.cabin * 0.55), ct),
           (x0 + n * (0.26 + c.cabin * 0.8), body_top + 4)]
    L += [shape(cab, rim, grow=4), shape(cab, lin(light(body, 0.3), body))]
    g = [(x0 + n * 0.26, body_top + 2), (x0 + n * 0.32, ct + 8), (x0 + n * (0.29 + c.cabin * 0.55), ct + 8),
         (x0 + n * (0.23 + c.cabin * 0.8), body_top + 2)]
    L += [shape(g, lin("#E2F6FF", "#6CC0EE")),
          shape([(x0 + n * 0.34, ct + 10), (x0 + n * 0.42, ct + 10), (x0 + n * 0.32, body_top), (x0 + n * 0.28, body_top)],
                "#FFFFFF80")]
    mid = x0 + n * (0.27 + c.cabin * 0.34)
    L.append(shape([(mid - 4, ct + 6), (mid + 4, ct + 6), (mid + 6, body_top + 4), (mid - 6, body_top + 4)], rim))
    # The body, with its nose lower than its tail on the sports cars.
    if c.low:
        outline = [(x0, body_top + 14), (x0 + 10, body_top), (x0 + n * 0.6, body_top - 2), (x0 + n - 6, body_top + 18),
                   (x0 + n + 4, body_bot - 8), (x0 + n, body_bot + 6), (x0 + 2, body_bot + 6), (x0 - 4, body_bot - 6)]
    else:
        outline = [(x0 + 4, body_top + 10), (x0 + 18, body_top), (x0 + n - 22, body_top + 2), (x0 + n - 2, body_top + 20),
                   (x0 + n + 2, body_bot), (x0 + n - 6, body_bot + 8), (x0 + 4, body_bot + 8), (x0 - 2, body_bot)]
    L += [shape(outline, rim, grow=5), shape(outline, lin(light(body, 0.4), body)),
          shape(outline, lin(alpha(dark(body, 0.3), 0), alpha(dark(body, 0.35), 0.6)), mode="inside"),
          ell([x0 + n * 0.08, body_top + 2, n * 0.5, 14], "#FFFFFF70", blur=3, mode="inside")]
    if c.stripe:
        L.append(line([(x0 + 8, body_top + (body_bot - body_top) * 0.45), (x0 + n - 4, body_top + (body_bot - body_top) * 0.45)],
                      7, "#FFFFFFB0" if level != 6 else "#FFD54AC0"))
    if c.rust:
        L += [circ([x0 + n * 0.62, body_bot - 22, 14, 10], "#A0603A80"), circ([x0 + 22, body_top + 18, 10, 8], "#A0603A70")]
    # Door line and handle.
    dxl = x0 + n * 0.45
    L += [line([(dxl, body_top + 4), (dxl, body_bot - 2)], 3, alpha(rim, 0.7)),
          rr([dxl + 10, body_top + 16, 20, 6], 3, "#F0F4F7" if c.chrome else dark(body, 0.3))]
    # Lights and bumpers.
    L += [rr([x0 + n - 16, body_top + 16, 18, 12], 5, "#FFF6A8", stroke={"width": 2, "color": "#C8A000"}),
          circ([x0 + n - 10, body_top + 10, 30, 30], "#FFF6A840", blur=6),
          rr([x0 - 4, body_top + 16, 14, 12], 4, "#FF5C4A", stroke={"width": 2, "color": "#A3201A"})]
    if c.chrome:
        L += [rr([x0 + n - 26, body_bot - 6, 36, 10], 5, lin("#FFFFFF", "#9AAEC1"), stroke={"width": 2, "color": "#526578"}),
              rr([x0 - 10, body_bot - 6, 34, 10], 5, lin("#FFFFFF", "#9AAEC1"), stroke={"width": 2, "color": "#526578"})]
    if c.spoiler:
        L += [rr([x0 - 14, body_top - 16, 50, 10], 4, rim), rr([x0 - 12, body_top - 14, 46, 6], 3, lin(light(body, 0.3), body)),
              rr([x0 + 8, body_top - 8, 8, 14], 2, rim)]
    # The wheels in their arches: a tyre, its rim and a hub that shines more with the level.
    for cx in (x0 + n * 0.2, x0 + n * 0.8):
        L += [circ([cx - r - 8, ground_y - 2 * r - 8, 2 * r + 16, 2 * r + 16], rim),
              circ([cx - r - 5, ground_y - 2 * r - 5, 2 * r + 10, 2 * r + 10], "#2A2A33"),circ([cx - r - 3, ground_y - 2 * r - 3, 2 * r + 6, 2 * r + 6], "#1A1A22"),
              circ([cx - r, ground_y - 2 * r, 2 * r, 2 * r], lin("#4A4A55", "#22222A")),
              circ([cx - r * 0.62, ground_y - r - r * 0.62, r * 1.24, r * 1.24], lin(light(c.rims, 0.4), c.rims),
                   stroke={"width": 3, "color": dark(c.rims, 0.5)})]
        for k in range(5):
            a = k * 2 * math.pi / 5 - math.pi / 2
            L.append(line([(cx, ground_y - r), (cx + math.cos(a) * r * 0.55, ground_y - r + math.sin(a) * r * 0.55)], 4,
                          alpha(dark(c.rims, 0.4), 0.8)))
        L += [circ([cx - r * 0.2, ground_y - r * 1.2, r * 0.4, r * 0.4], dark(c.rims, 0.3)),
              ell([cx - r * 0.5, ground_y - r * 1.7, r * 0.6, r * 0.3], "#FFFFFF60", blur=2)]
    if c.gold:
        L += [star([x0 + n * 0.55, body_top + 14, 26, 26], "#FFFFFF", stroke={"width": 3, "color": "#C27300"}),
              star([x0 + n * 0.9, ct - 10, 20, 20], "#FFF6A8", stroke={"width": 2, "color": "#C27300"}),
              star([x0 + n * 0.1, ct + 4, 16, 16], "#FFF6A8", stroke={"width": 2, "color": "#C27300"})]
    return sprite(f"car_{level}", [CW, CH], L)


# ---------------------------------------------------------------------------------------------------------------
# The garden.

def scenery():
    out = []
    # The sun with its glow.
    out.append(sprite("homeland_sun", [200, 200], [
        circ([0, 0, 200, 200], {"radial": {"center": [0.5, 0.5], "radius": 0.5,
                                           "stops": [[0, "#FFF6B0C0"], [0.55, "#FFE88A50"], [1, "#FFE88A00"]]}}),
        circ([50, 50, 100, 100], "#FFB820"), circ([54, 54, 92, 92], lin("#FFF6A8", "#FFC21A")),
        ell([66, 60, 44, 24], "#FFFFFF80", blur=4)]))
    # A cloud: round puffs on a flat foot, lit from above.
    puffs = [(20, 56, 56), (58, 30, 74), (110, 40, 64), (150, 62, 44)]
    cloud = [ell([14, 92, 184, 22], "#7AA8D040", blur=6)]
    cloud += [circ([x - 2, y - 2, d + 4, d + 4], "#CFE3F5") for x, y, d in puffs]
    cloud += [rr([18, 70, 176, 44], 22, "#CFE3F5")]
    cloud += [circ([x, y, d, d], lin("#FFFFFF", "#E8F2FC")) for x, y, d in puffs]
    cloud += [rr([20, 72, 172, 40], 20, lin("#F8FBFF", "#DDEAF7"))]
    out.append(sprite("homeland_cloud", [212, 124], cloud))
    # The hills on the horizon: two rows, the far one paler; their ends meet so that copies side by side run on.
    def hill(points_far, points_near):
        return [shape(points_far, lin("#A9DD9A", "#8CCB7E")), shape(points_near, lin("#8FD676", "#6CBF5A")),
                shape(points_near, lin("#FFFFFF30", "#FFFFFF00"), mode="inside")]
    W, H = 720, 180
    far = [(0, 90)] + [(x, 90 - 50 * math.sin(math.pi * x / W * 2) ** 2 - 10 * math.sin(math.pi * x / W * 6)) for x in range(0, W + 1, 24)] + [(W, 90), (W, H), (0, H)]
    near = [(0, 120)] + [(x, 120 - 36 * math.sin(math.pi * (x / W + 0.25) * 2) ** 2) for x in range(0, W + 1, 24)] + [(W, 120), (W, H), (0, H)]
    out.append(sprite("homeland_hills", [W, H], hill(far, near)))
    # Trees: a round one and a pine, each on its shadow.
    rt = [shadow([40, 236, 120, 28], 0.35), rr([86, 150, 28, 100], 10, "#6E4422"), rr([89, 150, 22, 98], 8, lin("#B07A48", "#8C5728"))]
    for cx, cy, d in ((60, 90, 90), (140, 90, 90), (100, 50, 110), (100, 120, 96)):
        rt += [circ([cx - d / 2 - 3, cy - d / 2 - 3, d + 6, d + 6], "#2E7A2C")]
    for cx, cy, d in ((60, 90, 90), (140, 90, 90), (100, 50, 110), (100, 120, 96)):
        rt += [circ([cx - d / 2, cy - d / 2, d, d], lin("#8EDC6A", "#45A83C"))]
    rt += [ell([70, 14, 60, 30], "#FFFFFF50", blur=4), circ([60, 74, 14, 14], "#F0433A"), circ([128, 104, 14, 14], "#F0433A"),
           circ([104, 40, 12, 12], "#F0433A"), circ([84, 128, 12, 12], "#F0433A")]
    out.append(sprite("homeland_tree", [200, 264], rt))
    pine = [shadow([44, 236, 112, 26], 0.35), rr([90, 196, 20, 52], 6, lin("#B07A48", "#8C5728"), stroke={"width": 3, "color": "#6E4422"})]
    for k, (y, w) in enumerate(((20, 70), (70, 110), (120, 150))):
        tri = [(100, y), (100 + w / 2 + 10, y + 90), (100 - w / 2 - 10, y + 90)]
        pine += [shape(tri, "#1E6A3A", grow=4), shape(tri, lin("#6CC86A", "#2E8A4A"))]
    pine += [ell([82, 40, 22, 40], "#FFFFFF40", blur=3)]
    out.append(sprite("homeland_pine", [200, 264], pine))
    out.append(sprite("homeland_bush", [180, 110], bush_layers(10, 10, 160, 96)))
    # A white picket fence: three pickets and their rails; copies side by side run on.
    fence = [rr([0, 60, 192, 12], 4, "#B8A898"), rr([0, 100, 192, 12], 4, "#B8A898")]
    for k in range(4):
        x = 8 + k * 48
        p = [(x, 30), (x + 16, 14), (x + 32, 30), (x + 32, 140), (x, 140)]
        fence += [shape(p, "#A89888", grow=3), shape(p, lin("#FFFFFF", "#E6E0DA")), shape([(x + 4, 32), (x + 12, 24), (x + 12, 136), (x + 4, 136)], "#FFFFFF90")]
    fence += [rr([0, 62, 192, 8], 3, lin("#FFFFFF", "#E6E0DA")), rr([0, 102, 192, 8], 3, lin("#FFFFFF", "#E6E0DA"))]
    out.append(sprite("homeland_fence", [192, 148], fence))
    # The stone path from the door to the foot of the screen, wider as it comes nearer.
    stones = [shape([(150, 0), (210, 0), (330, 420), (30, 420)], "#C9B89A60")]
    for k in range(9):
        t = k / 8.6
        y = 10 + t * 392
        w = 60 + t * 220
        h = 22 + t * 26
        for j, off in enumerate((-0.26, 0.26) if k % 2 else (-0.36, 0.0, 0.36)):
            cx = 180 + off * w
            sw = w * (0.44 if k % 2 else 0.3)
            out_box = [cx - sw / 2, y, sw, h]
            stones += [rr(out_box, h * 0.45, "#8C8070", grow=3), rr(out_box, h * 0.45, lin("#F2EEE4", "#CFC6B4")),
                       ell([out_box[0] + sw * 0.12, y + 2, sw * 0.5, h * 0.35], "#FFFFFF70", blur=2)]
    out.append(sprite("homeland_path", [360, 440], stones))
    # The drive the car stands on: a paved pad seen from above at a slant.
    pad = [(30, 30), (370, 30), (398, 110), (2, 110)]
    drive = [shape(pad, "#8C8478", grow=4), shape(pad, lin("#D8D2C6", "#B8B0A2"))]
    for k in range(1, 6):
        x = 30 + k * 340 / 6
        drive.append(line([(x, 32), (x + (k - 3) * 6, 108)], 3, "#A09888"))
    drive.append(line([(16, 70), (384, 70)], 3, "#A09888"))
    out.append(sprite("homeland_drive", [400, 120], drive))
    # A bed of flowers in a curb of stones, and a tuft of grass.
    bed = [ell([4, 40, 232, 56], "#8C5A3A", grow=4), ell([4, 40, 232, 56], lin("#A8704A", "#7A4A2A"))]
    colours = ["#FF5C7A", "#FFD23F", "#FFFFFF", "#FF8CC6", "#B07AFF", "#FF5C7A", "#FFD23F"]
    for k in range(11):
        fx = 24 + (k % 6) * 36 + (18 if k >= 6 else 0)
        fy = 30 + (k // 6) * 22 + (k % 2) * 6
        bed += [line([(fx + 8, fy + 10), (fx + 8, fy + 34)], 4, "#3E9A2C"),
                ell([fx - 6, fy + 18, 14, 8], "#4CBF2E")]
        for a in range(5):
            ang = a * 2 * math.pi / 5
            bed.append(circ([fx + 4 + math.cos(ang) * 7, fy + 4 + math.sin(ang) * 7, 10, 10], colours[k % len(colours)],
                            stroke={"width": 1, "color": alpha(dark(colours[k % len(colours)], 0.5), 0.8)}))
        bed.append(circ([fx + 5, fy + 5, 7, 7], "#FFE35A"))
    out.append(sprite("homeland_flowers", [240, 100], bed))
    tuft = []
    for k, (x, h) in enumerate(((10, 28), (20, 40), (32, 34), (44, 44), (54, 30))):
        tuft += [shape([(x - 5, 50), (x + 2, 50 - h), (x + 6, 50)], "#3E9A2C"), shape([(x - 3, 50), (x + 2, 52 - h), (x + 4, 50)], "#7AD35A")]
    out.append(sprite("homeland_grass", [64, 52], tuft))
    # A mailbox by the path.
    out.append(sprite("homeland_mailbox", [90, 150], [
        shadow([14, 132, 62, 16], 0.3), rr([38, 70, 14, 74], 4, lin("#B07A48", "#8C5728"), stroke={"width": 3, "color": "#6E4422"}),
        *rrm([10, 28, 70, 50], "#3E9BEA", 22, width=4), rr([70, 34, 6, 30], 2, "#F0433A"),
        shape([(76, 34), (88, 34), (88, 44), (76, 44)], "#F0433A")]))
    return out


def main():
    sprites = []
    for level in range(1, 8):
        sprites += [house(level), human(level), car(level)]
    sprites += scenery()
    with open(os.path.join(HERE, "homeland.json"), "w") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
