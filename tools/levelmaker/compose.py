#!/usr/bin/env python3
"""Composes the designed layouts of levels 1 to 10, and drafts for the folder Random.

A layout is put together from small figures (a vein of nuggets, a diamond behind a ring of stones, a barrel
beside a prize, a mouse in a tunnel of its own) and kept only if nothing overlaps, everything lies inside the
picture and within the swing, and the good items are worth what the level asks for. The same seed gives the
same files.

    compose.py levels ASSETS_DIR          # assets/levels/Lv1 ... Lv10, their meta tables
    compose.py candidates DIR COUNT [LEVEL...]  # more of them, to pick from with vantrelo-levelmaker check
    compose.py random PROJECT_DIR [FIRST] # drafts from serial FIRST on, to be rated by vantrelo-levelmaker rate
    compose.py gather-random PROJECT_DIR CANDIDATES_DIR [LOW HIGH]  # once rated: six of each rating
    compose.py ship-random CANDIDATES_DIR CHECK_OUTPUT ASSETS_DIR

The seams of diamonds (serials from 301) give the ratings 2 to 5; the other drafts give 6 to 11. The folder
Random ships three of each rating from 3 to 11 that the check's search finished at every size,
and one of rating 2 as its last difficulty, renumbered in that order.
"""

import json
import math
import os
import random
import shutil
import sys

RADIUS = {"Gold50": .18, "Gold100": .25, "Gold250": .36, "Gold500": .53, "Diamond": .18, "Stone": .24,
          "Rock": .4, "Skull": .24, "TreasuryBag": .28, "Bone": .33, "Tnt": .44, "Mouse": .22,
          "MouseDiamond": .25, "MouseTnt": .25}
VALUE = {"Gold50": 50, "Gold100": 100, "Gold250": 250, "Gold500": 500, "Diamond": 600, "MouseDiamond": 605}
MICE = ("Mouse", "MouseDiamond", "MouseTnt")
GOAL_INCREASE = [650, 700, 750, 1000, 1350, 1625, 1895, 2165, 2435, 2705]

# The picture, from the rope's pivot: x within +-3, y down to -7.56. These margins keep an item whole on
# screen, clear of the resting hook, and inside the swing of +-70 degrees.
HALF_WIDTH = 2.8
BOTTOM = -7.35
NEAR = 1.6
MAX_ANGLE = 64
GAP = 0.1
BLAST = 1.0
MOUSE_SIDE = 2.5


class Layout:
    def __init__(self, rng):
        self.rng = rng
        self.items = []  # [tag, x, y, end or None, speed]
        self.lanes = []  # (y, x0, x1, r)

    def fits(self, tag, x, y, ignore=()):
        r = RADIUS[tag]
        if abs(x) + r > HALF_WIDTH or y - r < BOTTOM or math.hypot(x, y) - r < NEAR:
            return False
        if math.degrees(math.atan2(abs(x), -y)) > MAX_ANGLE:
            return False
        for other in self.items:
            if other in ignore:
                continue
            o = other if other[0] not in MICE else None
            if o and math.hypot(x - o[1], y - o[2]) < r + RADIUS[o[0]] + GAP:
                return False
        for ly, x0, x1, lr in self.lanes:
            if abs(y - ly) < r + lr + GAP and x0 - r - lr < x < x1 + r + lr:
                return False
        return True

    def put(self, tag, x, y):
        item = [tag, round(x, 2), round(y, 2), None, 0.0]
        self.items.append(item)
        return item

    def group(self, parts):
        """Places all of [(tag, x, y)] or none."""
        placed = []
        for tag, x, y in parts:
            if not self.fits(tag, x, y):
                for item in placed:
                    self.items.remove(item)
                return False
            placed.append(self.put(tag, x, y))
        return True

    def lane_free(self, y, x0, x1, r):
        for o in self.items:
            ro = RADIUS[o[0]]
            if abs(o[2] - y) < r + ro + GAP and x0 - r - ro < o[1] < x1 + r + ro:
                return False
        for ly, lx0, lx1, lr in self.lanes:
            if abs(ly - y) < r + lr + 0.3 and lx0 < x1 and x0 < lx1:
                return False
        return True

    def value(self):
        return sum(VALUE.get(i[0], 0) for i in self.items)

    def count(self, tag):
        return sum(1 for i in self.items if i[0] == tag)


