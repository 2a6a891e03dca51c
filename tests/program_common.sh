# shellcheck shell=bash
# Shared by the tests that run the program as a process. Their arguments are executables: the
# program, its variants with a three-byte last separator and with no whitespace, then any helpers.

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
cd "$scratch" || exit

# Linked here, so that the project's own path need not survive quoting or a change of locale.
ln -s "$@" .
str=./${1##*/}
wide_separator=./${2##*/}
no_whitespace=./${3##*/}
line=$'ağır döyüş\n'

# expect WHAT STATUS STDOUT STDERR_PATTERN COMMAND...
# Runs the command with its output on pipes, and ends the test unless all three match.
expect() {
    local what=$1 expected_status=$2 stdout=$3 stderr_pattern=$4 status=0
    shift 4
    { "$@" | cat >stdout; } 2>&1 | cat >stderr || status=$?
    # shellcheck disable=SC2053 # The pattern is a glob.
    if ((status == expected_status)) && cmp -s stdout <(printf %s "$stdout") &&
        [[ $(<stderr) == $stderr_pattern ]]; then
        echo "ok: $what"
    else
        echo "FAILED: $what (status $status)"
        cat -A stdout stderr
        exit 1
    fi
}

# redirected REDIRECTION COMMAND...
redirected() {
    eval '"${@:2}"' "$1"
}

# What holds on every system. The test defines `run`, which starts an executable there.
expect_common_behaviour() {
    expect 'a pipe' 0 "$line" '' run "$str"
    expect 'a file' 0 '' '' redirected '>file' run "$str"
    expect 'the contents of the file' 0 "$line" '' cat file
    expect 'arguments and input' 0 "$line" '' run "$str" --help 'a b' <<<'other words'
    LC_ALL=C expect 'an ASCII locale' 0 "$line" '' run "$str"

    expect 'closed output' 0 '' '' redirected '>&-' run "$str"
    expect 'read-only output' 0 '' '' redirected '1<file' run "$str"
    expect 'a full device' 0 '' '' redirected '>/dev/full' run "$str"

    expect 'a three-byte last separator' 0 $'one three\n' '' run "$wide_separator"
    expect 'no whitespace' 2 '' 'str: range * is not within *' run "$no_whitespace"
}
