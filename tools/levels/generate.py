#!/usr/bin/env python3
"""Level generator: lays out random boards of a given difficulty and keeps the first one the
planar model solves in at least the difficulty's fewest moves, with few of the first moves a
player can make starting a fewest-move win. The same difficulty and seed give the same level.

    python3 tools/levels/generate.py --tier hard --seed 7        # a named difficulty
    python3 tools/levels/generate.py --ropes 5 --crossings 3 --bolts 1 --locked 1 \\
        --free-slots 3 --slot-set 3x5 --min-moves 4 --seed 7       # one of your own
    ... --write Boss 9     # also writes assets/levels/Boss/Level 9.json and its winning script

Printed: the level as an entry for the list in levels.py, its fewest moves, its winning first
moves out of all first moves, its crossings and how many layouts were tried.
"""

import argparse
import dataclasses
import math
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from model import (MAX_SPAN, MIN_SPAN, SLOT_SETS, Board, Unsolvable, analyse,  # noqa: E402
                   slot_names, slot_position)

COLOURS = ["Blue", "Cyan", "Green", "Yellow", "Orange", "Pink", "Purple", "Red", "DarkGreen"]


@dataclasses.dataclass(frozen=True)
class Difficulty:
    """What a generated level is made of and how hard it must be."""
    ropes: int
    crossings: int = 0        # rope pairs that touch at the start, at least
    bolts: int = 0            # bolts standing between slots
    locked: int = 0           # pins that cannot be moved
    free_slots: int = 0       # open slots beside the pins; 0: every slot no pin stands in (more
                              # pins than slots less this leaves bolts standing in the rest)
    slot_set: str = "3x5"
    min_moves: int = 2        # the fewest-move win is at least this long
    max_moves: int = 7        # and found within this many moves
    slack: int = 2            # spare moves over the fewest of a boss or challenge level
    # At most this share of all first moves may begin a fewest-move win.
    winning_share: float = 0.25

    def check(self):
        cols, rows = SLOT_SETS[self.slot_set]
        if not 2 <= self.ropes <= len(COLOURS) - 1:
            raise ValueError(f"ropes: 2 to {len(COLOURS) - 1}")
        if self.free_slots and 2 * self.ropes + self.free_slots > cols * rows:
            raise ValueError(f"{self.ropes} ropes and {self.free_slots} free slots do not fit "
                             f"the {self.slot_set} board")
        if self.bolts > (cols - 1) * (rows - 1):
            raise ValueError(f"at most {(cols - 1) * (rows - 1)} bolts between slots")
        if self.locked > 2 * self.ropes - 1:
            raise ValueError("at least one pin must move")
        if not 1 <= self.min_moves <= self.max_moves:
            raise ValueError("min moves: 1 to max moves")


# The difficulties the launch set is made of, easiest first.
TIERS = {
    "board": Difficulty(ropes=5, crossings=2, locked=1, slot_set="4x5", min_moves=4, slack=3),
    "medium": Difficulty(ropes=5, crossings=3, bolts=1, locked=1, min_moves=5, slack=2),
    "wide": Difficulty(ropes=6, crossings=3, bolts=1, locked=1, free_slots=5, slot_set="4x5",
                       min_moves=5, slack=2),
    "hard": Difficulty(ropes=6, crossings=4, bolts=1, locked=1, min_moves=6, slack=1),
    "expert": Difficulty(ropes=6, crossings=4, bolts=1, locked=2, min_moves=6, max_moves=8,
                         slack=1, winning_share=0.1),
    "wide-expert": Difficulty(ropes=6, crossings=5, bolts=1, locked=2, free_slots=4,
                              slot_set="4x5", min_moves=6, max_moves=8, slack=1,
                              winning_share=0.1),
    "challenge": Difficulty(ropes=5, crossings=3, bolts=1, locked=1, min_moves=4, slack=1),
    "hard-challenge": Difficulty(ropes=6, crossings=4, bolts=1, locked=2, min_moves=5, slack=0,
                                 winning_share=0.1),
}

MAX_LAYOUTS = 6000
MAX_BOARDS = 20000  # boards the search may visit for one layout before it gives the layout up


class Generated:
    """A generated layout with what the search found about it."""

    def __init__(self, ropes, bolts, locked, analysis, layouts):
        self.ropes = ropes
        self.bolts = bolts
        self.locked = locked
        self.analysis = analysis
        self.layouts = layouts