def anchor(rng, band):
    top, bottom = band
    return rng.uniform(-2.3, 2.3), rng.uniform(bottom, top)


def toward_pivot(x, y):
    d = math.hypot(x, y)
    return -x / d, -y / d


def rotate(u, degrees):
    a = math.radians(degrees)
    return u[0] * math.cos(a) - u[1] * math.sin(a), u[0] * math.sin(a) + u[1] * math.cos(a)


# Figures. Each tries a few anchors in its band and reports whether it found room.

def place(lay, band, parts_at, attempts=150):
    """Tries anchors in the band until the parts that `parts_at(x, y)` lays out there fit; None passes one."""
    for _ in range(attempts):
        x, y = anchor(lay.rng, band)
        parts = parts_at(x, y)
        if parts and lay.group(parts):
            return True
    return False


def vein(lay, band, tags):
    rng = lay.rng

    def parts_at(x, y):
        heading = rng.uniform(0, 360)
        bend = rng.uniform(-18, 18)
        parts, px, py = [], x, y
        for i, tag in enumerate(tags):
            if i:
                step = RADIUS[tags[i - 1]] + RADIUS[tag] + rng.uniform(0.14, 0.3)
                heading += bend
                px += step * math.cos(math.radians(heading))
                py += step * math.sin(math.radians(heading))
            parts.append((tag, px, py))
        return parts

    return place(lay, band, parts_at, attempts=60)


def single(lay, band, tag):
    return place(lay, band, lambda x, y: [(tag, x, y)])


def guarded(lay, band, prize, guards):
    """A prize behind guards, on the side that faces the miner: a straight throw meets a guard first."""
    rng = lay.rng

    def parts_at(x, y):
        u = toward_pivot(x, y)
        d = RADIUS[prize] + max(RADIUS[g] for g in guards) + rng.uniform(0.1, 0.16)
        # Side by side, so close that the claw cannot slip between them.
        angles = [0.0]
        for a, b in zip(guards, guards[1:]):
            angles.append(angles[-1] + math.degrees(2 * math.asin(min(1, (RADIUS[a] + RADIUS[b] + GAP) / (2 * d)))))
        parts = [(prize, x, y)]
        for tag, a in zip(guards, angles):
            v = rotate(u, a - angles[-1] / 2)
            parts.append((tag, x + v[0] * d, y + v[1] * d))
        return parts

    return place(lay, band, parts_at)


def wall(lay, band, stones, prize):
    """A row of rocks, and a prize right under its middle."""
    rng = lay.rng
    widths = [RADIUS[s] for s in stones]

    def parts_at(x, y):
        tilt = rng.uniform(-12, 12)
        parts = []
        total = sum(2 * w for w in widths) + GAP * 1.5 * (len(stones) - 1)
        offset = -total / 2
        for tag, w in zip(stones, widths):
            cx = offset + w
            parts.append((tag, x + cx * math.cos(math.radians(tilt)), y + cx * math.sin(math.radians(tilt))))
            offset += 2 * w + GAP * 1.5
        if prize:
            parts.append((prize, x, y - max(widths) - RADIUS[prize] - 0.15))
        return parts

    return place(lay, band, parts_at)


def tnt_risk(lay, band, prize):
    """A barrel close enough to a prize to blow it up: aim past it."""
    rng = lay.rng

    def parts_at(x, y):
        side = rotate(toward_pivot(x, y), rng.choice([-1, 1]) * rng.uniform(30, 80))
        d = RADIUS[prize] + RADIUS["Tnt"] + rng.uniform(0.12, 0.25)
        if d - RADIUS[prize] >= BLAST:
            return None
        return [(prize, x, y), ("Tnt", x + side[0] * d, y + side[1] * d)]

    return place(lay, band, parts_at)


