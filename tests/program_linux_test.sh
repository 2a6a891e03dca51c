#!/usr/bin/env bash
set -euo pipefail
source "$(dirname "$0")/program_common.sh"

# A signal that the test runner ignores would be inherited, and hide a death by it.
run() {
    timeout 10 env --default-signal "$@"
}

expect_common_behaviour

expect 'a terminal' 0 "$line" '' run script -qec "stty -opost && $str" /dev/null </dev/null
expect 'a file-size limit' 0 '' '' redirected '>file' run prlimit --fsize=6 "$str"

# Descriptor 3 is the pipe's only reader, and 4 writes to it. dd fills it and leaves 4 non-blocking.
mkfifo pipe
exec 3<>pipe
exec 4>pipe
dd if=/dev/zero oflag=nonblock >&4 2>/dev/null || true
expect 'a full non-blocking pipe' 0 '' '' redirected '>&4' run "$str"
exec 3<&-
expect 'a pipe with no reader' 0 '' '' redirected '>&4' run "$str"
