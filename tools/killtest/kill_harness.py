#!/usr/bin/env python3
"""Kills the game with SIGKILL at random instants of a scripted session and checks that a restart
on the same data directory finds the progress whole: nothing acknowledged lost, nothing damaged.

A reference run first plays the session once with the progress dumped after every line and every
frame, which gives every state the store can legitimately hold on disk (a dump that says
"saved": everything in it had been written). Then each trial plays the session on a fresh data
directory, with the progress dumped after every line, and kills it at a random instant (some
kills land while the save is being written: the temporary file is left behind). The game is then
started again on that directory, and what it reads from its store is checked:

  - the start reports no damaged file and the run ends cleanly;
  - the stored progress is one of the reference states, and not older than the last state the
    killed run had acknowledged as saved (coins, lives, every mode's level, the challenge levels,
    the skins unlocked and chosen, the market and lives timers);
  - no level index moved backward and no timer lies after the moment of the kill.

    tools/killtest/kill_harness.py --game build/release/knotfall --kills 1000 --jobs 3

Prints one line per failure and a summary as JSON; exits 1 when any trial failed.
"""

import argparse
import json
import os
import pathlib
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import threading
import time
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
FRAME_SECONDS = 1.0 / 60.0
# What a restart must find again, as the state dump's paths.
PATHS = ["progress", "skins.unlocked", "skins.rope", "skins.pin", "skins.back"]
DUMP = "dump " + " ".join(PATHS)
TIMERS = ("freeLives", "freeCoins", "adMultiplier")


def session_lines(path):
    with open(path, encoding="utf-8") as f:
        return [line.rstrip("\n") for line in f
                if line.strip() and not line.lstrip().startswith("#")]


def acknowledged_script(lines):
    """The session with the progress dumped first and after every line."""
    out = [DUMP]
    for line in lines:
        out += [line, DUMP]
    return "\n".join(out) + "\n"


def frame_by_frame_script(lines):
    """The session with every wait and frame count played one frame at a time, dumping each."""
    out = [DUMP]
    for line in lines:
        words = line.split()
        if words[0] == "wait":
            count = max(1, round(float(words[1]) / FRAME_SECONDS))
        elif words[0] == "frames":
            count = int(words[1])
        else:
            out += [line, DUMP]
            continue
        for _ in range(count):
            out += ["frames 1", DUMP]
    return "\n".join(out) + "\n"


def dumps(text):
    """The dumped states of a run's standard output, in order."""
    states = []
    for line in text.splitlines():
        if line.startswith("{"):
            try:
                states.append(json.loads(line))
            except json.JSONDecodeError:
                pass  # the last line of a killed run may be cut short
    return states


def projection(state, start):
    """What must survive, with times relative to the run's first dump so runs compare."""
    progress = state["progress"]
    timers = {}
    for name in TIMERS:
        value = progress["timers"][name]
        timers[name] = None if value is None else round(value - start, 2)
    return json.dumps(
        {
            "coins": progress["coins"],
            "lives": progress["lives"],
            "levels": progress["levels"],
            "challenges": progress["challenges"],
            "timers": timers,
            "skins": [state[p] for p in PATHS[1:]],
        },
        sort_keys=True,
    )


def run_game(game, assets, data, script, fresh, timeout=120):
    command = [game, "--headless", "--script", "-", "--data-dir", data]
    if assets:
        command += ["--assets", assets]
    if fresh:
        command.append("--fresh-data")
    return subprocess.run(command, input=script, capture_output=True, text=True, timeout=timeout)


class Reference:
    """Every state the session's store can hold on disk, in the order they arise."""

    def __init__(self, game, assets, lines, work):
        data = os.path.join(work, "reference")
        result = run_game(game, assets, data, frame_by_frame_script(lines), fresh=True, timeout=600)
        if result.returncode != 0:
            sys.exit("the session fails without a kill:\n" + result.stderr[-2000:])
        states = dumps(result.stdout)
        start = states[0]["progress"]["now"]
        # A state that was on disk: its position, by the writes made so far, and its projection.
        self.saved = [(s["progress"]["saves"], projection(s, start)) for s in states
                      if s["progress"]["saved"]]
        # Before the first write the disk holds nothing: a start then reads the defaults.
        empty = os.path.join(work, "empty")
        result = run_game(game, assets, empty, DUMP + "\n", fresh=True)
        self.saved.insert(0, (0, projection(dumps(result.stdout)[0], start)))
        began = time.monotonic()
        result = run_game(game, assets, data, acknowledged_script(lines), fresh=True)
        self.seconds = time.monotonic() - began
        if result.returncode != 0:
            sys.exit("the session fails without a kill:\n" + result.stderr[-2000:])

    def matches(self, found, since_saves):
        """Whether `found` is a state on disk after `since_saves` writes or later."""
        return any(saves >= since_saves and state == found for saves, state in self.saved)


