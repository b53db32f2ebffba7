# What ./run and ./test share. They source it from the root of the repository.

# Prints the packages of packages.txt that the game needs, and those marked with one of the arguments.
listed_packages() {
    awk -v marks=" $* " '!/^#/ && NF && (NF == 1 || index(marks, " " $2 " ")) { print $1 }' packages.txt
}

# Installs those of them that are missing; off Debian and its kin it can only name them.
install_packages() {
    local wanted missing as_root=()
    mapfile -t wanted < <(listed_packages "$@")

    if ! command -v apt-get >/dev/null || ! command -v dpkg-query >/dev/null; then
        if [[ ! -f build/release/build.ninja ]]; then
            echo "This is not Debian, so nothing is installed for you. The build needs your system's" >&2
            echo "counterparts of: ${wanted[*]}" >&2
        fi
        return
    fi

    mapfile -t missing < <(
        printf '%s\n' "${wanted[@]}" |
            grep -vxFf <(dpkg-query -W -f '${db:Status-Status} ${Package}\n' | sed -n 's/^installed //p')
    )
    ((${#missing[@]} > 0)) || return 0

    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Please have root run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    # apt-get has much to say; it goes to a log, which is named only when something fails.
    local log=$PWD/build/install.log
    mkdir -p build
    : >"$log"
    echo "Updating the package lists"
    # One unreachable source fails the update, but need not keep the packages from being found.
    "${as_root[@]}" apt-get update -qq >>"$log" 2>&1 || true
    echo "Installing ${missing[*]}"
    if ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
        "${missing[@]}" >>"$log" 2>&1; then
        echo "The packages could not be installed; what apt-get said is in $log" >&2
        return 1
    fi
}
