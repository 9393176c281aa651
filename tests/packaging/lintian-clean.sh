#!/usr/bin/env bash
# Builds the Debian package from the build in BUILD_DIR and runs lintian on
# it: any error or warning fails. Also checks what lintian cannot know: the
# installed release notes are for the package's own version, and the page
# each program's name opens names that program (what whatis and man -k read).
set -euo pipefail
# Usage: lintian-clean.sh BUILD_DIR KEY...
build_dir=$(cd "$1" && pwd)
shift
keys=("$@")
[ ${#keys[@]} -gt 0 ] || { echo "usage: lintian-clean.sh BUILD_DIR KEY..."; exit 2; }
command -v lintian >/dev/null || { echo "lintian is not installed: scripts/setup installs it"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
(cd "$work" && cpack -G DEB --config "$build_dir/CPackConfig.cmake" >cpack.log 2>&1) || { cat "$work/cpack.log"; exit 1; }
package=$(ls "$work"/nazwij_*.deb)

status=0
# lintian refuses nothing when run as root; it only says so on stderr.
if ! lintian --fail-on error,warning --display-level '>=warning' "$package" >"$work/lintian.log" 2>&1; then
    echo "lintian finds errors or warnings in $(basename "$package"):"
    grep -v 'running with root privileges' "$work/lintian.log"
    status=1
fi

version=$(dpkg-deb --field "$package" Version)
dpkg-deb -x "$package" "$work/root"
notes_version=$(dpkg-parsechangelog -l "$work/root/usr/share/doc/nazwij/changelog.gz" -SVersion)
[ "$notes_version" = "$version" ] || { echo "the changelog's newest entry is $notes_version, the package is $version"; status=1; }

# Without a home page the package overrides lintian's report of a failed
# "appstreamcli validate-tree" (where lintian makes that check; lintian
# itself fails a missing override, or one of a tag it does not know). The
# override may hide only the warning of the missing home page: the same
# validation runs here, and anything else it reports fails. With a home
# page there is nothing to override.
# Besides, the package overrides hardening-no-fortify-functions, a false
# alarm for programs with no call a check could reach (hardening-check.sh
# shows their plain calls); nothing else may be overridden.
override=$work/root/usr/share/lintian/overrides/nazwij
fortify="nazwij: hardening-no-fortify-functions"
overridden=$(grep -v '^#' "$override" 2>/dev/null | grep -vxF "$fortify" || true)
grep -qxF "$fortify" "$override" 2>/dev/null || { echo "the package does not override $fortify"; status=1; }
if [ -z "$(dpkg-deb --field "$package" Homepage)" ]; then
    if [ -n "$overridden" ] && [ "$overridden" != "nazwij: appstream-metadata-validation-failed" ]; then
        echo "the lintian override overrides more than the missing home page:"; cat "$override"; status=1
    fi
    appstreamcli validate-tree --no-net "$work/root" >"$work/tree.log" 2>&1 || true
    others=$(grep -E '^ *[EW]: ' "$work/tree.log" | grep -vE '^ *W: [^ ]+: url-homepage-missing$' || true)
    [ -z "$others" ] || { echo "appstreamcli validate-tree reports more than the missing home page:"; cat "$work/tree.log"; status=1; }
elif [ -n "$overridden" ]; then
    echo "the package has a home page, yet overrides lintian's metadata validation"; status=1
fi

for key in "${keys[@]}"; do
    page=$work/root/usr/share/man/man1/$key.1.gz
    [ -e "$page" ] || { echo "no manual page for $key"; status=1; continue; }
    names=$(zcat "$page" | sed -n '/^\.SH NAME/{n;p}')
    [[ "$names" =~ (^|, )$key(,| ) ]] || { echo "the manual page $key.1 does not name $key: $names"; status=1; }
done
[ $status -eq 0 ] && echo "lintian: no error or warning in $(basename "$package"); release notes and manual pages in place"
exit $status
