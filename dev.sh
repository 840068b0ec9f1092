#!/usr/bin/env bash
# ./dev.sh run [ARGS...]   install what is missing, build, start the program with the shipped data
# ./dev.sh test            install what is missing, build, run every test
# ZENTAPORIX_BUILD_DIR and ZENTAPORIX_CMAKE_ARGS choose another build (CI builds with sanitizers).
set -euo pipefail
cd "$(dirname "$0")"

# What building and running needs; the tests also need the servers they talk to and the tools they check with.
run_packages=(cmake g++ make pkg-config qt6-base-dev qt6-networkauth-dev qt6-charts-dev libqt6opengl6-dev qtkeychain-qt6-dev libgl-dev zlib1g-dev libsqlite3-dev libssl-dev fonts-liberation2 qt6-tools-dev qt6-l10n-tools qt6-translations-l10n)
test_packages=(iproute2 nginx tinyproxy openssl curl time python3 dpkg-dev desktop-file-utils appstream shared-mime-info man-db lintian clang-format)

install_missing() {
    local missing=()
    for package in "$@"; do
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
# beyond this machine, name lookups included, and with mounts of its own, so that a test can
# mount a small file system that nothing else sees. Without namespaces the tests that need
# them skip: that is said loudly, and with ZENTAPORIX_REQUIRE_ISOLATION=1 (CI) it is an error.
isolated() {
    local unshare=(unshare --net --mount)
    [ "$(id -u)" -eq 0 ] || unshare+=(--map-root-user)
    if "${unshare[@]}" true 2>/dev/null; then
        "${unshare[@]}" -- sh -c 'ip link set lo up && exec "$@"' sh "$@"
        return
    fi
    echo "*** dev.sh: cannot make namespaces for the tests (unshare --net --mount failed)." >&2
    if [ "${ZENTAPORIX_REQUIRE_ISOLATION:-0}" = 1 ]; then
        echo "*** dev.sh: the tests need it here (ZENTAPORIX_REQUIRE_ISOLATION=1); stopping." >&2
        exit 1
    fi
    echo "*** dev.sh: the tests that look up names or fill a disk will be skipped." >&2
    "$@"
}

build() {
    # shellcheck disable=SC2086 # the extra arguments are a list of words
    cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo ${ZENTAPORIX_CMAKE_ARGS:-}
    cmake --build "$build_dir" -j "$(nproc)"
}

case "${1:-}" in
run)
    shift
    install_missing "${run_packages[@]}"
    build
    exec "$build_dir/src/zentaporix" "$@"
    ;;
test)
    install_missing "${run_packages[@]}" "${test_packages[@]}"
    build
    isolated ctest --test-dir "$build_dir" --output-on-failure --no-tests=error --timeout 600 -j "$(nproc)"
    ;;
*)
    echo "usage: $0 run [ARGS...] | test" >&2
    exit 2
    ;;
esac
