#include "platformchoice.h"

#include <gtest/gtest.h>

#include <array>

namespace {

// X11 wherever an X display is named, by variable or by Qt's -display, Wayland only as its
// fallback or where it is the only display, and never against the user's own choice.
TEST(Plattformwahl, X11VorWaylandUndNieGegenDenNutzer) {
    struct Fall {
        const char* name;
        SessionEnvironment umgebung;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, options
        std::optional<std::string> soll;
    };
    const Fall faelle[] = {
        {"Wayland desktop with XWayland", {"", ":0", "wayland-0", "", ""}, "xcb;wayland"},
        {"X11 desktop", {"", ":0", "", "", ""}, "xcb"},
        {"Wayland without XWayland", {"", "", "wayland-0", "", ""}, "wayland"},
        {"no display at all", {"", "", "", "", ""}, std::nullopt},
        {"the user asks for Wayland", {"wayland", ":0", "wayland-0", "", ""}, std::nullopt},
        {"the user asks for a list", {"wayland;xcb", ":0", "", "", ""}, std::nullopt},
        {"the user asks for offscreen", {"offscreen", "", "", "", ""}, std::nullopt},
        {"-display without DISPLAY", {"", "", "", "", ":0"}, "xcb"},
        {"-display in a Wayland session", {"", "", "wayland-0", "", ":0"}, "xcb;wayland"},
        {"-platform outranks the display", {"", ":0", "", "wayland", ""}, std::nullopt},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(choosePlatform(f.umgebung), f.soll);
    }
}

// Qt's options are read as Qt reads them: one dash or two, the next word as the value, the
// command line before the variable.
TEST(Plattformwahl, LiestQtsOptionenWieQt) {
    const std::array argumente = {"grundwacht", "--platform", "xcb", "-display", ":5", "-reverse"};
    const SessionEnvironment umgebung =
        SessionEnvironment::current(static_cast<int>(argumente.size()), argumente.data());
    EXPECT_EQ(umgebung.platformArgument, "xcb");
    EXPECT_EQ(umgebung.displayArgument, ":5");

    SessionEnvironment beide{"wayland", ":1", "", "xcb", ":5"};
    EXPECT_EQ(beide.userPlatform(), "xcb");
    EXPECT_EQ(beide.xDisplay(), ":5");

    const std::array ohneWert = {"grundwacht", "-display"};
    EXPECT_EQ(SessionEnvironment::current(2, ohneWert.data()).displayArgument, "");
}

}  // namespace
