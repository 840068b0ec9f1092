#!/usr/bin/env bash
# ./dev.sh run [ARGS...]   install what is missing, build, start the program with the shipped data
# ./dev.sh test            install what is missing, build, run every test
# ZENTAPORIX_BUILD_DIR and ZENTAPORIX_CMAKE_ARGS choose another build (CI builds with sanitizers).
set -euo pipefail
cd "$(dirname "$0")"

packages=(cmake g++ make pkg-config qt6-base-dev libgl-dev fonts-liberation2 iproute2 nginx tinyproxy openssl curl time python3 dpkg-dev desktop-file-utils)

install_missing() {
    local missing=()
    for package in "${packages[@]}"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' || missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build_dir=${ZENTAPORIX_BUILD_DIR:-build}

# Runs the command where the only network is loopback, so that no test can send anything
# beyond this machine, name lookups included; without namespaces, such tests skip.
isolated() {
    local unshare=(unshare --net)
    [ "$(id -u)" -eq 0 ] || unshare+=(--map-root-user)
    if "${unshare[@]}" true 2>/dev/null; then
        "${unshare[@]}" -- sh -c 'ip link set lo up && exec "$@"' sh "$@"
    else
        "$@"
    fi
}

build() {
    # shellcheck disable=SC2086 # the extra arguments are a list of words
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ZENTAPORIX_CMAKE_ARGS:-}
    cmake --build "$build_dir" -j "$(nproc)"
}

case "${1:-}" in
run)
    shift
    install_missing
    build
    exec "$build_dir/src/zentaporix" "$@"
    ;;
test)
    install_missing
    build
    isolated ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
    ;;
*)
    echo "usage: $0 run [ARGS...] | test" >&2
    exit 2
    ;;
esac
