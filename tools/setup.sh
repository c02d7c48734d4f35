# What ./run, ./test and ./bench share. Source it; it sets `root` and installs the packages that are missing.
set -euo pipefail

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)

install_missing_packages() {
    local wanted missing sudo=()
    mapfile -t wanted < <(grep -Ev '^(#|$)' "$root/packages.txt")

    if ! command -v apt-get >/dev/null; then
        [ -d "$root/build" ] || echo "This system has no apt. Install its equivalents of: ${wanted[*]}" >&2
        return
    fi

    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" |
        grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p'))
    [ ${#missing[@]} -gt 0 ] || return 0

    local log="$root/build/packages.log"
    local intent="Installing the packages that are missing (${#missing[@]} of ${#wanted[@]}); the details go to $log"
    if [ "$(id -u)" -ne 0 ]; then
        if ! can_become_root_silently; then
            [ -t 0 ] && command -v sudo >/dev/null || refuse_to_install "${missing[@]}"
            # sudo asks for the password next: say first what it is for.
            echo "$intent" >&2
            intent=
            sudo -v || refuse_to_install "${missing[@]}"
        fi
        sudo=(sudo)
    fi
    mkdir -p "$root/build"
    [ -z "$intent" ] || echo "$intent" >&2
    if ! { "${sudo[@]}" apt-get update &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; } \
        >"$log" 2>&1; then
        echo "Installing the packages failed; $log says why" >&2
        exit 1
    fi
}

# True when sudo may run commands as root without asking for a password.
can_become_root_silently() {
    command -v sudo >/dev/null && sudo -n true 2>/dev/null
}

refuse_to_install() {
    {
        echo "These packages are missing: $*"
        echo "Installing them needs an administrator, who can do it with this command, as root:"
        echo "    apt-get install --no-install-recommends $*"
    } >&2
    exit 1
}

# build PRESET [TARGET...]: progress goes to standard error, which leaves standard output to the program.
build() {
    local preset=$1
    shift
    [ -f "$root/build/$preset/build.ninja" ] || cmake -S "$root" --preset "$preset" >&2
    (cd "$root" && cmake --build --preset "$preset" --parallel "$(nproc)" ${1:+--target "$@"}) >&2
}

install_missing_packages
