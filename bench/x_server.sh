# Sourced by the benchmark drivers: starts Xvfb (1280 x 1024) with the openbox window manager
# on the first free display of BENCH_DISPLAYS ("FIRST LAST", default "90 120"), exports
# DISPLAY and a private XDG_RUNTIME_DIR, and ends both when the shell exits.
fail() { echo "benchmark: $*" >&2; exit 1; }
# shellcheck source=tools/xsession.sh
. "$(dirname "${BASH_SOURCE[0]}")/../tools/xsession.sh"

x_server_start() {
    local first last
    read -r first last <<<"${BENCH_DISPLAYS:-90 120}"
    begin_session
    DISPLAY=$(free_display "$first" "$last")
    export DISPLAY
    start_xvfb "$DISPLAY" 1280x1024
    start_openbox "$DISPLAY"
}
