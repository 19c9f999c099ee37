#!/usr/bin/env bash
# Runs a command on a fresh X display of its own, 1280 x 1024 with the openbox window
# manager, as a player's desktop would run the game; the display ends with the command.
#   in_xvfb.sh COMMAND [ARGS...]
set -euo pipefail
fail() { echo "in_xvfb: $*" >&2; exit 1; }
source "$(dirname "$0")/../../tools/xsession.sh"

begin_session

start_xvfb 1280x1024
export DISPLAY=$display
start_openbox "$DISPLAY"
"$@"
