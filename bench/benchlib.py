"""What the benchmark scripts share: timing, files and a local nginx."""
import os
import socket
import subprocess
import time

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
RUNS = 7
KEY = "0123456789abcdef0123456789abcdef"


def build_dir(argv):
    return os.path.join(ROOT, argv[1] if len(argv) > 1 else "build")


def free_port():
    with socket.socket() as s:
        s.bind(("127.0.0.1", 0))
        return s.getsockname()[1]


def best_of(command, env=None):
    best = None
    for _ in range(RUNS):
        start = time.perf_counter()
        subprocess.run(command, env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, check=False)
        elapsed = time.perf_counter() - start
        best = elapsed if best is None else min(best, elapsed)
    return best


def write(path, text, encoding="cp1252"):
    with open(path, "w", encoding=encoding, newline="") as f:
        f.write(text)


def start_nginx(work, locations):
    """Starts nginx on a free loopback port with the given location blocks, files served
    from work/www; logs each request's URI to work/requests.log. Returns the port."""
    port = free_port()
    os.makedirs(os.path.join(work, "www"), exist_ok=True)
    write(os.path.join(work, "nginx.conf"), f"""daemon on;
user root root;
pid {work}/nginx.pid;
error_log {work}/error.log;
worker_processes 1;
events {{}}
http {{
    log_format uri '$request_uri';
    access_log {work}/requests.log uri;
    client_body_temp_path {work};
    client_max_body_size 64m;
    proxy_temp_path {work};
    fastcgi_temp_path {work};
    uwsgi_temp_path {work};
    scgi_temp_path {work};
    server {{
        listen 127.0.0.1:{port};
        root {work}/www;
        {locations}
    }}
}}
""", "utf-8")
    subprocess.run(["/usr/sbin/nginx", "-c", f"{work}/nginx.conf", "-p", work], check=True)
    time.sleep(0.3)
    return port


def stop_nginx(work):
    pid_file = os.path.join(work, "nginx.pid")
    if os.path.exists(pid_file):
        with open(pid_file) as pid:
            subprocess.run(["kill", pid.read().strip()], check=False)


def sitemap(addresses):
    entries = "".join(f"  <url><loc>{a}</loc><lastmod>2026-12-01</lastmod></url>\n" for a in addresses)
    return ('<?xml version="1.0" encoding="UTF-8"?>\n'
            '<urlset xmlns="http://www.sitemaps.org/schemas/sitemap/0.9">\n' + entries + "</urlset>\n")


def indexnow_program_dir(directory, base, engines, source):
    """A program directory with this many IndexNow engines at base/indexnow and a site whose
    pages come from source."""
    os.makedirs(directory)
    listed = "\r\n".join(f"{i}=Now{i}" for i in range(1, engines + 1))
    sections = "".join(f"[Now{i}]\r\nAction={base}/indexnow\r\nMethod=GET\r\nProtocol=IndexNow\r\n"
                       for i in range(1, engines + 1))
    write(os.path.join(directory, "Zentaporix.ini"),
          f"[ListOfSites]\r\nNumberOfSites={engines}\r\n{listed}\r\n{sections}")
    write(os.path.join(directory, "Default.zpx"),
          f"[Site]\r\nURL={base}/\r\nIndexNowKey={KEY}\r\n[Pages]\r\nSource={source}\r\n")
