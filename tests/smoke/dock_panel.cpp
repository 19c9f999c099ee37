// A panel as desktops have them: a window of the dock type along one edge of the screen that
// reserves that edge through its strut, so the window manager's free area leaves it out.
// Runs until it is ended.
//   dock_panel top|bottom|left|right THICKNESS
#include <xcb/xcb.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>

namespace {

// Waits for the server's answer, one round trip a call. The 0 lets the server create a name it
// does not know yet, so XCB_ATOM_NONE comes back only when the request fails.
xcb_atom_t atom(xcb_connection_t* connection, const char* name) {
    const auto cookie =
        xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
    // xcb allocates replies with malloc and leaves them to the caller, hence free as the deleter.
    const std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
        xcb_intern_atom_reply(connection, cookie, nullptr), &std::free);
    return reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

struct Panel {
    int16_t x, y;
    uint16_t width, height;
    // _NET_WM_STRUT_PARTIAL: left, right, top, bottom, then each edge's start and end.
    std::array<uint32_t, 12> strut;
};

// Fills the panel for a known edge; for another word it returns false and leaves the panel
// untouched. Ends of a strut are inclusive: a top panel of 40 on a screen 1920 wide reserves 40
// from 0 to 1919.
bool panelAlong(const char* edge, uint16_t thickness, const xcb_screen_t& screen, Panel& panel) {
    const uint16_t w = screen.width_in_pixels;
    const uint16_t h = screen.height_in_pixels;
    const auto t = static_cast<uint32_t>(thickness);
    if (std::strcmp(edge, "top") == 0) {
        // The 1u keeps the difference unsigned; a plain 1 would make it an int, which braces
        // refuse to narrow to uint32_t.
        panel = {0, 0, w, thickness, {0, 0, t, 0, 0, 0, 0, 0, 0, w - 1u, 0, 0}};
    } else if (std::strcmp(edge, "bottom") == 0) {
        // On a screen 1080 high, a thickness of 40 puts the window at y = 1040, while the strut
        // still says 40, as it counts from the screen's edge.
        panel = {0,
                 static_cast<int16_t>(h - thickness),
                 w,
                 thickness,
                 {0, 0, 0, t, 0, 0, 0, 0, 0, 0, 0, w - 1u}};
    } else if (std::strcmp(edge, "left") == 0) {
        // Along a side edge, start and end run down the screen, from 0 to h - 1.
        panel = {0, 0, thickness, h, {t, 0, 0, 0, 0, h - 1u, 0, 0, 0, 0, 0, 0}};
    } else if (std::strcmp(edge, "right") == 0) {
        panel = {static_cast<int16_t>(w - thickness),
                 0,
                 thickness,
                 h,
                 {0, t, 0, 0, 0, 0, 0, h - 1u, 0, 0, 0, 0}};
    } else {
        return false;
    }
    return true;
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: dock_panel top|bottom|left|right THICKNESS\n");
        return 2;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect() returns an object even when it fails, so the error is asked for instead of
    // testing for null.
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "dock_panel: no X display\n");
        return 1;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // Screens vary in size within the setup data, so the iterator must step to the display's
    // default one.
    for (int i = 0; i < screenNumber; ++i) {
        xcb_screen_next(&screens);
    }
    // Points into data the connection owns, valid until xcb_disconnect().
    const xcb_screen_t& screen = *screens.data;
    Panel panel{};
    if (!panelAlong(argv[1], static_cast<uint16_t>(std::atoi(argv[2])), screen, panel)) {
        std::fprintf(stderr, "dock_panel: no edge %s\n", argv[1]);
        return 2;
    }

    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t background = screen.black_pixel;
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen.root, panel.x, panel.y,
                      panel.width, panel.height, 0, XCB_WINDOW_CLASS_INPUT_OUTPUT,
                      screen.root_visual, XCB_CW_BACK_PIXEL, &background);
    // The type must stand before the window maps: window managers read it only then.
    const xcb_atom_t dock = atom(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL, 32,
                        panel.strut.size(), panel.strut.data());
    // The older property holds the first four values alone, for window managers that do not read
    // the partial one.
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        atom(connection, "_NET_WM_STRUT"), XCB_ATOM_CARDINAL, 32, 4,
                        panel.strut.data());
    xcb_map_window(connection, window);
    // Requests wait in a buffer; without the flush the loop could block before the window ever
    // appears.
    xcb_flush(connection);

    // Keeps the connection, and with it the window and its strut, alive. A null event means the
    // connection broke, which ends the loop.
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        std::free(event);
    }
    xcb_disconnect(connection);
    return 0;
}
