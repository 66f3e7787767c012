#!/usr/bin/env python3
"""Level design tool: the level list (hand-made boards and boards generated from a difficulty and
a seed), each solved by the planar model of model.py, and the writer of the level templates, of
the scenario scripts that prove each level is winnable in the game, of the play scene's level
lists, the boss and challenge tables, and of the set's curve in docs/levels.md.

    python3 tools/levels/levels.py          # writes all of it
    python3 tools/levels/levels.py --check  # solves and reports every level, and names every
                                            # file that differs from what it would write
"""

import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from generate import TIERS, generate  # noqa: E402
from model import Board, Unsolvable, analyse, check_solution  # noqa: E402
from report import report_files  # noqa: E402
from write import B, C, N, Level, apply, level_files, mode_list_files, mode_table_files  # noqa

# Normal levels from this one on may be won by a single move: the tutorial and the first boards.
FIRST_HARD_LEVEL = 3

HAND_MADE = [
    # The tutorial: two ropes cross; one pin to a free slot frees both. The move is two slots to
    # the left, the way the tutorial's hand slides.
    Level(N, 1, "3x5", [("Red", "C2", "A4"), ("Blue", "B1", "C3")], solution=[("Red A", "A2")],
          tutorial=True),
    # More ropes, then each new element in turn: bolts, locked pins, and tangles that need their
    # moves in the right order.
    Level(N, 2, "3x5", [("Red", "B4", "B2"), ("Cyan", "C1", "A3"), ("Yellow", "C4", "B3")]),
    Level(N, 3, "3x5", [("Pink", "A4", "C2"), ("Yellow", "A2", "C4"), ("Blue", "B1", "B3")]),
    Level(N, 4, "3x5", [("Blue", "B2", "A1"), ("Yellow", "A4", "B1")], bolts=[(-0.5, 1.5)]),
    Level(N, 5, "3x5", [("Green", "C2", "A4"), ("Blue", "C3", "A2"), ("Orange", "B3", "B1")],
          bolts=[(0.5, 0.5)]),
    Level(N, 6, "3x5", [("DarkGreen", "C2", "B5"), ("Red", "C3", "A1"), ("Pink", "A4", "B1")],
          locked=["DarkGreen A"]),
    Level(N, 7, "3x5", [("Purple", "C4", "B3"), ("Cyan", "B2", "C5"), ("Orange", "B1", "A2"),
                        ("Yellow", "A4", "A1")]),
    Level(N, 8, "3x5", [("Cyan", "C4", "C1"), ("DarkGreen", "A5", "C3"), ("Orange", "A4", "B5"),
                        ("Pink", "C2", "B3")], bolts=[(0.5, 1.5)], locked=["Orange A"]),
    Level(N, 9, "3x5", [("Blue", "C3", "C5"), ("Red", "B5", "B3"), ("Purple", "C4", "A5"),
                        ("Yellow", "A4", "C2")], locked=["Yellow A", "Yellow B"]),
    Level(N, 10, "3x5", [("Pink", "B3", "A4"), ("Orange", "C1", "A3"), ("Blue", "C2", "C5"),
                         ("Cyan", "A1", "C3"), ("Purple", "B4", "B1")], bolts=[(-0.5, 1.5)],
          locked=["Blue B"]),
    Level(N, 11, "3x5", [("Green", "C5", "A5"), ("Orange", "A4", "C4"), ("Blue", "B2", "A1"),
                         ("Red", "C3", "B5"), ("Purple", "B1", "A3")], bolts=[(0.5, -1.5)],
          locked=["Orange B", "Purple B"]),
    Level(N, 12, "3x5", [("Pink", "B5", "A3"), ("DarkGreen", "C2", "B1"), ("Red", "B3", "A4"),
                         ("Blue", "B4", "A5"), ("Yellow", "B2", "C1")],
          bolts=[(0.5, 0.5), (-0.5, -1.5)], locked=["DarkGreen B", "Red A"]),
    Level(N, 13, "3x5", [("DarkGreen", "C2", "A1"), ("Green", "A5", "B3"), ("Pink", "A2", "C4"),
                         ("Cyan", "C1", "B2"), ("Blue", "A3", "B4")], bolts=[(0.5, 1.5)],
          locked=["Cyan B"]),
    Level(N, 14, "3x5", [("Yellow", "C3", "B4"), ("Purple", "B5", "C4"), ("DarkGreen", "C5", "B3"),
                         ("Red", "C2", "A1"), ("Blue", "B1", "A2")],
          bolts=[(-0.5, 0.5), (0.5, -0.5)], locked=["Purple B"]),
    Level(N, 15, "3x5", [("Pink", "A4", "B5"), ("Purple", "A2", "C4"), ("Red", "A5", "A3"),
                         ("Green", "C5", "C2"), ("Yellow", "B2", "C1"), ("Blue", "B1", "B4")],
          locked=["Green B"]),
    Level(N, 16, "3x5", [("Cyan", "C4", "A2"), ("Pink", "A3", "C1"), ("Yellow", "C5", "B3"),
                         ("Purple", "C3", "B4"), ("Blue", "A1", "C2")], bolts=[(-0.5, 1.5)],
          locked=["Blue B", "Purple B"]),
    Level(N, 17, "3x5", [("Blue", "A3", "B5"), ("Yellow", "C4", "A5"), ("Orange", "A2", "B1"),
                         ("Red", "C5", "C3"), ("Purple", "A1", "C1"), ("Pink", "B3", "A4")],
          bolts=[(-0.5, -0.5)], locked=["Pink A"]),
    Level(N, 18, "3x5", [("Green", "A5", "C3"), ("Blue", "B3", "A4"), ("Orange", "A2", "B1"),
                         ("Red", "B2", "C1"), ("Purple", "C4", "A3"), ("Pink", "C2", "A1")],
          bolts=[(0.5, 1.5)], locked=["Blue B", "Orange B"]),
    Level(B, 1, "4x5", [("Blue", "D4", "A5"), ("Purple", "C2", "C5"), ("Pink", "B5", "A4"),
                        ("Red", "B3", "A1"), ("Green", "A2", "C3")], bolts=[(-1.0, 0.5)],
          locked=["Red A"], reward=50, time=120),
    Level(B, 2, "4x5", [("Purple", "A4", "B5"), ("DarkGreen", "B2", "C1"), ("Blue", "C4", "B1"),
                        ("Red", "A2", "C2"), ("Orange", "C5", "A3"), ("Yellow", "A5", "C3")],
          bolts=[(1.0, 0.5), (1.0, 1.5)], locked=["DarkGreen B", "Orange A"], reward=60, time=150),
    # The first two challenges leave no spare move.
    Level(C, 1, "3x5", [("Pink", "C4", "C2"), ("Yellow", "B2", "A4"), ("Cyan", "A3", "C1"),
                        ("DarkGreen", "C3", "A2")], bolts=[(-0.5, 1.5)], locked=["Cyan B"], slack=0,
          price=100, reward=150),
    Level(C, 2, "3x5", [("Purple", "C1", "A1"), ("Orange", "A5", "C3"), ("Cyan", "A2", "B1"),
                        ("Green", "C5", "A4"), ("DarkGreen", "C4", "A3")], bolts=[(-0.5, -0.5)],
          locked=["DarkGreen B", "Purple B"], slack=0, price=200, reward=300),
]


