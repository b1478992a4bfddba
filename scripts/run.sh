#!/usr/bin/env bash
# Builds the game and the tools, then starts the game: in a window when a display
# exists, headless otherwise. Extra arguments go to the game (for example --frames 600).
# The window shows the splash for about 1.8 s, then the title; a click skips the splash.
# A screenshot of the splash on a virtual display, frames counted as 1/60 s each (the
# test suite checks one like it):
#   xvfb-run -a scripts/run.sh --simulated-clock --frames 75 --screenshot splash.png
# Development scenes open with --scene (for example --scene TextCheck).
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir="${ORVANE_BUILD_DIR:-build}"
ORVANE_TARGET=orvane_programs bash scripts/build.sh >&2
args=("$@")
if [ -z "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  case " ${args[*]} " in *" --headless "*) ;; *) args=(--headless "${args[@]}") ;; esac
fi
exec "$build_dir/orvane" "${args[@]}"
