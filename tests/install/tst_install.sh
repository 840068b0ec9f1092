#!/usr/bin/env bash
# Installs the build into a temporary prefix, runs the installed program as a user who
# cannot write there, and checks the Debian package built from the same build.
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

prefix=$work/prefix
cmake --install "$build" --prefix "$prefix" > /dev/null
program_dir=$prefix/lib/zentaporix
[ -x "$prefix/bin/zentaporix" ] || fail "no program in $prefix/bin"

# The user: nobody when this runs as root, else the caller with the prefix made read-only.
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
before=$(cd "$prefix" && find . | sort)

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
expected=$(printf 'Loop\tOK\t%s/Report/Loop.html\tHTTP 200, 1 address\nCompleted\n%s/Report/LogFile.html' "$user_dir" "$user_dir")
[ "$output" = "$expected" ] || fail "unexpected output: $output"
[ -f "$user_dir/Report/LogFile.html" ] || fail "no log file in the user's directory"
cmp -s "$program_dir/Config.ini" "$user_dir/Config.ini" || fail "Config.ini was not copied to the user's directory"
grep -q 'Action=http://127.0.0.1' "$user_dir/Zentaporix.ini" || fail "the user's catalogue was replaced"
after=$(cd "$prefix" && find . | sort)
[ "$before" = "$after" ] || fail "the program changed its installed directory"
[ ! -e "$program_dir/Default.zpx" ] || fail "Default.zpx was written into the prefix"

# Run by root, the installed program keeps to root's own directory too.
if [ "$(id -u)" -eq 0 ]; then
    chmod -R u+w "$prefix"
    root_home=$work/root
    mkdir -p "$root_home"
    env XDG_DATA_HOME="$root_home/data" XDG_CONFIG_HOME="$root_home/config" HOME="$root_home" \
        "$prefix/bin/zentaporix" --submit > /dev/null 2>&1 || true
    [ -d "$root_home/data/Zentaporix/Report" ] || fail "root's run did not use root's own directory"
    after_root=$(cd "$prefix" && find . | sort)
    [ "$before" = "$after_root" ] || fail "root's run wrote into the installed directory"
fi

# The Debian package of the same build.
cpack --config "$build/CPackConfig.cmake" -B "$work/package" > /dev/null
deb=$(ls "$work"/package/*.deb)
info=$(dpkg-deb --info "$deb")
contents=$(dpkg-deb --contents "$deb")
grep -q '^ Depends:.*libqt6widgets6' <<< "$info" || fail "the package does not depend on Qt: $info"
grep -q '^ Depends:.*libqt6network6' <<< "$info" || fail "the package does not depend on Qt Network"
grep -q '/usr/share/applications/zentaporix.desktop' <<< "$contents" || fail "no desktop entry in the package"
for size in 16 32 48 64 128 256; do
    grep -q "/usr/share/icons/hicolor/${size}x${size}/apps/zentaporix.png" <<< "$contents" || fail "no ${size}px icon"
done
grep -q '/usr/bin/zentaporix -> ../lib/zentaporix/zentaporix' <<< "$contents" || fail "no program on the path"
desktop-file-validate "$source/packaging/zentaporix.desktop" || fail "the desktop entry is not valid"

# Site files are a known type that the program opens, the software centres describe it, and
# the manual page reads without a warning.
grep -q '/usr/share/man/man1/zentaporix.1.gz' <<< "$contents" || fail "no manual page in the package"
grep -q '/usr/share/metainfo/example.zentaporix.Zentaporix.metainfo.xml' <<< "$contents" || fail "no metainfo"
grep -q '/usr/share/mime/packages/zentaporix.xml' <<< "$contents" || fail "no MIME type in the package"
grep -q '/usr/share/icons/hicolor/48x48/mimetypes/application-x-zentaporix-site.png' <<< "$contents" \
    || fail "no icon for site files"
grep -q '^Exec=zentaporix %f$' "$prefix/share/applications/zentaporix.desktop" || fail "the desktop entry takes no file"
grep -q '^MimeType=application/x-zentaporix-site;$' "$prefix/share/applications/zentaporix.desktop" \
    || fail "the desktop entry names no site file type"
cp -r "$prefix/share/mime" "$work/mime"
update-mime-database "$work/mime" || fail "the MIME package is not valid"
grep -q '^50:application/x-zentaporix-site:\*\.zpx$' "$work/mime/globs2" || fail "*.zpx is not a site file: $(cat "$work/mime/globs2")"
appstreamcli validate --no-net "$prefix/share/metainfo/example.zentaporix.Zentaporix.metainfo.xml" > /dev/null \
    || fail "the metainfo is not valid"
warnings=$(man --warnings -l "$prefix/share/man/man1/zentaporix.1.gz" 2>&1 > /dev/null)
[ -z "$warnings" ] || fail "the manual page has warnings: $warnings"
# Every option of --help is in the manual page.
for option in $("$prefix/bin/zentaporix" --help | grep -o -- '--[a-z-]*' | sort -u); do
    zcat "$prefix/share/man/man1/zentaporix.1.gz" | sed 's/\\-/-/g' | grep -q -- "$option" \
        || fail "the manual page does not tell of $option"
done
# lintian finds nothing to warn of, but the copyright file, which waits for the project's licence.
tags=$(lintian --tag-display-limit 0 "$deb" 2>&1 | grep -E '^(E|W): ' | grep -v ' no-copyright-file$' || true)
[ -z "$tags" ] || fail "lintian: $tags"
echo "1 passed, 0 failed"
