#!/usr/bin/env bash
# The HTTP client beside curl against a local nginx, in one run:
#   (a) 100 sequential GETs, each on a new connection: our loop of Get calls over curl's
#       whole process doing the same 100 requests;
#   (b) a 1 GiB body streamed into a file: our throughput over curl's, and our peak memory.
# Usage: bench/http.sh [BUILD_DIR]   (the build of ./dev.sh test, by default build/)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
bench="$build/bench/httpcli_bench"
[ -x "$bench" ] || { echo "build first: ./dev.sh test" >&2; exit 2; }

work=$(mktemp -d)
trap 'kill "$(cat "$work/nginx.pid" 2>/dev/null)" 2>/dev/null || true; rm -rf "$work"' EXIT
mkdir -p "$work/www"
truncate -s 1G "$work/www/big"
echo "ok" > "$work/www/small"
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
cat > "$work/nginx.conf" <<CONF
daemon on;
user root root;
pid $work/nginx.pid;
error_log $work/error.log;
worker_processes 1;
events {}
http {
    access_log off;
    sendfile on;
    client_body_temp_path $work;
    proxy_temp_path $work;
    fastcgi_temp_path $work;
    uwsgi_temp_path $work;
    scgi_temp_path $work;
    server {
        listen 127.0.0.1:$port;
        root $work/www;
    }
}
CONF
/usr/sbin/nginx -c "$work/nginx.conf" -p "$work"
sleep 0.5

url="http://127.0.0.1:$port"
for i in $(seq 100); do printf 'url = "%s/small"\noutput = "/dev/null"\n' "$url"; done > "$work/urls.cfg"

seconds() { python3 -c "import sys; print(f'{float(sys.argv[1]):.4f}')" "$1"; }
ratio() { python3 -c "import sys; print(f'{float(sys.argv[1]) / float(sys.argv[2]):.2f}')" "$1" "$2"; }
now() { date +%s.%N; }
elapsed() { python3 -c "import sys; print(float(sys.argv[2]) - float(sys.argv[1]))" "$1" "$2"; }

best_curl_requests=999
best_ours_requests=999
for run in 1 2 3 4 5; do
    start=$(now); curl --http1.0 -H 'Connection: close' -s -K "$work/urls.cfg"; end=$(now)
    t=$(elapsed "$start" "$end")
    best_curl_requests=$(python3 -c "print(min($best_curl_requests, $t))")
    t=$("$bench" requests "$url/small" 100)
    best_ours_requests=$(python3 -c "print(min($best_ours_requests, $t))")
done
echo "(a) 100 GETs: ours $(seconds "$best_ours_requests") s, curl $(seconds "$best_curl_requests") s," \
    "ratio $(ratio "$best_ours_requests" "$best_curl_requests") (target at most 1.10)"

best_curl_download=999
best_ours_download=999
peak_kib=0
for run in 1 2 3; do
    start=$(now); curl --http1.0 -H 'Connection: close' -s -o "$work/curl.out" "$url/big"; end=$(now)
    t=$(elapsed "$start" "$end")
    best_curl_download=$(python3 -c "print(min($best_curl_download, $t))")
    /usr/bin/time -f '%M' -o "$work/peak" "$bench" download "$url/big" "$work/ours.out" > "$work/ours.time"
    t=$(cat "$work/ours.time")
    best_ours_download=$(python3 -c "print(min($best_ours_download, $t))")
    peak_kib=$(python3 -c "print(max($peak_kib, $(cat "$work/peak")))")
    rm -f "$work/curl.out" "$work/ours.out"
done
gib=1.073741824
echo "(b) 1 GiB body: ours $(python3 -c "print(f'{$gib / $best_ours_download:.2f}')") GB/s," \
    "curl $(python3 -c "print(f'{$gib / $best_curl_download:.2f}')") GB/s," \
    "ratio $(ratio "$best_curl_download" "$best_ours_download") (target at least 0.90)," \
    "our peak memory $((peak_kib / 1024)) MiB (target under 64)"
