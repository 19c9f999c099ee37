/*
 * Takes a snapshot of the display settings in the environment and on the command line, and derives
 * from it the platform to request. Where a setting has both an option and a variable, a non-empty
 * option wins.
 */
#include "platformchoice.h"

#include <cstdlib>
#include <string_view>

namespace {

std::string variable(const char* name) {
    const char* value = std::getenv(name);
    // A std::string must not be built from null; unset and empty variables read alike.
    return value != nullptr ? value : "";
}

// Qt reads its options with one dash or two, and takes the word after the option's name.
std::string option(std::string_view name, int argc, const char* const* argv) {
    std::string value;
    // An option that is the last word has no value and is passed over.
    for (int i = 1; i + 1 < argc; ++i) {
        std::string_view argument = argv[i];
        if (argument.starts_with("--")) {
            argument.remove_prefix(1);
        }
        if (argument == name) {
            // Stepping over the value keeps it from being read as an option. The last occurrence
            // wins: "-platform xcb --platform wayland" gives "wayland".
            value = argv[++i];
        }
    }
    return value;
}

}  // namespace

SessionEnvironment SessionEnvironment::current(int argc, const char* const* argv) {
    return {variable("QT_QPA_PLATFORM"), variable("DISPLAY"), variable("WAYLAND_DISPLAY"),
            option("-platform", argc, argv), option("-display", argc, argv)};
}

std::string SessionEnvironment::userPlatform() const {
    return platformArgument.empty() ? qpaPlatform : platformArgument;
}

std::string SessionEnvironment::xDisplay() const {
    return displayArgument.empty() ? x11Display : displayArgument;
}

std::string SessionEnvironment::waylandDisplayUsed() const {
    return waylandDisplay.empty() ? "wayland-0" : waylandDisplay;
}

std::optional<std::string> choosePlatform(const SessionEnvironment& environment) {
    if (!environment.userPlatform().empty()) {
        return std::nullopt;
    }
    const bool x11 = !environment.xDisplay().empty();
    // Tests the field, as waylandDisplayUsed() is never empty.
    const bool wayland = !environment.waylandDisplay.empty();
    if (x11) {
        return wayland ? "xcb;wayland" : "xcb";
    }
    if (wayland) {
        return "wayland";
    }
    return std::nullopt;
}
