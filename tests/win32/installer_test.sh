#!/usr/bin/env bash
# Packs the given programs with scripts/package-windows and, in a fresh Wine
# prefix of its own, installs them silently, checks the files, the nine
# Start-menu entries and the entry in the list of installed programs,
# starts one program from its Start-menu entry and closes it, uninstalls
# silently and expects the prefix as it was before the install.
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
uninstall_key='HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall\Nazwij'
snapshot() { (cd "$WINEPREFIX/drive_c" && find users ProgramData -printf '%y %p\n' | LC_ALL=C sort); }
snapshot >"$work/before"

wine "$setup" /S || fail "the silent install ended with status $?"
wineserver -w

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
    strings -a "$link" | grep -qxF "$windows_install_dir\\$key.exe" \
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
check_value UninstallString "\"$windows_install_dir\\uninstall.exe\""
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

wine "$windows_install_dir\\uninstall.exe" /S || fail "the silent uninstall ended with status $?"
wineserver -w
[ ! -e "$install_dir" ] || { fail "the install folder stays:"; ls -la "$install_dir"; }
[ ! -e "$menu_dir" ] || { fail "the Start-menu folder stays:"; ls -la "$menu_dir"; }
wine reg query "$uninstall_key" >/dev/null 2>&1 && fail "the registry key $uninstall_key stays"
# The uninstaller's copy of itself in the temporary folder goes at the
# next start of Windows; Wine's restart stands in for it.
wineboot -r >/dev/null 2>&1
wineserver -w
snapshot >"$work/after"
diff "$work/before" "$work/after" >"$work/left" || { fail "the uninstall leaves files behind:"; cat "$work/left"; }
left=$(grep -il nazwij "$WINEPREFIX"/*.reg || true)
[ -z "$left" ] || { fail "the registry still names Nazwij:"; grep -i nazwij "$WINEPREFIX"/*.reg; }

[ $status -eq 0 ] && echo "installed ${#keys[@]} programs with their Start-menu entries and uninstall entry, opened and closed \"$caption.lnk\", uninstalled with nothing left"
exit $status
