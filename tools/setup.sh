# shellcheck shell=bash
# What ./play and ./check share. Sourcing this moves to the top of the repository.

cd -P "$(dirname "${BASH_SOURCE[0]}")/.." || exit

# Installs those of packages.txt that are missing.
install_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian: carrying on as if the like of packages.txt were installed." >&2
        return
    fi
    local wanted missing as_root=()
    mapfile -t wanted < <(grep '^[a-z0-9]' packages.txt)
    mapfile -t missing < <(printf '%s\n' "${wanted[@]}" | grep -vxFf <(
        dpkg-query -Wf '${db:Status-Status} ${Package}\n' "${wanted[@]}" 2>/dev/null | sed -n 's/^installed //p'))
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}"
    ((EUID == 0)) || as_root=(sudo)
    local apt=("${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=300)
    # One unreachable source fails the update, though the others may well have all that we need.
    "${apt[@]}" update || true
    "${apt[@]}" install --yes --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET]: shows its progress, and nothing when there is nothing to do.
build() {
    local preset=$1 target=${2:-all} configured_for
    configured_for=$(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "build/$preset/CMakeCache.txt" 2>/dev/null) || true
    if [[ ! $configured_for -ef . ]]; then
        cmake --preset "$preset" --fresh
    elif [[ ! -f build/$preset/build.ninja ]]; then
        cmake --preset "$preset"
    fi
    cmake --build --preset "$preset" --target "$target" | sed -u '/Re-checking globbed directories\|no work to do/d'
}
