#!/usr/bin/env python3
"""Old beside new on the built-floor benches: each case runs in a process of its own (a run's art stays with its
renderer), the old and the new program at the same time so that they share the machine's load, a few rounds
each, and the medians of every counter are printed side by side with the load average at the start.

  bench/world-walk.py OLD_BINARY NEW_BINARY [--rounds N] [--filter REGEX] [--json OUT]

The binaries are bench_WorldWalk programs (build/release/bench/bench_WorldWalk, and a copy kept from before a
change)."""
import argparse
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

COUNTERS = ["p50", "p95", "p99", "max", "frame_p50", "frame_p99", "draws", "batches", "switches", "window_draws",
            "window_batches", "window_switches", "made", "redrawn", "banded", "peak_rss_MiB", "rss_end_MiB",
            "rss_after_1min_MiB", "cold_ms", "settle_ms", "return_kept_ms", "return_ms", "tiles_MiB", "file_art_MiB",
            "textures_MiB", "pictures_MiB"]


def cases(binary, pattern):
    out = subprocess.run([binary, "--benchmark_list_tests"], capture_output=True, text=True, check=True).stdout
    return [c for c in out.split() if re.search(pattern, c)]


def start(binary, case):
    out = tempfile.NamedTemporaryFile(suffix=".json", delete=False)
    out.close()
    proc = subprocess.Popen([binary, "--benchmark_filter=^" + re.escape(case) + "$", "--benchmark_format=json",
                             "--benchmark_out=" + out.name, "--benchmark_out_format=json"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    return proc, out.name


def finish(proc, path):
    proc.wait()
    try:
        with open(path) as f:
            runs = json.load(f)["benchmarks"]
    except (OSError, ValueError, KeyError):
        runs = []
    os.unlink(path)
    return runs[0] if runs else {}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("old")
    ap.add_argument("new")
    ap.add_argument("--rounds", type=int, default=3)
    ap.add_argument("--filter", default="BM_BuiltFloor(Walk|Still|Cut)/")
    ap.add_argument("--json")
    args = ap.parse_args()
    load = open("/proc/loadavg").read().split()[:3]
    print("load average at the start:", " ".join(load))
    results = {}
    for case in cases(args.new, args.filter):
        got = {"old": [], "new": []}
        for _ in range(args.rounds):
            old, new = start(args.old, case), start(args.new, case)
            got["old"].append(finish(*old))
            got["new"].append(finish(*new))
        row = {}
        for side in ("old", "new"):
            row[side] = {}
            for counter in COUNTERS:
                values = [r[counter] for r in got[side] if counter in r]
                if values:
                    row[side][counter] = statistics.median(values)
            if any("error_message" in r for r in got[side]):
                row[side]["error"] = next(r["error_message"] for r in got[side] if "error_message" in r)
        results[case] = row
        shown = [c for c in COUNTERS if c in row["old"] or c in row["new"]]
        print(case)
        for c in shown:
            o, n = row["old"].get(c), row["new"].get(c)
            fmt = lambda v: "-" if v is None else ("%.2f" % v)
            print("  %-20s old %10s   new %10s" % (c, fmt(o), fmt(n)))
        for side in ("old", "new"):
            if "error" in row[side]:
                print("  %s: %s" % (side, row[side]["error"]))
        sys.stdout.flush()
    print("load average at the end:", " ".join(open("/proc/loadavg").read().split()[:3]))
    if args.json:
        with open(args.json, "w") as f:
            json.dump({"load": load, "results": results}, f, indent=1)


if __name__ == "__main__":
    main()
