#!/usr/bin/env python3
"""Level design tool: the level list, a planar model of the puzzle, and the writer of the level
templates and of the scenario scripts that prove each level is winnable.

A rope is the straight segment between its two pins seen from above. It is free when that
segment keeps clear of every other remaining rope and of every bolt; after each move every
remaining rope is judged at once and the free ones leave the board with their pins. The model is
deliberately cautious: states where two ropes or a rope and a bolt pass close without touching
are not allowed in a solution, so the real ropes (which sag and bow a little) agree with it.

    python3 tools/levels/levels.py          # writes assets/levels, tests/scenarios/levels and
                                            # the level lists of assets/scenes/Knotfall.json
    python3 tools/levels/levels.py --check  # only solves and prints every level
"""

import itertools
import json
import math
import os
import sys
from collections import deque

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", ".."))

# Slot sets of the play scene: name -> (columns, rows). Slots are named column letter + row
# number, A1 nearest the camera on the left; one unit apart, centred on the board.
SLOT_SETS = {"3x5": (3, 5), "4x5": (4, 5)}

TOUCH = 0.2     # centre lines closer than this: the ropes touch
CLEAR = 0.5     # farther than this: they are clear of each other
BOLT_TOUCH = 0.3
BOLT_CLEAR = 0.55
MIN_SPAN = 1.35  # partner pins closer than this leave a loose rope that bows unpredictably
MAX_SPAN = 3.4   # farther than this the rope is stretched
# While a pin is dragged its rope sweeps the triangle between its partner pin and the dragged
# pin's path; a standing pin or a bolt in that triangle (or this close to its sides) would catch
# the rope and wrap it, so a solution never makes such a move.
SWEEP_MARGIN = 0.35


def slot_position(slot_set, name):
    cols, rows = SLOT_SETS[slot_set]
    c = ord(name[0]) - ord("A")
    r = int(name[1:]) - 1
    if not (0 <= c < cols and 0 <= r < rows):
        raise ValueError(f"no slot {name} in set {slot_set}")
    return (c - (cols - 1) / 2.0, r - (rows - 1) / 2.0)


def slot_names(slot_set):
    cols, rows = SLOT_SETS[slot_set]
    return [f"{chr(65 + c)}{r + 1}" for c in range(cols) for r in range(rows)]


def seg_point_distance(p, a, b):
    ax, az = a
    bx, bz = b
    px, pz = p
    dx, dz = bx - ax, bz - az
    length2 = dx * dx + dz * dz
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (pz - az) * dz) / length2))
    return math.hypot(px - (ax + t * dx), pz - (az + t * dz))


def segments_cross(a, b, c, d):
    def orient(p, q, r):
        return (q[0] - p[0]) * (r[1] - p[1]) - (q[1] - p[1]) * (r[0] - p[0])
    o1, o2, o3, o4 = orient(a, b, c), orient(a, b, d), orient(c, d, a), orient(c, d, b)
    return (o1 > 0) != (o2 > 0) and (o3 > 0) != (o4 > 0) and 0 not in (o1, o2, o3, o4)


def seg_distance(a, b, c, d):
    if segments_cross(a, b, c, d):
        return 0.0
    return min(seg_point_distance(c, a, b), seg_point_distance(d, a, b),
               seg_point_distance(a, c, d), seg_point_distance(b, c, d))


class Level:
    def __init__(self, mode, number, slot_set, ropes, bolts=(), locked=(), slack=2, reward=None,
                 time=None, solution=None, tutorial=False):
        self.mode = mode
        self.number = number
        self.slot_set = slot_set
        # ropes: (colour, slot of pin A, slot of pin B)
        self.ropes = list(ropes)
        # bolts: a slot name (the bolt blocks it) or an (x, z) position between slots
        self.bolts = list(bolts)
        # locked pins by name ("Red A")
        self.locked = set(locked)
        self.slack = slack
        self.reward = reward
        self.time = time
        # An authored solution (pin name, slot name) is checked by the model instead of searched:
        # the tutorial's hand shows a move of its choosing.
        self.solution = solution
        # The tutorial level carries the hand that slides from the first move's pin to its slot.
        self.tutorial = tutorial

    def pin_names(self):
        return [f"{colour} {end}" for colour, _, _ in self.ropes for end in "AB"]

    def bolt_positions(self):
        return [slot_position(self.slot_set, b) if isinstance(b, str) else b for b in self.bolts]

    def blocked_slots(self):
        return {b for b in self.bolts if isinstance(b, str)}


def inside_triangle(p, a, b, c):
    def side(u, v, w):
        return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
    d1, d2, d3 = side(a, b, p), side(b, c, p), side(c, a, p)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


