#!/usr/bin/env python3
"""Writes stories.json, the pictures of the story conversations: Jamie's outfit at each of the human's seven
home land levels ("jamie1" to "jamie7", the home land's human under its own name), Jamie's faces drawn over the
outfit's head, Kelly from the waist up with each of her faces, the speech bubbles of the left and the right
speaker, and the old shed behind the first stories.

Edit this script, run `python3 content/art/ui/stories.py`, and commit it with the file it wrote. Look at one:
`build/release/tools/uiart/uiart --sprite kelly_smile --zoom 1 --png /tmp/s.png content/art/ui/*.json`.
"""

import json
import os

from boosts import circ, ell, lin, poly, rr

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = "#3A2418"
SKIN = ("#FFE0C2", "#F5C29A")












def arc(box, fr, to, width, colour):
    return {"shape": "arc", "box": list(box), "from": fr, "to": to, "stroke": {"width": width, "color": colour}}


def eyes(x, y, size, mood):
    # Two eyes `size` wide with their centres `x` apart around (0.5 of the box): open, a wink or worried.
    left, right = [x[0], y, size, size * 1.2], [x[1], y, size, size * 1.2]
    if mood == "wink":
        return [circ(left, OUT), arc([right[0] - 2, y - 2, size + 4, size + 4], 200, 340, 5, OUT)]
    out = [circ(left, OUT), circ(right, OUT),
           circ([left[0] + size * 0.25, y + size * 0.2, size * 0.35, size * 0.35], "#FFFFFF"),
           circ([right[0] + size * 0.25, y + size * 0.2, size * 0.35, size * 0.35], "#FFFFFF")]
    if mood == "worried":
        out += [poly([left[0] - 4, y - 16, size + 8, 10], [[0, 0], [1, 0.7], [1, 1], [0, 0.3]], OUT),
                poly([right[0] - 4, y - 16, size + 8, 10], [[0, 0.7], [1, 0], [1, 0.3], [0, 1]], OUT)]
    return out


def mouth(box, mood):
    if mood == "worried":
        return [arc(box, 200, 340, 6, "#A0403A")]
    return [poly(box, [[0, 0], [1, 0], [0.8, 0.8], [0.5, 1], [0.2, 0.8]], "#C0504A"),
            poly([box[0] + box[2] * 0.25, box[1], box[2] * 0.5, box[3] * 0.3], [[0, 0], [1, 0], [0.5, 1]], "#FFFFFF")]


def jamie_face(mood):
    # Drawn over the head of the outfit picture: a head of 160 on a square of 160.
    layers = [circ([0, 0, 160, 160], OUT), circ([8, 8, 144, 144], lin(*SKIN)),
              ell([12, -2, 136, 56], "#5A3A22"), ell([4, 30, 28, 40], "#5A3A22"), ell([128, 30, 28, 40], "#5A3A22"),
              circ([28, 96, 26, 18], "#FF9E8A66"), circ([106, 96, 26, 18], "#FF9E8A66")]
    layers += eyes([44, 98], 62, 18, mood)
    layers += mouth([60, 106, 40, 26], mood)
    return {"name": f"jamie_{mood}", "size": [160, 160], "layers": layers}


def kelly(mood):
    # From the waist up, facing left, in the overalls of the floor's manager.
    w, h = 400, 560
    layers = [
        ell([70, 40, 260, 300], OUT), ell([78, 48, 244, 290], lin("#E2572D", "#B23A1C")),  # hair behind
        rr([70, 330, 260, 240], 90, OUT), rr([78, 338, 244, 232], 84, lin("#39A0ED", "#1F6FB8")),
        rr([150, 330, 100, 60], 20, lin(*SKIN)),  # neck
        rr([120, 390, 160, 180], 24, "#F4F4F4"), rr([128, 398, 144, 172], 20, lin("#4AB0F8", "#2D7FC8")),
        circ([140, 420, 18, 18], "#FFD54A"), circ([242, 420, 18, 18], "#FFD54A"),
        circ([100, 90, 200, 200], OUT), circ([108, 98, 184, 184], lin(*SKIN)),
        ell([96, 70, 208, 90], lin("#F06A3A", "#C8431F")),  # fringe
        ell([270, 110, 80, 150], lin("#E2572D", "#B23A1C")),  # ponytail
        circ([128, 210, 30, 20], "#FF9E8A77"), circ([242, 210, 30, 20], "#FF9E8A77"),
    ]
    layers += eyes([150, 226], 170, 22, mood)
    layers += mouth([176, 226, 48, 30], mood)
    return {"name": f"kelly_{mood}", "size": [w, h], "layers": layers}


def bubble(name, tail_left):
    # A rounded bubble with its tail towards its speaker; nine-sliced round the middle.
    tx = 40 if tail_left else 176
    return {"name": name, "size": [256, 180], "border": [96, 64, 96, 64], "layers": [
        rr([4, 8, 248, 140], 44, "#00000033", blur=4),
        rr([4, 4, 248, 140], 44, OUT), rr([10, 10, 236, 128], 38, "#FFFDF6"),
        poly([tx, 136, 40, 40], [[0, 0], [1, 0], [0.15 if tail_left else 0.85, 1]], OUT),
        poly([tx + 6, 132, 28, 34], [[0, 0], [1, 0], [0.15 if tail_left else 0.85, 1]], "#FFFDF6"),
    ]}


def shed():
    # The old shed the story starts from: planks, a sagging roof and a boarded window.
    layers = [ell([40, 470, 560, 50], "#00000040", blur=8),
              poly([60, 120, 520, 170], [[0, 1], [0.52, 0], [1, 0.9]], OUT),
              poly([76, 134, 488, 150], [[0, 1], [0.52, 0], [1, 0.9]], lin("#8A6A4A", "#6B4F35"))]
    layers += [rr([100, 270, 440, 230], 6, OUT)]
    for i in range(11):
        layers.append(rr([108 + i * 39, 278, 36, 216], 3, lin("#B08660" if i % 2 else "#A07652", "#7A5634")))
    layers += [rr([150, 320, 120, 100], 6, OUT), rr([158, 328, 104, 84], 4, "#2A2230"),
               rr([144, 350, 132, 16], 3, "#C29A6A"), rr([144, 376, 132, 16], 3, "#C29A6A"),
               rr([360, 330, 110, 170], 6, OUT), rr([368, 338, 94, 162], 4, lin("#7A5634", "#5A3E26")),
               circ([440, 410, 12, 12], "#E0B850")]
    return {"name": "story_shed", "size": [640, 520], "layers": layers}


def main():
    sprites = [{"name": f"jamie{level}", "extends": f"human_{level}"} for level in range(1, 8)]
    sprites += [jamie_face(m) for m in ("happy", "worried", "wink")]
    sprites += [kelly(m) for m in ("smile", "wink", "worried")]
    sprites += [bubble("story_bubble_left", True), bubble("story_bubble_right", False), shed()]
    with open(os.path.join(HERE, "stories.json"), "w") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
