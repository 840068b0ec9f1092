#!/usr/bin/env bash
# Builds the Debian package, checks it, installs it with dpkg into a temporary root, runs the
# installed program as a user who cannot write there and as root, and removes and purges it.
# Usage: tst_install.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
work=$(mktemp -d)
server_pid=
cleanup() {
    [ -z "$server_pid" ] || kill "$server_pid" 2>/dev/null || true
    chmod -R u+w "$work" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

# The package, and what lintian, dpkg-deb and the desktop's validators say of it.
cpack --config "$build/CPackConfig.cmake" -B "$work/package" > /dev/null
deb=$(ls "$work"/package/*.deb)
info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb")
tags=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -E '^(E|W): ' || true)
[ -z "$tags" ] || fail "lintian: $tags"
grep -q '^ Depends:.*libqt6widgets6' <<< "$info" || fail "the package does not depend on Qt: $info"
grep -q '^ Depends:.*libqt6network6' <<< "$info" || fail "the package does not depend on Qt Network"
grep -q '/usr/share/applications/zentaporix.desktop' <<< "$contents" || fail "no desktop entry in the package"
for size in 16 32 48 64 128 256; do
    grep -q "/usr/share/icons/hicolor/${size}x${size}/apps/zentaporix.png" <<< "$contents" || fail "no ${size}px icon"
done
grep -q '/usr/bin/zentaporix -> ../lib/zentaporix/zentaporix' <<< "$contents" || fail "no program on the path"
grep -q '/usr/share/man/man1/zentaporix.1.gz' <<< "$contents" || fail "no manual page in the package"
grep -q '/usr/share/metainfo/example.zentaporix.Zentaporix.metainfo.xml' <<< "$contents" || fail "no metainfo"
grep -q '/usr/share/mime/packages/zentaporix.xml' <<< "$contents" || fail "no MIME type in the package"
grep -q '/usr/share/icons/hicolor/48x48/mimetypes/application-x-zentaporix-site.png' <<< "$contents" \
    || fail "no icon for site files"
grep -q '/usr/share/doc/zentaporix/copyright' <<< "$contents" || fail "no copyright file"
version=$(dpkg-deb --field "$deb" Version)
desktop-file-validate "$source/packaging/zentaporix.desktop" || fail "the desktop entry is not valid"

# dpkg installs it into a root of its own, with the dependencies taken from this machine.
root=$work/root
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates" "$root/var/lib/dpkg/triggers"
touch "$root/var/lib/dpkg/status" "$root/var/lib/dpkg/available"
dpkg_root() {
    env PATH=/usr/sbin:/usr/bin:/sbin:/bin dpkg --force-not-root --force-depends --root="$root" "$@" \
        > "$work/dpkg.log" 2>&1 || fail "dpkg $*: $(cat "$work/dpkg.log")"
}
# Every path in the root but dpkg's own database and the folders that hold it.
outside_dpkg() {
    (cd "$root" && find . -mindepth 1 -path ./var/lib/dpkg -prune -o -print | grep -vx -e ./var -e ./var/lib | sort) || true
}
dpkg_root --install "$deb"
prefix=$root/usr
program_dir=$prefix/lib/zentaporix
[ -x "$prefix/bin/zentaporix" ] || fail "no program in $prefix/bin"
[ "$("$prefix/bin/zentaporix" --version)" = "Zentaporix $version" ] \
    || fail "--version does not print the package's version $version"

# The user: nobody when this runs as root, else the caller with the installed files read-only.
data=$work/data
mkdir -p "$data/Zentaporix"
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$data"
    as_user=(runuser -u nobody --)
    chmod 755 "$work"
else
    chmod -R a-w "$prefix"
    as_user=()
fi
installed=$(outside_dpkg)

# A loopback server, and a catalogue of the user's own that points at it.
port=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
mkdir -p "$work/www"
(cd "$work/www" && exec python3 -m http.server --bind 127.0.0.1 "$port" > /dev/null 2>&1) &
server_pid=$!
for _ in $(seq 50); do
    python3 -c "import socket; socket.create_connection(('127.0.0.1', $port), 0.2)" 2>/dev/null && break
    sleep 0.1
done
printf '[ListOfSites]\r\nNumberOfSites=1\r\n1=Loop\r\n[Loop]\r\nAction=http://127.0.0.1:%s/\r\nMethod=GET\r\nNumOfInputs=1\r\nInput1=url\r\nValue1=%%URL%%\r\n' \
    "$port" > "$data/Zentaporix/Zentaporix.ini"
[ "$(id -u)" -ne 0 ] || chown nobody "$data/Zentaporix/Zentaporix.ini"

output=$("${as_user[@]}" env XDG_DATA_HOME="$data" XDG_CONFIG_HOME="$data/config" HOME="$data" \
    "$prefix/bin/zentaporix" --submit) || fail "the installed program ended with status $?: $output"

user_dir=$data/Zentaporix
expected=$(printf 'Loop\tOK\t%s/Report/Loop.html\tHTTP 200, 1 address taken\nCompleted' "$user_dir")
kept_log=$(ls "$user_dir"/Report/LogFile-*.html)
[ "$output" = "$expected"$'\n'"$kept_log" ] || fail "unexpected output: $output"
[ -f "$user_dir/Report/LogFile.html" ] || fail "no log file in the user's directory"
cmp -s "$program_dir/Config.ini" "$user_dir/Config.ini" || fail "Config.ini was not copied to the user's directory"
grep -q 'Action=http://127.0.0.1' "$user_dir/Zentaporix.ini" || fail "the user's catalogue was replaced"
[ "$installed" = "$(outside_dpkg)" ] || fail "the program changed its installed files"

# Run by root, the installed program keeps to root's own directory too.
chmod -R u+w "$prefix"
if [ "$(id -u)" -eq 0 ]; then
    root_home=$work/root-home
    mkdir -p "$root_home"
    env XDG_DATA_HOME="$root_home/data" XDG_CONFIG_HOME="$root_home/config" HOME="$root_home" \
        "$prefix/bin/zentaporix" --submit > /dev/null 2>&1 || true
    [ -d "$root_home/data/Zentaporix/Report" ] || fail "root's run did not use root's own directory"
    [ "$installed" = "$(outside_dpkg)" ] || fail "root's run wrote into the installed files"
fi

# Site files are a known type that the program opens, the software centres describe it, and
# the manual page reads without a warning.
grep -q '^Exec=zentaporix %f$' "$prefix/share/applications/zentaporix.desktop" || fail "the desktop entry takes no file"
grep -q '^MimeType=application/x-zentaporix-site;$' "$prefix/share/applications/zentaporix.desktop" \
    || fail "the desktop entry names no site file type"
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" > /dev/null 2>&1 || fail "the MIME package is not valid"
grep -q '^50:application/x-zentaporix-site:\*\.zpx$' "$work/mime/globs2" || fail "*.zpx is not a site file: $(cat "$work/mime/globs2")"
appstreamcli validate --no-net "$prefix/share/metainfo/example.zentaporix.Zentaporix.metainfo.xml" > /dev/null \
    || fail "the metainfo is not valid"
warnings=$(man --warnings -l "$prefix/share/man/man1/zentaporix.1.gz" 2>&1 > /dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
# Every option of --help is in the manual page (read once: grep -q ending a pipe early would
# break it under pipefail).
manual=$(zcat "$prefix/share/man/man1/zentaporix.1.gz" | sed 's/\\-/-/g')
for option in $("$prefix/bin/zentaporix" --help | grep -o -- '--[a-z-]*' | sort -u); do
    grep -q -- "$option" <<< "$manual" || fail "the manual page does not tell of $option"
done

# Removed, and installed again and purged, the package leaves nothing behind; the user's own
# directory is theirs and stays.
dpkg_root --remove zentaporix
[ -z "$(outside_dpkg)" ] || fail "dpkg --remove left files behind: $(outside_dpkg)"
dpkg_root --install "$deb"
dpkg_root --purge zentaporix
[ -z "$(outside_dpkg)" ] || fail "dpkg --purge left files behind: $(outside_dpkg)"
[ -f "$user_dir/Report/LogFile.html" ] || fail "removing the package took the user's files"
echo "1 passed, 0 failed"
