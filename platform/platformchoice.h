#pragma once

#include <optional>
#include <string>

// Which of Qt's platforms the game asks for. Only on X11 does the window keep its place,
// its fixed frame and the window manager's decorations: a Wayland compositor places windows
// itself and leaves the title bar to the client. Every mainstream Wayland desktop also runs
// XWayland, so wherever an X display is named the game asks for X11; where a Wayland display
// is named as well, Wayland is the fallback for an X display that does not answer (Qt tries
// a ";" list in order). With only a Wayland display it asks for Wayland. This also outranks
// XDG_SESSION_TYPE, from which Qt alone would pick Wayland. A platform the user set stands.

// The variables the choice depends on, as the process found them; empty when unset.
struct SessionEnvironment {
    std::string qpaPlatform;     // QT_QPA_PLATFORM
    std::string x11Display;      // DISPLAY
    std::string waylandDisplay;  // WAYLAND_DISPLAY

    static SessionEnvironment current();
};

// The value for QT_QPA_PLATFORM; nothing where the user chose or where no display is named.
std::optional<std::string> choosePlatform(const SessionEnvironment& environment);