def tnt_shortcut(lay, band, rocks, prize):
    """Rocks packed round a barrel in front of a prize: one blast clears the way, and spares the prize."""
    rng = lay.rng

    def parts_at(x, y):
        u = toward_pivot(x, y)
        parts = [("Tnt", x, y)]
        for i, tag in enumerate(rocks):
            v = rotate(u, 180 + (i - (len(rocks) - 1) / 2) * 62)
            d = RADIUS["Tnt"] + RADIUS[tag] + 0.12
            parts.append((tag, x + v[0] * d, y + v[1] * d))
        d = 1.15 + RADIUS[prize] + rng.uniform(0.05, 0.2)
        parts.append((prize, x - u[0] * d, y - u[1] * d))
        return parts

    return place(lay, band, parts_at)


def mouse(lay, band, tag, speed=(0.7, 1.0)):
    rng = lay.rng
    r = RADIUS[tag]
    for _ in range(150):
        y = rng.uniform(band[1], band[0])
        length = rng.uniform(2.0, 2.7)
        x0 = rng.uniform(-MOUSE_SIDE, MOUSE_SIDE - length)
        x1 = x0 + length
        if not all(lay.fits(tag, x, y) for x in (x0, x1, (x0 + x1) / 2)):
            continue
        if not lay.lane_free(y, x0, x1, r):
            continue
        start, end = (x0, x1) if rng.random() < 0.5 else (x1, x0)
        item = lay.put(tag, start, y)
        item[3] = [round(end, 2), round(y, 2)]
        item[4] = round(rng.uniform(*speed), 1)
        lay.lanes.append((y, x0, x1, r))
        return True
    return False


SHALLOW, MIDDLE, DEEP = (-1.7, -3.4), (-3.0, -5.4), (-4.6, -7.0)
SMALL = ["Gold50", "Gold100"]


def small_vein(rng, n):
    return [rng.choice(SMALL) for _ in range(n)]


