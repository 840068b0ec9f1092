#!/usr/bin/env python3
"""The site's record with many IndexNow engines: 10 engines and a sitemap of 50,000 pages.

(a) the first run: every engine takes every page in five POSTs, and the record of 500,000
    lines is written once, at the end of the run;
(b) a run with --changed when nothing changed: the key check, the sitemap and the record are
    read, the engines are sent nothing, the record is not written.
Each figure is the whole process's time and peak memory (GNU time), the best of several runs.

Usage: bench/record.py [BUILD_DIR]   (the build of ./dev.sh test, by default build/)
"""
import glob
import os
import shutil
import sqlite3
import subprocess
import sys
import tempfile

from benchlib import KEY, RUNS, build_dir, indexnow_program_dir, sitemap, start_nginx, stop_nginx, write

BUILD = build_dir(sys.argv)
PROGRAM = os.path.join(BUILD, "src", "zentaporix")
PAGES = 50000
ENGINES = 10


def measured(command, env):
    """Seconds and peak memory in MiB of one run of the command."""
    result = subprocess.run(["/usr/bin/time", "-f", "%e %M"] + command, env=env, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"the run failed: {result.stdout}{result.stderr}")
    seconds, kilobytes = result.stderr.strip().splitlines()[-1].split()
    return float(seconds), int(kilobytes) / 1024


def main():
    if not os.access(PROGRAM, os.X_OK):
        sys.exit(f"build first: ./dev.sh test ({PROGRAM} is missing)")
    work = tempfile.mkdtemp()
    try:
        port = start_nginx(work, f'location = /{KEY}.txt {{ return 200 "{KEY}"; }}\n'
                                 '        location = /indexnow { return 200 "ok"; }')
        base = f"http://127.0.0.1:{port}"
        source = os.path.join(work, "sitemap.xml")
        write(source, sitemap(f"{base}/menu/pizza-{i}?size=large" for i in range(PAGES)), "utf-8")
        directory = os.path.join(work, "program")
        indexnow_program_dir(directory, base, ENGINES, source)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        submit = [PROGRAM, "--dir", directory, "--submit"]

        first = []
        for _ in range(3):
            for ledger in glob.glob(os.path.join(directory, "Ledger.db*")):
                os.remove(ledger)
            first.append(measured(submit, env))
        record = os.path.join(directory, "Ledger.db")
        with sqlite3.connect(record) as ledger:
            taken = ledger.execute("SELECT count(*) FROM taken").fetchone()[0]
        if taken != ENGINES * (PAGES + 1):
            sys.exit(f"the record holds {taken} rows, not {ENGINES * (PAGES + 1)}")
        unchanged = [measured(submit + ["--changed"], env) for _ in range(RUNS)]
        print(f"{ENGINES} engines, {PAGES} pages, a record of {taken} rows "
              f"({os.path.getsize(record) / 2**20:.1f} MiB)")
        print(f"(a) first run: {min(t for t, _ in first):.2f} s, peak memory {min(m for _, m in first):.0f} MiB")
        print(f"(b) --changed, nothing changed: {min(t for t, _ in unchanged):.2f} s, "
              f"peak memory {min(m for _, m in unchanged):.0f} MiB (targets: under 2 s and 300 MiB)")
    finally:
        stop_nginx(work)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
