# Sourced by tools/play and tools/check. Started through sudo, they go back to the user who
# called it: the build folders stay theirs and the game does not run as root. They ask sudo
# again for what takes root, which sudo grants without a second password while the first is
# fresh. Run by root itself (a CI job, a container), they stay root.
#   as_user PATH_OF_THE_SCRIPT "$@"
as_user() {
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        echo "tools/${0##*/}: started through sudo, going on as $SUDO_USER" >&2
        exec runuser -u "$SUDO_USER" -- "$@"
    fi
}
