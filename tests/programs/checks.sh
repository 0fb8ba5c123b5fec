# Shared by the tests that run our programs from the outside.
set -euo pipefail

scratch=$(mktemp -d)
cleanUp() {
    local running
    running=$(jobs -p)
    [[ -z $running ]] || kill -KILL $running
    rm -rf "$scratch"
}
trap cleanUp EXIT

fail() {
    echo "FAILED: $*" >&2
    exit 1
}

# refuses TEXT COMMAND...: the command must fail with one line, which contains TEXT.
refuses() {
    local said status=0
    said=$(timeout 60 "${@:2}" 2>&1 </dev/null) || status=$?
    [[ $status == 1 ]] || fail "${*:2} ended with $status: $said"
    [[ $said == *"$1"* && $said != *$'\n'* ]] || fail "${*:2} said: $said"
}

# eventually COMMAND...: repeats the command until it succeeds, for a minute at most.
eventually() {
    local deadline=$((SECONDS + 60))
    until "$@"; do
        ((SECONDS < deadline)) || fail "never succeeded: $*"
        sleep 0.2
    done
}