def recipe(level, rng):
    """The figures of a level, in the order in which they are placed."""
    r = rng.random
    f = []
    rocky = ["Rock", "Stone"]
    f += [(vein, SHALLOW, small_vein(rng, rng.randint(3, 4)))]
    f += [(vein, MIDDLE, small_vein(rng, rng.randint(2, 3)) + ["Gold250"])]
    if level == 1:
        f += [(single, DEEP, "Gold500"), (single, MIDDLE, "Gold250"), (single, DEEP, "Gold250")]
        f += [(wall, MIDDLE, [rng.choice(rocky) for _ in range(2)], "Gold100")]
        f += [(single, SHALLOW, "Stone"), (single, DEEP, "Rock"), (single, DEEP, "Gold100")]
        if r() < 0.6:
            f += [(single, DEEP, "Gold500")]
        return f
    if level == 2:
        f += [(single, DEEP, "Gold500"), (single, MIDDLE, "Gold250"), (single, DEEP, "Gold250")]
        f += [(single, MIDDLE, "TreasuryBag"), (wall, DEEP, ["Rock", "Stone"], "TreasuryBag" if r() < .5 else "Gold250")]
        f += [(single, SHALLOW, "Stone"), (single, DEEP, "Rock"), (single, SHALLOW, "Gold100")]
        return f
    if level == 3:
        f += [(guarded, DEEP, "Diamond", ["Stone", "Rock", "Stone"]), (single, DEEP, "Gold500")]
        f += [(single, MIDDLE, "Gold250"), (single, SHALLOW, "TreasuryBag"), (single, DEEP, "Rock")]
        f += [(wall, MIDDLE, ["Stone", "Rock", "Stone"], "Gold250" if r() < .6 else None)]
        if r() < 0.5:
            f += [(guarded, MIDDLE, "Diamond", ["Stone", "Stone"])]
        else:
            f += [(single, DEEP, "Gold250")]
        return f
    if level == 4:
        f += [(mouse, MIDDLE, "Mouse"), (guarded, DEEP, "Diamond", ["Rock", "Stone"])]
        f += [(single, DEEP, "Gold500"), (single, DEEP, "Gold500"), (single, MIDDLE, "Gold250")]
        f += [(single, SHALLOW, "TreasuryBag"), (wall, MIDDLE, ["Rock", "Stone"], None), (single, DEEP, "Rock")]
        if r() < 0.5:
            f += [(mouse, DEEP, "Mouse")]
        return f
    if level == 5:
        f += [(tnt_risk, DEEP, "Gold500") if r() < .5 else (tnt_shortcut, MIDDLE, ["Rock", "Stone", "Rock"], "Gold500")]
        f += [(guarded, DEEP, "Diamond", ["Stone", "Rock", "Stone"]), (single, DEEP, "Gold500")]
        f += [(mouse, MIDDLE, "Mouse"), (single, MIDDLE, "Gold250"), (single, DEEP, "Gold250")]
        f += [(single, SHALLOW, "TreasuryBag"), (single, DEEP, "Rock"), (single, SHALLOW, "Stone")]
        return f
    if level == 6:
        f += [(mouse, DEEP, "MouseDiamond"), (tnt_risk, DEEP, "Diamond")]
        f += [(guarded, DEEP, "Gold500", ["Rock", "Rock"]), (single, MIDDLE, "Gold500")]
        f += [(mouse, MIDDLE, "Mouse"), (single, MIDDLE, "Gold250"), (single, SHALLOW, "TreasuryBag")]
        f += [(wall, DEEP, ["Stone", "Rock", "Stone"], "Gold250"), (single, SHALLOW, "Stone")]
        return f
    # From level 7: skulls and bones, then barrels on mice.
    f += [(guarded, DEEP, "Diamond", ["Skull", "Rock", "Skull"]), (single, DEEP, "Gold500")]
    f += [(single, SHALLOW, "Bone"), (mouse, MIDDLE, "MouseDiamond")]
    f += [(tnt_shortcut, MIDDLE, ["Rock", "Stone", "Rock"], "Gold500") if r() < .5 else (tnt_risk, DEEP, "Diamond")]
    f += [(single, SHALLOW, "TreasuryBag"), (single, DEEP, "Rock")]
    if level == 7:
        f += [(single, MIDDLE, "Skull"), (mouse, DEEP, "Mouse"), (single, MIDDLE, "Gold500")]
    if level >= 8:
        f += [(mouse, SHALLOW if r() < .5 else MIDDLE, "MouseTnt"), (single, MIDDLE, "Skull")]
    if level >= 9:
        f += [(guarded, MIDDLE, "Gold500", ["Rock", "Stone", "Rock"]), (single, DEEP, "Bone")]
    if level >= 10:
        f += [(guarded, MIDDLE, "Diamond", ["Stone", "Skull"]), (single, DEEP, "Gold250"), (single, MIDDLE, "Gold250")]
    return f


# Tunnels first, then the figures that need the most room.
PLACING_ORDER = [mouse, tnt_shortcut, guarded, wall, tnt_risk, vein, single]


def compose(level, seed, value_range):
    rng = random.Random(seed)
    for _ in range(400):
        lay = Layout(rng)
        figures = sorted(recipe(level, rng), key=lambda f: PLACING_ORDER.index(f[0]))
        if not all(figure(lay, band, *args) for figure, band, *args in figures):
            continue
        if value_range[0] <= lay.value() <= value_range[1]:
            return lay
    raise SystemExit(f"No layout for level {level} from seed {seed}")


