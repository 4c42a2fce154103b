"""Markdown summaries of the benchmarks' JSON output (tools/bench.sh).

usage: bench_summary.py chain|blink RESULTS.json
With repetitions only the medians count; otherwise the one run of each benchmark.
"""
import json
import re
import sys


def runs(report):
    """[(arguments by name, benchmark)] of the runs that count."""
    repeated = any(b.get("run_type") == "aggregate" for b in report["benchmarks"])
    found = []
    for b in report["benchmarks"]:
        if b.get("error_occurred") or (repeated and b.get("aggregate_name") != "median"):
            continue
        args = dict((name, int(value)) for name, value in re.findall(r"(\w+):(\d+)", b["run_name"]))
        found.append((args, b))
    return found


def printMachine(report):
    print()
    print("Machine: %s CPUs, load average at start %s" % (
        report["context"].get("num_cpus"), ", ".join("%.2f" % x for x in report["context"].get("load_avg", []))))
    print()


def chain(report):
    """One row per (transforms, controls, stretch); one column pair per thread count."""
    rows, threadsSeen = {}, set()
    for args, b in runs(report):
        threadsSeen.add(args["threads"])
        key = (args["transforms"], args["controls"], args["stretch"])
        rows.setdefault(key, {})[args["threads"]] = b["per_transform"] * 1e6  # seconds to microseconds
    many = max(threadsSeen)
    fmt = lambda v: "%.3f" % v if v is not None else "-"
    print("| transforms | controls | stretch | µs/transform, 1 thread | µs/transform, %d threads | speed-up |" % many)
    print("|---:|---:|---:|---:|---:|---:|")
    for (transforms, controls, stretch), byThreads in sorted(rows.items()):
        one = byThreads.get(1)
        allCores = byThreads.get(many) if many != 1 else None
        speedup = "%.2fx" % (one / allCores) if one and allCores else "-"
        print("| %d | %d | %d | %s | %s | %s |" % (transforms, controls, stretch, fmt(one), fmt(allCores), speedup))


def blink(report):
    """One row per (vertices, columns): the time of a run with caching on and off, and per lid
    vertex; then the growth with the mesh at each caching setting."""
    rows = {}
    for args, b in runs(report):
        row = rows.setdefault((args["vertices"], args["columns"]), {})
        row[args["caching"]] = (b["real_time"], b["per_lid_vertex"] * 1e9)  # µs per run, ns per lid vertex
    fmt = lambda entry, k: ("%.1f" % entry[k]) if entry else "-"
    print("| vertices | columns | µs/run, caching on | ns/lid vertex, on | µs/run, caching off | ns/lid vertex, off |")
    print("|---:|---:|---:|---:|---:|---:|")
    for (vertices, columns), row in sorted(rows.items(), key=lambda item: (item[0][1], item[0][0])):
        on, off = row.get(1), row.get(0)
        print("| %d | %d | %s | %s | %s | %s |" % (vertices, columns, fmt(on, 0), fmt(on, 1), fmt(off, 0),
                                                   fmt(off, 1)))
    printGrowth(rows)


def printGrowth(rows):
    """The cost of a mesh vertex at each caching setting: the slope between the smallest and the
    largest mesh of the most common rig."""
    columns = max(set(c for _, c in rows), key=lambda c: sum(1 for _, k in rows if k == c))
    sizes = sorted(v for v, c in rows if c == columns)
    if len(sizes) < 2:
        return
    print()
    for caching, name in ((1, "on"), (0, "off")):
        small, large = rows[(sizes[0], columns)].get(caching), rows[(sizes[-1], columns)].get(caching)
        if small and large:
            slope = (large[0] - small[0]) * 1e3 / (sizes[-1] - sizes[0])  # µs to ns
            print("caching %s, %d columns: %.1f µs at %d vertices, %.1f µs at %d: %.3f ns per added mesh vertex"
                  % (name, columns, small[0], sizes[0], large[0], sizes[-1], slope))


def main(argv):
    kind, path = argv
    with open(path) as resultFile:
        report = json.load(resultFile)
    printMachine(report)
    {"chain": chain, "blink": blink}[kind](report)
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
