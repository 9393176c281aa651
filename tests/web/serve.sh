# Sourced by scripts/test-web and scripts/run-web: serves a folder on
# 127.0.0.1 with Python's own web server, on a port the system picks.
# serve_site DIR sets SITE_URL and SERVER_PID.
serve_site() {
    local dir=$1 log tries port
    log=$(mktemp)
    python3 -u -m http.server 0 --bind 127.0.0.1 --directory "$dir" >"$log" 2>&1 &
    SERVER_PID=$!
    for tries in $(seq 1 100); do
        port=$(sed -n 's/.*port \([0-9]*\).*/\1/p' "$log" | head -n 1)
        [ -n "$port" ] && break
        sleep 0.05
    done
    rm -f "$log"
    [ -n "$port" ] || { echo "the web server did not start" >&2; return 1; }
    SITE_URL=http://127.0.0.1:$port
}
