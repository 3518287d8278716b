#!/usr/bin/env python3
"""Turns the frame benchmark's JSON into the table README shows."""

import json
import os
import platform
import subprocess
import sys


def describe_machine(context):
    cpu = "unknown CPU"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as info:
            for line in info:
                if line.startswith("model name"):
                    cpu = line.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    return f"{cpu}, {context.get('num_cpus', '?')} cores, {platform.system()} {platform.release()}"


def dll_imports(path):
    dump = subprocess.run(["x86_64-w64-mingw32-objdump", "-p", path], capture_output=True,
                          text=True, check=True).stdout
    return [line.split(":", 1)[1].strip() for line in dump.splitlines() if "DLL Name:" in line]


def main():
    results, dll = sys.argv[1], sys.argv[2]
    with open(results, encoding="utf-8") as file:
        data = json.load(file)
    # The best of the repetitions, for the frames and their bare calls alike: the
    # least disturbed measurement of each.
    rows = {}
    for bench in data["benchmarks"]:
        if bench.get("run_type", "iteration") != "iteration":
            continue
        name = bench.get("run_name", bench["name"])
        best = rows.get(name)
        if best is None:
            rows[name] = dict(bench)
            continue
        for key in ("real_time", "bare_calls_ns"):
            if key in bench:
                best[key] = min(best[key], bench[key])
    round_trip = rows["BM_BareNativeRoundTrip"]["real_time"]
    print(f"Measured {data['context']['date'][:10]} on {describe_machine(data['context'])}.")
    print()
    print("| frame | time (ns) | native calls | heap allocations per frame "
          "| same calls, bare (ns) | frame / bare calls |")
    print("|---|---:|---:|---:|---:|---:|")
    for name, row in rows.items():
        if not name.startswith("measureFrames/"):
            continue
        bare = row["bare_calls_ns"]
        ratio = row["real_time"] / bare if bare else 0.0
        print(f"| {name.split('/', 1)[1]} | {row['real_time']:.0f} | {row['native_calls']:.0f} "
              f"| {row['heap_allocations']:.2f} | {bare:.0f} | {ratio:.2f} |")
    print()
    print(f"One bare native round trip through the stub: {round_trip:.1f} ns.")
    print(f"Teller.asi: {os.path.getsize(dll)} bytes; imports {', '.join(dll_imports(dll))}.")


if __name__ == "__main__":
    main()
