#!/usr/bin/env bash
# Installs the build into a scratch folder and checks its copyright file
# against LICENSE and against the faces built into each program (see
# copyright-check.py).
set -euo pipefail
# Usage: copyright.sh BUILD_DIR SOURCE_DIR KEY...
build_dir=$1 source_dir=$2
shift 2
[ $# -gt 0 ] || { echo "usage: copyright.sh BUILD_DIR SOURCE_DIR KEY..."; exit 2; }
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >/dev/null
programs=()
for key in "$@"; do
    programs+=("$stage/usr/bin/$key")
done
# Debian's python3 and its python3-debian, whatever python3 the PATH finds first.
exec /usr/bin/python3 "$(dirname "$0")/copyright-check.py" "$stage/usr/share/doc/nazwij/copyright" \
    "$source_dir/LICENSE" "${programs[@]}" -- "$source_dir"/packaging/copyright/faces-*
