#!/usr/bin/env bash
# Packs the given programs with scripts/package-windows and, in a fresh Wine
# prefix of its own on a private X server, walks the installer from its
# welcome page to its two licence pages, reading each page from another
# process (window_texts): the programs' licence and then the typeface's,
# each headed by whose licence it is and showing that licence's text. The
# installer is then left with Cancel. In each of the installer's two
# languages.
set -euo pipefail
# Usage: installer_pages_test.sh SOURCE_DIR PROGRAMS_BUILD_DIR WINDOW_TEXTS VERSION FIRST_KEY
source_dir=$(cd "$1" && pwd)
programs=$(cd "$2" && pwd)
window_texts=$3
version=$4
first_key=$5

work=$(mktemp -d)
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

export HOME=$work/home WINEPREFIX=$work/prefix WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
mkdir -p "$HOME"
source "$source_dir/scripts/lib/display.sh"
start_private_display
trap cleanup EXIT
wineboot -i >/dev/null 2>&1

# The typeface's licence as the faces in the first program name it.
faces_licence=$(strings -a "$programs/bin/$first_key.exe" | grep -o -m 1 -e "SIL Open Font License" -e "Liberation Fonts license" || true)
[ -n "$faces_licence" ] || fail "$first_key.exe names no licence of its faces"

# The installer speaks the language of Wine's locale, English where it is
# neither of its two. Each page's title starts with the installer's.
#   locale|the installer's title|the programs' licence page|the typeface's
languages=(
    "C.UTF-8|Nazwij $version Setup|Licence of Nazwij|Licence of the typeface Liberation Sans"
    "pl_PL.UTF-8|Instalator Nazwij $version|Licencja programów Nazwij|Licencja kroju pisma Liberation Sans"
)

# The page shown once its heading (the control 1037 of Modern UI) is the
# one given; its subheading is 1038 and a licence's text the control 1000.
texts=
control() { awk -F '\t' -v id="$1" '$2 == id { print $3 }' <<<"$texts"; }
show_page() {
    local tries
    for tries in $(seq 1 50); do
        texts=$(wine "$window_texts" "$caption" 2>/dev/null | tr -d '\r' || true)
        [ "$(control 1037)" = "$1" ] && return 0
        sleep 0.2
    done
    fail "$locale: no page headed '$1'; the last page read:"
    echo "$texts"
    return 1
}
next_page() { xdotool windowfocus --sync "$window" key Return; }
flat() { tr -s ' \n' '  ' | sed 's/^ //; s/ $//'; }

for language in "${languages[@]}"; do
    IFS='|' read -r locale caption programs_title faces_title <<<"$language"
    # A new Wine session for each locale.
    wineserver -w
    LC_ALL=$locale wine "$setup" >/dev/null 2>&1 &
    window=
    for tries in $(seq 1 300); do
        window=$(xdotool search --onlyvisible --name "^$caption" 2>/dev/null | head -n 1 || true)
        [ -n "$window" ] && break
        sleep 0.1
    done
    [ -n "$window" ] || { fail "$locale: no window '$caption'"; continue; }

    # The welcome page, then the programs' licence: LICENSE, the MIT licence.
    next_page
    if show_page "$programs_title"; then
        grep -q "MIT" <<<"$(control 1038)" || fail "$locale: the programs' licence page does not name the MIT licence: $(control 1038)"
        [ "$(control 1000 | flat)" = "$(flat <"$source_dir/LICENSE")" ] || fail "$locale: the programs' licence page does not show LICENSE"
    fi
    # The typeface's licence, named, and shown from its own title on.
    next_page
    if show_page "$faces_title"; then
        grep -qF "$faces_licence" <<<"$(control 1038)" \
            || fail "$locale: the typeface's licence page does not name the $faces_licence: $(control 1038)"
        [[ "$(control 1000)" == "Liberation Sans: the typeface's licence "* ]] \
            || fail "$locale: the typeface's licence page does not show FONTS-LICENSE.txt: $(control 1000 | cut -c 1-200)"
    fi

    # Cancel, and Yes to the question whether to quit.
    xdotool windowfocus --sync "$window" key Escape
    question=
    for tries in $(seq 1 50); do
        question=$(xdotool search --onlyvisible --name "^$caption" 2>/dev/null | grep -vx "$window" | head -n 1 || true)
        [ -n "$question" ] && break
        sleep 0.1
    done
    [ -n "$question" ] && xdotool windowfocus --sync "$question" key Return
    timeout 30 wineserver -w || { fail "$locale: the installer did not end after Cancel"; wineserver -k; }
done

[ $status -eq 0 ] && echo "in English and Polish, the licence pages are headed by whose licence each is: the programs' (MIT), then the typeface's ($faces_licence)"
exit $status
