#!/usr/bin/env bash
# Each Windows program needs no DLL beyond Windows' own: the import table
# that objdump shows names system DLLs only, so a program runs from a bare
# folder or a zip on any Windows machine.
# Usage: imports_test.sh OBJDUMP PROGRAM.exe...
set -euo pipefail
objdump=$1
shift
# Windows' own DLLs (compared without regard to case).
system_dlls=" kernel32.dll user32.dll gdi32.dll comctl32.dll ole32.dll oleaut32.dll oleacc.dll msvcrt.dll "
system_dlls+=" advapi32.dll shell32.dll uxtheme.dll "
status=0
for program in "$@"; do
    mapfile -t dlls < <("$objdump" -p "$program" | sed -n 's/^\tDLL Name: //p')
    [ ${#dlls[@]} -gt 0 ] || { echo "FAIL: $program: objdump shows no imported DLL" >&2; status=1; continue; }
    foreign=()
    for dll in "${dlls[@]}"; do
        lower=$(tr A-Z a-z <<<"$dll")
        [[ $system_dlls == *" $lower "* ]] || foreign+=("$dll")
    done
    if [ ${#foreign[@]} -gt 0 ]; then
        echo "FAIL: $(basename "$program") needs ${foreign[*]}, which Windows does not have" >&2
        status=1
    else
        echo "$(basename "$program"): ${dlls[*]}"
    fi
done
exit $status
