# Sourced by the benchmark drivers: starts Xvfb (1280 x 1024) with the openbox window manager
# on the first free display of BENCH_DISPLAYS ("FIRST LAST", default "90 120"), exports
# DISPLAY and a private XDG_RUNTIME_DIR, and ends both when the shell exits.

x_server_pids=()
x_server_stop() {
    for ((i = ${#x_server_pids[@]} - 1; i >= 0; i--)); do
        kill "${x_server_pids[$i]}" 2>/dev/null || true
        wait "${x_server_pids[$i]}" 2>/dev/null || true
    done
    rm -rf "${XDG_RUNTIME_DIR:?}"
}

x_server_start() {
    local first last n
    read -r first last <<<"${BENCH_DISPLAYS:-90 120}"
    export XDG_RUNTIME_DIR
    XDG_RUNTIME_DIR=$(mktemp -d)
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
    trap x_server_stop EXIT
    for n in $(seq "$first" "$last"); do
        [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ] && continue
        export DISPLAY=":$n"
        # Without -noreset the server starts afresh when xdpyinfo below leaves, and a client
        # connecting right then is turned away.
        Xvfb "$DISPLAY" -screen 0 1280x1024x24 -nolisten tcp -noreset >/dev/null 2>&1 &
        local xvfb=$!
        for _ in $(seq 100); do
            xdpyinfo >/dev/null 2>&1 && break
            kill -0 "$xvfb" 2>/dev/null || break
            sleep 0.1
        done
        # Another run may have taken the number in the meantime: try the next.
        kill -0 "$xvfb" 2>/dev/null || continue
        x_server_pids+=("$xvfb")
        openbox >"$XDG_RUNTIME_DIR/openbox.log" 2>&1 &
        x_server_pids+=($!)
        for _ in $(seq 100); do wmctrl -m >/dev/null 2>&1 && return 0; sleep 0.1; done
        echo "openbox did not start on $DISPLAY:" >&2
        cat "$XDG_RUNTIME_DIR/openbox.log" >&2
        return 1
    done
    echo "no free X display between :$first and :$last" >&2
    return 1
}
