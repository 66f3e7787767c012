"""Tests of the level tool: boards the model cannot prove winnable are refused naming the level
and the reason, the generator gives the same level for the same seed and only levels that meet
their difficulty, and levels too easy for their place are flagged.

    python3 -m unittest discover -s tools/levels -p "test_*.py"
"""

import dataclasses
import os
import sys
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import levels  # noqa: E402
from generate import Difficulty, generate  # noqa: E402
from model import Board, Unsolvable, analyse  # noqa: E402
from write import N, Level  # noqa: E402

SMALL = Difficulty(ropes=3, crossings=1, min_moves=2, max_moves=5, winning_share=0.5)


class RefusedBoards(unittest.TestCase):
    def test_a_board_the_model_cannot_win_is_refused_with_the_reason(self):
        cases = [
            # Every pin of the crossing ropes locked: no move frees them.
            ("no solution within", Level(N, 90, "3x5", [("Red", "A1", "C3"), ("Blue", "C1", "A3")],
                                         locked=["Red A", "Red B", "Blue A", "Blue B"])),
            ("free from the start: Blue",
             Level(N, 91, "3x5", [("Red", "A1", "C3"), ("Green", "C1", "A3"),
                                  ("Blue", "A5", "C5")])),
            # The red rope passes under half a slot from the blue pin in A2 without touching it.
            ("too close to call", Level(N, 92, "3x5", [("Red", "A1", "B3"), ("Blue", "A2", "A4")])),
            ("Red A -> C3 is not a clear move",
             Level(N, 93, "3x5", [("Red", "A1", "C3"), ("Blue", "C1", "A3")],
                   solution=[("Red A", "C3")])),
        ]
        for reason, level in cases:
            with self.subTest(reason):
                with self.assertRaises(Unsolvable) as refused:
                    levels.solve(level)
                self.assertIn(level.label, str(refused.exception))
                self.assertIn(reason, str(refused.exception))

    def test_a_level_too_easy_for_its_place_is_flagged(self):
        one_move = Level(N, 10, "3x5", [("Red", "C2", "A4"), ("Blue", "B1", "C3")])
        found, _ = levels.solve(one_move)
        self.assertEqual(found.fewest, 1)
        self.assertIn("won by a single move", levels.difficulty_faults(one_move, found))
        one_move.number = 1
        self.assertNotIn("won by a single move", levels.difficulty_faults(one_move, found))


class Generator(unittest.TestCase):
    def test_the_same_seed_gives_the_same_level_and_another_seed_another(self):
        first, again, other = generate(SMALL, 4), generate(SMALL, 4), generate(SMALL, 5)
        self.assertEqual((first.ropes, first.bolts, first.locked),
                         (again.ropes, again.bolts, again.locked))
        self.assertEqual(first.analysis.solution, again.analysis.solution)
        self.assertNotEqual(first.ropes, other.ropes)

    def test_a_generated_level_meets_its_difficulty(self):
        difficulty = dataclasses.replace(SMALL, bolts=1, locked=1, free_slots=4, min_moves=3,
                                         winning_share=0.2)
        made = generate(difficulty, 2)
        board = Board(difficulty.slot_set, made.ropes, made.bolts, made.locked)
        found = analyse(board, "generated")
        self.assertEqual(len(made.ropes), 3)
        self.assertEqual(len(made.locked), 1)
        # One bolt between slots, and bolts standing in the slots beyond the free ones.
        self.assertEqual(sum(isinstance(b, tuple) for b in made.bolts), 1)
        self.assertEqual(sum(isinstance(b, str) for b in made.bolts), 15 - 6 - 4)
        self.assertGreaterEqual(found.fewest, 3)
        self.assertGreaterEqual(found.crossings, 1)
        self.assertLessEqual(found.winning_first, 0.2 * found.first_moves)

    def test_a_difficulty_no_layout_can_meet_is_refused(self):
        impossible = dataclasses.replace(SMALL, ropes=2, crossings=1, min_moves=5, max_moves=5)
        with self.assertRaises(Unsolvable) as refused:
            generate(impossible, 1, "Normal 77")
        self.assertIn("Normal 77: no layout of", str(refused.exception))

    def test_a_difficulty_that_cannot_fit_its_board_is_refused(self):
        with self.assertRaises(ValueError):
            generate(dataclasses.replace(SMALL, ropes=7, free_slots=2), 1)


if __name__ == "__main__":
    unittest.main()
