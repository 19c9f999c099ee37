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

// What the choice depends on, as the process found it; empty when not given. Qt's own
// command-line options count as Qt counts them: -platform outranks QT_QPA_PLATFORM, and
// -display names the X display in place of DISPLAY.
struct SessionEnvironment {
    std::string qpaPlatform;       // QT_QPA_PLATFORM
    std::string x11Display;        // DISPLAY
    std::string waylandDisplay;    // WAYLAND_DISPLAY
    std::string platformArgument;  // -platform NAME
    std::string displayArgument;   // -display NAME

    static SessionEnvironment current(int argc, const char* const* argv);

    // The platform the user chose, by option or variable; empty where the program chooses.
    std::string userPlatform() const;
    // The X display Qt's X11 plugin opens; empty where none is named.
    std::string xDisplay() const;
    // The Wayland display Qt's Wayland plugin connects to: Wayland's own default where none
    // is named.
    std::string waylandDisplayUsed() const;
};

// The value for QT_QPA_PLATFORM; nothing where the user chose or where no display is named.
std::optional<std::string> choosePlatform(const SessionEnvironment& environment);
