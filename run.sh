#!/usr/bin/env bash
# Shows the main job: packs version 1 of the sample, publishes a version 2, serves it, and starts a client that
# downloads the update, unpacks it and runs the new scripts. Without a display it leaves screenshots instead.
#
#   ./run.sh [orvane options]      e.g.  ./run.sh --size 1560x720
set -euo pipefail
cd "$(dirname "$0")"
. scripts/setup.sh

case "${1:-}" in --help | -h) sed -n '2,5s/^# \?//p' run.sh && exit ;; esac

install_packages
build release orvane orvane-pack orvane-devhost sample

bin=build/release/bin
demo=build/run
rm -rf "$demo"
mkdir -p "$demo"

echo "== Version 1: the app that the player has installed"
cp -r build/release/sample/content "$demo/content"
$bin/orvane-pack app "$demo/content" "$demo/app"
$bin/orvane-pack publish "$demo/app" "$demo/host"

echo "== Version 2: a changed script, and 6 MiB of new data so that there is a download to watch"
echo 'return "These are the scripts of version 2, fresh from the update."' > "$demo/content/Lua/News.lua"
mkdir -p "$demo/content/Filler"
for number in $(seq 96); do head -c 65536 /dev/urandom > "$demo/content/Filler/$number.bytes"; done
$bin/orvane-pack app "$demo/content" "$demo/app2"
$bin/orvane-pack publish "$demo/app2" "$demo/host" | sed '/filler/d'

echo "== The host, limited to 2 MiB a second"
: > "$demo/host.log"
$bin/orvane-devhost "$demo/host" --port 0 --rate 2048 >> "$demo/host.log" &
host=$!
trap 'kill $host 2>/dev/null && wait $host || true' EXIT
until port=$(grep -oPm1 'game server .* port \K\d+' "$demo/host.log"); do
    kill -0 $host
    sleep 0.05
done
address=$(grep -om1 'http://[^ ]*' "$demo/host.log")
cat "$demo/host.log"

client=($bin/orvane --app "$demo/app" --data "$demo/data" --set "updateUrl=$address" --set "hostUrl=$address"
    --set "gamePort=$port")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
    cat > "$demo/input.json" <<END
[{"waitFor": "nextVersion=2"}, {"frame": 45, "screenshot": "$demo/downloading.png"},
 {"waitFor": "scripts of version 2"},
 {"waitFor": "Tap to go on"}, {"frame": 3, "tap": [156, 72]}, {"waitFor": "Gate button"}, {"frame": 3, "tap": [156, 72]},
 {"frame": 30, "screenshot": "$demo/running.png"}, {"quit": 0}]
END
    # Nobody is there to answer an alert, so a client that has stopped at one is ended.
    client=(timeout --foreground 120 "${client[@]}" --headless --input "$demo/input.json")
fi

cat <<END
== Things to try, after the two steps of the tutorial
   Click the ground to walk. Open the gate, and click the quest to go through the portal to the other map.
   The portrait at the top left shows the hero, who turns under a drag; the buttons at the bottom right open screens.
   Restart starts the scripts anew. They are in sample/content/Lua: change one, and run this again.
   End the host (kill $host) to see the game go on without its server.
END

echo "== The client; its whole log goes to $demo/client.log"
"${client[@]}" "$@" | tee "$demo/client.log" |
    sed -un '/InitLocalVer\|VersionHandler\|StartUnpackUPK\|InitGame\|^These are\|^Session: \|^World: /p'
[ ! -f "$demo/running.png" ] || echo "There is no display; see $demo/downloading.png and $demo/running.png"
