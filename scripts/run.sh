#!/usr/bin/env bash
# Builds the game and the tools, then starts the game: in a window when a display
# exists, headless otherwise. Extra arguments go to the game (for example --frames 600).
# The window shows the splash for about 1.8 s, then the title; a click skips the splash.
# A screenshot of the splash on a virtual display, frames counted as 1/60 s each (the
# test suite checks one like it):
#   xvfb-run -a scripts/run.sh --simulated-clock --frames 75 --screenshot splash.png
# Development scenes open with --scene (for example --scene TextCheck).
# `--simulate` runs without the server.
# The loopback game server starts beside it on a free port, its database and TLS folder
# in the game's data folder, and stops when the game ends; --no-server leaves it out.
# The debug menu swaps the save with the server's debug area; its key goes to both:
#   scripts/run.sh --scene DebugTop --set secrets.debug_api_key=KEY
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ORVANE_BUILD_DIR:-build}"

usage() {
  cat <<EOF
Usage: scripts/run.sh [--no-server] [GAME OPTIONS...]

Builds the game and the tools (into \$ORVANE_BUILD_DIR, default build/, with
\$ORVANE_JOBS parallel jobs), starts the loopback game server on a free port and
the game beside it, and stops the server when the game ends. Without a display the
game runs headless.

  --no-server   start the game alone (--simulate always does)
  --server-seed FILE    seed data for the server (tools/gameserver/seed-maintenance.json: the
                        maintenance dialog; seed-store-update.json: a newer store version); the
                        server keeps it in its database, tools/gameserver/seed.json restores
  --server-faults FILE  the server's fault script (tools/gameserver/FaultScript.h tells its form)
  --server-clock-offset SECONDS  the server's clock that far ahead of this machine's (a new
                        game day, the offline time)
  --set KEY=VALUE       goes to the game and to the server alike (one secrets.debug_api_key
                        serves the debug menu, --scene DebugTop, and the server's debug area)
  -h, --help    this text; the game's own options: $build_dir/orvane --help

The server keeps its database, TLS folder and log in gameserver/ of the game's data
folder (--data-dir DIR, default \$XDG_DATA_HOME/orvane).
EOF
}
for a in "$@"; do
  case "$a" in
    -h|--help) usage; exit 0 ;;
    --) break ;;
  esac
done
# A new build folder is made with the debug menu in (a Release build leaves it out).
ORVANE_TARGET=orvane_programs bash scripts/build.sh -DORVANE_DEBUG_MENU=ON >&2

args=()
with_server=1
data_dir=""
server_args=()
previous=""
for a in "$@"; do
  # The value of a server option goes to the server, not to the game.
  case "$previous" in
    --server-seed) server_args+=(--seed "$a"); previous=""; continue ;;
    --server-faults) server_args+=(--faults "$a"); previous=""; continue ;;
    --server-clock-offset) server_args+=(--clock-offset "$a"); previous=""; continue ;;
    # A setting goes to the game and to the server.
    --set) server_args+=(--set "$a") ;;
  esac
  case "$a" in
    --set=*) server_args+=(--set "${a#--set=}") ;;
  esac
  case "$a" in
    --no-server) with_server=0; previous=""; continue ;;
    --server-seed|--server-faults|--server-clock-offset) previous="$a"; continue ;;
    --server-seed=*) server_args+=(--seed "${a#--server-seed=}"); previous=""; continue ;;
    --server-faults=*) server_args+=(--faults "${a#--server-faults=}"); previous=""; continue ;;
    --server-clock-offset=*) server_args+=(--clock-offset "${a#--server-clock-offset=}"); previous=""; continue ;;
    --data-dir=*) data_dir="${a#--data-dir=}" ;;
    # The simulation runs offline and must leave the data folder as it is.
    --simulate|--simulate=*) with_server=0 ;;
  esac
  [ "$previous" = "--data-dir" ] && data_dir="$a"
  previous="$a"
  args+=("$a")
done
case "$previous" in
  --server-seed|--server-faults) echo "run.sh: $previous needs a file" >&2; exit 2 ;;
  --server-clock-offset) echo "run.sh: $previous needs a number of seconds" >&2; exit 2 ;;
  --set) echo "run.sh: --set needs KEY=VALUE" >&2; exit 2 ;;
esac
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]:-} " in *" --headless "*) ;; *) args=(--headless ${args[@]+"${args[@]}"}) ;; esac
fi

if [ "$with_server" = 0 ]; then
  exec "$build_dir/orvane" ${args[@]+"${args[@]}"}
fi

# The game's own default folder when none was given.
[ -n "$data_dir" ] || data_dir="${XDG_DATA_HOME:-$HOME/.local/share}/orvane"
server_dir="$data_dir/gameserver"
mkdir -p "$server_dir"
log="$server_dir/server.log"
: >"$log"
# Development mode: the server trusts the desktop store stand-in's receipts.
"$build_dir/gameserver" --development --tls-dir "$server_dir/tls" --database "$server_dir/server.db" --port 0 \
  ${server_args[@]+"${server_args[@]}"} >"$log" 2>&1 &
server_pid=$!
stop_server() { kill "$server_pid" 2>/dev/null && wait "$server_pid" 2>/dev/null || true; }
trap stop_server EXIT
trap 'exit 130' INT TERM

# "gameserver: listening on https://127.0.0.1:PORT (authority FILE)"
url=""
for _ in $(seq 600); do  # a loaded machine can take seconds to make the keys
  if line=$(grep -m1 '^gameserver: listening on ' "$log"); then
    url=$(sed -E 's/^gameserver: listening on ([^ ]+) .*/\1/' <<<"$line")
    authority=$(sed -E 's/.*\(authority (.*)\)$/\1/' <<<"$line")
    break
  fi
  kill -0 "$server_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$url" ]; then
  echo "run.sh: the loopback game server did not start:" >&2
  cat "$log" >&2
  exit 1
fi
echo "run.sh: loopback game server at $url (log $log)" >&2

status=0
"$build_dir/orvane" --set "server.api_url=$url/prod" --set "server.cooperation_url=$url/prod-v3" \
  --set "server.identity_url=$url" --set "server.debug_url=$url/debug" --set "server.ca_file=$authority" \
  ${args[@]+"${args[@]}"} || status=$?
exit "$status"
