#!/usr/bin/env bash
# Installs the build into a scratch folder and validates what the desktop
# reads: the desktop entries, the AppStream metadata and the icons.
set -euo pipefail
# Usage: check-install.sh BUILD_DIR KEY...
build_dir=$1
shift
keys=("$@")
[ ${#keys[@]} -gt 0 ] || { echo "usage: check-install.sh BUILD_DIR KEY..."; exit 2; }
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
DESTDIR="$stage" cmake --install "$build_dir" --prefix /usr >/dev/null

status=0
for key in "${keys[@]}"; do
    id=org.nazwij.$key
    for file in "usr/bin/$key" "usr/share/applications/$id.desktop" \
                "usr/share/metainfo/$id.metainfo.xml" "usr/share/icons/hicolor/scalable/apps/$id.svg"; do
        [ -e "$stage/$file" ] || { echo "missing: /$file"; status=1; }
    done
    [ -e "$stage/usr/share/applications/$id.desktop" ] || continue
    grep -qx "Categories=Education;Languages;KidsGame;" "$stage/usr/share/applications/$id.desktop" \
        || { echo "$id.desktop: wrong Categories"; status=1; }
    grep -q "^Name\[pl\]=" "$stage/usr/share/applications/$id.desktop" || { echo "$id.desktop: no Name[pl]"; status=1; }
    # Hints (such as KidsGame's suggestion to add Game) are not failures;
    # errors and warnings are.
    complaints=$(desktop-file-validate "$stage/usr/share/applications/$id.desktop" 2>&1 | grep -v ': hint: ' || true)
    [ -z "$complaints" ] || { echo "$complaints"; status=1; }
    appstreamcli validate --no-net --pedantic "$stage/usr/share/metainfo/$id.metainfo.xml" >"$stage/validate.log" 2>&1 \
        || { cat "$stage/validate.log"; status=1; }
    grep -q '<svg ' "$stage/usr/share/icons/hicolor/scalable/apps/$id.svg" || { echo "$id.svg: not an SVG"; status=1; }
done
[ -e "$stage/usr/share/doc/nazwij/copyright" ] || { echo "missing: copyright file"; status=1; }
[ $status -eq 0 ] && echo "all nine programs install with valid desktop entries, metadata and icons"
exit $status