def bolt_spots(slot_set):
    """The points between four slots, where a bolt stands clear of every pin."""
    cols, rows = SLOT_SETS[slot_set]
    return [(c + 0.5 - (cols - 1) / 2.0, r + 0.5 - (rows - 1) / 2.0)
            for c in range(cols - 1) for r in range(rows - 1)]


def random_layout(difficulty, rng):
    slots = slot_names(difficulty.slot_set)
    rng.shuffle(slots)
    blocking = len(slots) - 2 * difficulty.ropes - difficulty.free_slots \
        if difficulty.free_slots else 0
    blocked, open_slots = slots[:blocking], slots[blocking:]
    pos = lambda s: slot_position(difficulty.slot_set, s)
    colours = rng.sample(COLOURS, difficulty.ropes)
    # Two greens on one board are hard to tell apart.
    if "Green" in colours and "DarkGreen" in colours:
        return None
    ropes = []
    for colour in colours:
        a = open_slots.pop()
        partners = [s for s in open_slots if MIN_SPAN <= math.dist(pos(a), pos(s)) <= MAX_SPAN]
        if not partners:
            return None
        b = rng.choice(partners)
        open_slots.remove(b)
        ropes.append((colour, a, b))
    bolts = sorted(blocked) + rng.sample(bolt_spots(difficulty.slot_set), difficulty.bolts)
    names = [f"{c} {end}" for c, _, _ in ropes for end in "AB"]
    locked = sorted(rng.sample(names, difficulty.locked))
    return ropes, bolts, locked


def generate(difficulty, seed, label="generated level"):
    """The first layout of `seed`'s sequence that meets the difficulty. Raises Unsolvable when
    none of MAX_LAYOUTS does."""
    difficulty.check()
    # Seeded by the difficulty too, so two difficulties never share their layouts.
    rng = random.Random(f"{difficulty}/{seed}")
    for layouts in range(1, MAX_LAYOUTS + 1):
        layout = random_layout(difficulty, rng)
        if layout is None:
            continue
        ropes, bolts, locked = layout
        board = Board(difficulty.slot_set, ropes, bolts, locked)
        if board.crossings() < difficulty.crossings:
            continue
        try:
            found = analyse(board, label, difficulty.max_moves, MAX_BOARDS)
        except Unsolvable:
            continue
        if found.fewest < difficulty.min_moves:
            continue
        if found.winning_first > difficulty.winning_share * found.first_moves:
            continue
        return Generated(ropes, bolts, locked, found, layouts)
    raise Unsolvable(f"{label}: no layout of {MAX_LAYOUTS} meets {difficulty}")


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0],
                                     formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--tier", choices=sorted(TIERS),
                        help="a named difficulty; the options below change its fields")
    for field in dataclasses.fields(Difficulty):
        parser.add_argument("--" + field.name.replace("_", "-"), type=field.type,
                            choices=sorted(SLOT_SETS) if field.name == "slot_set" else None)
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--write", nargs=2, metavar=("MODE", "NUMBER"),
                        help="write the level as this mode's level NUMBER, with its script")
    args = parser.parse_args()
    if args.write and (args.write[0] not in ("Normal", "Boss", "Challenge")
                       or not args.write[1].isdigit() or int(args.write[1]) < 1):
        parser.error("--write: a mode (Normal, Boss or Challenge) and a level number from 1")
    base = TIERS[args.tier] if args.tier else None
    given = {f.name: getattr(args, f.name) for f in dataclasses.fields(Difficulty)
             if getattr(args, f.name) is not None}
    if base is None and "ropes" not in given:
        parser.error("give --tier or --ropes")
    difficulty = dataclasses.replace(base, **given) if base else Difficulty(**given)
    try:
        level = generate(difficulty, args.seed)
    except (Unsolvable, ValueError) as e:
        sys.exit(str(e))
    found = level.analysis
    print(f"ropes={level.ropes!r}, bolts={level.bolts!r}, locked={level.locked!r}")
    print(f"fewest moves {found.fewest}, winning first moves {found.winning_first} of "
          f"{found.first_moves}, crossings {found.crossings}, layouts tried {level.layouts}")
    print("solution: " + ", ".join(f"{p} -> {s}" for p, s in found.solution))
    if args.write:
        import write  # noqa: E402 (only a writing run needs the writers)
        mode, number = args.write[0], int(args.write[1])
        entry = write.Level(mode, number, difficulty.slot_set, level.ropes, level.bolts,
                            level.locked, slack=difficulty.slack)
        for path in write.level_files(entry, found.solution):
            print(f"wrote {path}")
        write.apply(write.level_files(entry, found.solution))


if __name__ == "__main__":
    main()
