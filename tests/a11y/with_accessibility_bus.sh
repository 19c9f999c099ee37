#!/usr/bin/env bash
# Runs a command in a D-Bus session of its own whose accessibility bus is up, as it is on a
# desktop where a screen reader runs. Qt joins that bus only once someone has started it.
#   with_accessibility_bus.sh COMMAND [ARGS...]
set -euo pipefail
if [ -z "${GRUNDWACHT_IN_SESSION:-}" ]; then
    GRUNDWACHT_IN_SESSION=1 exec dbus-run-session -- "$0" "$@"
fi
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
    >/dev/null
exec "$@"
