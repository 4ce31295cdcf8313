#!/usr/bin/env bash
# Installs what is missing, builds, and runs the tests; under the thread sanitizer, those that use threads.
#
#   ./test.sh [release|address|thread] [ctest options]      e.g.  ./test.sh address -R Bundle
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

preset=release
case "${1:-}" in
    release | address | thread) preset=$1 && shift ;;
    --help | -h) sed -n '2,4s/^# \?//p' test.sh && exit ;;
    "" | -*) ;;
    *) echo "test.sh: there is no build '$1'; choose release, address or thread" >&2 && exit 2 ;;
esac

install_packages
if [ "$preset" = release ]; then build release; else build "$preset" orvane-tests; fi

chosen=()
[ "$preset" != thread ] || chosen=(-R 'Threads[./]')   # the suites that use threads have names that end so
ctest --test-dir "build/$preset" --parallel "$(nproc)" --output-on-failure --no-tests=error "${chosen[@]}" "$@"
