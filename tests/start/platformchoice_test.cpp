#include "platformchoice.h"

#include <gtest/gtest.h>

namespace {

// X11 wherever an X display is named, Wayland only as its fallback or where it is the only
// display, and never against the user's own choice.
TEST(Plattformwahl, X11VorWaylandUndNieGegenDenNutzer) {
    struct Fall {
        const char* name;
        SessionEnvironment umgebung;
        std::optional<std::string> soll;
    };
    const Fall faelle[] = {
        {"Wayland desktop with XWayland", {"", ":0", "wayland-0"}, "xcb;wayland"},
        {"X11 desktop", {"", ":0", ""}, "xcb"},
        {"Wayland without XWayland", {"", "", "wayland-0"}, "wayland"},
        {"no display at all", {"", "", ""}, std::nullopt},
        {"the user asks for Wayland", {"wayland", ":0", "wayland-0"}, std::nullopt},
        {"the user asks for a list", {"wayland;xcb", ":0", ""}, std::nullopt},
        {"the user asks for offscreen", {"offscreen", "", ""}, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(choosePlatform(f.umgebung), f.soll);
    }
}

}  // namespace
