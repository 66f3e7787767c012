"""Writers of a level set: the level templates with their stored solutions, the scripts that win
each level in the game, the play scene's level lists, the boss and challenge tables, and the
curve of the set in docs/levels.md with its picture."""

import json
import os

from model import slot_position

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
N, B, C = "Normal", "Boss", "Challenge"


class Level:
    """One level of the set: its board, and what its mode needs besides."""

    def __init__(self, mode, number, slot_set, ropes, bolts=(), locked=(), slack=2, reward=None,
                 time=None, price=None, solution=None, tutorial=False, origin="hand-made"):
        self.mode = mode
        self.number = number
        self.slot_set = slot_set
        # ropes: (colour, slot of pin A, slot of pin B)
        self.ropes = list(ropes)
        # bolts: a slot name (the bolt blocks it) or an (x, z) position between slots
        self.bolts = list(bolts)
        # locked pins by name ("Red A")
        self.locked = sorted(locked)
        # Spare moves over the solution's of a boss or challenge level.
        self.slack = slack
        # A boss level's reward and countdown; a challenge level's price and reward.
        self.reward = reward
        self.time = time
        self.price = price
        # An authored solution (pin name, slot name) is checked by the model instead of searched:
        # the tutorial's hand shows a move of its choosing.
        self.solution = solution
        # The tutorial level carries the hand that slides from the first move's pin to its slot.
        self.tutorial = tutorial
        # Where the board came from: "hand-made", or the difficulty and seed that generated it.
        self.origin = origin

    @property
    def label(self):
        return f"{self.mode} {self.number}"

    def moves(self, solution):
        """The move limit: normal levels have none (the handler's 9999)."""
        return None if self.mode == N else len(solution) + self.slack


def tutorial_hand(level, solution):
    """The tutorial's hand, standing at the first move's pin; it slides two units to the left."""
    pin, slot = solution[0]
    colour, end = pin.split()
    a, b = next((a, b) for c, a, b in level.ropes if c == colour)
    x, z = slot_position(level.slot_set, a if end == "A" else b)
    tx, tz = slot_position(level.slot_set, slot)
    if (tx - x, tz - z) != (-2, 0):
        raise ValueError(f"{level.label}: the tutorial's move must be two slots left")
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
    for n, bolt in enumerate(level.bolts):
        x, z = slot_position(level.slot_set, bolt) if isinstance(bolt, str) else bolt
        children.append({"template": "pieces/Bolt", "name": f"Bolt {n + 1}",
                         "transform": {"position": [x, 0, z]}})
    if level.tutorial:
        children.append(tutorial_hand(level, solution))
    handler = {"type": "LevelHandler"}
    # Normal levels show no move counter, so they keep the handler's unlimited default; boss and
    # challenge levels are played against their limit.
    if level.moves(solution) is not None:
        handler["moves"] = level.moves(solution)
    if level.mode == B and level.reward is not None:
        handler["levelReward"] = level.reward
    if level.mode == B and level.time is not None:
        handler["time"] = level.time
    # The 4 x 5 board is the second slot set; a boss level stands on it unless it names another.
    if level.slot_set == "4x5":
        handler["slotIndex"] = 1
    elif level.mode == B:
        handler["slotIndex"] = 0
    return {
        "name": level.label,
        "solution": [f"{pin} -> {slot}" for pin, slot in solution],
        "components": [handler, {"type": "RopeSolver"}, {"type": "RopeStateSaver"}],
        "children": children,
    }


# The stored levels at which the boss, challenge, rope and pin offers next open.
OFFER_LEVEL_KEYS = ("Last_Boss_Offer_Show_Level", "Challenge_Offer_Show_Level",
                    "LastRopeOfferShowLevel", "LastPinOfferShowLevel")


def solution_script(level, solution):
    lines = [f"# {level.mode} level {level.number}: its stored solution wins it.",
             "# Written by tools/levels/levels.py. The offers are put off: a card over the board",
             "# would take the finger.",
             *(f"pref {key} int 100" for key in OFFER_LEVEL_KEYS),
             f"level {level.mode} {level.number - 1}",
             "wait 1"]
    for pin, slot in solution:
        lines += [f"drag \"{pin}\" {slot}", "wait 1.5"]
    # With no spare move (a challenge), the last move wins: the level completes, never fails.
    limit = level.moves(solution)
    moves_left = 9999 - len(solution) if limit is None else limit - len(solution)
    lines += ["wait 1", f"expect untangled {len(level.ropes)}",
              f"expect target {len(level.ropes)}", f"expect moves {moves_left}",
              "expect events.-1 OnShowView(LevelComplete)"]
    return "\n".join(lines) + "\n"


def json_text(value, indent=1):
    return json.dumps(value, indent=indent) + "\n"


def level_files(level, solution):
    """The level's template (its solution stored in it) and its winning script, by path."""
    return {
        os.path.join("assets", "levels", level.mode, f"Level {level.number}.json"):
            json_text(level_template(level, solution)),
        os.path.join("tests", "scenarios", "levels", f"{level.mode.lower()}-{level.number}.kfs"):
            solution_script(level, solution),
    }


def mode_list_files(levels):
    """The play scene with every level listed, in play order, in its KnotfallController."""
    path = os.path.join("assets", "scenes", "Knotfall.json")
    with open(os.path.join(ROOT, path)) as f:
        scene = json.load(f)
    lists = [{"levels": [f"levels/{mode}/Level {level.number}"
                         for level in levels if level.mode == mode]} for mode in (N, B, C)]
    found = False
    for child in scene["children"]:
        for component in child.get("components", []):
            if component.get("type") == "KnotfallController":
                component["modesData"] = lists
                found = True
    if not found:
        raise SystemExit(f"{path}: no KnotfallController to list the levels in")
    return {path: json_text(scene)}


def mode_table_files(levels):
    """The boss table (each boss level's reward and countdown, which the offer and the HUD read)
    and the challenge table (each challenge level's price and reward)."""
    return {
        os.path.join("assets", "Assets", "BossLevels.json"): json_text({"bossLevels": [
            {"reward": level.reward, "time": level.time}
            for level in levels if level.mode == B]}, indent=2),
        os.path.join("assets", "Assets", "ChallengeLevels.json"): json_text({"levelsEconomy": [
            {"price": level.price, "reward": level.reward}
            for level in levels if level.mode == C]}, indent=2),
    }


def apply(files, check_only=False):
    """Writes the files (paths from the repository's root), or with `check_only` only lists those
    whose contents on disk differ."""
    differing = []
    for path, text in files.items():
        full = os.path.join(ROOT, path)
        if check_only:
            try:
                with open(full) as f:
                    if f.read() == text:
                        continue
            except FileNotFoundError:
                pass
            differing.append(path)
            continue
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w") as out:
            out.write(text)
    return differing
