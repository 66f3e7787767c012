"""The set's curve: a table of every level's make-up and difficulty, and a picture of it."""

import os

from write import B, C, N

DOC = os.path.join("docs", "levels.md")
PICTURE = os.path.join("docs", "levels-curve.svg")

HEADER = """# The level set

Written by `python3 tools/levels/levels.py` from the level list in `tools/levels/levels.py`; do
not edit by hand. For each level: its board, its ropes, the rope pairs touching at the start
(crossings), its bolts and locked pins, the fewest moves that win it in the planar model, how many
of the first moves a player can make begin a fewest-move win (out of all first moves: every
movable pin to every open slot), and the move limit of boss and challenge levels (normal levels
have none). Generated levels name the difficulty and seed they were made from.

Normal levels 1 to {last} play once; then levels {repeat_from} to {last} repeat.

![The curve: fewest moves and ropes of every level](levels-curve.svg)

"""


def table(rows):
    lines = ["| mode | level | board | ropes | crossings | bolts | locked pins | fewest moves "
             "| winning first moves | move limit | made |",
             "| --- | ---: | --- | ---: | ---: | ---: | ---: | ---: | ---: | ---: | --- |"]
    for level, analysis, limit in rows:
        lines.append(
            f"| {level.mode} | {level.number} | {level.slot_set} | {len(level.ropes)} "
            f"| {analysis.crossings} | {len(level.bolts)} | {len(level.locked)} "
            f"| {analysis.fewest} | {analysis.winning_first} of {analysis.first_moves} "
            f"| {'—' if limit is None else limit} | {level.origin} |")
    return "\n".join(lines) + "\n"


def picture(rows):
    """Bars of the fewest moves of each level, mode by mode, with the ropes as dots above."""
    bar, gap, height, scale, top = 14, 4, 150, 16, 30
    groups = [(mode, [r for r in rows if r[0].mode == mode]) for mode in (N, B, C)]
    width = 60 + sum(len(g) * (bar + gap) + 40 for _, g in groups)
    parts = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{height + 70}" '
             f'font-family="sans-serif" font-size="11">',
             f'<rect width="{width}" height="{height + 70}" fill="white"/>']
    for moves in range(0, 9, 2):
        y = top + height - moves * scale
        parts.append(f'<line x1="40" y1="{y}" x2="{width - 10}" y2="{y}" stroke="#ddd"/>')
        parts.append(f'<text x="34" y="{y + 4}" text-anchor="end">{moves}</text>')
    colours = {N: "#4a7fd4", B: "#d4574a", C: "#e0a030"}
    x = 50
    for mode, group in groups:
        parts.append(f'<text x="{x}" y="{top - 12}">{mode}</text>')
        for level, analysis, _ in group:
            h = analysis.fewest * scale
            parts.append(f'<rect x="{x}" y="{top + height - h}" width="{bar}" height="{h}" '
                         f'fill="{colours[mode]}"><title>{level.label}: {analysis.fewest} moves, '
                         f'{len(level.ropes)} ropes</title></rect>')
            ry = top + height - len(level.ropes) * scale
            parts.append(f'<circle cx="{x + bar / 2}" cy="{ry}" r="3" fill="black"/>')
            if level.number % 5 == 0 or level.number == 1:
                parts.append(f'<text x="{x + bar / 2}" y="{top + height + 14}" '
                             f'text-anchor="middle">{level.number}</text>')
            x += bar + gap
        x += 40
    parts.append(f'<text x="50" y="{top + height + 32}">bars: fewest moves; dots: ropes; '
                 f'below: level numbers</text>')
    parts.append("</svg>")
    return "\n".join(parts) + "\n"


def refused(boards, made):
    lines = [f"\nBoards the model won but the game did not play out (too few ropes cleared, a "
             f"rope left inside a pin, or ropes slow to come to rest), while the set was made: "
             f"{len(boards)} of the {made + len(boards)} generated boards played. None shipped; "
             f"each was replaced by an unused seed of its difficulty that plays out.\n"]
    for label, tier, seed, what in boards:
        lines.append(f"- {label}, {tier} seed {seed}: {what}")
    return "\n".join(lines) + "\n"


def report_files(rows, refused_in_game):
    """rows: (level, analysis, move limit) for every level, in list order; refused_in_game: the
    generated boards the game did not play out, as (level, difficulty, seed, what happened)."""
    last = sum(1 for r in rows if r[0].mode == N)
    made = sum(1 for r in rows if r[0].origin != "hand-made")
    return {DOC: HEADER.format(last=last, repeat_from=max(1, last - 9)) + table(rows)
            + refused(refused_in_game, made),
            PICTURE: picture(rows)}
