#!/usr/bin/env bash
# wmf-render refuses option values and image sizes it cannot draw safely,
# with a message and status 2, before allocating anything; a file it
# cannot use is status 1, with the reader's reason.
#   wmf_render_test.sh <wmf-render> <metafile_corpus>
set -uo pipefail
render=$1
corpus=$2
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
"$corpus" "$dir/in" >/dev/null || exit 1
export QT_QPA_PLATFORM=offscreen
failures=0

# expect <status> <text in stderr or stdout> <arguments...>
expect() {
    local status=$1 text=$2
    shift 2
    local out
    out=$("$render" "$@" 2>&1)
    local got=$?
    if [ "$got" -ne "$status" ] || ! grep -qF -- "$text" <<<"$out"; then
        echo "FAIL: wmf-render $*: status $got (want $status), output: $out"
        failures=$((failures + 1))
    fi
}

triangle=$dir/in/good-triangle.wmf
thin=$dir/in/good-natural-size-at-the-cap.wmf        # 1024 x 1 pixels
square=$dir/in/good-natural-size-at-the-cap-both-ways.wmf # 1024 x 1024 pixels

for scale in nan NaN inf -inf 0 -1 65 abc ""; do
    expect 2 "--scale must be" --scale "$scale" "$triangle" "$dir/out.png"
done
for dpi in 0 -5 2401 nan 1.5 x; do
    expect 2 "--dpi must be" --dpi "$dpi" "$triangle" "$dir/out.png"
done

# One pixel past the side limit, then exactly on it.
expect 2 "past the limit" --scale 8.001 "$thin" "$dir/out.png"
expect 0 "drawn at 8192 x 8 pixels" --scale 8 "$thin" "$dir/thin.png"
# Each side within its limit, the whole over 32 Mi pixels (5794 x 5794).
expect 2 "past the limit" --scale 5.658 "$square" "$dir/out.png"
# The review's case: a plain picture at 2400 pixels per inch and scale 8.
expect 2 "past the limit" --dpi 2400 --scale 8 "$triangle" "$dir/out.png"
[ ! -e "$dir/out.png" ] || { echo "FAIL: a refused image was written"; failures=$((failures + 1)); }
# Without an output file nothing is drawn, so nothing is refused.
expect 0 "natural size 2400 x 1920 pixels" --dpi 2400 --scale 8 "$triangle"
# A refused file is status 1, with the reader's reason.
expect 1 "point out of reach" "$dir/in/bad-far-points-in-a-tiny-window.wmf" "$dir/out.png"
# The tool reads no more than the limit and one byte of a file far over it,
# and says so by the limit, not by the bytes it happened to read.
big=$dir/big.wmf
cp "$triangle" "$big" && truncate -s 1600056 "$big"
expect 1 "file too large at byte 0: the file is larger than the limit of 1048576 bytes" "$big"
if "$render" "$big" 2>&1 | grep 1048577 >/dev/null; then
    echo "FAIL: wmf-render names the bytes it read of a file over the limit"
    failures=$((failures + 1))
fi

expect 0 "drawn at 192 x 154 pixels" --scale 2 "$triangle" "$dir/ok.png"
[ -s "$dir/ok.png" ] || { echo "FAIL: no image written"; failures=$((failures + 1)); }

# An image within the limits that cannot be allocated is reported, not
# written as a "cannot write". Memory is capped at 150 MB of address space:
# room for the program and a 4 MB image, not for a 127 MB one. (Left out
# under AddressSanitizer, which needs terabytes of address space.)
# grep reads all of ldd's output: with -q it stops at the first match, and
# pipefail then takes ldd's broken pipe for no match.
if ! ldd "$render" | grep libasan >/dev/null; then
    expect_limited() {
        ( ulimit -v 150000; expect "$@"; exit "$failures" ) || failures=$((failures + 1))
    }
    expect_limited 0 "drawn at 1024 x 1024 pixels" "$square" "$dir/small.png"
    expect_limited 2 "cannot allocate an image of 5632 x 5632 pixels" --scale 5.5 "$square" "$dir/out.png"
fi

[ "$failures" -eq 0 ] && echo "all wmf-render option checks passed"
exit $((failures > 0))
