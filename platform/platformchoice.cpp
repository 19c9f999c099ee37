#include "platformchoice.h"

#include <cstdlib>

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

SessionEnvironment SessionEnvironment::current() {
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY")};
}

std::optional<std::string> choosePlatform(const SessionEnvironment& environment) {
    if (!environment.qpaPlatform.empty()) {
        return std::nullopt;
    }
    const bool x11 = !environment.x11Display.empty();
    const bool wayland = !environment.waylandDisplay.empty();
    if (x11) {
        return wayland ? "xcb;wayland" : "xcb";
    }
    if (wayland) {
        return "wayland";
    }
    return std::nullopt;
}