def line_seconds(line):
    """How far the wall clock can move while one session line runs."""
    words = line.split()
    if words[0] == "wait":
        return float(words[1])
    if words[0] == "frames":
        return int(words[1]) * FRAME_SECONDS
    if words[0] == "clock":
        return abs(float(words[1]))
    return 1.0  # a tap or a drag: a few frames


def trial(number, game, assets, lines, script, reference, work, seed):
    rng = random.Random(seed * 1_000_003 + number)
    data = os.path.join(work, "trial-%d" % number)
    shutil.rmtree(data, ignore_errors=True)
    command = [game, "--headless", "--script", "-", "--data-dir", data, "--fresh-data"]
    if assets:
        command += ["--assets", assets]
    delay = rng.uniform(0.0, reference.seconds * 1.1)
    process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                               stderr=subprocess.DEVNULL, text=True)
    output = []
    reader = threading.Thread(target=lambda: output.append(process.stdout.read()))
    reader.start()
    process.stdin.write(script)
    process.stdin.close()
    time.sleep(delay)
    killed = process.poll() is None
    if killed:
        process.send_signal(signal.SIGKILL)
    process.wait()
    reader.join()
    mid_write = os.path.exists(os.path.join(data, "preferences.dat.tmp"))
    acknowledged = dumps(output[0] if output else "")
    result = run_game(game, assets, data, DUMP + "\n", fresh=False)
    outcome = {"killed": killed, "midWrite": mid_write, "failure": None}
    log_path = os.path.join(data, "knotfall.log")
    log = pathlib.Path(log_path).read_text(errors="replace") if os.path.exists(log_path) else ""
    found = dumps(result.stdout)
    if result.returncode != 0 or not found:
        outcome["failure"] = "the restart failed (exit %d): %s" % (result.returncode,
                                                                  result.stderr[-500:])
    elif "damaged" in log or "damaged" in result.stderr:
        outcome["failure"] = "the restart found the store damaged"
    elif acknowledged:
        start = acknowledged[0]["progress"]["now"]
        now = found[0]
        found_state = projection(now, start)
        saved = [s for s in acknowledged if s["progress"]["saved"]]
        since = saved[-1]["progress"]["saves"] if saved else 0
        last = acknowledged[-1]
        progress = now["progress"]
        for mode, index in (saved[-1]["progress"]["levels"].items() if saved else []):
            if progress["levels"][mode] < index:
                outcome["failure"] = "the %s level moved back from %d to %d" % (
                    mode, index, progress["levels"][mode])
        # The kill came while the line after the last dump ran (or after the session ended).
        running = len(acknowledged) - 1
        reach = line_seconds(lines[running]) if running < len(lines) else 0.0
        for name in TIMERS:
            value = progress["timers"][name]
            if value is not None and value > last["progress"]["now"] + reach + FRAME_SECONDS:
                outcome["failure"] = "the %s timer lies %.1f s after the kill" % (
                    name, value - last["progress"]["now"])
        if not outcome["failure"] and not reference.matches(found_state, since):
            outcome["failure"] = "the restart holds a state the session never saved after its " \
                                 "write %d: %s" % (since, found_state)
    if outcome["failure"]:
        keep = os.path.join(work, "failed-%d" % number)
        shutil.rmtree(keep, ignore_errors=True)
        shutil.copytree(data, keep)
        outcome["failure"] += " (data kept in %s, kill after %.3f s)" % (keep, delay)
    shutil.rmtree(data, ignore_errors=True)
    return outcome


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--game", required=True, help="the knotfall program")
    parser.add_argument("--assets", help="the assets folder (default: the game's own)")
    parser.add_argument("--session", default=os.path.join(HERE, "session.kfs"))
    parser.add_argument("--kills", type=int, default=1000, help="trials to run")
    parser.add_argument("--jobs", type=int, default=1, help="trials at a time")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--work", help="scratch folder (default: a temporary one)")
    args = parser.parse_args()

    work = args.work or tempfile.mkdtemp(prefix="knotfall-kill-")
    os.makedirs(work, exist_ok=True)
    lines = session_lines(args.session)
    reference = Reference(args.game, args.assets, lines, work)
    script = acknowledged_script(lines)
    began = time.monotonic()
    with ThreadPoolExecutor(max_workers=args.jobs) as pool:
        outcomes = list(pool.map(
            lambda n: trial(n, args.game, args.assets, lines, script, reference, work, args.seed),
            range(args.kills)))
    failures = [o["failure"] for o in outcomes if o["failure"]]
    for failure in failures:
        print("loss: " + failure)
    print(json.dumps({
        "trials": len(outcomes),
        "kills": sum(o["killed"] for o in outcomes),
        "killsMidWrite": sum(o["midWrite"] for o in outcomes),
        "failures": len(failures),
        "sessionSeconds": round(reference.seconds, 3),
        "statesOnDisk": len(reference.saved),
        "seconds": round(time.monotonic() - began, 1),
    }))
    if not args.work and not failures:
        shutil.rmtree(work, ignore_errors=True)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
