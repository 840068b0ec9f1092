#!/usr/bin/env python3
"""The checks of a nightly run where nothing changed: 50,000 pages on a local nginx, each asked
with If-Modified-Since and answered 304, as `pagecheck_bench` checks them (as a run does: four at
once, each on a kept connection of its own), beside curl fetching the same 50,000 pages with the same
condition, `--parallel --parallel-max 4`. Target: at most 1.5 x curl's time, within 200 MiB.

Usage: bench/pagecheck.py [BUILD_DIR]   (the build of ./dev.sh test, by default build/)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from benchlib import build_dir, start_nginx, stop_nginx

BUILD = build_dir(sys.argv)
BENCH = os.path.join(BUILD, "bench", "pagecheck_bench")
PAGES = 50000
SINCE = "Fri, 01 Jan 2027 00:00:00 GMT"
RUNS = 3


def best(command, **options):
    times = []
    for _ in range(RUNS):
        start = time.perf_counter()
        result = subprocess.run(command, **options)
        times.append(time.perf_counter() - start)
    return min(times), result


def main():
    if not os.access(BENCH, os.X_OK):
        sys.exit(f"build first: ./dev.sh test ({BENCH} is missing)")
    work = tempfile.mkdtemp()
    try:
        pages = os.path.join(work, "www", "p")
        os.makedirs(pages)
        for page in range(PAGES):
            with open(os.path.join(pages, f"{page}.html"), "w") as f:
                f.write(f"<html><body>Page {page}</body></html>\n")
        # Every page is older than SINCE: nginx answers each conditional request 304.
        os.utime(work, (0, 0))
        for name in os.listdir(pages):
            os.utime(os.path.join(pages, name), (1_700_000_000, 1_700_000_000))
        port = start_nginx(work, "location /p/ { if_modified_since before; }")
        base = f"http://127.0.0.1:{port}"

        ours, result = best([BENCH, base, str(PAGES), SINCE], capture_output=True, text=True)
        print(f"ours: {ours:.3f} s whole process; {result.stdout.strip()}")
        config = os.path.join(work, "curl.conf")
        with open(config, "w") as f:
            for page in range(PAGES):
                f.write(f'url = "{base}/p/{page}.html"\n')
        curl, _ = best(["curl", "-s", "--no-progress-meter", "--parallel", "--parallel-max", "4", "-H", f"If-Modified-Since: {SINCE}",
                        "-K", config], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        print(f"curl --parallel --parallel-max 4: {curl:.3f} s")
        print(f"ratio {ours / curl:.2f} x (target <= 1.50 x)")
    finally:
        stop_nginx(work)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
