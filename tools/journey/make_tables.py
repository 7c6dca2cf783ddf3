#!/usr/bin/env python3
"""Writes the three Journey tables into assets/journey/ from the seed tables in assets/config/.

Activities run a quarter each, back to back, from 2026 to the end of 2030 (ids from 2: id 1 keeps
no progress). Each has 120 levels whose deals come from the playable columns Round3..Round9 of the
game table, harder further along; the challenges cycle through every goal type. One level of every
map segment (levels 1-3, each six from 4 to 117, 118-120) grants a piece: the segment's last level.
A goal of turning up cards that the deal already shows face up would be won at once: the levels of
MET_AT_DEAL (found so by tests/journey) ask for the same cards on the foundations instead.
The same arguments always give the same files. Run from the repository root:

    python3 tools/journey/make_tables.py
"""
import json
import random

LEVELS = 120
FIRST_ID = 2
PAINTINGS = 21
SUITS = ["Spade", "Diamond", "Club", "Heart"]
MET_AT_DEAL = {
    1, 43, 78, 85, 106, 120, 127, 148, 183, 197, 218, 253, 260, 267, 281, 288, 295, 302, 316, 323,
    330, 358, 365, 386, 400, 421, 470, 491, 505, 561, 568, 582, 638, 701, 764, 771, 862, 904, 911,
    918, 925, 960, 995, 1002, 1079, 1086, 1107, 1156, 1163, 1205, 1226, 1297, 1331, 1352, 1359,
    1394, 1415, 1450, 1464, 1499, 1506, 1520, 1527, 1569, 1597, 1604, 1619, 1625, 1667, 1681, 1759,
    1772, 1814, 1821, 1856, 1877, 1940, 1954, 1968, 1983, 2003, 2010, 2017, 2038, 2052, 2080, 2115,
    2143, 2150, 2178, 2179, 2185, 2199, 2214, 2220, 2255, 2276, 2318, 2339, 2346, 2353, 2367,
}


def quarters():
    for year in range(2026, 2031):
        for quarter in range(4):
            start = f"{year}-{3 * quarter + 1:02d}-01T00:00:00"
            end_year, end_month = (year + 1, 1) if quarter == 3 else (year, 3 * quarter + 4)
            yield quarter + 1, start, f"{end_year}-{end_month:02d}-01T00:00:00"


def piece_levels():
    """Level numbers that grant a piece: the last level of each map segment, bottom to top."""
    return [3] + [6 * k + 9 for k in range((LEVELS - 6) // 6)] + [LEVELS]


def condition(rng, kind, n):
    suit = lambda: rng.choice(SUITS)
    if kind == 1:
        return f"{suit()};{rng.randint(1, 13)}"
    if kind == 2:
        return f"{suit()};{rng.randint(4, 7 + n // 20)}"
    if kind == 3:
        return f"{suit()};{rng.randint(1, 3 + n // 30)}"
    if kind == 4:
        first, second = rng.sample(SUITS, 2)
        return f"{first};{rng.randint(1, 2 + n // 40)};{second};{rng.randint(1, 2 + n // 40)}"
    if kind == 5:
        return str(rng.randint(6, 10 + n // 5))
    return ""


def not_met_at_deal(g, kind, value):
    """The goal of a level whose deal shows its cards face up: the same cards, to the foundations."""
    if g not in MET_AT_DEAL:
        return kind, value
    if kind == 1:
        return 3, value
    return 5, value.split(";")[1]


def main():
    rng = random.Random(20)
    game = json.load(open("assets/config/game_config.json"))
    columns = [[row[f"Round{r}"] for row in game["TableTorvelSeed"]] for r in range(3, 10)]
    activities, levels, pieces = {}, {}, {}
    for index, (season, start, end) in enumerate(quarters()):
        activity_id = FIRST_ID + index
        first = index * LEVELS + 1
        activities[str(activity_id)] = {
            "id": activity_id, "nameLanguage": f"journey_activity_name_{season}",
            "infoLanguage": f"journey_activity_info_{season}", "image": f"ui://Journey/JourneyActivity{season}",
            "startTime": start, "endTime": end, "levelRange": f"({first},{first + LEVELS - 1})"}
        granting = {n: segment for segment, n in enumerate(piece_levels())}
        for n in range(1, LEVELS + 1):
            g = first + n - 1
            kind = (n + index) % 7
            piece = 0
            if n in granting:
                segment = granting[n]
                piece = index * len(granting) + segment + 1
                quality = 3 if n == LEVELS else 2 if segment % 5 == 4 else 1
                pieces[str(piece)] = {
                    "id": piece, "quality": quality,
                    "imagePath": f"ui://Journey/JourneyPainting{segment % PAINTINGS + 1}",
                    "framePath": f"ui://Journey/JourneyFrame{quality}"}
            column = columns[min(6, (n - 1) * 7 // LEVELS)]
            value = condition(rng, kind, n)
            seed = rng.choice(column)
            kind, value = not_met_at_deal(g, kind, value)
            levels[str(g)] = {
                "id": g, "level": n, "collectionId": piece, "condition": kind,
                "conditionValue": value, "seedId": seed}
    for name, table in [("JourneyActivityRecorder", activities), ("JourneyLevelRecorder", levels),
                        ("JourneyCollectionItemRecorder", pieces)]:
        with open(f"assets/journey/{name}.json", "w") as out:
            out.write("{\n" + ",\n".join(f'  "{key}": {json.dumps(row, ensure_ascii=False)}'
                                          for key, row in table.items()) + "\n}\n")


if __name__ == "__main__":
    main()
