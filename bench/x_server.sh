# Sourced by the benchmark drivers: starts Xvfb (1280 x 1024) on a display of its own with the
# openbox window manager, exports DISPLAY and a private XDG_RUNTIME_DIR, and ends both when the
# shell exits.
fail() { echo "benchmark: $*" >&2; exit 1; }
# shellcheck source=tools/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/../tools/xsession.sh"

x_server_start() {
    begin_session
    start_xvfb 1280x1024
    export DISPLAY=$display
    start_openbox "$DISPLAY"
}
