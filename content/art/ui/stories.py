#!/usr/bin/env python3
"""Writes stories.json, the pictures of the story conversations: Jamie's outfit at each of the human's seven
home land levels ("jamie1" to "jamie7", the home land's human under its own name), Jamie's faces drawn over the
outfit's head, Kelly from the waist up with each of her faces, the speech bubbles of the left and the right
speaker, the old shed behind the first stories, and the pictures of the picture stories ("story1_1" to
"story5_2": the lost factory and the new start, and the way up to the second floor), each drawn at half the size
it shows at, with a band at its foot for its caption.

Edit this script, run `python3 content/art/ui/stories.py`, and commit it with the file it wrote. Look at one:
`build/release/tools/uiart/uiart --sprite kelly_smile --zoom 1 --png /tmp/s.png content/art/ui/*.json`.
"""

import json
import os

from boosts import circ, ell, lin, path, poly, rr, star
from homeland import S as HUMAN_SCALE
from homeland import human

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


# The picture stories. Each picture is a framed scene with a cream band at its foot where its caption stands;
# the pieces are the sprites above and the home land's, moved and scaled into the scene.
BAND = 50
UNITS = ("box", "radius", "width", "blur", "grow", "inset")


def place(layers, x, y, s):
    """The layers of a drawing moved by (x, y) after scaling by s."""
    out = []
    for layer in layers:
        d = json.loads(json.dumps(layer))
        if "box" in d:
            bx, by, bw, bh = d["box"]
            d["box"] = [x + bx * s, y + by * s, bw * s, bh * s]
        for k in ("radius", "width", "blur", "grow"):
            if k in d and isinstance(d[k], (int, float)):
                d[k] = d[k] * s
        if "stroke" in d:
            d["stroke"]["width"] = d["stroke"]["width"] * s
        if "offset" in d:
            d["offset"] = [d["offset"][0] * s, d["offset"][1] * s]
        out.append(d)
    return out


def picture(name, size, sky, scene):
    w, h = size
    layers = [rr([0, 0, w, h], 18, OUT), rr([4, 4, w - 8, h - 8], 15, lin(*sky))]
    layers += scene
    # What stands past the frame's rounded corners (the ground, the band) is painted only inside it.
    for layer in scene:
        if layer.get("box", [0, 0, 0, 0])[1] + layer.get("box", [0, 0, 0, 0])[3] > h - 24:
            layer["mode"] = "inside"
    layers += [rr([4, h - BAND - 4, w - 8, BAND], 0, "#FFF6E6", mode="inside"),
               rr([4, h - BAND - 4, w - 8, 3], 0, "#E8C99A"),
               rr([0, 0, w, h], 18, "#00000000", stroke={"width": 4, "color": OUT})]
    return {"name": name, "size": [w, h], "layers": layers}


def ground(w, y, colour=("#8CCB5E", "#5E9E3A")):
    return [rr([4, y, w - 8, 400], 0, lin(*colour))]


def factory(x, y, s, body=("#E8C99A", "#C89B6D"), roof="#B5483A", smoke=True, broken=False):
    layers = []
    if smoke:
        for cx, cy, r in ((62, -30, 16), (76, -50, 20), (94, -70, 24), (180, -20, 14), (192, -38, 18)):
            layers.append(circ([cx - r, cy - r, 2 * r, 2 * r], "#FFFFFFCC" if not broken else "#9AA0A8AA"))
    layers += [rr([44, -10, 34, 70], 4, OUT), rr([48, -6, 26, 66], 3, "#A0523A"),
               rr([166, 10, 28, 50], 4, OUT), rr([170, 14, 20, 46], 3, "#A0523A"),
               rr([0, 50, 260, 130], 8, OUT), rr([5, 55, 250, 120], 6, lin(*body))]
    if broken:
        layers += [poly([-6, 20, 272, 40], [[0, 1], [0.3, 0.2], [0.55, 0.9], [0.8, 0.1], [1, 1]], OUT),
                   poly([0, 26, 260, 32], [[0, 1], [0.3, 0.25], [0.55, 0.95], [0.8, 0.15], [1, 1]], "#6B6B78")]
    else:
        layers += [poly([-6, 10, 272, 48], [[0, 1], [0.166, 0], [0.333, 1], [0.5, 0], [0.666, 1], [0.833, 0], [1, 1]], OUT),
                   poly([0, 16, 260, 40], [[0, 1], [0.166, 0], [0.333, 1], [0.5, 0], [0.666, 1], [0.833, 0], [1, 1]], roof)]
    for k in range(4):
        glass = "#3A3A48" if broken else lin("#FFF0A0", "#F5C84A")
        layers += [rr([20 + k * 58, 78, 40, 34], 4, OUT), rr([24 + k * 58, 82, 32, 26], 3, glass)]
    layers += [rr([104, 122, 52, 58], 6, OUT), rr([109, 127, 42, 53], 4, "#8A4B22")]
    return place(layers, x, y, s)


