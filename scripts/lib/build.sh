# Installs the toolchain and builds a preset. Sourced by the scripts; all its chatter goes to stderr.

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)

packages=(
    clang-19 lld-19 llvm-19 g++-mingw-w64-x86-64-posix mingw-w64-tools libwine-dev cmake ninja-build ccache googletest
    wine wine64 xvfb xauth openbox fonts-wine fonts-liberation mono-mcs mono-devel
)

say() { echo "== $*" >&2; }

# A script that stops at a failed command says which, so that no run ends without a word.
trap 'say "Stopped: \"$BASH_COMMAND\" ended with status $? (${BASH_SOURCE[0]##*/}, line $LINENO)"' ERR

# quietly COMMAND...: shows the command's output only when it fails.
quietly() {
    local output
    output=$("$@" </dev/null 2>&1) || {
        echo "$output" >&2
        return 1
    }
}

# install_packages [PACKAGE...]: the toolchain, and any further packages named.
install_packages() {
    local package missing=() as_root=()
    for package in "${packages[@]}" "$@"; do
        dpkg-query -W -f '${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0
    ((EUID == 0)) || as_root=(sudo)
    say "Installing ${missing[*]} (a few minutes)"
    quietly "${as_root[@]}" apt-get update
    quietly "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
}

# build PRESET TARGET
build() (
    local folder=$root/build/$1
    mkdir -p "$folder"
    exec 9>"$folder/.lock"
    flock 9
    export CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime CCACHE_DEPEND=1 CCACHE_BASEDIR=$root CCACHE_NOHASHDIR=1
    if [[ ! -f $folder/build.ninja ]]; then
        say "Configuring the $1 build"
        quietly cmake -S "$root" --preset "$1" -DCMAKE_CXX_COMPILER_LAUNCHER=ccache
    fi
    is_up_to_date "$folder" "$2" || say "Building $1 (a few minutes the first time)"
    quietly ninja -C "$folder" "$2"
)

# Ninja's dry run stops at the check for new files, unless the build file is read under another name.
is_up_to_date() {
    echo 'include build.ninja' >"$1/dry-run.ninja"
    [[ $(ninja -C "$1" -f dry-run.ninja -n "$2" 2>&1) == *'no work to do'* ]]
}
