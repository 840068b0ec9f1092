#!/usr/bin/env python3
"""The cost of the submission run itself, beside curl and a bare Qt program.

Times `zentaporix --submit` as a whole process with a catalogue of 100 GET engines of 20
fields each against a local nginx, and with an empty catalogue: the difference is the cost
of 100 engines, set beside curl sending the same 100 requests (the same bytes, a new
connection each) in one process. Also sets the empty run beside a bare Qt Widgets program
that starts offscreen and quits.

Usage: bench/run.py [BUILD_DIR]   (the build of ./dev.sh test, by default build/)
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

from benchlib import best_of, build_dir, start_nginx, stop_nginx, write

BUILD = build_dir(sys.argv)
PROGRAM = os.path.join(BUILD, "src", "zentaporix")
BARE = os.path.join(BUILD, "bench", "bare_widgets")


def catalogue(base, engines):
    values = ["%URL%", "%URLWOHTTP%", "%TITLE%", "%KEYWORDS%,60", "%KEYWORDS%,,3", "%KEYWORDSSPACE%,,5",
              "%KEYWORD1%", "%KEYWORD2%", "%DESCRIPTION%,120", "%DESCRIPTION%,,8", "%CATEGORY%", "%LANGUAGE%",
              "%NAME%", "%EMAIL%", "%COMPANY%", "%CITY%", "%COUNTRY%", "%COUNTRYSHORT%", "%PHONE%", "Add URL"]
    lines = ["[ListOfSites]", f"NumberOfSites={engines}"]
    lines += [f"{i}=Engine{i}" + (" (Category)" if i == 1 else "") for i in range(1, engines + 1)]
    for i in range(1, engines + 1):
        lines += [f"[Engine{i}]", f"Action={base}/add{i}", "Method=GET", "NumOfInputs=20"]
        for k, value in enumerate(values, 1):
            lines += [f"Input{k}=field{k}", f"Value{k}={value}"]
    return "\r\n".join(lines) + "\r\n"


def site_file():
    return "\r\n".join([
        "[Site]", "URL=http://www.pizza.example/", "Title=Pizza Express", "NumOfDescription=1",
        "Description0=Fresh pizza, fast delivery, open every day of the week.",
        "Keywords=pizza, delivery, italian, food, restaurant, naples", "Category=2", "Language=0",
        "[Contact]", "Name=Mario", "Email=mario@pizza.example", "Company=Pizza SpA", "City=Napoli",
        "Country=0", "Phone=081 123"]) + "\r\n"


def main():
    for needed in (PROGRAM, BARE):
        if not os.access(needed, os.X_OK):
            sys.exit(f"build first: ./dev.sh test ({needed} is missing)")
    work = tempfile.mkdtemp()
    try:
        port = start_nginx(work, 'location / { return 200 "thanks"; }')
        base = f"http://127.0.0.1:{port}"

        full = os.path.join(work, "full")
        empty = os.path.join(work, "empty")
        for directory, engines in ((full, 100), (empty, 0)):
            os.makedirs(os.path.join(directory, "Category"))
            write(os.path.join(directory, "Zentaporix.ini"), catalogue(base, engines))
            write(os.path.join(directory, "Config.ini"), "[Category]\r\nNumOfCategories=3\r\n1=Arts\r\n2=Business\r\n"
                  "3=Food\r\n[Language]\r\nNumOfLanguages=1\r\n1=English\r\n[Country]\r\nNumOfCountries=1\r\n"
                  "1=IT: Italy\r\n")
            write(os.path.join(directory, "Category", "Engine1.ini"), "[Original]\r\nNumOfCategories=2\r\n"
                  "1=100~ Arts\r\n2=200~ Food\r\n[Automatic]\r\n1=1\r\n2=2\r\n3=2\r\n")
            write(os.path.join(directory, "Default.zpx"), site_file())

        # A file changed within the last second may share its stamp with the next version, so the
        # program reads it again at every look: the runs measured take a catalogue that has settled.
        time.sleep(1.1)
        env = dict(os.environ, QT_QPA_PLATFORM="offscreen")
        submit = lambda directory: [PROGRAM, "--dir", directory, "--submit"]
        subprocess.run(submit(full), env=env, stdout=subprocess.DEVNULL, check=False)
        with open(os.path.join(work, "requests.log")) as log:
            uris = [line.strip() for line in log if line.strip()][-100:]
        with open(os.path.join(work, "curl.cfg"), "w") as cfg:
            for uri in uris:
                cfg.write(f'url = "{base}{uri}"\noutput = "/dev/null"\n')

        full_time = best_of(submit(full), env)
        empty_time = best_of(submit(empty), env)
        curl_time = best_of(["curl", "--http1.0", "-H", "Connection: close", "-s", "-K", f"{work}/curl.cfg"])
        bare_time = best_of([BARE], env)
        engines_time = full_time - empty_time
        print(f"run of 100 engines: {full_time:.4f} s, empty run: {empty_time:.4f} s, "
              f"cost of 100 engines: {engines_time:.4f} s")
        print(f"curl, the same 100 requests: {curl_time:.4f} s; ratio {engines_time / curl_time:.2f} "
              f"(target at most 1.50)")
        print(f"bare Qt Widgets start: {bare_time:.4f} s; empty run / bare start {empty_time / bare_time:.2f} "
              f"(target at most 1.50)")
    finally:
        stop_nginx(work)
        shutil.rmtree(work, ignore_errors=True)


if __name__ == "__main__":
    main()
