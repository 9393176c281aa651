#!/usr/bin/env bash
# Configures the project in scratch folders with NAZWIJ_MAINTAINER set: a
# name with an address becomes the package's Maintainer, anything else stops
# the configuration with a message that names the variable.
set -euo pipefail
# Usage: maintainer-setting.sh SOURCE_DIR
source_dir=$(cd "$1" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

status=0
case_number=0
# expected outcome | value
while IFS='|' read -r outcome value; do
    case_number=$((case_number + 1))
    build=$work/$case_number
    if cmake -S "$source_dir" -B "$build" -G Ninja -DNAZWIJ_BUILD_TESTS=OFF "-DNAZWIJ_MAINTAINER=$value" \
        >"$build.log" 2>&1; then
        if [ "$outcome" = rejected ]; then
            echo "'$value' was accepted as a maintainer"; status=1
        elif ! grep -qxF "set(CPACK_DEBIAN_PACKAGE_MAINTAINER \"$value\")" "$build/CPackConfig.cmake"; then
            echo "'$value' is not the package's maintainer:"; grep MAINTAINER "$build/CPackConfig.cmake"; status=1
        fi
    elif [ "$outcome" = accepted ]; then
        echo "'$value' was refused:"; cat "$build.log"; status=1
    elif ! grep -q "NAZWIJ_MAINTAINER must read 'Name <address>'" "$build.log"; then
        echo "'$value' stopped the configuration without naming the variable:"; cat "$build.log"; status=1
    fi
done <<'CASES'
accepted|Ada Przykładowa <ada@example.net>
rejected|Nazwij developers
rejected|<nazwij@example.org>
rejected|Nazwij developers <nazwij>
rejected|Nazwij developers nazwij@example.org
CASES
[ $status -eq 0 ] && echo "NAZWIJ_MAINTAINER: a name with an address is the package's Maintainer; the rest are refused"
exit $status
