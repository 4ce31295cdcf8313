#!/usr/bin/env bash
# Checks the sources without building them: includes must point down, and clang-tidy must find nothing.
#
#   scripts/tidy.sh [JOBS] [FILE REGEX]      e.g.  scripts/tidy.sh 3 '/src/net/'
set -euo pipefail
cd "$(dirname "$0")/.."

jobs=${1:-$(nproc)}
files=${2:-"$PWD/(src|tools|sample|bench|fuzz|soak|tests)/"}
status=0

# Includes point down: client and bindings, then the subsystems in this order, then the engine, which includes none.
layers=(app util io assets update net ui scene render platform)
later=("${layers[@]}" bindings client)
for ((i = 0; i < ${#layers[@]}; ++i)); do
    below=$(IFS='|' && echo "${later[*]:i+1}")
    grep -rnE "#include \"($below)/" --include='*.h' "src/${layers[i]}" && status=1
    grep -rnE "#include \"(bindings|client)/" --include='*.cpp' "src/${layers[i]}" && status=1
done
grep -rnE '#include "(app|util|io|assets|update|net|ui|scene|render|platform|bindings|client)/' src/engine && status=1

# The release build's precompiled headers are g++'s, and clang stops at them: give it the same headers elsewhere.
[ -f build/release/build.ninja ] || cmake --preset release --log-level=WARNING
mkdir -p build/tidy
(cd build/release && find . -name cmake_pch.hxx -exec cp --parents {} ../tidy/ \;)
sed "s#-include $PWD/build/release/\([^ ]*cmake_pch\.hxx\)#-include $PWD/build/tidy/\1#g" \
    build/release/compile_commands.json >build/tidy/compile_commands.json

# g++'s warning options are unknown to clang.
run-clang-tidy-14 -p build/tidy -j "$jobs" -quiet -extra-arg=-Wno-unknown-warning-option "$files" >build/tidy/log 2>&1 ||
    status=1
grep -E '(warning|error):' build/tidy/log | sort -u || true
exit $status
