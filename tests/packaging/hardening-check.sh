#!/usr/bin/env bash
# Reads each program of a Debian package from its ELF file: it must be a
# position-independent executable (PIE), bound at start (BIND_NOW) with its
# relocations made read-only after (GNU_RELRO), call the stack protector's
# check, begin its main function with the control-flow protection's endbr64,
# and carry no .comment or .note section. Each C library function that
# _FORTIFY_SOURCE can check (lintian's list) must be called in its checked
# form (__*_chk), unless it is one of the calls below that no check can
# reach. Then lintian must show no error or warning, and no information tag
# of hardening or unneeded sections but the one for those calls.
set -euo pipefail
# Usage: hardening-check.sh PACKAGE KEY...
package=$1
shift
[ $# -gt 0 ] || { echo "usage: hardening-check.sh PACKAGE KEY..."; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
dpkg-deb -x "$package" "$work/root"

# Fortifiable calls the programs make in their plain form, and why.
declare -A unchecked=(
    # window/program.cpp reads the signal pipe one byte at a time into a
    # one-byte buffer: proven in bounds when compiled, so nothing is left to
    # check at run time.
    [read]=1
    # std::to_string of a floating-point number (the metafile reader's
    # messages) hands vsnprintf to a helper as a function pointer.
    [vsnprintf]=1
)
fortifiable=/usr/share/lintian/data/binaries/hardened-functions
[ -s "$fortifiable" ] || { echo "no list of fortifiable functions at $fortifiable"; exit 1; }

status=0
complain() { echo "$key: $1"; status=1; faults=1; }

for key in "$@"; do
    program=$work/root/usr/bin/$key
    faults=0
    [ -f "$program" ] || { complain "not in the package"; continue; }
    readelf -hW "$program" >"$work/header"
    readelf -dW "$program" >"$work/dynamic"
    readelf -lW "$program" >"$work/segments"
    readelf -SW "$program" >"$work/sections"
    readelf --dyn-syms -W "$program" >"$work/symbols"
    grep -Eq '^ *Type: +DYN ' "$work/header" && grep -Eq '\(FLAGS_1\) +Flags:.* PIE' "$work/dynamic" ||
        complain "not a position-independent executable"
    grep -Eq '\(FLAGS\) +BIND_NOW|\(BIND_NOW\)|\(FLAGS_1\) +Flags:.* NOW' "$work/dynamic" || complain "no BIND_NOW"
    grep -Eq '^ *GNU_RELRO ' "$work/segments" || complain "no GNU_RELRO segment"
    awk '$7 == "UND" {sub(/@.*/, "", $8); print $8}' "$work/symbols" | sort -u >"$work/imports"
    plain=$(grep -vE '^#|^$' "$fortifiable" | sort -u | comm -12 - "$work/imports")
    fortified=$(sed -nE 's/^__(.+)_chk$/\1/p' "$work/imports" | grep -vx stack | sort -u |
                grep -vE '^#|^$' "$fortifiable" | sort -u | comm -12 - /dev/stdin) || true
    for function in $plain; do
        [ -n "${unchecked[$function]:-}" ] || complain "calls $function unchecked (no __${function}_chk)"
    done
    grep -q ' __stack_chk_fail' "$work/symbols" || complain "no stack protector check (__stack_chk_fail)"
    unneeded=$(grep -Eo '\] \.(comment|note) ' "$work/sections" | tr -d '] ') || true
    [ -z "$unneeded" ] || complain "unneeded sections: $unneeded"
    # _start hands main's address to the C library: "lea ...(%rip),%rdi # ADDRESS".
    entry=$(awk '/Entry point address:/ {print $4}' "$work/header")
    main=$(objdump -d --start-address="$entry" --stop-address=$((entry + 64)) "$program" |
           sed -nE 's/.*\blea +-?0x[0-9a-f]+\(%rip\),%rdi +# ([0-9a-f]+).*/\1/p' | head -n 1)
    if [ -z "$main" ]; then
        complain "main's address not found at the entry point"
    elif ! objdump -d --start-address=$((16#$main)) --stop-address=$((16#$main + 4)) "$program" | grep -q endbr64; then
        complain "main does not begin with endbr64 (no control-flow protection)"
    fi
    [ "$faults" -ne 0 ] || echo "$key: PIE, BIND_NOW, GNU_RELRO, __stack_chk_fail, endbr64 at main;" \
        "checked calls: ${fortified:-none}; plain fortifiable calls: $(echo $plain)"
done

# lintian refuses nothing when run as root; it only says so on stderr.
lintian --display-info "$package" >"$work/lintian.log" 2>&1 || true
grep -v 'running with root privileges' "$work/lintian.log" >"$work/tags" || true
# The package overrides hardening-no-fortify-functions, as the loop above
# has shown each plain fortifiable call to be one no check can reach; no
# other tag of hardening or sections may be left.
if grep -E '^[EW]: |^I: [^ ]+ (hardening-[a-z-]+|binary-has-unneeded-section)' "$work/tags"; then
    echo "lintian still finds the lines above in $(basename "$package")"
    status=1
fi
[ $status -eq 0 ] && echo "every program hardened and stripped as Debian's are; lintian finds no tag of hardening or sections"
exit $status
