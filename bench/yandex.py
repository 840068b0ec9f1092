#!/usr/bin/env python3
"""Yandex's recrawl queue within its quota: 50,000 changed pages, a quota of 10,000.

`zentaporix --submit --changed` as a whole process with one Yandex Webmaster engine against a
local nginx that plays the API (the user, the quota of 10,000, and 202 for each page queued):
it reads the sitemap of 50,000 pages, asks for the user and the quota, sends 10,000 pages one
a request and keeps the record. Beside it, curl sending the same 10,000 requests (the same
bodies and headers) over one kept-alive connection in one process.
Target: at most 1.5 times curl.

Usage: bench/yandex.py [BUILD_DIR]   (the build of ./dev.sh test, by default build/)
"""
import glob
import json
import os
import shutil
import subprocess
import sys
import tempfile
import time

from benchlib import RUNS, build_dir, sitemap, start_nginx, stop_nginx, write

BUILD = build_dir(sys.argv)
PROGRAM = os.path.join(BUILD, "src", "zentaporix")
PAGES = 50000
QUOTA = 10000
TOKEN = "y0_bench-only-token"
HOST_ID = "https:www.pekarna.example:443"


def timed(command, env, prepare=None):
    """The best time of the whole process over several runs; prepare runs before each."""
    best = None
    for _ in range(RUNS):
        if prepare:
            prepare()
        start = time.perf_counter()
        result = subprocess.run(command, env=env, capture_output=True, text=True, check=False)
        elapsed = time.perf_counter() - start
        if result.returncode != 0:
            sys.exit(f"{command[0]} failed ({result.returncode}): {result.stdout[-2000:]}{result.stderr[-2000:]}")
        best = elapsed if best is None else min(best, elapsed)
    return best, result.stdout


def main():
    if not os.access(PROGRAM, os.X_OK):
        sys.exit(f"build first: ./dev.sh test ({PROGRAM} is missing)")
    work = tempfile.mkdtemp()
    try:
        host_path = f"/v4/user/42/hosts/{HOST_ID}"
        port = start_nginx(work, 'default_type application/json;\n'
                                 '        location = /v4/user { return 200 \'{"user_id":42}\'; }\n'
                                 f'        location = {host_path}/recrawl/quota '
                                 f'{{ return 200 \'{{"daily_quota":{QUOTA},"quota_remainder":{QUOTA}}}\'; }}\n'
                                 f'        location = {host_path}/recrawl/queue '
                                 '{ return 202 \'{"task_id":"6a4b1f0e-0d5c-4a8e-9a51-3f1c2d7e8b90",'
                                 '"quota_remainder":1}\'; }')
        base = f"http://127.0.0.1:{port}"
        addresses = [f"https://www.pekarna.example/menu/pizza-{i}" for i in range(PAGES)]
        source = os.path.join(work, "sitemap.xml")
        write(source, sitemap(addresses), "utf-8")

        directory = os.path.join(work, "program")
        os.makedirs(directory)
        write(os.path.join(directory, "Zentaporix.ini"),
              "[ListOfSites]\r\nNumberOfSites=1\r\n1=Yandex Webmaster API (recrawl)\r\n"
              f"[Yandex Webmaster API]\r\nAction={base}/v4/\r\nProtocol=YandexWebmaster\r\n")
        write(os.path.join(directory, "Default.zpx"),
              f"[Site]\r\nURL=https://www.pekarna.example/\r\n[Pages]\r\nSource={source}\r\n"
              f"[Yandex]\r\nHost={HOST_ID}\r\n")
        secrets = os.path.join(work, "secrets.json")
        write(secrets, json.dumps({"yandex-token": TOKEN}), "utf-8")
        os.chmod(secrets, 0o600)
        env = dict(os.environ, ZENTAPORIX_SECRETS_FILE=secrets, QT_QPA_PLATFORM="offscreen",
                   XDG_CONFIG_HOME=os.path.join(work, "config"))
        submit = [PROGRAM, "--dir", directory, "--submit", "--changed", "--engine", "Yandex Webmaster API"]

        def forget():
            for ledger in glob.glob(os.path.join(directory, "Ledger.db*")):
                os.remove(ledger)

        ours, printed = timed(submit, env, forget)
        if "sent 10,000, 40,000 waiting for tomorrow's quota" not in printed:
            sys.exit(f"the run did not send what the quota holds: {printed}")

        config = os.path.join(work, "curl.conf")
        with open(config, "w", encoding="utf-8") as f:
            for i, address in enumerate(addresses[:QUOTA]):
                if i:
                    f.write("next\n")
                f.write(f'url = "{base}{host_path}/recrawl/queue"\n'
                        f'header = "Authorization: OAuth {TOKEN}"\n'
                        'header = "Content-Type: application/json"\n'
                        f'data = "{{\\"url\\":\\"{address}\\"}}"\n'
                        'output = "/dev/null"\n')
        curl, _ = timed(["curl", "-s", "--config", config], env)
        print(f"{PAGES} changed pages, quota {QUOTA}: zentaporix {ours:.3f} s (whole run), "
              f"curl {curl:.3f} s ({QUOTA} POSTs, one kept-alive connection), "
              f"ratio {ours / curl:.2f} x (target: at most 1.50 x)")
    finally:
        stop_nginx(work)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
