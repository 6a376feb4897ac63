#!/usr/bin/env python3
"""Writes assets/GameData.json from the level model in docs/content.md.

Usage: gen_gamedata.py [--model docs/content.md] [--out assets/GameData.json]

The model's tables are the only input; the output is byte-for-byte the same on every run, so a
test can compare the committed file with a fresh one. tools/gen_menu.py reads the map's star and
key thresholds from the same model through map_rows() and world_keys().
"""

import argparse
import json
import math
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
LEVEL_COUNT = 150
CAMPAIGN_LAST = 145
SUB_LEVELS = 3


class ModelError(Exception):
    pass


def read_tables(text):
    """Returns {heading: [row dicts]} for every markdown table under a '## ' heading."""
    tables = {}
    heading = None
    header = None
    for raw in text.splitlines():
        line = raw.strip()
        if line.startswith("## "):
            heading, header = line[3:].strip(), None
            continue
        if not line.startswith("|") or heading is None:
            header = None  # a table ends at the first line that is not a row
            continue
        cells = [c.strip() for c in line.strip("|").split("|")]
        if header is None:
            header = cells
            tables.setdefault(heading, [])
        elif all(re.fullmatch(r"-+", c) for c in cells):
            continue
        else:
            if len(cells) != len(header):
                raise ModelError(f"table '{heading}': row '{line}' has {len(cells)} cells, expected {len(header)}")
            tables[heading].append(dict(zip(header, cells)))
    return tables


def need(tables, name):
    if name not in tables or not tables[name]:
        raise ModelError(f"the model has no table under '## {name}'")
    return tables[name]


def to_int(value, where):
    if not re.fullmatch(r"-?\d+", value):
        raise ModelError(f"{where}: '{value}' is not a whole number")
    return int(value)


def load_model(path):
    with open(path, encoding="utf-8") as f:
        tables = read_tables(f.read())

    bands = {}
    for row in need(tables, "Bands"):
        band = to_int(row["band"], "Bands")
        first, last = (to_int(x, "Bands levels") for x in row["levels"].split("-"))
        bands[band] = {
            "first": first,
            "last": last,
            "buffet": to_int(row["buffet"], "Bands buffet"),
            "layout": to_int(row["layout"], "Bands layout"),
            "gp_no": to_int(row["GP_NO"], "Bands GP_NO"),
            "price": to_int(row["dish price"], "Bands dish price"),
            "more angry": to_int(row["more angry allowed"], "Bands more angry allowed"),
            "dishes": [],   # (from level, [ids])
            "unlocks": [],  # (from level, position)
            "tutorial": [],  # the chain its first level's first job teaches, in order
            "once": frozenset(),  # ids of which a customer orders at most one
        }
    for row in need(tables, "Dishes"):
        band = bands[to_int(row["band"], "Dishes")]
        ids = row["product ids"].split()
        if not ids:
            raise ModelError(f"Dishes: a row of band {row['band']} names no product id")
        band["dishes"].append((to_int(row["from level"], "Dishes"), ids))
    for row in tables.get("One a customer", []):
        band = bands[to_int(row["band"], "One a customer")]
        band["once"] = frozenset(row["product ids"].split())
    for row in need(tables, "Unlock items"):
        band = bands[to_int(row["band"], "Unlock items")]
        for p in row["positions"].split():
            band["unlocks"].append((to_int(row["from level"], "Unlock items"), to_int(p, "Unlock items")))

    for row in need(tables, "Tutorial openings"):
        level = to_int(row["level"], "Tutorial openings")
        band = band_of(bands, level)
        if level != band["first"]:
            raise ModelError(f"Tutorial openings: level {level} is not the first level of its band")
        band["tutorial"] = row["chain"].split()
        if not band["tutorial"]:
            raise ModelError(f"Tutorial openings: level {level} names no product id")

    curve = {}
    for row in need(tables, "Curve"):
        curve[row["name"]] = float(row["value"])
    for band_no, band in bands.items():
        if not any(f <= band["first"] for f, _ in band["dishes"]):
            raise ModelError(f"band {band_no} serves nothing on its first level {band['first']}")
        if not band["tutorial"]:
            raise ModelError(f"band {band_no} has no row under '## Tutorial openings'")
    return bands, curve


