#!/usr/bin/env python3
"""A long headless session: round after round of every level won by its stored solution, every
view opened, interstitials asked for and rewarded ads watched, with the ad networks failing at
random, the network flapping and the remote configuration server never answering. Checks that
the game neither stops nor grows: the run ends cleanly, resident memory at the end stays within
a tenth of what it was after the first round, a frame costs as much processor time at the end as
at the start, the data directory stays bounded, and the log holds no error beyond those the
views give when forced open out of their flow.

    tools/soak/soak.py --game build/release/knotfall --minutes 120

The round is built from the repository's scenario scripts (tests/scenarios/levels/*.kfs and
tests/scenarios/every_view_opens.kfs), so a level's expectations are checked on every round.
Prints the figures as JSON; exits 1 when a check fails.
"""

import argparse
import glob
import json
import os
import pathlib
import random
import statistics
import subprocess
import sys
import tempfile
import threading
import time

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SCENARIOS = os.path.join(ROOT, "tests", "scenarios")
# An interstitial as play asks for one (quitting a boss level), and a rewarded ad watched in the
# market for its coins.
ADS = """clock +61
fire OnHideAllViews
fire OnShowView GameplayHud
fire OnUpdateMode Boss
frames 2
tap GameplayHud/btnQuitBoss
wait 2
fire OnHideAllViews
fire OnShowView GameMenu
frames 2
tap GameMenu/Tab0
wait 1
tap GameMenu/WatchAdButton
wait 3
tap GameMenu/Tab2
wait 1
"""


# The data directory's bound: four analytics files of at most a megabyte each, the save and the
# outbox of a few kilobytes.
MAX_DATA_BYTES = 6 << 20


def script_body(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f
                if line.strip() and not line.lstrip().startswith("#")]


def round_script(rng, levels, views):
    lines = [
        "ads failure all all %.2f" % rng.uniform(0.0, 0.6),
        "ads display-failure all all %.2f" % rng.uniform(0.0, 0.3),
        "ads latency all all %.1f %.1f" % (0.2, rng.uniform(0.5, 4.0)),
        "net offline",
        "wait %.1f" % rng.uniform(1.0, 5.0),
        "net online",
        "wait 1",
    ]
    lines += views
    for level in levels:
        lines += level
    lines += ADS.splitlines()
    lines.append("dump frame time process views ads.retries")
    return lines


def folder_bytes(path):
    total = 0
    for folder, _, files in os.walk(path):
        for name in files:
            try:
                total += os.path.getsize(os.path.join(folder, name))
            except OSError:
                pass
    return total


