#!/usr/bin/env bash
# Plays the sample for an hour of game time, as fast as it goes, and checks that nothing piles up.
#
#   soak/run.sh [MINUTES]
set -euo pipefail
cd "$(dirname "$0")/.."
. scripts/setup.sh

case "${1:-}" in --help | -h) sed -n '2,4s/^# \?//p' soak/run.sh && exit ;; esac
install_packages
build release orvane-soak orvane-pack orvane-devhost sample
bin=build/release/bin
work=build/release/soak/run
rm -rf "$work"
mkdir -p "$work"

cp -r build/release/sample/content "$work/content"
cp soak/Soak.lua "$work/content/Lua"
echo 'require("Soak")' >> "$work/content/Lua/Main.lua"
$bin/orvane-pack app "$work/content" "$work/app"
$bin/orvane-pack publish "$work/app" "$work/host"

: > "$work/host.log"
$bin/orvane-devhost "$work/host" --port 0 >> "$work/host.log" &
host=$!
trap 'kill $host 2>/dev/null && wait $host || true' EXIT
until port=$(grep -oPm1 'game server .* port \K\d+' "$work/host.log"); do
    kill -0 $host
    sleep 0.05
done
address=$(grep -om1 'http://[^ ]*' "$work/host.log")

# glibc's per-thread caches count the blocks that they keep as in use, and fill a few KiB a round: without them the
# heap gauge counts only what the client holds.
tunables=${GLIBC_TUNABLES:+$GLIBC_TUNABLES:}glibc.malloc.tcache_count=0
echo "The whole log goes to $work/client.log"
GLIBC_TUNABLES=$tunables $bin/orvane-soak "$work/app" "$work/data" "${1:-60}" "updateUrl=$address" "hostUrl=$address" \
    "gamePort=$port" "logServerUrl=${address}logUpload" | tee "$work/client.log" | sed -un 's/^Soak: //p'