class Draw:
    """A small fixed generator (xorshift32), so the output never depends on Python's own."""

    def __init__(self, seed):
        self.state = (seed * 2654435761 + 0x9E3779B9) & 0xFFFFFFFF or 1

    def next(self):
        x = self.state
        x ^= (x << 13) & 0xFFFFFFFF
        x ^= x >> 17
        x ^= (x << 5) & 0xFFFFFFFF
        self.state = x
        return x

    def below(self, n):
        return self.next() % n


def round_half_up(x):
    return int(math.floor(x + 0.5))


def band_of(bands, level):
    for band in bands.values():
        if band["first"] <= level <= band["last"] or level == band["buffet"]:
            return band
    raise ModelError(f"level {level} is in no band")


def orders(draw, menu, count, most, first_dish=None, once=frozenset()):
    """`once`: ids of which a customer orders at most one (they all wait on one station)."""
    def allowed(pid, picks):
        return pid not in picks and not (pid in once and any(q in once for q in picks))

    rows = []
    for i in range(count):
        if i == 0 and first_dish:
            rows.append([first_dish])
            continue
        n = 1 + draw.below(most)
        n = min(n, len(menu))
        picks = []
        while len(picks) < n and any(allowed(pid, picks) for pid in menu):
            pid = menu[draw.below(len(menu))]
            if allowed(pid, picks):
                picks.append(pid)
        rows.append(picks)
    return rows


def sub_level(bands, curve, level, s):
    band = band_of(bands, level)
    buffet = level == band["buffet"]
    draw = Draw(level * 10 + s)
    if buffet:
        menu = [pid for _, ids in band["dishes"] for pid in ids]
        unlocks = sorted({p for _, p in band["unlocks"]})
        rows = orders(draw, menu, int(curve["buffet customers"]), 3, once=band["once"])
        return {
            "Time": 0, "Dishes": int(curve["buffet dishes"]), "Thumbs Up": 0, "Coins": 0, "Key": 0,
            "Customer Time": int(curve["buffet patience"]), "Side Target Number": 0,
            "GP_NO": band["gp_no"], "Unlock Items": unlocks, "Customers": rows,
        }

    g = (level - 1) / (CAMPAIGN_LAST - 1)
    k = level - band["first"]
    menu = [pid for start, ids in band["dishes"] if start <= level for pid in ids]
    new_here = [ids[0] for start, ids in band["dishes"] if start == level]
    unlocks = sorted({p for start, p in band["unlocks"] if start <= level})

    tutorial = k == 0 and s == 0
    if tutorial:
        # The chain's dishes in the order its steps teach them, one a customer, started again from
        # its first dish while the opening still wants customers.
        chain = band["tutorial"]
        count = max(int(curve["tutorial customers"]), len(chain))
        rows = [[chain[i % len(chain)]] for i in range(count)]
    else:
        count = round_half_up(curve["customers at start"] + curve["customers added"] * g) + s
        most = 1 if k < curve["two dishes from k"] else 2 if k < curve["three dishes from k"] else 3
        rows = orders(draw, menu, count, most, new_here[0] if new_here else None, band["once"])
    ordered = sum(len(r) for r in rows)
    patience = int(curve["patience at start"] - round_half_up(curve["patience lost"] * g)
                   - curve["patience per sub-level"] * s)
    if tutorial:
        patience = int(curve["tutorial patience"])

    time = dishes = thumbs = coins = 0
    if s == 0:
        coins = max(10, math.floor(band["price"] * ordered * curve["coin share"] / 10) * 10)
    elif s == 1:
        dishes = math.ceil(ordered * curve["dish share"])
        time = int(curve["clock base"] + curve["clock per customer"] * count)
    else:
        thumbs = max(1, count - 1 - round_half_up(curve["angry allowed"] * g) - band["more angry"])
    # A thumbs-up job already allows some customers to lose their thumbs up, so forbidding an angry
    # one there would ask every customer's; it goes with the dish job on the clock instead.
    side = 0
    if k >= curve["side target from k"]:
        if s == 2:
            side = 1 + level % 2
        elif s == 1 and level % 3 == 2:
            side = 3
    return {
        "Time": time, "Dishes": dishes, "Thumbs Up": thumbs, "Coins": coins, "Key": 1 if s == 2 else 0,
        "Customer Time": patience, "Side Target Number": side, "GP_NO": band["gp_no"],
        "Unlock Items": unlocks, "Customers": rows,
    }