def forced_open_errors(game):
    """What the views say when every one is opened out of its flow (a reward screen with no
    reward to claim): the round opens them so, and these lines are expected of it."""
    data = tempfile.mkdtemp(prefix="knotfall-soak-views-")
    subprocess.run([game, "--headless", "--script", os.path.join(SCENARIOS, "every_view_opens.kfs"),
                    "--data-dir", data, "--fresh-data"], capture_output=True, timeout=120)
    with open(os.path.join(data, "knotfall.log"), encoding="utf-8", errors="replace") as f:
        return {line.rstrip("\n") for line in f if line.startswith("error: ")}


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", required=True)
    parser.add_argument("--minutes", type=float, default=120.0, help="virtual minutes to play")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--data-dir", help="default: a temporary folder")
    parser.add_argument("--report-frame-time", action="store_true",
                        help="print the frames' processor time without failing on its growth: "
                             "for runs beside other work, where it moves with the machine's load")
    args = parser.parse_args()

    rng = random.Random(args.seed)
    levels = [script_body(p) for p in sorted(glob.glob(os.path.join(SCENARIOS, "levels", "*.kfs")))]
    views = script_body(os.path.join(SCENARIOS, "every_view_opens.kfs"))
    data = args.data_dir or tempfile.mkdtemp(prefix="knotfall-soak-")

    # The remote configuration server never answers: the loading stage's fetch times out. The
    # game reads its whole script before it starts, so every round is written at once: enough
    # of them to pass the virtual time asked for.
    first = ["remote serve silent", "wait 12", "dump frame time process views"]
    one_round = round_script(random.Random(0), levels, views)
    round_seconds = sum(float(l.split()[1]) for l in one_round if l.startswith("wait "))
    count = max(3, int(args.minutes * 60.0 / round_seconds) + 1)
    script = first + [line for _ in range(count) for line in round_script(rng, levels, views)]
    process = subprocess.Popen(
        [args.game, "--headless", "--start", "splash", "--script", "-", "--data-dir", data,
         "--fresh-data"],
        stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    errors = []
    threading.Thread(target=lambda: errors.append(process.stderr.read()), daemon=True).start()
    process.stdin.write("\n".join(script) + "\n")
    process.stdin.close()

    rounds = []
    began = time.monotonic()
    last = began
    last_cpu, last_frame = 0.0, 0
    # Memory and processor time come from the dump itself, as of the line it ends: read from
    # outside, the pipe's buffering would blur which round they belong to.
    for line in process.stdout:
        if not line.startswith("{"):
            continue
        state = json.loads(line)
        now = time.monotonic()
        cpu = state["process"]["cpuSeconds"]
        frames = max(1, state["frame"] - last_frame)
        rounds.append({"virtual": state["time"], "wall": now - last,
                       "frameMs": 1000.0 * (cpu - last_cpu) / frames,
                       "residentKb": state["process"]["residentKb"],
                       "dataBytes": folder_bytes(data)})
        last, last_cpu, last_frame = now, cpu, state["frame"]
    code = process.wait()
    stderr = errors[0] if errors else ""
    log_path = os.path.join(data, "knotfall.log")
    log = pathlib.Path(log_path).read_text(errors="replace") if os.path.exists(log_path) else ""
    expected = forced_open_errors(args.game)
    log_errors = [line for line in log.splitlines()
                  if line.startswith("error: ") and line not in expected]

    played = rounds[1:]  # the first entry is the start-up
    problems = []
    if code != 0:
        problems.append("the game exited with %d: %s" % (code, stderr[-1500:]))
    if len(played) < 3:
        problems.append("fewer than three rounds were played")
    figures = {"rounds": len(played), "virtualMinutes": round(rounds[-1]["virtual"] / 60.0, 1),
               "wallSeconds": round(time.monotonic() - began, 1), "logErrors": len(log_errors)}
    if len(played) >= 3:
        start_kb, end_kb = played[0]["residentKb"], played[-1]["residentKb"]
        head = statistics.median(r["frameMs"] for r in played[:max(1, len(played) // 4)])
        tail = statistics.median(r["frameMs"] for r in played[-max(1, len(played) // 4):])
        figures.update({
            "residentKbAfterFirstRound": start_kb, "residentKbAtEnd": end_kb,
            "residentKbMax": max(r["residentKb"] for r in played),
            "frameCpuMsFirstQuarter": round(head, 3), "frameCpuMsLastQuarter": round(tail, 3),
            "dataBytesAfterFirstRound": played[0]["dataBytes"],
            "dataBytesAtEnd": played[-1]["dataBytes"],
            # Every tenth round, to tell a level that is reached from a steady climb.
            "residentKbByRound": [r["residentKb"] for r in played[::max(1, len(played) // 10)]],
            "frameCpuMsByRound": [round(r["frameMs"], 3)
                                  for r in played[::max(1, len(played) // 10)]],
        })
        if end_kb > start_kb * 1.10:
            problems.append("resident memory grew from %d kB to %d kB" % (start_kb, end_kb))
        if tail > head * 1.5 and not args.report_frame_time:
            problems.append("a frame took %.3f ms of processor time at the start and %.3f ms at "
                            "the end" % (head, tail))
        if played[-1]["dataBytes"] > MAX_DATA_BYTES:
            problems.append("the data directory grew from %d to %d bytes" % (
                played[0]["dataBytes"], played[-1]["dataBytes"]))
    if log_errors:
        problems.append("the log holds %d errors, the first: %s" % (len(log_errors), log_errors[0]))
    print(json.dumps(figures))
    for problem in problems:
        print("soak: " + problem)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