def ordered(items):
    """Top to bottom, which is how a designer reads a map."""
    return sorted(items, key=lambda i: (-i[2], i[1]))


def write_level(path, name, lay):
    data = {"name": name, "items": [
        {"itemTag": t, "position": [float(x), float(y)], "endPoint": [float(e[0]), float(e[1])] if e else None,
         "speed": float(s)} for t, x, y, e, s in ordered(lay.items)]}
    with open(path, "w") as out:
        out.write(json.dumps(data, indent=2) + "\n")


def value_range(level):
    goal = GOAL_INCREASE[min(level, 10) - 1]
    factor = {1: (2.6, 3.6), 2: (2.3, 3.4), 3: (2.6, 3.6), 4: (2.3, 3.0), 5: (1.95, 2.6), 6: (1.95, 2.4),
              7: (1.7, 2.3), 8: (1.15, 1.33), 9: (1.35, 1.7), 10: (1.5, 1.85)}[level]
    return goal * factor[0], goal * factor[1]


# The candidates that each level ships, picked by `vantrelo-levelmaker check` from `compose.py candidates`:
# each search reaches the goal increase at both sizes, and the bot's success suits the level.
SHIPPED = {**{level: list(range(1, 7)) for level in range(1, 8)},
           8: [1, 3, 6, 11, 13, 17], 9: [1, 2, 3, 5, 11, 17], 10: [5, 7, 9, 14, 18, 20]}


def write_folder(folder, level, serials):
    os.makedirs(folder, exist_ok=True)
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    keys, meta = [], ["file_Name,difficulty,gold_value"]
    for number, serial in enumerate(serials, 1):
        lay = compose(level, level * 1000 + serial, value_range(level))
        name = f"level{level}.{number}"
        key = f"{name}.1"
        write_level(os.path.join(folder, key + ".json"), name, lay)
        meta.append(f"{key},1,{lay.value()}")
        keys.append(key)
    # Drawn from the cloud, a difficulty's last name never comes up: it repeats the first.
    meta.append(meta[1])
    with open(os.path.join(folder, "Meta.csv"), "w") as out:
        out.write("\n".join(meta) + "\n")
    return keys


def make_levels(assets):
    remote = {"generate_level_runtime": False}
    for level in range(1, 11):
        keys = write_folder(os.path.join(assets, "levels", f"Lv{level}"), level, SHIPPED[level])
        # The last name of a list is never drawn: it repeats the first.
        remote[f"level_{level}"] = "-".join(keys + keys[:1])
    with open(os.path.join(assets, "Data", "RemoteConfigDefault.json"), "w") as out:
        out.write(json.dumps(remote, indent=2) + "\n")


def make_candidates(folder, count, levels):
    """Layouts numbered by their serials, to be checked before some are picked."""
    for level in levels:
        write_folder(os.path.join(folder, f"Lv{level}"), level, range(1, count + 1))


RICHES = ["Gold500", "Diamond", "Gold250", "Gold500", "Diamond", "Diamond", "Gold500", "Diamond", "Gold250"]