def generated(mode, number, tier, seed, **fields):
    """A level whose board the generator lays out from the named difficulty and the seed."""
    difficulty = TIERS[tier]
    made = generate(difficulty, seed, f"{mode} {number}")
    return Level(mode, number, difficulty.slot_set, made.ropes, made.bolts, made.locked,
                 slack=difficulty.slack, origin=f"{tier}, seed {seed}", **fields)


def boss_countdown(limit):
    """A boss level's countdown: twenty seconds for each move of its limit and half a minute
    more, in whole tens."""
    return -(-(30 + 20 * limit) // 10) * 10


# The launch set after the hand-made boards, as (mode, number, difficulty, seed, fields): the
# second slot set, then harder boards, and the last ten normal levels (the ones that repeat) the
# hardest; boss rewards rise by ten coins, challenge prices by a hundred, paying half again.
# Every one is played in the game by its script.
GENERATED = (
    [(N, n, "board", seed, {}) for n, seed in zip(range(19, 22), [1, 2, 3])]
    + [(N, n, "medium", seed, {}) for n, seed in zip(range(22, 26), [5, 2, 3, 4])]
    + [(N, n, "wide", seed, {}) for n, seed in zip(range(26, 29), [1, 2, 3])]
    + [(N, n, "hard", seed, {}) for n, seed in zip(range(29, 33), [1, 2, 3, 4])]
    + [(N, n, "expert", seed, {}) for n, seed in zip(range(33, 43, 2), [1, 2, 6, 4, 5])]
    + [(N, n, "wide-expert", seed, {}) for n, seed in zip(range(34, 43, 2), [21, 33, 8, 9, 12])]
    + [(B, n, "wide", seed, {"reward": 40 + 10 * n}) for n, seed in zip(range(3, 6), [4, 5, 6])]
    + [(B, n, "wide-expert", seed, {"reward": 40 + 10 * n})
       for n, seed in zip(range(6, 9), [22, 19, 20])]
    + [(C, n, "challenge", seed, {"price": 100 * n, "reward": 150 * n})
       for n, seed in zip(range(3, 8), [1, 2, 3, 4, 6])]
    + [(C, n, "hard-challenge", seed, {"price": 100 * n, "reward": 150 * n})
       for n, seed in zip(range(8, 13), [1, 2, 3, 4, 5])]
)


# Boards the model won but the game did not play out when their scripts ran (too few ropes
# cleared, a rope left inside a pin, or ropes slow to come to rest): not shipped, each replaced by an unused seed of its difficulty that plays out. As (level, difficulty,
# seed, what the game did).
REFUSED_IN_GAME = [
    ("Normal 22", "medium", 1,
     "a rope swung round its pin dragged a rope lying over it round that pin"),
    ("Normal 34", "wide-expert", 1, "a rope pulled from under another twisted round it"),
    ("Normal 36", "wide-expert", 7,
     "once carried pins lifted the ropes lying over them, its solution cleared 3 of 6 ropes"),
    ("Normal 36", "wide-expert", 32, "its ropes opened 0.025 inside another rope's pin"),
    ("Boss 6", "wide-expert", 16, "a rope sank 0.035 into a carried pin's model"),
    ("Challenge 7", "challenge", 5,
     "once carried pins lifted the ropes lying over them, its solution cleared 2 of 5 ropes"),
    ("Normal 37", "expert", 3,
     "after its first move a rope crawled off another for 4 s before it came to rest"),
]


def ordered(levels):
    return sorted(levels, key=lambda level: ((N, B, C).index(level.mode), level.number))


def solve(level):
    """The level's analysis and its stored solution; raises Unsolvable naming the level."""
    board = Board(level.slot_set, level.ropes, level.bolts, level.locked)
    found = analyse(board, level.label)
    if level.solution:
        check_solution(board, level.label, level.solution)
    return found, list(level.solution or found.solution)


def difficulty_faults(level, found):
    """What makes a level too easy for its place in the set."""
    faults = []
    if level.mode == N and level.number >= FIRST_HARD_LEVEL and found.fewest < 2:
        faults.append("won by a single move")
    if 2 * found.winning_first >= found.first_moves:
        faults.append(f"won by most first moves ({found.winning_first} of {found.first_moves})")
    return faults


def main():
    check_only = "--check" in sys.argv
    levels, failed = list(HAND_MADE), False
    for mode, number, tier, seed, fields in GENERATED:
        try:
            levels.append(generated(mode, number, tier, seed, **fields))
        except Unsolvable as e:
            print(e)
            failed = True
    levels = ordered(levels)
    files, rows = {}, []
    for level in levels:
        try:
            found, solution = solve(level)
        except Unsolvable as e:
            print(e)
            failed = True
            continue
        faults = difficulty_faults(level, found)
        if faults:
            print(f"{level.label}: " + "; ".join(faults))
            failed = True
        limit = level.moves(solution)
        if level.mode == B and level.time is None:
            level.time = boss_countdown(limit)
        print(f"{level.mode:9} {level.number:2}: {len(level.ropes)} ropes, {found.crossings} "
              f"crossings, fewest {found.fewest}, winning first moves {found.winning_first} of "
              f"{found.first_moves}: " + ", ".join(f"{p}->{s}" for p, s in solution))
        files.update(level_files(level, solution))
        rows.append((level, found, limit))
    if failed:
        sys.exit(1)
    files.update(mode_list_files(levels))
    files.update(mode_table_files(levels))
    files.update(report_files(rows, REFUSED_IN_GAME))
    differing = apply(files, check_only)
    if differing:
        print("differs from what the level list writes: " + ", ".join(differing))
        sys.exit(1)


if __name__ == "__main__":
    main()