def sweep_is_clear(level, pins, remaining, moved_pin, target):
    """Whether dragging pin `moved_pin` to `target` sweeps its rope past no pin and no bolt."""
    pos = lambda slot: slot_position(level.slot_set, slot)
    partner = pos(pins[moved_pin ^ 1])
    start, end = pos(pins[moved_pin]), pos(target)
    obstacles = level.bolt_positions() + [
        pos(pins[k]) for i in remaining for k in (2 * i, 2 * i + 1)
        if k not in (moved_pin, moved_pin ^ 1)]
    for p in obstacles:
        if inside_triangle(p, partner, start, end):
            return False
        if min(seg_point_distance(p, partner, start), seg_point_distance(p, start, end),
               seg_point_distance(p, partner, end)) < SWEEP_MARGIN:
            return False
    return True


def judge(level, pins, remaining):
    """Which remaining ropes are free, or None when some pair is too close to call."""
    bolts = level.bolt_positions()
    seg = {}
    for i in remaining:
        seg[i] = (slot_position(level.slot_set, pins[2 * i]),
                  slot_position(level.slot_set, pins[2 * i + 1]))
    free = []
    for i in remaining:
        a, b = seg[i]
        span = math.dist(a, b)
        if span < MIN_SPAN or span > MAX_SPAN:
            return None
        touching = False
        for j in remaining:
            if j == i:
                continue
            d = seg_distance(a, b, *seg[j])
            if TOUCH <= d <= CLEAR:
                return None
            touching |= d < TOUCH
        for bolt in bolts:
            d = seg_point_distance(bolt, a, b)
            if BOLT_TOUCH <= d <= BOLT_CLEAR:
                return None
            touching |= d < BOLT_TOUCH
        if not touching:
            free.append(i)
    return free


def solve(level, max_depth=8):
    """Fewest moves that clear every rope: a list of (pin name, slot name)."""
    names = level.pin_names()
    start = tuple(s for _, a, b in level.ropes for s in (a, b))
    all_slots = [s for s in slot_names(level.slot_set) if s not in level.blocked_slots()]
    first = judge(level, start, range(len(level.ropes)))
    if first is None:
        raise ValueError(f"{level.mode} {level.number}: two pieces pass too close to call at the start")
    if first:
        free = ", ".join(level.ropes[i][0] for i in first)
        raise ValueError(f"{level.mode} {level.number}: free from the start: {free}")
    start_state = (start, frozenset(range(len(level.ropes))))
    queue = deque([(start_state, [])])
    seen = {start_state}
    while queue:
        (pins, remaining), path = queue.popleft()
        if len(path) >= max_depth:
            continue
        taken = {pins[k] for i in remaining for k in (2 * i, 2 * i + 1)}
        for i in sorted(remaining):
            for k in (2 * i, 2 * i + 1):
                if names[k] in level.locked:
                    continue
                for slot in all_slots:
                    if slot in taken or not sweep_is_clear(level, pins, remaining, k, slot):
                        continue
                    moved = pins[:k] + (slot,) + pins[k + 1:]
                    free = judge(level, moved, remaining)
                    if free is None:
                        continue
                    left = remaining - set(free)
                    step = path + [(names[k], slot)]
                    if not left:
                        return step
                    state = (moved, left)
                    if state not in seen:
                        seen.add(state)
                        queue.append((state, step))
    raise ValueError(f"{level.mode} {level.number}: no solution within {max_depth} moves")


def check_solution(level):
    """The authored solution, replayed in the model: every move sweeps clear and the last one
    leaves no rope."""
    names = level.pin_names()
    pins = tuple(s for _, a, b in level.ropes for s in (a, b))
    remaining = frozenset(range(len(level.ropes)))
    for pin, slot in level.solution:
        k = names.index(pin)
        taken = {pins[j] for i in remaining for j in (2 * i, 2 * i + 1)}
        if slot in taken or slot in level.blocked_slots() or not sweep_is_clear(
                level, pins, remaining, k, slot):
            raise ValueError(f"{level.mode} {level.number}: {pin} -> {slot} is not a clear move")
        pins = pins[:k] + (slot,) + pins[k + 1:]
        free = judge(level, pins, remaining)
        if free is None:
            raise ValueError(f"{level.mode} {level.number}: after {pin} -> {slot} too close to call")
        remaining = remaining - set(free)
    if remaining:
        raise ValueError(f"{level.mode} {level.number}: the authored solution leaves ropes")
    return list(level.solution)


# ---- The levels ---------------------------------------------------------------------------------

N, B, C = "Normal", "Boss", "Challenge"
LEVELS = [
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
    # Challenges leave no spare move.
    Level(C, 1, "3x5", [("Pink", "C4", "C2"), ("Yellow", "B2", "A4"), ("Cyan", "A3", "C1"),
                        ("DarkGreen", "C3", "A2")], bolts=[(-0.5, 1.5)], locked=["Cyan B"], slack=0),
    Level(C, 2, "3x5", [("Purple", "C1", "A1"), ("Orange", "A5", "C3"), ("Cyan", "A2", "B1"),
                        ("Green", "C5", "A4"), ("DarkGreen", "C4", "A3")], bolts=[(-0.5, -0.5)],
          locked=["DarkGreen B", "Purple B"], slack=0),
]


# ---- Writers ------------------------------------------------------------------------------------

