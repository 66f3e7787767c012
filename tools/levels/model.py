"""A planar model of the puzzle: slots, ropes as straight segments seen from above, bolts, and a
search for the fewest moves that clear a board.

A rope is free when the segment between its pins keeps clear of every other remaining rope and of
every bolt; after each move every remaining rope is judged at once and the free ones leave the
board with their pins. The model is deliberately cautious: states where two ropes or a rope and a
bolt pass close without touching are not allowed in a solution, so the real ropes (which sag and
bow a little) agree with it.
"""

import math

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


class Unsolvable(ValueError):
    """A board the model cannot prove winnable, with the reason."""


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


def inside_triangle(p, a, b, c):
    def side(u, v, w):
        return (v[0] - u[0]) * (w[1] - u[1]) - (v[1] - u[1]) * (w[0] - u[0])
    d1, d2, d3 = side(a, b, p), side(b, c, p), side(c, a, p)
    return not ((d1 < 0 or d2 < 0 or d3 < 0) and (d1 > 0 or d2 > 0 or d3 > 0))


class Board:
    """A level's layout as the model sees it: ropes (colour, slot of pin A, slot of pin B), bolts
    (a slot name, which the bolt blocks, or an (x, z) position between slots) and locked pins by
    name ("Red A")."""

    def __init__(self, slot_set, ropes, bolts=(), locked=()):
        self.slot_set = slot_set
        self.ropes = [tuple(r) for r in ropes]
        self.bolts = list(bolts)
        self.locked = set(locked)
        self.names = [f"{colour} {end}" for colour, _, _ in self.ropes for end in "AB"]
        self.bolt_points = [slot_position(slot_set, b) if isinstance(b, str) else tuple(b)
                            for b in self.bolts]
        blocked = {b for b in self.bolts if isinstance(b, str)}
        self.open_slots = [s for s in slot_names(slot_set) if s not in blocked]
        self.position = {s: slot_position(slot_set, s) for s in slot_names(slot_set)}
        self.start = tuple(s for _, a, b in self.ropes for s in (a, b))

    def movable(self, k):
        return self.names[k] not in self.locked

    def crossings(self):
        """Pairs of ropes that touch at the start: each is a tangle to undo."""
        segs = [(self.position[a], self.position[b]) for _, a, b in self.ropes]
        return sum(1 for i in range(len(segs)) for j in range(i + 1, len(segs))
                   if seg_distance(*segs[i], *segs[j]) < TOUCH)

    def sweep_is_clear(self, pins, moved_pin, target):
        """Whether dragging pin `moved_pin` to `target` sweeps its rope past no pin and no bolt.
        `pins` holds None for the pins of cleared ropes."""
        partner = self.position[pins[moved_pin ^ 1]]
        start, end = self.position[pins[moved_pin]], self.position[target]
        obstacles = self.bolt_points + [
            self.position[slot] for k, slot in enumerate(pins)
            if slot is not None and k not in (moved_pin, moved_pin ^ 1)]
        for p in obstacles:
            if inside_triangle(p, partner, start, end):
                return False
            if min(seg_point_distance(p, partner, start), seg_point_distance(p, start, end),
                   seg_point_distance(p, partner, end)) < SWEEP_MARGIN:
                return False
        return True

    def judge(self, pins):
        """Which remaining ropes are free, or None when some pair is too close to call."""
        seg = {}
        for i in range(len(self.ropes)):
            if pins[2 * i] is not None:
                seg[i] = (self.position[pins[2 * i]], self.position[pins[2 * i + 1]])
        free = []
        for i, (a, b) in seg.items():
            span = math.dist(a, b)
            if span < MIN_SPAN or span > MAX_SPAN:
                return None
            touching = False
            for j, other in seg.items():
                if j == i:
                    continue
                d = seg_distance(a, b, *other)
                if TOUCH <= d <= CLEAR:
                    return None
                touching |= d < TOUCH
            for bolt in self.bolt_points:
                d = seg_point_distance(bolt, a, b)
                if BOLT_TOUCH <= d <= BOLT_CLEAR:
                    return None
                touching |= d < BOLT_TOUCH
            if not touching:
                free.append(i)
        return free

    def after(self, pins, k, slot):
        """The board after pin k moves to `slot` and the freed ropes leave, with the ropes freed;
        None when the model cannot call it."""
        moved = pins[:k] + (slot,) + pins[k + 1:]
        free = self.judge(moved)
        if free is None:
            return None
        if free:
            moved = tuple(None if p // 2 in free else s for p, s in enumerate(moved))
        return moved, free

    def legal_moves(self, pins):
        """Every move a player can make: a movable pin still on the board to an open slot no pin
        stands in, in a fixed order."""
        taken = {s for s in pins if s is not None}
        free_slots = [s for s in self.open_slots if s not in taken]
        return [(k, slot) for k, here in enumerate(pins) if here is not None and self.movable(k)
                for slot in free_slots]

    def check_start(self, label):
        first = self.judge(self.start)
        if first is None:
            raise Unsolvable(f"{label}: two pieces pass too close to call at the start")
        if first:
            free = ", ".join(self.ropes[i][0] for i in first)
            raise Unsolvable(f"{label}: free from the start: {free}")


class Analysis:
    """What the search found: the fewest moves, one solution of that length (pin name, slot name),
    and how many first moves a player can make and how many of them begin a fewest-move win."""

    def __init__(self, solution, first_moves, winning_first, crossings):
        self.solution = solution
        self.fewest = len(solution)
        self.first_moves = first_moves
        self.winning_first = winning_first
        self.crossings = crossings


def analyse(board, label, max_depth=8, max_states=400000):
    """Searches breadth first for the fewest moves that clear the board, following for every
    board reached which first moves lead to it by a shortest way. Raises Unsolvable naming the
    level when no solution is found within `max_depth` moves or `max_states` boards."""
    board.check_start(label)
    first = board.legal_moves(board.start)
    index = {move: n for n, move in enumerate(first)}
    start = board.start
    seen = {start}
    # Each board of the current depth: (the first moves that reach it, one way to it).
    frontier = {start: (0, [])}
    for depth in range(1, max_depth + 1):
        following = {}
        winning, won_by = 0, None
        for pins, (mask, path) in frontier.items():
            for k, slot in board.legal_moves(pins):
                if not board.sweep_is_clear(pins, k, slot):
                    continue
                result = board.after(pins, k, slot)
                if result is None:
                    continue
                moved, _ = result
                reach = mask if depth > 1 else 1 << index[(k, slot)]
                step = path + [(board.names[k], slot)]
                if all(s is None for s in moved):
                    winning |= reach
                    won_by = won_by or step
                elif moved in following:
                    following[moved] = (following[moved][0] | reach, following[moved][1])
                elif moved not in seen:
                    seen.add(moved)
                    following[moved] = (reach, step)
            if len(seen) > max_states:
                raise Unsolvable(f"{label}: more than {max_states} boards within {depth} moves")
        if winning:
            return Analysis(won_by, len(first), bin(winning).count("1"), board.crossings())
        frontier = following
        if not frontier:
            break
    raise Unsolvable(f"{label}: no solution within {max_depth} moves")


def check_solution(board, label, solution):
    """An authored solution replayed in the model: every move sweeps clear and the last one leaves
    no rope. Raises Unsolvable naming the move that fails."""
    board.check_start(label)
    pins = board.start
    for pin, slot in solution:
        k = board.names.index(pin)
        if (pins[k] is None or not board.movable(k) or slot not in board.open_slots
                or slot in pins or not board.sweep_is_clear(pins, k, slot)):
            raise Unsolvable(f"{label}: {pin} -> {slot} is not a clear move")
        result = board.after(pins, k, slot)
        if result is None:
            raise Unsolvable(f"{label}: after {pin} -> {slot} too close to call")
        pins = result[0]
    if any(s is not None for s in pins):
        raise Unsolvable(f"{label}: the authored solution leaves ropes")
