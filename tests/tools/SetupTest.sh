#!/usr/bin/env bash
# Runs tools/setup.sh as a user who lacks every package, against stand-ins for id, dpkg-query, apt-get and sudo, so
# that each way of installing, or of failing to, can be tried on any machine without touching its packages.
set -euo pipefail

source_root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

mkdir -p "$work/tree/tools"
cp "$source_root/tools/setup.sh" "$work/tree/tools/"
cp "$source_root/packages.txt" "$work/tree/"
mapfile -t wanted < <(grep -Ev '^(#|$)' "$source_root/packages.txt")

fail() {
    local message="$*"
    echo "FAILED: $case_name: ${message:0:400}"
    failures=$((failures + 1))
}

# stand_in NAME BODY: a command of that name on the test's PATH.
stand_in() {
    printf '#!/bin/bash\n%s\n' "$2" >"$work/bin/$1"
    chmod +x "$work/bin/$1"
}

# try NAME UID SUDO APT [terminal]: runs the set-up with that user id, a sudo that "allows", "refuses", "asks" for a
# password or is "absent", and an apt-get that succeeds or fails, from a terminal if asked; leaves its status, its
# output and apt-get's calls in $status, $output and $calls.
try() {
    case_name=$1
    rm -rf "$work/bin" "$work/tree/build" "$work/apt-calls"
    mkdir -p "$work/bin"
    for tool in dirname grep sed mkdir env true; do
        ln -s "$(type -P "$tool")" "$work/bin/$tool"
    done
    stand_in id "echo $2"
    stand_in dpkg-query ":"
    stand_in apt-get "echo \"\$*\" >>'$work/apt-calls'
for line in {1..1300}; do echo \"Unpacking line \$line\"; done
exit $4"
    case $3 in
    allows) stand_in sudo '[ "$1" != -n ] || shift; exec "$@"' ;;
    refuses) stand_in sudo 'echo "guest is not in the sudoers file." >&2; exit 1' ;;
    asks) stand_in sudo 'case $1 in
    -n) exit 1 ;;
    -v) printf "[sudo] password for guest: " >&2; read -r _; echo >&2 ;;
    *) exec "$@" ;;
    esac' ;;
    esac
    local command=(env -i HOME="$work" PATH="$work/bin" /bin/bash "$work/tree/tools/setup.sh")
    status=0
    if [ "${5:-}" = terminal ]; then
        output=$(echo secret | script -qec "${command[*]@Q}" /dev/null 2>&1) || status=$?
    else
        output=$("${command[@]}" </dev/null 2>&1) || status=$?
    fi
    calls=$(cat "$work/apt-calls" 2>/dev/null || true)
}

expect_refusal() {
    [ "$status" -ne 0 ] || fail "ended with status 0"
    [ -z "$calls" ] || fail "ran apt-get: $calls"
    local expected
    for expected in "missing: ${wanted[*]}" "administrator" "apt-get install --no-install-recommends ${wanted[*]}"; do
        [[ $output == *"$expected"* ]] || fail "does not say \"$expected\": $output"
    done
}

try "without sudo" 1000 absent 0
expect_refusal

try "with sudo but no right to it" 1000 refuses 0
expect_refusal

try "with sudo" 1000 allows 0
[ "$status" -eq 0 ] || fail "ended with status $status: $output"
[ "$output" = "Installing the packages that are missing (${#wanted[@]} of ${#wanted[@]}); the details go to $work/tree/build/packages.log" ] ||
    fail "said more or other than one line: $output"
[ "$(grep -cs Unpacking "$work/tree/build/packages.log")" = 2600 ] || fail "the log lacks apt-get's output"
[[ $calls == *"install -y --no-install-recommends ${wanted[*]}"* ]] || fail "apt-get was called with: $calls"

try "on a terminal, with sudo asking for the password" 1000 asks 0 terminal
[ "$status" -eq 0 ] || fail "ended with status $status: $output"
[[ $output == *"Installing the packages that are missing"*"[sudo] password for guest:"* ]] ||
    fail "did not say why before sudo asked: $output"
[ "$(grep -o "Installing the packages" <<<"$output" | wc -l)" = 1 ] || fail "said why more than once: $output"
[[ $calls == *"install -y --no-install-recommends ${wanted[*]}"* ]] || fail "apt-get was called with: $calls"

try "as root, when apt-get fails" 0 absent 100
[ "$status" -ne 0 ] || fail "ended with status 0"
[[ $output == *"failed; $work/tree/build/packages.log says why" ]] || fail "does not name the log: $output"

[ "$failures" -eq 0 ] && echo "Every way of setting up behaved"
exit "$failures"
