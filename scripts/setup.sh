# What run.sh, test.sh and CI share. Source it from the project's root.

# Installs those of scripts/packages.txt that are missing.
install_packages() {
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' scripts/packages.txt); do
        [ "$(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
    done
    [ ${#missing[@]} -gt 0 ] || return 0
    [ "$(id -u)" = 0 ] || as_root=(sudo)
    echo "Installing ${missing[*]}"
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]: configures build/PRESET when it is new, and builds the targets, or everything.
build() {
    local preset=$1
    shift
    export CCACHE_SLOPPINESS=pch_defines,time_macros
    export CCACHE_DEPEND=1   # a miss then costs one run of the compiler, not two
    export CCACHE_BASEDIR=$PWD   # paths within the project are hashed as relative ones, so a clone elsewhere hits too
    [ -f "build/$preset/build.ninja" ] || cmake --preset "$preset" --log-level=WARNING
    [ -e compile_commands.json ] || ln -sf "build/$preset/compile_commands.json" .
    cmake --build "build/$preset" ${1:+--target "$@"}
}
