#!/usr/bin/env bash
# Packs the given programs with scripts/package-windows and, in a fresh Wine
# prefix of its own, installs them silently, twice as a user who runs the
# installer again would, checks the files, the nine Start-menu entries and
# the entry in the list of installed programs, starts one program from its
# Start-menu entry and closes it, and uninstalls silently with the command
# that the entry gives. With no restart in between, the prefix must then be
# as before the install: every file and folder of drive_c, the users'
# temporary folders with them, and every key and value of HKLM and HKCU;
# and HKLM must not change at any step. Once more in the same prefix, where
# the key of installed programs and the folder of per-user programs are
# there already and empty: the uninstall must leave both. And once with
# uninstall.exe started by hand.
set -euo pipefail
# Usage: installer_test.sh SOURCE_DIR PROGRAMS_BUILD_DIR SEND_DELETE_WINDOW VERSION KEY=CAPTION...
source_dir=$(cd "$1" && pwd)
programs=$(cd "$2" && pwd)
send_delete_window=$3
version=$4
shift 4
keys=()
declare -A captions
for pair in "$@"; do
    keys+=("${pair%%=*}")
    captions[${pair%%=*}]=${pair#*=}
done
[ ${#keys[@]} -gt 0 ] || { echo "usage: installer_test.sh SOURCE_DIR PROGRAMS_BUILD_DIR SEND_DELETE_WINDOW VERSION KEY=CAPTION..."; exit 2; }

work=$(mktemp -d)
# Wine's own processes and the private X server are stopped on exit; the
# prefix's wineserver is the one of this test's prefix alone.
cleanup() {
    WINEPREFIX=$work/prefix wineserver -k 2>/dev/null || true
    [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

status=0
fail() { echo "$*"; status=1; }

mkdir -p "$work/build"
cp -r "$programs/bin" "$programs/editions.cmake" "$work/build/"
unset SOURCE_DATE_EPOCH
WINDOWS_BUILD_DIR="$work/build" "$source_dir/scripts/package-windows" --no-build >"$work/package.log" 2>&1 \
    || { cat "$work/package.log"; exit 1; }
setup=$work/build/nazwij-$version-setup.exe
commit_time=$(git -C "$source_dir" log -1 --format=%ct)

# A private home too: Wine links the prefix's user folders to the home's
# Desktop and Documents. No menu entries for the desktop (winemenubuilder),
# no questions about Wine's .NET and HTML engines (mscoree, mshtml).
export HOME=$work/home WINEPREFIX=$work/prefix WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
# The install and the uninstall open no window, and need no display.
unset DISPLAY
wineboot -i >/dev/null 2>&1
wineserver -w
user=$(ls "$WINEPREFIX/drive_c/users" | grep -vx Public)
users_dir=$WINEPREFIX/drive_c/users/$user
install_dir=$users_dir/AppData/Local/Programs/Nazwij
menu_dir="$users_dir/AppData/Roaming/Microsoft/Windows/Start Menu/Programs/Nazwij"
windows_install_dir="C:\\users\\$user\\AppData\\Local\\Programs\\Nazwij"
windows_menu_dir="C:\\users\\$user\\AppData\\Roaming\\Microsoft\\Windows\\Start Menu\\Programs\\Nazwij"
uninstalls_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'
uninstall_key=$uninstalls_key'\Nazwij'

# What Wine itself changes in HKLM between the runs of any two programs,
# left out of every listing; each pattern matches one line of
# registry_listing.py's.
wine_changes=(
    # wineboot leaves this empty key in a new prefix, and the prefix's first
    # program removes it.
    '^\[Software\\\\Microsoft\\\\Windows NT\\\\CurrentVersion\\\\NetworkCards\]$'
    # The display adapter's driver date: the time at which Wine's display
    # driver started, which it does for every program that uses windows,
    # a silent installer too. Wine 8 writes the control set as
    # CurrentControlSet, Wine 10 as ControlSet001.
    '^\[System\\\\(CurrentControlSet|ControlSet[0-9]+)\\\\Control\\\\Class\\\\\{4D36E968-E325-11CE-BFC1-08002BE10318\}\\\\0000\] "DriverDateData"='
    # The names of the classes of display adapters and monitors, which
    # wineboot writes and the display driver's first start in a prefix
    # drops.
    '^\[System\\\\(CurrentControlSet|ControlSet[0-9]+)\\\\Control\\\\Class\\\\\{4D36E96[8E]-E325-11CE-BFC1-08002BE10318\}\] @='
)
# listing NAME: the prefix's files and hives, as NAME.files, NAME.HKLM and
# NAME.HKCU, once every program has ended: the server writes the registry
# to system.reg and user.reg as it ends. A file is listed with its size and
# time, a folder without its time, which changes with what goes into it
# and out again.
listing() {
    wineserver -w
    (cd "$WINEPREFIX/drive_c" &&
        find . \( -type f -printf 'f %s %T@ %p\n' \) -o \( -type l -printf 'l %p -> %l\n' \) -o -printf '%y %p\n' |
        LC_ALL=C sort) >"$work/$1.files"
    python3 "$source_dir/tests/win32/registry_listing.py" "$WINEPREFIX/system.reg" |
        grep -v -E "${wine_changes[@]/#/-e}" >"$work/$1.HKLM" || true
    python3 "$source_dir/tests/win32/registry_listing.py" "$WINEPREFIX/user.reg" >"$work/$1.HKCU"
}
# unchanged BEFORE AFTER WHAT PART...: fails on every line of the PARTs of
# the listings that differs.
unchanged() {
    local before=$1 after=$2 what=$3 part
    shift 3
    for part in "$@"; do
        diff "$work/$before.$part" "$work/$after.$part" >"$work/changes" \
            || { fail "$what, $part differs (< before, > after):"; cat "$work/changes"; }
    done
}
# Uninstalls with the entry's QuietUninstallString, as Windows does: the
# quoted program and its arguments, none of which has a space here.
uninstall() {
    local command program
    command=$(wine reg query "$uninstall_key" /v QuietUninstallString 2>/dev/null | tr -d '\r' |
              sed -n 's/^ *QuietUninstallString *REG_SZ *//p')
    [[ $command =~ ^\"([^\"]+)\"\ (.*)$ ]] || { fail "no QuietUninstallString in $uninstall_key: '$command'"; return; }
    program=${BASH_REMATCH[1]}
    # shellcheck disable=SC2086
    wine "$program" ${BASH_REMATCH[2]} || fail "the silent uninstall ended with status $?"
}

listing before
wine "$setup" /S || fail "the silent install ended with status $?"
wine "$setup" /S || fail "the second silent install ended with status $?"
listing installed
unchanged before installed "installed" HKLM

# The programs, unchanged and dated by the last commit, and the texts.
for key in "${keys[@]}"; do
    file=$install_dir/$key.exe
    if [ ! -f "$file" ]; then
        fail "not installed: $key.exe"
        continue
    fi
    cmp -s "$file" "$programs/bin/$key.exe" || fail "$key.exe differs from the program packed"
    # Installed, the time loses an odd second.
    [ $(( commit_time - $(stat -c %Y "$file") )) -ge 0 ] && [ $(( commit_time - $(stat -c %Y "$file") )) -le 1 ] \
        || fail "$key.exe is dated $(stat -c %Y "$file"), not by the last commit ($commit_time)"
done
for text in README.txt LICENSE.txt FONTS-LICENSE.txt uninstall.exe; do
    [ -f "$install_dir/$text" ] || fail "not installed: $text"
done
# The installer and the uninstaller carry the first edition's icon, the
# one its program shows, and so does the uninstall entry.
icon() { wrestool --extract --type=group_icon "$1" 2>/dev/null || true; }
icon "$programs/bin/${keys[0]}.exe" >"$work/project.ico"
[ -s "$work/project.ico" ] || fail "${keys[0]}.exe has no icon"
for file in "$setup" "$install_dir/uninstall.exe"; do
    cmp -s <(icon "$file") "$work/project.ico" || fail "$(basename "$file") does not carry the icon of ${keys[0]}.exe"
done
# The licence texts as written, behind a byte order mark and with CRLF.
as_written() { python3 -c 'import sys; sys.stdout.write(open(sys.argv[1], encoding="utf-8-sig", newline="").read().replace("\r\n", "\n"))' "$1"; }
cmp -s <(as_written "$install_dir/LICENSE.txt") "$source_dir/LICENSE" || fail "LICENSE.txt is not the project's licence"
python3 "$source_dir/tests/win32/fonts_licence_check.py" "$install_dir/FONTS-LICENSE.txt" "$programs/bin/${keys[0]}.exe" \
    || status=1
# The README's titles, each over a line of = or - as long as the title,
# the version in it too.
as_written "$install_dir/README.txt" | python3 -c '
import re, sys
lines = sys.stdin.read().split("\n")
for title, line in zip(lines, lines[1:]):
    if re.fullmatch(r"=+|-+", line) and len(line) != len(title):
        sys.exit(f"README.txt: the title {title!r} has {len(title)} characters, its underline {len(line)}")
' || status=1

# One Start-menu entry per edition, named by its caption, Polish letters
# and all, and none more; each opens its own program.
expected=$(for key in "${keys[@]}"; do echo "${captions[$key]}.lnk"; done | LC_ALL=C sort)
found=$(ls "$menu_dir" 2>/dev/null | LC_ALL=C sort || true)
[ "$found" = "$expected" ] || { fail "the Start-menu entries are not the captions:"; diff <(echo "$expected") <(echo "$found") || true; }
for key in "${keys[@]}"; do
    link="$menu_dir/${captions[$key]}.lnk"
    [ -f "$link" ] || continue
    strings -a "$link" | grep -xF "$windows_install_dir\\$key.exe" >/dev/null \
        || fail "${captions[$key]}.lnk does not open $key.exe"
done

# The entry in the list of installed programs.
registry=$(wine reg query "$uninstall_key" 2>/dev/null | tr -d '\r') || fail "no registry key $uninstall_key"
value() { sed -n "s/^ *$1 *REG_[A-Z]* *//p" <<<"$registry"; }
check_value() {
    [ "$(value "$1")" = "$2" ] || fail "$uninstall_key: $1 is '$(value "$1")', not '$2'"
}
check_value DisplayName "Nazwij"
check_value DisplayVersion "$version"
check_value Publisher "Nazwij developers"
check_value InstallLocation "$windows_install_dir"
check_value DisplayIcon "$windows_install_dir\\uninstall.exe,0"
# Both uninstall commands run the uninstaller where it is (_?=), not from a
# copy of itself in the temporary folder, which would stay.
check_value UninstallString "\"$windows_install_dir\\uninstall.exe\" _?=$windows_install_dir"
check_value QuietUninstallString "\"$windows_install_dir\\uninstall.exe\" /S _?=$windows_install_dir"
check_value NoModify 0x1
check_value NoRepair 0x1
# In kilobytes.
installed_bytes=$(find "$install_dir" -type f -printf '%s\n' | awk '{ sum += $1 } END { print sum }')
estimated=$(( $(value EstimatedSize) ))
[ $(( estimated - installed_bytes / 1024 )) -ge -1 ] && [ $(( estimated - installed_bytes / 1024 )) -le 1 ] \
    || fail "EstimatedSize is $estimated KB for $installed_bytes bytes"

# One program, from its Start-menu entry, on a private X server: its window
# must show, with its caption, and go when asked to close, as the close box
# asks. The Wine session of the checks above, which has no display, ends
# first. (Started through a shortcut, the program is not a child of
# "wine start", which therefore cannot wait for it nor give its status.)
wineserver -w
source "$source_dir/scripts/lib/display.sh"
start_private_display
trap cleanup EXIT
key=${keys[0]}
for candidate in "${keys[@]}"; do
    if LC_ALL=C grep -q '[^ -~]' <<<"${captions[$candidate]}"; then
        key=$candidate
        break
    fi
done
caption=${captions[$key]}
program_window() { xdotool search --name "^$caption\$" 2>/dev/null | head -n 1 || true; }
wine start "$windows_menu_dir\\$caption.lnk" || fail "wine start \"$caption.lnk\" ended with status $?"
window=
for tries in $(seq 1 300); do
    window=$(program_window)
    [ -n "$window" ] && break
    sleep 0.1
done
if [ -n "$window" ]; then
    "$send_delete_window" "$window"
    for tries in $(seq 1 100); do
        [ -z "$(program_window)" ] && break
        sleep 0.1
    done
    [ -z "$(program_window)" ] || fail "the window '$caption' stays after it was asked to close"
else
    fail "no window '$caption' from \"$caption.lnk\""
fi
# Every program of the prefix has ended when its wineserver does.
timeout 30 wineserver -w || { fail "$key.exe is still running"; wineserver -k; }

# The uninstall, as the install, on no display.
unset DISPLAY
uninstall
listing uninstalled
unchanged before uninstalled "uninstalled" files HKLM HKCU

# The key of installed programs and the folder of per-user programs, empty
# before the install, stay after the uninstall.
# (reg add gives a key an empty default value, which reg delete /ve takes
# away again.)
wine reg add "$uninstalls_key" /f >/dev/null 2>&1
wine reg delete "$uninstalls_key" /ve /f >/dev/null 2>&1
mkdir -p "$users_dir/AppData/Local/Programs"
listing before_again
wine "$setup" /S || fail "the silent install into the empty folder ended with status $?"
listing installed_again
unchanged before_again installed_again "installed into the empty folder" HKLM
uninstall
listing uninstalled_again
unchanged before_again uninstalled_again "uninstalled from the empty folder" files HKLM HKCU

# uninstall.exe started by hand, without the entry's _?=: NSIS's own start
# copies it to the temporary folder and runs the copy, having asked for
# the copy's deletion at the next restart through HKLM, which Wine lets
# any user write. The files and HKCU must be as before all the same.
listing before_by_hand
wine "$setup" /S || fail "the silent install before the uninstall by hand ended with status $?"
wine "$windows_install_dir\\uninstall.exe" /S || fail "the uninstall by hand ended with status $?"
listing uninstalled_by_hand
unchanged before_by_hand uninstalled_by_hand "uninstalled by hand" files HKCU

[ $status -eq 0 ] && echo "installed ${#keys[@]} programs with their Start-menu entries and uninstall entry, opened and closed \"$caption.lnk\", uninstalled with nothing left, three times"
exit $status