def tutorial_hand(level, solution):
    """The tutorial's hand, standing at the first move's pin; it slides two units to the left."""
    pin, slot = solution[0]
    colour, end = pin.split()
    a, b = next((a, b) for c, a, b in level.ropes if c == colour)
    x, z = slot_position(level.slot_set, a if end == "A" else b)
    tx, tz = slot_position(level.slot_set, slot)
    if (tx - x, tz - z) != (-2, 0):
        raise ValueError(f"{level.mode} {level.number}: the tutorial's move must be two slots left")
    return {"template": "pieces/TutorialHand", "name": "Tutorial",
            "transform": {"position": [x, 0, z]}}


def level_template(level, solution):
    children = []
    for layer, (colour, a, b) in enumerate(level.ropes):
        ax, az = slot_position(level.slot_set, a)
        bx, bz = slot_position(level.slot_set, b)
        overrides = {
            ".": {"components": [{"type": "RopeSkin", "ropeColor": colour},
                                 {"type": "RopeActor", "lift": round(0.1 + 0.12 * layer, 2)}]},
            "Pin A": {"name": f"{colour} A", "transform": {"position": [ax, 0, az]}},
            "Pin B": {"name": f"{colour} B", "transform": {"position": [bx, 0, bz]}},
        }
        for end in "AB":
            if f"{colour} {end}" in level.locked:
                overrides[f"Pin {end}"]["components"] = [
                    {"type": "PinMovementController", "pinType": "Locked"}]
        children.append({"template": "pieces/Rope", "name": colour, "overrides": overrides})
    for n, (x, z) in enumerate(level.bolt_positions()):
        children.append({"template": "pieces/Bolt", "name": f"Bolt {n + 1}",
                         "transform": {"position": [x, 0, z]}})
    if level.tutorial:
        children.append(tutorial_hand(level, solution))
    handler = {"type": "LevelHandler"}
    # Normal levels show no move counter, so they keep the handler's unlimited default; boss and
    # challenge levels are played against their limit.
    if level.mode != N:
        handler["moves"] = len(solution) + level.slack
    if level.reward is not None:
        handler["levelReward"] = level.reward
    if level.time is not None:
        handler["time"] = level.time
    if level.slot_set == "4x5":
        handler["slotIndex"] = 1
    return {
        "name": f"{level.mode} {level.number}",
        "solution": [f"{pin} -> {slot}" for pin, slot in solution],
        "components": [handler, {"type": "RopeSolver"}, {"type": "RopeStateSaver"}],
        "children": children,
    }


def solution_script(level, solution):
    lines = [f"# {level.mode} level {level.number}: its stored solution wins it.",
             "# Written by tools/levels/levels.py.",
             f"level {level.mode} {level.number - 1}",
             "wait 1"]
    for pin, slot in solution:
        lines += [f"drag \"{pin}\" {slot}", "wait 1.5"]
    # With no spare move (a challenge), the last move wins: the level completes, never fails.
    moves_left = (9999 - len(solution)) if level.mode == N else level.slack
    lines += ["wait 1", f"expect untangled {len(level.ropes)}",
              f"expect target {len(level.ropes)}", f"expect moves {moves_left}",
              "expect events.-1 OnShowView(LevelComplete)"]
    return "\n".join(lines) + "\n"


def write_mode_lists():
    """Lists every level, in play order, in the play scene's KnotfallController."""
    path = os.path.join(ROOT, "assets", "scenes", "Knotfall.json")
    with open(path) as f:
        scene = json.load(f)
    lists = [{"levels": [f"levels/{mode}/Level {level.number}"
                         for level in LEVELS if level.mode == mode]} for mode in (N, B, C)]
    found = False
    for child in scene["children"]:
        for component in child.get("components", []):
            if component.get("type") == "KnotfallController":
                component["modesData"] = lists
                found = True
    if not found:
        raise SystemExit(f"{path}: no KnotfallController to list the levels in")
    with open(path, "w") as out:
        json.dump(scene, out, indent=1)
        out.write("\n")


def main():
    check_only = "--check" in sys.argv
    failed = False
    for level in LEVELS:
        try:
            solution = check_solution(level) if level.solution else solve(level)
        except ValueError as e:
            print(e)
            failed = True
            continue
        print(f"{level.mode:9} {level.number:2}: {len(level.ropes)} ropes, "
              f"{len(solution)} moves: " + ", ".join(f"{p}->{s}" for p, s in solution))
        if check_only:
            continue
        folder = os.path.join(ROOT, "assets", "levels", level.mode)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"Level {level.number}.json"), "w") as out:
            json.dump(level_template(level, solution), out, indent=1)
            out.write("\n")
        scripts = os.path.join(ROOT, "tests", "scenarios", "levels")
        os.makedirs(scripts, exist_ok=True)
        with open(os.path.join(scripts, f"{level.mode.lower()}-{level.number}.kfs"), "w") as out:
            out.write(solution_script(level, solution))
    if failed:
        sys.exit(1)
    if not check_only:
        write_mode_lists()


if __name__ == "__main__":
    main()
