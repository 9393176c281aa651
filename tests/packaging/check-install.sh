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
# The home page the build was configured with (NAZWIJ_HOMEPAGE); empty when
# the project has none.
homepage=$(sed -n 's/^NAZWIJ_HOMEPAGE:[A-Z]*=//p' "$build_dir/CMakeCache.txt")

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
    metainfo=$stage/usr/share/metainfo/$id.metainfo.xml
    if [ -n "$homepage" ]; then
        grep -qF "<url type=\"homepage\">$(printf '%s' "$homepage" | sed 's/&/\&amp;/g')</url>" "$metainfo" \
            || { echo "$id.metainfo.xml: no home page $homepage"; status=1; }
    elif grep -q '<url type="homepage">' "$metainfo"; then
        echo "$id.metainfo.xml: a home page, though none was configured"; status=1
    fi
    if ! appstreamcli validate --no-net --pedantic "$metainfo" >"$stage/validate.log" 2>&1; then
        # AppStream 1.0 warns of a missing home page. The project has no web
        # site of its own and makes up no address, so without NAZWIJ_HOMEPAGE
        # that one warning, alone, is expected; any other error or warning
        # fails, and so does every warning once a home page is set.
        issues=$(grep -E '^[EW]: ' "$stage/validate.log" || true)
        if [ -n "$homepage" ] || [ "$issues" != "W: $id:~: url-homepage-missing" ]; then
            cat "$stage/validate.log"; status=1
        fi
    fi
    grep -q '<svg ' "$stage/usr/share/icons/hicolor/scalable/apps/$id.svg" || { echo "$id.svg: not an SVG"; status=1; }
done
[ -e "$stage/usr/share/doc/nazwij/copyright" ] || { echo "missing: copyright file"; status=1; }
[ $status -eq 0 ] && echo "all nine programs install with valid desktop entries, metadata and icons"
exit $status