def make_random(project, first=1):
    """Drafts from the recipes of levels 7 to 10, some with riches near the miner added, some thinned."""
    folder = os.path.join(project, "Assets", "Editor Default Resources", "LevelGenerate", "Random")
    os.makedirs(folder, exist_ok=True)
    goal = GOAL_INCREASE[9]
    for serial in [*range(1, 91), *range(101, 146), *range(301, 366)]:
        if serial < first:
            continue
        rng = random.Random(serial)
        level = rng.choice([7, 8, 9, 10])
        # The second hundred are the richest, for the quickest ratings; the fourth have seams of diamonds
        # near the miner.
        extra = rng.choice([0, 0, 1, 2, 3, 4, 5]) if serial <= 100 else rng.randint(5, 9)
        for attempt in range(200):
            lay = compose(level, 50000 + serial * 1000 + attempt, (0, 10**6))
            if serial > 300:
                seams = [["Diamond"] * (extra - extra // 2), ["Diamond"] * (extra // 2)]
                if all(vein(lay, SHALLOW, seam) for seam in seams if seam):
                    break
                continue
            band = [SHALLOW, MIDDLE][rng.randint(0, 1)] if serial <= 100 else SHALLOW
            if all(single(lay, band, tag) for tag in RICHES[:extra]):
                break
        # A thin map loses its smallest nuggets until it is worth a little more than the goal.
        if extra == 0 and rng.random() < 0.5:
            floor = goal * rng.uniform(1.15, 1.45)
            for item in sorted(lay.items, key=lambda i: VALUE.get(i[0], 10**6)):
                if item[0] in ("Gold50", "Gold100") and lay.value() - VALUE[item[0]] >= floor:
                    lay.items.remove(item)
        write_level(os.path.join(folder, f"levelRandom.{serial}.json"), f"levelRandom.{serial}", lay)
        print(f"levelRandom.{serial} {lay.value()}")


def gather_random(project, candidates, low=0, high=11):
    """Up to six rated layouts of each rating from low to high, for `vantrelo-levelmaker check --levels
    CANDIDATES --only 11`."""
    rated = os.path.join(project, "Assets", "LevelDatas", "Editor", "Random")
    target = os.path.join(candidates, "Random")
    os.makedirs(target, exist_ok=True)
    taken = {}
    with open(os.path.join(rated, "Meta.csv")) as meta:
        for line in meta.read().split("\n")[1:]:
            if line:
                key, rating = line.split(",")[:2]
                if low <= int(rating) <= high and taken.setdefault(int(rating), 0) < 6:
                    taken[int(rating)] += 1
                    shutil.copy(os.path.join(rated, key + ".json"), target)


def ship_random(candidates, check_output, assets):
    """Three layouts of each rating from 3 to 11 that the search finished at every size, and one of rating 2,
    the folder's last difficulty, which no run asks for. Each list of names repeats its first at its end."""
    passed = {}
    with open(check_output) as out:
        for line in out:
            fields = line.split()
            if fields and fields[0].startswith("levelRandom.") and "short" not in line:
                rating = int(fields[0].rsplit(".", 1)[1])
                passed.setdefault(rating, []).append(fields[0])
    folder = os.path.join(assets, "levels", "Random")
    for old in os.listdir(folder):
        os.remove(os.path.join(folder, old))
    meta, serial = ["file_Name,difficulty,gold_value"], 0
    for rating in [*range(3, 12), 2]:
        keys = []
        for key in passed[rating][:1 if rating == 2 else 3]:
            serial += 1
            with open(os.path.join(candidates, "Random", key + ".json")) as source:
                data = json.load(source)
            data["name"] = f"levelRandom.{serial}"
            keys.append((f"levelRandom.{serial}.{rating}", sum(VALUE.get(i["itemTag"], 0) for i in data["items"])))
            with open(os.path.join(folder, keys[-1][0] + ".json"), "w") as out:
                out.write(json.dumps(data, indent=2) + "\n")
        meta += [f"{key},{rating},{value}" for key, value in keys + keys[:1]]
    with open(os.path.join(folder, "Meta.csv"), "w") as out:
        out.write("\n".join(meta) + "\n")


if __name__ == "__main__":
    if sys.argv[1] == "levels":
        make_levels(sys.argv[2])
    elif sys.argv[1] == "candidates":
        make_candidates(sys.argv[2], int(sys.argv[3]), [int(level) for level in sys.argv[4:]] or range(1, 11))
    elif sys.argv[1] == "gather-random":
        gather_random(sys.argv[2], sys.argv[3], *[int(rating) for rating in sys.argv[4:6]])
    elif sys.argv[1] == "ship-random":
        ship_random(sys.argv[2], sys.argv[3], sys.argv[4])
    else:
        make_random(sys.argv[2], *[int(first) for first in sys.argv[3:4]])
