#!/usr/bin/env python3
"""Prints the windows of Go times that win a level.

Takes a level's winning script from data/solutions, moves its Go click (and the
clicks after it) from right after the last cut to some seconds later in even
steps, plays each variant with `ropewalk sim` and prints the runs of Go times
that win, in seconds after the last cut.

  tools/timing_window.py [--ropewalk PATH] [--data DIR] [--span 8] [--step 0.1] [LEVEL...]
"""

import argparse
import concurrent.futures
import json
import os
import subprocess
import sys
import tempfile

GO = "StartBtn"
SETTLE = 20  # game seconds after Go for the hero to finish or fall


def last_cut(script):
    """The time the last cut ends; the level load when nothing is cut."""
    cuts = [e["t"] for e in script if e.get("release")]
    return max(cuts) if cuts else 0.0


def moved(script, go_at):
    """The script with its Go click, and every event after it, moved to go_at."""
    go = next(e for e in script if e.get("click") == GO)
    shift = go_at - go["t"]
    return [dict(e, t=round(e["t"] + shift, 3)) if e["t"] >= go["t"] else e for e in script]


def outcome(ropewalk, data, level, script, seconds, fps):
    with tempfile.NamedTemporaryFile("w", suffix=".json", delete=False) as f:
        json.dump(script, f)
        path = f.name
    try:
        run = subprocess.run([ropewalk, "sim", "--data", data, "--level", level, "--input", path,
                              "--seconds", str(seconds), "--fps", str(fps)],
                             capture_output=True, text=True, check=False)
    finally:
        os.unlink(path)
    if run.returncode != 0:
        sys.exit(f"{level}: ropewalk sim failed: {run.stderr.strip()}")
    return json.loads(run.stdout).get("outcome") or "none"


def windows(delays, outcomes):
    """Runs of consecutive delays that win, as (first, last) pairs."""
    runs, start, prev = [], None, None
    for d, o in zip(delays, outcomes):
        if o == "win":
            start = d if start is None else start
            prev = d
        elif start is not None:
            runs.append((start, prev))
            start = None
    if start is not None:
        runs.append((start, prev))
    return runs


def measure(ropewalk, data, level, span, step, fps, pool):
    with open(os.path.join(data, "solutions", level + ".json")) as f:
        script = json.load(f)
    if not any(e.get("click") == GO for e in script):
        return None, []
    cut = last_cut(script)
    delays = [round(i * step, 3) for i in range(int(round(span / step)) + 1)]
    jobs = [pool.submit(outcome, ropewalk, data, level, moved(script, round(cut + d, 3)),
                        cut + d + SETTLE, fps) for d in delays]
    outcomes = [j.result() for j in jobs]
    return windows(delays, outcomes), list(zip(delays, outcomes))


def main():
    here = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    p = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    p.add_argument("levels", nargs="*", help="levels (default: every level with a winning script)")
    p.add_argument("--ropewalk", default=os.path.join(here, "build", "debug", "app", "ropewalk"))
    p.add_argument("--data", default=os.path.join(here, "data"))
    p.add_argument("--span", type=float, default=8, help="latest Go, seconds after the last cut")
    p.add_argument("--step", type=float, default=0.1)
    p.add_argument("--fps", type=int, default=60)
    p.add_argument("--jobs", type=int, default=4)
    p.add_argument("--verbose", action="store_true", help="print every Go time's outcome")
    a = p.parse_args()
    levels = a.levels or sorted(
        (f[:-5] for f in os.listdir(os.path.join(a.data, "solutions"))
         if f.endswith(".json") and not f.endswith(".lose.json")),
        key=lambda n: (len(n), n))
    with concurrent.futures.ThreadPoolExecutor(a.jobs) as pool:
        for level in levels:
            runs, detail = measure(a.ropewalk, a.data, level, a.span, a.step, a.fps, pool)
            if runs is None:
                print(f"{level}\tno Go click")
                continue
            shown = ", ".join(f"{s:.1f}-{e:.1f}" for s, e in runs) or "none"
            print(f"{level}\t{shown}", flush=True)
            if a.verbose:
                print("  " + " ".join(f"{d:.1f}:{o[0]}" for d, o in detail))


if __name__ == "__main__":
    main()
