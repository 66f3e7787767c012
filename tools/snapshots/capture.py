#!/usr/bin/env python3
"""Rope state snapshots: opens a board headless in the game, lets its ropes settle in the rope
physics and keeps the settled state as the board's snapshot, so that the board opens at rest.

    python3 tools/snapshots/capture.py Normal 3        # assets/LevelsData/Normal/Level 3.json
    python3 tools/snapshots/capture.py --preview       # assets/CollectionView/Preview Board.json
    python3 tools/snapshots/capture.py --all           # every level whose ropes settle visibly
    python3 tools/snapshots/capture.py --all --check   # how far the ropes move as levels ship

A level settles from its authored set-up: an existing snapshot is put aside while it is captured
(and put back if the capture fails). Each capture prints how far the ropes moved between the
first frames and the settled state; --all keeps snapshots only for levels whose ropes move at least
--threshold world units (and leaves the others' files alone). Needs the game built
(build/release/knotfall, or --knotfall).
"""

import argparse
import json
import math
import pathlib
import shutil
import subprocess
import sys
import tempfile

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets"
PREVIEW_BOARD = "Preview Board"


def run_script(knotfall, lines):
    """Runs a scenario from standard input headless, in a data directory of its own."""
    with tempfile.TemporaryDirectory() as data:
        result = subprocess.run(
            [str(knotfall), "--headless", "--fresh-data", "--data-dir", data, "--assets",
             str(ASSETS), "--script", "-"],
            input="\n".join(lines) + "\n", text=True, capture_output=True)
    if result.returncode != 0:
        raise RuntimeError(result.stderr.strip() or "the game failed")


def largest_move(early, settled):
    """The farthest any particle moved between two snapshots of the same board."""
    moved = 0.0
    for a, b in zip(early["ropeStateData"], settled["ropeStateData"]):
        for p, q in zip(a["positions"], b["positions"]):
            moved = max(moved, math.dist(p, q))
    return moved


def settle(knotfall, open_lines, board, seconds, keep=None):
    """Opens a board as it ships and lets it run: (ropes, largest particle move between the first
    frames and `seconds` later); the settled state is copied to `keep` when given."""
    board_arg = f' "{board}"' if board else ""
    with tempfile.TemporaryDirectory() as work:
        early = pathlib.Path(work) / "early.json"
        settled = pathlib.Path(work) / "settled.json"
        run_script(knotfall, open_lines + [
            "frames 2", f'ropesnapshot "{early}"{board_arg}',
            f"wait {seconds}", f'ropesnapshot "{settled}"{board_arg}'])
        early_state = json.loads(early.read_text())
        settled_state = json.loads(settled.read_text())
        if keep:
            keep.parent.mkdir(parents=True, exist_ok=True)
            shutil.copyfile(settled, keep)
    return len(settled_state["ropeStateData"]), largest_move(early_state, settled_state)


def capture(knotfall, snapshot, write_to, open_lines, board, seconds):
    """Lets the board settle from its authored set-up (its snapshot file `snapshot` put aside
    meanwhile, and put back unless it is the one written) and writes the settled state to
    `write_to`; returns (ropes, largest move)."""
    aside = None
    if snapshot.exists():
        aside = snapshot.with_suffix(".json.aside")
        shutil.move(snapshot, aside)
    try:
        result = settle(knotfall, open_lines, board, seconds, keep=write_to)
    finally:
        if aside and (write_to != snapshot or not snapshot.exists()):
            shutil.move(aside, snapshot)
        elif aside:
            aside.unlink()
    return result


def level_target(mode, number):
    return ASSETS / "LevelsData" / mode / f"Level {number}.json"


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("mode", nargs="?", choices=["Normal", "Boss", "Challenge"])
    parser.add_argument("number", nargs="?", type=int, help="the level's number (1 is the first)")
    parser.add_argument("--all", action="store_true", help="every level that settles visibly")
    parser.add_argument("--preview", action="store_true", help="the collection's preview board")
    parser.add_argument("--check", action="store_true",
                        help="with --all or a level: how far the ropes move as the levels ship "
                             "(their snapshots in place); writes nothing")
    parser.add_argument("--seconds", type=float, default=3.0, help="settling time (3)")
    parser.add_argument("--threshold", type=float, default=0.05,
                        help="with --all: the least particle move that counts as visible (0.05)")
    parser.add_argument("--knotfall", type=pathlib.Path,
                        default=ROOT / "build" / "release" / "knotfall")
    args = parser.parse_args()
    if not args.knotfall.exists():
        sys.exit(f"{args.knotfall}: not built (cmake --build build/release)")

    if args.preview:
        target = ASSETS / "CollectionView" / f"{PREVIEW_BOARD}.json"
        ropes, moved = capture(args.knotfall, target, target,
                               ["frames 1", "fire OnShowView Collection"], PREVIEW_BOARD,
                               args.seconds)
        print(f"{target.relative_to(ROOT)}: {ropes} ropes, moved up to {moved:.3f}")
        return
    if args.all:
        levels = []
        for mode in ("Normal", "Boss", "Challenge"):
            files = (ASSETS / "levels" / mode).glob("Level *.json")
            levels += sorted((mode, int(f.stem.split()[1])) for f in files)
    elif args.mode and args.number and args.number > 0:
        levels = [(args.mode, args.number)]
    else:
        parser.error("give a mode and a level number, --all or --preview")

    for mode, number in levels:
        target = level_target(mode, number)
        open_lines = [f"level {mode} {number - 1}"]
        if args.check:
            ropes, moved = settle(args.knotfall, open_lines, None, args.seconds)
            shipped = "with its snapshot" if target.exists() else "without a snapshot"
            print(f"{mode} {number}: {ropes} ropes {shipped}, moved up to {moved:.3f}")
            continue
        if args.all:
            # Measured on a copy first: a level that does not settle visibly keeps its files.
            with tempfile.TemporaryDirectory() as work:
                probe = pathlib.Path(work) / "probe.json"
                ropes, moved = capture(args.knotfall, target, probe, open_lines, None,
                                       args.seconds)
            if moved < args.threshold:
                print(f"{mode} {number}: {ropes} ropes, moved up to {moved:.3f}: at rest already")
                continue
        ropes, moved = capture(args.knotfall, target, target, open_lines, None, args.seconds)
        print(f"{target.relative_to(ROOT)}: {ropes} ropes, moved up to {moved:.3f}")


if __name__ == "__main__":
    main()