def render(bands, curve):
    def customer(row):
        return {f"Order {i + 1}": pid for i, pid in enumerate(row)}

    out = ['{"Levels": [', "  [],"]
    for level in range(1, LEVEL_COUNT + 1):
        subs = []
        for s in range(SUB_LEVELS):
            obj = sub_level(bands, curve, level, s)
            obj["Customers"] = [customer(r) for r in obj["Customers"]]
            subs.append("    [" + json.dumps(obj, ensure_ascii=False) + "]")
        tail = "," if level < LEVEL_COUNT else ""
        out.append("  [\n" + ",\n".join(subs) + "\n  ]" + tail)
    out.append("]}")
    return "\n".join(out) + "\n"


def load_map(path=None):
    """The map's thresholds by band: {band: (stars that open its levels, keys its world needs)}."""
    with open(path or os.path.join(ROOT, "docs", "content.md"), encoding="utf-8") as f:
        tables = read_tables(f.read())
    worlds = {}
    for row in need(tables, "Map"):
        worlds[to_int(row["band"], "Map")] = (to_int(row["stars"], "Map stars"), to_int(row["keys"], "Map keys"))
    order = sorted(worlds)
    for a, b in zip(order, order[1:]):
        if worlds[b][0] < worlds[a][0] or worlds[b][1] < worlds[a][1]:
            raise ModelError(f"Map: band {b} needs fewer stars or keys than band {a}")
    return worlds


def map_rows(path=None):
    """{level: (requiredKeys, slotKeys)} of every level button 1 to 150. A campaign level opens at its
    band's star total and its key label counts towards the next band's; the buffet tables need none."""
    bands, _ = load_model(path or os.path.join(ROOT, "docs", "content.md"))
    worlds = load_map(path)
    rows = {}
    numbers = sorted(bands)
    for i, band_no in enumerate(numbers):
        band = bands[band_no]
        stars = worlds[band_no][0]
        slot = worlds[numbers[i + 1]][0] if i + 1 < len(numbers) else stars
        for level in range(band["first"], band["last"] + 1):
            rows[level] = (stars, slot)
        rows[band["buffet"]] = (0, 0)
    missing = [level for level in range(1, LEVEL_COUNT + 1) if level not in rows]
    if missing:
        raise ModelError(f"Map: levels {missing[0]} to {missing[-1]} are in no band")
    return rows


def world_keys(path=None):
    """The keys each world of the main menu's picker needs, world 1 first."""
    worlds = load_map(path)
    return [worlds[b][1] for b in sorted(worlds)]


def world_stars(path=None):
    """The star total that opens each world, world 1 first."""
    worlds = load_map(path)
    return [worlds[b][0] for b in sorted(worlds)]


def main(argv):
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--model", default=os.path.join(ROOT, "docs", "content.md"))
    parser.add_argument("--out", default=os.path.join(ROOT, "assets", "GameData.json"))
    args = parser.parse_args(argv)
    try:
        bands, curve = load_model(args.model)
        text = render(bands, curve)
    except (ModelError, KeyError, ValueError) as e:
        print(f"gen_gamedata: {args.model}: {e}", file=sys.stderr)
        return 1
    with open(args.out, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
