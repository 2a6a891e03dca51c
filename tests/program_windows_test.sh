#!/usr/bin/env bash
set -euo pipefail
source "$(dirname "$0")/program_common.sh"

export TMPDIR=$scratch WINEPREFIX=$scratch/wine WINEDEBUG=-all LC_ALL=C.UTF-8
export WINEDLLOVERRIDES=winemenubuilder.exe=d # Keeps Wine out of the user's desktop menus.
trap 'wineserver --kill || true; wineserver --wait; rm -rf "$scratch"' EXIT

run() {
    timeout 60 wine "$@"
}

# in_console CODE_PAGE PROGRAM
# Prints what the console shows, without the terminal's control codes.
in_console() {
    timeout 60 script -qec "wine ./console.exe $1 $2" /dev/null </dev/null |
        sed -E 's/\x1B\[[0-9;?]*[A-Za-z]|\r//g'
}

# Started apart, so that Wine's background processes hold none of the checks' pipes.
mkdir "$WINEPREFIX"
wineserver --persistent=60
timeout 300 wineboot --init

expect_common_behaviour

for page in 437 1254 65001; do
    expect "a console with code page $page" 0 "$line" '' in_console "$page" "$str"
done
