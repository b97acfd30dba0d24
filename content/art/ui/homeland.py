#!/usr/bin/env python3
"""Writes homeland.json, the home land's pictures: the house, the human and the car at each of their seven
levels. Each level reads as one step up from the last: the house grows from a hut to a golden villa, the human
dresses up from overalls to a crown, the car goes from a small runabout to a gold sports car.

Edit this script, run `python3 content/art/ui/homeland.py`, and commit it with the file it wrote. Look at one:
`build/release/tools/uiart/uiart --sprite house_4 --zoom 1 --png /tmp/s.png content/art/ui/*.json`.
"""

import json
import os

from boosts import circ, ell, lin, poly, rr, star

HERE = os.path.dirname(os.path.abspath(__file__))














OUT = "#3A2418"
WALLS = ["#C89B6D", "#E8C99A", "#F4E2C0", "#FFF1DA", "#FBE3E9", "#FFFFFF", "#FFF4CF"]
ROOFS = ["#8A5A3B", "#B5483A", "#C9352C", "#2F7FD0", "#7A4FC4", "#2C9C6A", "#E3A400"]


def house(level):
    w, h = 320, 300
    i = level - 1
    layers = [ell([20, 262, 280, 34], "#00000040", blur=6)]
    # The body grows wider and taller with the level; from level 4 there is an upper floor.
    bw = 150 + 18 * i
    x0 = (w - bw) // 2
    floors = 1 if level < 4 else 2
    fh = 95
    top = 270 - fh * floors
    layers += [rr([x0 - 5, top - 5, bw + 10, fh * floors + 10], 10, OUT),
               rr([x0, top, bw, fh * floors], 8, lin(WALLS[i], "#D9B58C" if level < 3 else WALLS[i]))]
    if floors == 2:
        layers.append(rr([x0, top + fh - 4, bw, 8], 2, "#00000022"))
    # The roof.
    rh = 70 + 4 * i
    layers += [poly([x0 - 22, top - rh, bw + 44, rh + 8], [[0.5, 0], [1, 1], [0, 1]], OUT),
               poly([x0 - 14, top - rh + 8, bw + 28, rh - 4], [[0.5, 0], [1, 1], [0, 1]], lin(ROOFS[i], "#00000000"))]
    layers.append(poly([x0 - 14, top - rh + 8, bw + 28, rh - 4], [[0.5, 0], [1, 1], [0, 1]], ROOFS[i], opacity=0.85))
    if level >= 3:  # a chimney
        layers += [rr([x0 + bw - 50, top - rh + 10, 26, 46], 3, OUT), rr([x0 + bw - 46, top - rh + 14, 18, 40], 2, "#A0523A")]
    # The door and the windows, more of them as the house grows.
    layers += [rr([w // 2 - 22, 270 - 62, 44, 62], 8, OUT), rr([w // 2 - 18, 270 - 58, 36, 58], 6, "#8A4B22"),
               circ([w // 2 + 8, 270 - 30, 6, 6], "#FFD54A")]
    per_floor = 1 + min(i, 4) // 2
    for f in range(floors):
        y = 270 - fh * (f + 1) + 22
        n = per_floor if f == 0 else per_floor + 1
        span = bw - 40
        for k in range(n):
            cx = x0 + 20 + (span * (k + 0.5)) / n
            if f == 0 and abs(cx - w / 2) < 40:
                continue
            layers += [rr([cx - 20, y - 2, 40, 40], 6, OUT), rr([cx - 16, y + 2, 32, 32], 4, lin("#BFE8FF", "#6CC3F0")),
                       rr([cx - 1, y + 2, 2, 32], 0, "#FFFFFFAA")]
    if level >= 5:  # a garden hedge
        for k in range(5):
            layers.append(circ([18 + k * 58, 236, 46, 40], lin("#7BD35A", "#3E9A2C")))
    if level >= 6:  # a flag on the roof
        layers += [rr([w // 2 - 2, top - rh - 36, 4, 44], 1, OUT), poly([w // 2 + 2, top - rh - 36, 34, 22], [[0, 0], [1, 0.5], [0, 1]], "#F0433A")]
    if level == 7:
        layers += [star([w // 2 - 60, top - rh - 30, 30, 30], "#FFE35A", stroke={"width": 3, "color": "#C27300"}),
                   star([w // 2 + 40, top - rh - 22, 24, 24], "#FFE35A", stroke={"width": 3, "color": "#C27300"})]
    return {"name": f"house_{level}", "size": [w, h], "layers": layers}


OUTFITS = ["#6D8FB0", "#3E7CC9", "#2EA35A", "#D9443A", "#7B4FC4", "#1F2A44", "#E3A400"]


def human(level):
    w, h = 200, 280
    i = level - 1
    c = OUTFITS[i]
    layers = [ell([40, 250, 120, 24], "#00000040", blur=5)]
    # Legs, body, arms, head.
    layers += [rr([68, 180, 28, 74], 10, OUT), rr([104, 180, 28, 74], 10, OUT),
               rr([71, 183, 22, 68], 8, "#3B3B4F"), rr([107, 183, 22, 68], 8, "#3B3B4F"),
               rr([52, 100, 96, 96], 26, OUT), rr([56, 104, 88, 88], 22, lin(c, "#00000000")),
               rr([56, 104, 88, 88], 22, c, opacity=0.8),
               rr([32, 110, 26, 70], 12, OUT), rr([142, 110, 26, 70], 12, OUT),
               rr([35, 113, 20, 64], 10, c), rr([145, 113, 20, 64], 10, c),
               circ([60, 30, 80, 80], OUT), circ([64, 34, 72, 72], lin("#FFE0C2", "#F5C29A")),
               circ([82, 62, 8, 10], OUT), circ([110, 62, 8, 10], OUT),
               ell([88, 84, 24, 10], "#C0504A")]
    if level >= 2:  # a collar
        layers.append(poly([80, 104, 40, 24], [[0, 0], [1, 0], [0.5, 1]], "#FFFFFF"))
    if level >= 3:  # a tie
        layers.append(poly([92, 112, 16, 50], [[0.5, 0], [1, 0.3], [0.5, 1], [0, 0.3]], "#F0433A"))
    if level >= 4:  # hair
        layers.append(ell([62, 26, 76, 30], "#5A3A22"))
    if 5 <= level < 7:  # a hat
        layers += [rr([56, 28, 88, 12], 6, OUT), rr([72, 2, 56, 32], 8, OUT), rr([75, 5, 50, 28], 6, "#333344")]
    if level >= 6:  # a medal
        layers.append(star([110, 130, 26, 26], "#FFD54A", stroke={"width": 2, "color": "#C27300"}))
    if level == 7:  # a crown in place of the hat
        layers.append(poly([66, -2, 68, 34], [[0, 1], [0, 0.2], [0.25, 0.6], [0.5, 0], [0.75, 0.6], [1, 0.2], [1, 1]],
                           lin("#FFF29A", "#FFC21A"), stroke={"width": 3, "color": "#C27300"}))
    return {"name": f"human_{level}", "size": [w, h], "layers": layers}


CARS = ["#9AA7B0", "#4CBF2E", "#2F95EA", "#F0433A", "#7A4FC4", "#222831", "#FFC21A"]


def car(level):
    w, h = 320, 220
    i = level - 1
    c = CARS[i]
    layers = [ell([20, 190, 280, 26], "#00000040", blur=6)]
    body_w = 200 + 12 * i
    x0 = (w - body_w) // 2
    low = level >= 5  # a sports car sits lower
    roof_h = 46 if low else 60
    layers += [rr([x0 - 5, 110, body_w + 10, 66], 24, OUT), rr([x0, 115, body_w, 56], 20, lin(c, "#00000033")),
               rr([x0, 115, body_w, 56], 20, c, opacity=0.8),
               poly([x0 + body_w * 0.18, 110 - roof_h, body_w * 0.62, roof_h + 6],
                    [[0.15, 0], [0.85, 0], [1, 1], [0, 1]], OUT),
               poly([x0 + body_w * 0.2 + 4, 116 - roof_h, body_w * 0.58 - 8, roof_h - 4],
                    [[0.15, 0], [0.85, 0], [1, 1], [0, 1]], lin("#CDEFFF", "#7CC8F0"))]
    layers.append(rr([x0 + body_w * 0.49, 116 - roof_h, 6, roof_h - 4], 0, c))
    # Lights and wheels; the wheels grow and shine with the level.
    layers += [rr([x0 + body_w - 22, 126, 16, 12], 4, "#FFE35A"), rr([x0 + 6, 126, 14, 12], 4, "#FF7A6A")]
    r = 30 + i * 2
    for cx in (x0 + 48, x0 + body_w - 48):
        layers += [circ([cx - r, 176 - r, 2 * r, 2 * r], OUT), circ([cx - r + 5, 181 - r, 2 * r - 10, 2 * r - 10], "#333333"),
                   circ([cx - r * 0.45, 176 - r * 0.45, r * 0.9, r * 0.9], "#FFD54A" if level == 7 else "#C8CDD2")]
    if level >= 3:  # a stripe
        layers.append(rr([x0 + 10, 142, body_w - 20, 8], 4, "#FFFFFFAA"))
    if level >= 5:  # a spoiler
        layers += [rr([x0 - 10, 94, 40, 10], 3, OUT), rr([x0 + 4, 100, 8, 16], 2, OUT)]
    if level == 7:
        layers.append(star([x0 + body_w // 2 - 14, 128, 28, 28], "#FFFFFF", stroke={"width": 3, "color": "#C27300"}))
    return {"name": f"car_{level}", "size": [w, h], "layers": layers}


def main():
    sprites = []
    for level in range(1, 8):
        sprites += [house(level), human(level), car(level)]
    with open(os.path.join(HERE, "homeland.json"), "w") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