def cloud(x, y, s, colour="#FFFFFF"):
    return place([ell([0, 14, 60, 30], colour), ell([24, 0, 56, 40], colour), ell([58, 12, 50, 30], colour)], x, y, s)


def crate(x, y, s):
    return place([rr([0, 0, 40, 36], 5, OUT), rr([3, 3, 34, 30], 4, lin("#E0A860", "#B87A3A")),
                  rr([3, 15, 34, 5], 0, "#8A5A2A")], x, y, s)


def belt(x, y, length, crates=3):
    layers = [rr([x, y, length, 26], 13, OUT), rr([x + 4, y + 4, length - 8, 18], 9, "#5A5A6A")]
    for k in range(int(length // 26)):
        layers.append(circ([x + 8 + k * 26, y + 7, 12, 12], "#9AA0A8"))
    for k in range(crates):
        layers += crate(x + 20 + k * (length - 60) / max(crates - 1, 1), y - 34, 1)
    return layers


def coin(x, y, r):
    return [circ([x - r, y - r, 2 * r, 2 * r], "#C27300"), circ([x - r + 3, y - r + 3, 2 * r - 6, 2 * r - 6], lin("#FFE35A", "#F5B400")),
            rr([x - 2, y - r * 0.5, 4, r], 2, "#C27300")]


def person(x, y, s, shirt):
    return place([ell([4, 96, 52, 12], "#00000033"), rr([14, 40, 32, 56], 12, OUT), rr([17, 43, 26, 50], 10, shirt),
                  circ([10, 0, 40, 40], OUT), circ([13, 3, 34, 34], lin(*SKIN)), circ([22, 16, 5, 6], OUT),
                  circ([34, 16, 5, 6], OUT)], x, y, s)


def heart(x, y, r, colour="#F0436A"):
    return [shape_heart([x - r, y - r, 2 * r, 2 * r], colour)]


def shape_heart(box, fill):
    return {"shape": "heart", "box": list(box), "fill": fill}


def story_pictures():
    small, mid, tall = (375, 260), (375, 390), (375, 812)
    day, dusk, storm = ("#8FD3FF", "#DDF3FF"), ("#F6A46A", "#FCE0B4"), ("#3A3F55", "#6B7088")
    shed_layers = shed()["layers"]
    # The home land's picture of Jamie, drawn larger than the 200 by 280 the scenes place it at.
    jamie = place(human(1)["layers"], 0, 0, 1 / HUMAN_SCALE)
    kelly_layers = kelly("smile")["layers"]
    kelly_wink = kelly("wink")["layers"]
    pics = []
    # The first start: the factory as it was, the storm, what was left.
    pics.append(picture("story1_1", small, day,
                        [circ([290, 24, 56, 56], "#FFE35A"), *cloud(30, 30, 0.8)] + ground(375, 176) +
                        factory(90, 65, 0.75)))
    pics.append(picture("story1_2", small, storm,
                        [*cloud(20, 14, 1.3, "#2A2E40"), *cloud(200, 6, 1.4, "#2A2E40")] +
                        [path([4, 40, 367, 160], [[[k / 12, 0], [k / 12 - 0.04, 1]] for k in range(1, 13)], 2.5, "#BFD4FF99")] +
                        ground(375, 176, ("#6E8A5A", "#4A6238")) + factory(90, 65, 0.75, ("#A8A8B0", "#7A7A88"), smoke=False, broken=True) +
                        [poly([36, 44, 44, 100], [[0.6, 0], [0.1, 0.55], [0.45, 0.55], [0.2, 1], [0.95, 0.4], [0.55, 0.4], [0.9, 0]], "#FFE35A",
                              stroke={"width": 2, "color": "#C27300"})]))
    pics.append(picture("story1_3", small, dusk,
                        [circ([40, 40, 70, 70], "#FFD27A")] + ground(375, 176, ("#A0B86A", "#6E8A44")) +
                        place(shed_layers, 92, 36, 0.3)))
    pics.append(picture("story2_1", small, day,
                        [*cloud(220, 20, 0.8)] + ground(375, 176) + place(shed_layers, 150, 40, 0.28) +
                        place(jamie, 40, 58, 0.5) + [rr([128, 150, 44, 36], 6, OUT), rr([131, 153, 38, 30], 5, "#C0504A"),
                                                     rr([140, 142, 20, 10], 4, OUT)]))
    pics.append(picture("story2_2", small, day,
                        ground(375, 176) + place(jamie, 60, 58, 0.5) + place(kelly_layers, 200, 4, 0.36) +
                        heart(178, 70, 14)))
    pics.append(picture("story2_3", small, day,
                        ground(375, 176) + belt(20, 150, 200) +
                        [rr([240, 70, 120, 110], 8, OUT), rr([245, 75, 110, 100], 6, "#FFF1DA"),
                         poly([232, 46, 136, 36], [[0, 1], [0.1, 0], [0.9, 0], [1, 1]], OUT),
                         poly([238, 50, 124, 30], [[0, 1], [0.1, 0], [0.9, 0], [1, 1]], "#2F95EA"),
                         rr([262, 100, 76, 50], 6, lin("#BFE8FF", "#6CC3F0"))]))
    # The new start in one tall picture: the building the two will raise, floor on floor, under the sun.
    tall_scene = [circ([230, 20, 120, 120], "#FFE35A66"), circ([255, 45, 70, 70], "#FFE35A")]
    tall_scene += [*cloud(20, 150, 1.0), *cloud(250, 210, 0.8)]
    tall_scene += ground(375, 600)
    for f in range(4):
        y = 520 - f * 100
        tall_scene += [rr([70, y, 235, 104], 6, OUT), rr([75, y + 5, 225, 94], 4, lin(*(("#FFF1DA", "#E8C99A") if f % 2 else ("#FBE3E9", "#F4C8D2"))))]
        for k in range(4):
            tall_scene += [rr([90 + k * 52, y + 24, 36, 36], 5, OUT), rr([93 + k * 52, y + 27, 30, 30], 4, lin("#FFF0A0", "#F5C84A"))]
    tall_scene += [poly([56, 124, 263, 100], [[0, 1], [0.5, 0], [1, 1]], OUT), poly([66, 132, 243, 88], [[0, 1], [0.5, 0], [1, 1]], "#C9352C")]
    tall_scene += [star([168, 170, 40, 40], "#FFE35A", stroke={"width": 3, "color": "#C27300"})]
    tall_scene += place(jamie, 40, 600, 0.55) + place(kelly_wink, 210, 560, 0.36)
    for cx, cy in ((40, 260), (330, 300), (320, 120)):
        tall_scene.append(star([cx - 12, cy - 12, 24, 24], "#FFFFFF"))
    pics.append(picture("story3_1", tall, day, tall_scene))
    # The way up to the second floor.
    pics.append(picture("story4_1", mid, day,
                        [*cloud(30, 30, 0.9)] + ground(375, 230) + factory(60, 60, 1.0) + belt(40, 290, 290) +
                        coin(70, 40, 16) + coin(300, 60, 14) + coin(330, 150, 12)))
    shop = [rr([40, 90, 295, 200], 10, OUT), rr([46, 96, 283, 188], 8, "#FFF1DA"),
            poly([30, 50, 315, 52], [[0, 1], [0.06, 0], [0.94, 0], [1, 1]], OUT)]
    for k in range(6):
        shop.append(poly([36 + k * 50.5, 54, 52, 44], [[0, 1], [0.1, 0], [0.9, 0], [1, 1]], "#F0433A" if k % 2 else "#FFFFFF"))
    shop += [rr([70, 130, 235, 30], 6, "#C89B6D")] + crate(100, 102, 0.8) + crate(165, 102, 0.8) + crate(230, 102, 0.8)
    shop += person(60, 180, 0.9, "#2EA35A") + person(150, 190, 0.9, "#7B4FC4") + person(240, 180, 0.9, "#2F95EA")
    shop += heart(120, 176, 12) + heart(212, 168, 12) + heart(300, 172, 10)
    pics.append(picture("story4_2", mid, day, ground(375, 250) + shop))
    lift = [rr([130, 20, 116, 320], 10, OUT), rr([136, 26, 104, 308], 8, "#5A5A6A"),
            rr([146, 150, 84, 110], 8, OUT), rr([151, 155, 74, 100], 6, lin("#FFE9A8", "#F5C84A"))]
    lift += place(jamie, 160, 164, 0.3)
    lift += [poly([264, 60, 70, 90], [[0.5, 0], [1, 0.55], [0.68, 0.55], [0.68, 1], [0.32, 1], [0.32, 0.55], [0, 0.55]], "#3A2418"),
             poly([270, 68, 58, 76], [[0.5, 0], [1, 0.55], [0.68, 0.55], [0.68, 1], [0.32, 1], [0.32, 0.55], [0, 0.55]], lin("#7BD35A", "#2EA35A"))]
    pics.append(picture("story5_1", mid, dusk, [*cloud(20, 40, 0.9)] + lift))
    floor2 = [circ([100, 10, 180, 180], "#FFE35A55"), rr([60, 130, 255, 100], 8, OUT), rr([66, 136, 243, 88], 6, lin("#FBE3E9", "#F4C8D2")),
              rr([60, 226, 255, 100], 8, OUT), rr([66, 232, 243, 88], 6, lin("#FFF1DA", "#E8C99A")),
              poly([44, 70, 287, 66], [[0, 1], [0.5, 0], [1, 1]], OUT), poly([54, 78, 267, 54], [[0, 1], [0.5, 0], [1, 1]], "#2F7FD0"),
              circ([160, 150, 56, 56], OUT), circ([164, 154, 48, 48], "#FFFFFF"),
              {"shape": "text", "box": [164, 154, 48, 48], "fill": OUT, "text": "2", "size": 36, "font": "Bold"}]
    for k in range(3):
        floor2 += [rr([86 + k * 80, 250, 40, 40], 5, OUT), rr([89 + k * 80, 253, 34, 34], 4, lin("#FFF0A0", "#F5C84A"))]
    for cx, cy, r in ((50, 60, 16), (330, 50, 14), (40, 170, 10), (336, 180, 12)):
        floor2.append(star([cx - r, cy - r, 2 * r, 2 * r], "#FFE35A", stroke={"width": 2, "color": "#C27300"}))
    pics.append(picture("story5_2", mid, day, ground(375, 320) + floor2))
    return pics


def main():
    sprites = [{"name": f"jamie{level}", "extends": f"human_{level}"} for level in range(1, 8)]
    sprites += [jamie_face(m) for m in ("happy", "worried", "wink")]
    sprites += [kelly(m) for m in ("smile", "wink", "worried")]
    sprites += [bubble("story_bubble_left", True), bubble("story_bubble_right", False), shed()]
    sprites += story_pictures()
    with open(os.path.join(HERE, "stories.json"), "w") as f:
        json.dump({"sprites": sprites}, f, indent=1)
        f.write("\n")


if __name__ == "__main__":
    main()
