#!/usr/bin/env python3
"""Usage: records.py RECORDS [SESSIONS PLAYED LEVEL SCORE PASS_PRICE]

Checks what must hold between the saved records that vantrelo-saves printed to the file RECORDS: the run no
further than the highest level reached (a run starts at level 1 before any is won), its money from the levels
won no more than the high score (a run that a pass has just moved on may be a level ahead of both), and,
given the counts after the kill before, none of them fewer. Prints the counts, and the run's price of a pass,
for the next time, or what does not hold, and fails."""

import json
import sys

COUNTS = ["session", "totalLevelPlayed", "highestLevel", "highestScore"]


def faults(profile, run, before):
    # A level passed with rubies or a video is saved run first, so that a kill between the two files keeps
    # the pass and not the payment: a run whose pass price has moved since the kill before may stand one
    # level, and that level's takings, ahead.
    passed = run["reviveRubyCost"] > 1 and (len(before) <= len(COUNTS) or run["reviveRubyCost"] != before[-1])
    if run["levelIndex"] > max(profile["highestLevel"] + passed, 1):
        yield f"the run is at level {run['levelIndex']}, above the highest level reached, {profile['highestLevel']}"
    if run["baseMoney"] > profile["highestScore"] and not passed:
        yield f"the run holds {run['baseMoney']} from the levels won, above the high score of {profile['highestScore']}"
    for name, last in zip(COUNTS, before):
        if profile[name] < last:
            yield f"{name} went back from {last} to {profile[name]}"


def main():
    with open(sys.argv[1], encoding="utf-8") as file:
        records = json.load(file)
    profile, run = records["kDBM-pd"], records["kDBM-lv"]
    found = list(faults(profile, run, [int(count) for count in sys.argv[2:]]))
    held = [profile[name] for name in COUNTS] + [run["reviveRubyCost"]]
    print("; ".join(found) if found else " ".join(str(count) for count in held))
    sys.exit(1 if found else 0)


if __name__ == "__main__":
    main()
