# Wine for the Windows programs' tests, sourced by the scripts that run them:
#   start_private_wine   a fresh Wine prefix of this run's own, in a
#                        temporary folder that is removed at exit; it sets
#                        WINEPREFIX, WINEDEBUG and WINEDLLOVERRIDES
# A prefix of its own keeps the tests from the user's Wine, and the user's
# Wine from the tests.
start_private_wine() {
    command -v wine >/dev/null || { echo "FAIL: wine is not installed (scripts/setup installs it)" >&2; return 1; }
    NAZWIJ_WINE_DIR=$(mktemp -d "${TMPDIR:-/tmp}/nazwij-wine.XXXXXX")
    export WINEPREFIX=$NAZWIJ_WINE_DIR/prefix
    export WINEDEBUG=-all
    # No Mono or Gecko: the programs need neither, and asking for them would
    # open a download dialog.
    export WINEDLLOVERRIDES="mscoree,mshtml="
    export WINEARCH=win64
    trap 'stop_private_wine' EXIT
    # wineboot's own status says little; the prefix's registry says whether
    # the prefix was made.
    wineboot -i >/dev/null 2>&1 || true
    wineserver -w || true
    [ -f "$WINEPREFIX/system.reg" ] || { echo "FAIL: wineboot made no Wine prefix in $WINEPREFIX" >&2; return 1; }
    start_wine_server
}

# One server for the whole run: left to itself it ends a few seconds after
# its last program, and a program of a parallel test that starts just then
# loses it ("recvmsg: Connection reset by peer").
start_wine_server() {
    # The server outlives whoever starts it, a test among them: with the
    # caller's output open it would keep a test's runner waiting to its end.
    wineserver -p </dev/null >/dev/null 2>&1
    # The prefix's own processes (services, explorer) start with the first
    # program and stay with the server; started here, they hold no test's
    # output open, which a test's runner would wait on to the end.
    wineboot </dev/null >/dev/null 2>&1 || true
}

stop_private_wine() {
    if [ -n "${NAZWIJ_WINE_DIR:-}" ]; then
        WINEPREFIX=$NAZWIJ_WINE_DIR/prefix wineserver -k 2>/dev/null || true
        rm -rf "$NAZWIJ_WINE_DIR"
        NAZWIJ_WINE_DIR=
    fi
}

# Sets the prefix's pixels per inch (96 unless given), as a Windows user's
# display scaling does. The next program reads the new value from the run's
# server, but Wine 10 gives a window the resolution of the monitor it lies
# on, which follows the setting only in a new server (Wine 8 follows it at
# once): the server is started again, as a user's next session would be.
set_wine_dpi() {
    local dpi=${1:-96} shown
    wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null 2>&1
    shown=$(wine reg query 'HKCU\Control Panel\Desktop' /v LogPixels 2>/dev/null | tr -d '\r' |
            awk '$1 == "LogPixels" { print $3 }')
    [ "$((shown))" -eq "$dpi" ] || { echo "FAIL: the prefix's LogPixels is ${shown:-unset}, not $dpi" >&2; return 1; }
    # The server saves the registry as it ends.
    wineserver -k 2>/dev/null || true
    wineserver -w
    start_wine_server
}
