#!/usr/bin/env bash
# A machine's apt sources become the same mirrors with another release's
# suites; other archives and disabled entries stay out.
# Usage: debian_sources_test.sh DEBIAN_SOURCES
set -euo pipefail
convert=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/apt/sources.list.d" "$work/out"

cat >"$work/apt/sources.list.d/debian.sources" <<'IN'
Types: deb
# a comment stays
URIs: http://mirror.example/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example/debian-security
Suites: bookworm-security
Components: main

Types: deb
URIs: http://mirror.example/debian
Suites: bookworm-backports
Enabled: no
Components: main
IN
cat >"$work/apt/sources.list.d/vendor.sources" <<'IN'
Types: deb
URIs: https://vendor.example/apt
Suites: nodistro
Components: main
IN
cat >"$work/apt/sources.list" <<'IN'
deb http://mirror.example/debian bookworm main
deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] http://mirror.example/debian bookworm-updates main contrib
# deb http://mirror.example/debian bookworm-proposed-updates main
deb https://vendor.example/apt stable main
deb http://mirror.example/bookworm-archive/debian bookworm main
IN
cat >"$work/apt/sources.list.d/ignored.list.disabled" <<'IN'
deb http://mirror.example/debian bookworm non-free
IN

"$convert" bookworm trixie "$work/apt" "$work/out"

status=0
expect() {
    if ! diff -u "$work/expected" "$work/out/$1"; then
        echo "FAIL: $1 is not as expected"
        status=1
    fi
}
cat >"$work/expected" <<'OUT'
Types: deb
# a comment stays
URIs: http://mirror.example/debian
Suites: trixie trixie-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb
URIs: http://mirror.example/debian-security
Suites: trixie-security
Components: main

OUT
expect fresh.sources
cat >"$work/expected" <<'OUT'
deb http://mirror.example/debian trixie main
deb [arch=amd64 signed-by=/usr/share/keyrings/k.gpg] http://mirror.example/debian trixie-updates main contrib
deb http://mirror.example/bookworm-archive/debian trixie main
OUT
expect fresh.list

# A machine with no sources.list and no Debian entry gives two empty files.
rm -rf "$work/apt" "$work/out"/*
mkdir -p "$work/apt/sources.list.d"
cp /dev/null "$work/apt/sources.list.d/empty.sources"
"$convert" bookworm trixie "$work/apt" "$work/out"
for file in fresh.sources fresh.list; do
    [ -f "$work/out/$file" ] && [ ! -s "$work/out/$file" ] || { echo "FAIL: $file should be there and empty"; status=1; }
done
[ "$status" -eq 0 ] && echo "sources: suites renamed, other archives and disabled entries left out"
exit "$status"
