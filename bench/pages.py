#!/usr/bin/env python3
"""The site's pages: reading a 50,000-address sitemap, and submitting it to an IndexNow engine.

(a) `pages_bench` reads a sitemap of 50,000 addresses as a run does, from a file, from its
    .gz and from a local nginx, and prints the best time and how much the peak memory grew;
    beside it, curl fetching the same sitemap from nginx.
(b) `zentaporix --submit` as a whole process with one IndexNow engine and that sitemap as
    the page source: a key check, the sitemap read, five POSTs of 10,000 addresses. The same
    run with --dry-run does all but the POSTs: the difference is what the five POSTs cost,
    set beside curl posting the same five bodies in one process.

Usage: bench/pages.py [BUILD_DIR]   (the build of ./dev.sh test, by default build/)
"""
import gzip
import json
import os
import shutil
import subprocess
import sys
import tempfile

from benchlib import KEY, best_of, build_dir, indexnow_program_dir, sitemap, start_nginx, stop_nginx, write

BUILD = build_dir(sys.argv)
PROGRAM = os.path.join(BUILD, "src", "zentaporix")
PAGES_BENCH = os.path.join(BUILD, "bench", "pages_bench")
PAGES = 50000


def main():
    for needed in (PROGRAM, PAGES_BENCH):
        if not os.access(needed, os.X_OK):
            sys.exit(f"build first: ./dev.sh test ({needed} is missing)")
    work = tempfile.mkdtemp()
    try:
        port = start_nginx(work, f'location = /{KEY}.txt {{ return 200 "{KEY}"; }}\n'
                                 '        location = /indexnow { return 200 "ok"; }')
        base = f"http://127.0.0.1:{port}"
        addresses = [f"{base}/"] + [f"{base}/menu/pizza-{i}?size=large" for i in range(1, PAGES)]
        xml = sitemap(addresses)
        www = os.path.join(work, "www")
        write(os.path.join(www, "sitemap.xml"), xml, "utf-8")
        with gzip.open(os.path.join(www, "sitemap.xml.gz"), "wt", encoding="utf-8") as packed:
            packed.write(xml)
        print(f"sitemap: {PAGES} addresses, {len(xml.encode()) / 2**20:.1f} MiB, "
              f".gz {os.path.getsize(os.path.join(www, 'sitemap.xml.gz')) / 2**20:.1f} MiB")

        for label, source in (("file", os.path.join(www, "sitemap.xml")),
                              ("file .gz", os.path.join(www, "sitemap.xml.gz")),
                              ("nginx", f"{base}/sitemap.xml")):
            out = subprocess.run([PAGES_BENCH, source], capture_output=True, text=True, check=True).stdout.strip()
            print(f"(a) read from {label}: {out}")
        curl_get = best_of(["curl", "--http1.0", "-s", "-o", "/dev/null", f"{base}/sitemap.xml"])
        print(f"(a) curl fetching the sitemap from nginx: {curl_get:.4f} s (whole process)")

        full = os.path.join(work, "full")
        empty = os.path.join(work, "empty")
        indexnow_program_dir(full, base, 1, os.path.join(www, "sitemap.xml"))
        indexnow_program_dir(empty, base, 0, os.path.join(www, "sitemap.xml"))
        bodies = []
        for first in range(0, PAGES, 10000):
            body = json.dumps({"host": "127.0.0.1", "key": KEY, "keyLocation": f"{base}/{KEY}.txt",
                               "urlList": addresses[first:first + 10000]}, separators=(",", ":"))
            path = os.path.join(work, f"body{first // 10000}.json")
            write(path, body, "utf-8")
            bodies.append(path)
        curl = ["curl", "--http1.0", "-s"]
        for index, path in enumerate(bodies):
            if index:
                curl.append("--next")
            curl += ["-o", "/dev/null", "-H", "Content-Type: application/json; charset=utf-8",
                     "--data-binary", f"@{path}", f"{base}/indexnow"]
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        submit = lambda directory: [PROGRAM, "--dir", directory, "--submit"]
        check = subprocess.run(submit(full), env=env, capture_output=True, text=True)
        if check.returncode != 0 or "HTTP 200, 50,000 addresses taken" not in check.stdout:
            sys.exit(f"the run did not submit the pages: {check.stdout}{check.stderr}")
        full_time = best_of(submit(full), env)
        dry_time = best_of(submit(full) + ["--dry-run"], env)
        empty_time = best_of(submit(empty), env)
        curl_time = best_of(curl)
        posts = subprocess.run([PAGES_BENCH, "--post", f"{base}/indexnow"] + bodies, capture_output=True, text=True,
                               check=True)
        posts_time = float(posts.stdout)
        print(f"(b) run submitting {PAGES} pages in 5 POSTs: {full_time:.4f} s; the same run with --dry-run "
              f"{dry_time:.4f} s; run without engines {empty_time:.4f} s")
        print(f"(b) the 5 POSTs, in the process: {posts_time:.4f} s; curl posting the same 5 bodies: "
              f"{curl_time:.4f} s (whole process); ratio {posts_time / curl_time:.2f} (target at most 1.50)")
    finally:
        stop_nginx(work)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
