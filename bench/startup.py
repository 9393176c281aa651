#!/usr/bin/env python3
"""Start-up time and memory of the exercise against its baselines.

Runs every program several times, interleaved (so a slow moment of the machine
hits all of them alike), each under bench's first-frame, which reports the
time from exec to the first frame drawn into the first mapped window and the
resident memory then. Prints a Markdown table of medians and ratios to the
bare Qt window.

    startup.py --first-frame PATH --runs N NAME=COMMAND [NAME=COMMAND ...]

The first NAME is the floor that the ratios refer to.
"""
import argparse
import os
import re
import shlex
import statistics
import subprocess
import sys
import tempfile

LINE = re.compile(r"map_ms=(?P<map>[\d.]+) frame_ms=(?P<frame>[\d.]+) rss_kb=(?P<rss>-?\d+)")


def measure(first_frame, command, environment):
    result = subprocess.run([first_frame, "--settle-ms", "500", "--", *command],
                            capture_output=True, text=True, env=environment, timeout=120)
    match = LINE.search(result.stdout)
    if result.returncode != 0 or not match:
        raise RuntimeError(f"{command[0]}: {result.stderr.strip() or result.stdout.strip()}")
    return float(match["map"]), float(match["frame"]), int(match["rss"])


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--first-frame", required=True)
    parser.add_argument("--runs", type=int, default=15)
    parser.add_argument("--warm-up", type=int, default=2)
    parser.add_argument("programs", nargs="+", metavar="NAME=COMMAND")
    arguments = parser.parse_args()

    programs = []
    for item in arguments.programs:
        name, _, command = item.partition("=")
        programs.append((name, shlex.split(command)))

    environment = dict(os.environ)
    environment.setdefault("XDG_RUNTIME_DIR", tempfile.mkdtemp(prefix="bench-runtime-"))
    os.chmod(environment["XDG_RUNTIME_DIR"], 0o700)

    samples = {name: [] for name, _ in programs}
    failures = {name: None for name, _ in programs}
    for round_number in range(arguments.warm_up + arguments.runs):
        for name, command in programs:
            if failures[name]:
                continue
            try:
                sample = measure(arguments.first_frame, command, environment)
            except (RuntimeError, subprocess.TimeoutExpired) as error:
                failures[name] = str(error)
                continue
            if round_number >= arguments.warm_up:
                samples[name].append(sample)
        print(f"round {round_number + 1} done", file=sys.stderr)

    floor_name = programs[0][0]
    floor_frame = statistics.median(s[1] for s in samples[floor_name])
    floor_rss = statistics.median(s[2] for s in samples[floor_name])

    print(f"| program | first frame, ms (median, min-max) | mapped, ms | resident, MiB | time / {floor_name} | memory / {floor_name} |")
    print("|---|---|---|---|---|---|")
    for name, _ in programs:
        if failures[name]:
            print(f"| {name} | did not run: {failures[name]} | | | | |")
            continue
        frames = [s[1] for s in samples[name]]
        maps = [s[0] for s in samples[name]]
        rss = statistics.median(s[2] for s in samples[name])
        frame = statistics.median(frames)
        print(f"| {name} | {frame:.1f} ({min(frames):.1f}-{max(frames):.1f}) | {statistics.median(maps):.1f} "
              f"| {rss / 1024:.1f} | {frame / floor_frame:.2f} | {rss / floor_rss:.2f} |")
    print(f"\n{arguments.runs} runs each after {arguments.warm_up} warm-up rounds, interleaved.")


if __name__ == "__main__":
    main()
