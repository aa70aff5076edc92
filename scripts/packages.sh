# Sourced by the other scripts.

# Succeeds if what the Debian package $1 provides is there, however it was installed.
is_present() {
    case $1 in
        g++) command -v "${CXX:-c++}" ;;
        libgtest-dev) has_header gtest/gtest.h ;;
        libgmock-dev) has_header gmock/gmock.h ;;
        libbenchmark-dev) has_header benchmark/benchmark.h ;;
        *) command -v "$1" ;;
    esac >/dev/null 2>&1
}

has_header() {
    echo "#include <$1>" | "${CXX:-c++}" -std=c++20 -E -x c++ -
}

# Installs those of the Debian packages $@ that are missing, or says what to install and fails.
require_packages() {
    local package missing=() as_root=()
    for package in "$@"; do
        is_present "$package" || missing+=("$package")
    done
    ((${#missing[@]} > 0)) || return 0

    ((EUID == 0)) || as_root=(sudo)
    if ! command -v apt-get >/dev/null || ! command -v "${as_root[0]:-apt-get}" >/dev/null; then
        echo "Please install these (as Debian names them) and try again: ${missing[*]}" >&2
        return 1
    fi
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
}
