// Press to pixels: starts the game and two bare-widget yardsticks on the X display in DISPLAY
// (one that repaints its whole board-sized area on a press, one that repaints only the cell
// pressed), presses cells of each with the right button through XTest, and times every press
// until the X server reports (Damage) that the pressed window's board changed. Prints p50 and
// p99 for each and the ratios of the game to both yardsticks.
//   press_to_pixels GAME YARDSTICK [PRESSES]
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <xcb/damage.h>
#include <xcb/xcb.h>
#include <xcb/xtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

struct Area {
    int x, y, width, height;
    bool meets(const xcb_rectangle_t& r) const {
        return r.x < x + width && x < r.x + r.width && r.y < y + height && y < r.y + r.height;
    }
};

// A board in its window's client area: where its first cell lies, its size, and the pitch and
// size of its cells, as the game's grid lays them out (bench/brett_geometrie prints them).
struct Board : Area {
    int pitch, cell;
};

// Where a program's board lies in its window's client area. Damage elsewhere (the game's
// clock ticks once a second once the first press started it) is not the press's.
struct Target {
    const char* label;
    std::vector<std::string> command;
    Board board;
    std::vector<double> millis;
};
// Cells far apart, so that no two presses in a row make a double click; the right button
// flags each covered cell and unflags it the next time it comes, so no game is ever won.
constexpr std::array<std::array<int, 2>, 4> Cells = {{{2, 3}, {12, 13}, {13, 2}, {3, 12}}};
// Turns of a few presses each, a quarter of a second: the machine's bursts of other work last
// a second or more and fall on every program alike, where in turns of 25 presses one of them
// took a burst's slow presses and the p99 went with it.
constexpr int PressesPerTurn = 5;
constexpr int WarmUpPresses = 2;
constexpr auto DamageTimeout = 2s;

using Event = std::unique_ptr<xcb_generic_event_t, decltype(&std::free)>;

class XDisplay {
public:
    XDisplay() {
        int screenNumber = 0;
        conn_ = xcb_connect(nullptr, &screenNumber);
        if (xcb_connection_has_error(conn_)) {
            throw std::runtime_error("cannot open the X display in DISPLAY");
        }
        xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(conn_));
        for (int i = 0; i < screenNumber; ++i) {
            xcb_screen_next(&it);
        }
        root_ = it.data->root;
        requireExtensions();
    }
    ~XDisplay() { xcb_disconnect(conn_); }
    XDisplay(const XDisplay&) = delete;
    XDisplay& operator=(const XDisplay&) = delete;

    // The managed top-level windows, as the window manager lists them.
    std::vector<xcb_window_t> clients() {
        const auto values = property(root_, atom("_NET_CLIENT_LIST"), XCB_ATOM_WINDOW);
        return {values.begin(), values.end()};
    }

    bool ownedBy(xcb_window_t window, pid_t pid) {
        const auto values = property(window, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
        return !values.empty() && values.front() == static_cast<std::uint32_t>(pid);
    }

    // The client area's top-left corner in root coordinates.
    std::array<int, 2> origin(xcb_window_t window) {
        std::unique_ptr<xcb_translate_coordinates_reply_t, decltype(&std::free)> reply(
            xcb_translate_coordinates_reply(
                conn_, xcb_translate_coordinates(conn_, window, root_, 0, 0), nullptr),
            &std::free);
        if (!reply) {
            throw std::runtime_error("the window vanished");
        }
        return {reply->dst_x, reply->dst_y};
    }

    // Asks the window manager to raise and focus the window, as a pager would: the yardsticks
    // open at the same place, and a press must reach the one measured.
    void activate(xcb_window_t window) {
        xcb_client_message_event_t message{};
        message.response_type = XCB_CLIENT_MESSAGE;
        message.format = 32;
        message.window = window;
        message.type = atom("_NET_ACTIVE_WINDOW");
        message.data.data32[0] = 2;  // from a pager
        message.data.data32[1] = XCB_CURRENT_TIME;
        xcb_send_event(conn_, 0, root_,
                       XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                       reinterpret_cast<const char*>(&message));
        sync();
    }

    void watchDamage(xcb_window_t window) {
        xcb_damage_create(conn_, xcb_generate_id(conn_), window,
                          XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        sync();
    }

    const xcb_damage_notify_event_t* asDamage(const Event& event) const {
        if ((event->response_type & 0x7f) != damageEvent_) {
            return nullptr;
        }
        return reinterpret_cast<const xcb_damage_notify_event_t*>(event.get());
    }

    void movePointer(int x, int y) {
        xcb_test_fake_input(conn_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_,
                            static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), 0);
        sync();
    }
    void button(std::uint8_t type, std::uint8_t number) {
        xcb_test_fake_input(conn_, type, number, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
        xcb_flush(conn_);
    }

    // The next event before the deadline, or none.
    Event nextEvent(Clock::time_point deadline) {
        for (;;) {
            if (xcb_generic_event_t* event = xcb_poll_for_event(conn_)) {
                return {event, &std::free};
            }
            if (xcb_connection_has_error(conn_)) {
                throw std::runtime_error("lost the X display");
            }
            const auto left = deadline - Clock::now();
            if (left <= 0s) {
                return {nullptr, &std::free};
            }
            const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(left).count();
            const timespec wait{static_cast<time_t>(ns / 1'000'000'000), ns % 1'000'000'000};
            pollfd fd{xcb_get_file_descriptor(conn_), POLLIN, 0};
            ppoll(&fd, 1, &wait, nullptr);
        }
    }

    void sync() {
        std::free(xcb_get_input_focus_reply(conn_, xcb_get_input_focus(conn_), nullptr));
    }

private:
    void requireExtensions() {
        std::unique_ptr<xcb_test_get_version_reply_t, decltype(&std::free)> test(
            xcb_test_get_version_reply(conn_, xcb_test_get_version(conn_, 2, 1), nullptr),
            &std::free);
        std::unique_ptr<xcb_damage_query_version_reply_t, decltype(&std::free)> damage(
            xcb_damage_query_version_reply(conn_, xcb_damage_query_version(conn_, 1, 1), nullptr),
            &std::free);
        if (!test || !damage) {
            throw std::runtime_error("the X server lacks XTest or Damage");
        }
        damageEvent_ =
            xcb_get_extension_data(conn_, &xcb_damage_id)->first_event + XCB_DAMAGE_NOTIFY;
    }

    xcb_atom_t atom(const char* name) {
        std::unique_ptr<xcb_intern_atom_reply_t, decltype(&std::free)> reply(
            xcb_intern_atom_reply(
                conn_,
                xcb_intern_atom(conn_, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
                nullptr),
            &std::free);
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    std::vector<std::uint32_t> property(xcb_window_t window, xcb_atom_t name, xcb_atom_t type) {
        std::unique_ptr<xcb_get_property_reply_t, decltype(&std::free)> reply(
            xcb_get_property_reply(conn_, xcb_get_property(conn_, 0, window, name, type, 0, 4096),
                                   nullptr),
            &std::free);
        if (!reply || reply->format != 32) {
            return {};
        }
        const auto* values = static_cast<const std::uint32_t*>(xcb_get_property_value(reply.get()));
        return {values, values + xcb_get_property_value_length(reply.get()) / 4};
    }

    xcb_connection_t* conn_ = nullptr;
    xcb_window_t root_ = XCB_NONE;
    std::uint8_t damageEvent_ = 0;
};

// A program started for the run and ended with it.
class Child {
public:
    explicit Child(const std::vector<std::string>& command) {
        std::vector<char*> argv;
        for (const std::string& word : command) {
            argv.push_back(const_cast<char*>(word.c_str()));
        }
        argv.push_back(nullptr);
        if (posix_spawn(&pid_, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
            throw std::runtime_error("cannot start " + command.front());
        }
    }
    ~Child() {
        if (running()) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;

    pid_t pid() const { return pid_; }
    // Reaps the child once it has ended, so that its id is never signalled after.
    bool running() {
        if (!ended_ && waitpid(pid_, nullptr, WNOHANG) != 0) {
            ended_ = true;
        }
        return !ended_;
    }

private:
    pid_t pid_ = 0;
    bool ended_ = false;
};

xcb_window_t findWindow(XDisplay& x, Child& child, const std::string& program) {
    const auto deadline = Clock::now() + 20s;
    while (Clock::now() < deadline) {
        for (xcb_window_t window : x.clients()) {
            if (x.ownedBy(window, child.pid())) {
                return window;
            }
        }
        if (!child.running()) {
            throw std::runtime_error(program + " ended before it showed a window");
        }
        std::this_thread::sleep_for(20ms);
    }
    throw std::runtime_error(program + " showed no window");
}

// Swallows events until the window has drawn nothing for the given time.
void settle(XDisplay& x, xcb_window_t window, Clock::duration quiet) {
    const auto giveUp = Clock::now() + 10s;
    auto until = Clock::now() + quiet;
    while (Clock::now() < giveUp) {
        Event event = x.nextEvent(until);
        if (!event) {
            return;
        }
        const auto* damage = x.asDamage(event);
        if (damage && damage->drawable == window) {
            until = Clock::now() + quiet;
        }
    }
}

// One right-button press on a cell: milliseconds from the press until the board's pixels
// changed, or a negative number if they did not within the time-out.
double pressCell(XDisplay& x, xcb_window_t window, const Board& board, int cell) {
    const auto [left, top] = x.origin(window);
    const auto [col, row] = Cells[static_cast<std::size_t>(cell) % Cells.size()];
    x.movePointer(left + board.x + col * board.pitch + board.cell / 2,
                  top + board.y + row * board.pitch + board.cell / 2);
    settle(x, window, 2ms);

    const auto pressed = Clock::now();
    x.button(XCB_BUTTON_PRESS, 3);
    double millis = -1;
    const auto deadline = pressed + DamageTimeout;
    while (Event event = x.nextEvent(deadline)) {
        const auto* damage = x.asDamage(event);
        if (damage && damage->drawable == window && board.meets(damage->area)) {
            millis = std::chrono::duration<double, std::milli>(Clock::now() - pressed).count();
            break;
        }
    }
    x.button(XCB_BUTTON_RELEASE, 3);
    settle(x, window, 15ms);
    return millis;
}

double percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto rank =
        static_cast<std::size_t>(std::ceil(share * static_cast<double>(values.size())));
    return values[std::max<std::size_t>(rank, 1) - 1];
}

void run(std::vector<Target>& targets, int presses) {
    XDisplay x;
    std::vector<std::unique_ptr<Child>> children;
    std::vector<xcb_window_t> windows;
    for (Target& target : targets) {
        children.push_back(std::make_unique<Child>(target.command));
        windows.push_back(findWindow(x, *children.back(), target.command.front()));
        x.watchDamage(windows.back());
        settle(x, windows.back(), 500ms);
    }
    // The first presses of a turn raise and focus the window and are not counted.
    const int rounds = (presses + PressesPerTurn - 1) / PressesPerTurn;
    int cell = 0;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t t = 0; t < targets.size(); ++t) {
            x.activate(windows[t]);
            settle(x, windows[t], 50ms);
            for (int i = 0; i < WarmUpPresses; ++i) {
                pressCell(x, windows[t], targets[t].board, cell++);
            }
            settle(x, windows[t], 50ms);
            const int count = presses / rounds + (round < presses % rounds ? 1 : 0);
            for (int i = 0; i < count; ++i) {
                const double millis = pressCell(x, windows[t], targets[t].board, cell++);
                if (millis < 0) {
                    throw std::runtime_error(std::string(targets[t].label) +
                                             ": a press changed no pixels of the board");
                }
                targets[t].millis.push_back(millis);
            }
        }
    }
}

void report(const std::vector<Target>& targets) {
    const Target& game = targets[0];
    std::printf("%-34s %8s %8s %8s %8s   (%zu presses each)\n", "press to pixels (ms)", "p10",
                "p50", "p90", "p99", game.millis.size());
    for (std::size_t t = targets.size(); t-- > 0;) {
        const std::vector<double>& millis = targets[t].millis;
        std::printf("%-34s %8.3f %8.3f %8.3f %8.3f\n", targets[t].label, percentile(millis, 0.10),
                    percentile(millis, 0.50), percentile(millis, 0.90), percentile(millis, 0.99));
    }
    // Only the pressed-cell yardstick has targets; the whole area shows what they save.
    const char* const targetRatios[] = {"", "", " (targets: p50 <= 1.05, p99 <= 1.10)"};
    for (std::size_t t = 1; t < targets.size(); ++t) {
        std::printf("ratio game/%s: p50 %.2f, p99 %.2f%s\n", targets[t].label,
                    percentile(game.millis, 0.50) / percentile(targets[t].millis, 0.50),
                    percentile(game.millis, 0.99) / percentile(targets[t].millis, 0.99),
                    targetRatios[t]);
    }
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc != 10) {
        std::fprintf(
            stderr,
            "usage: %s GAME YARDSTICK PRESSES X Y WIDTH HEIGHT PITCH CELL\n"
            "  X Y WIDTH HEIGHT PITCH CELL: the game's board, as brett_geometrie prints it\n",
            argv[0]);
        return 2;
    }
    const int presses = std::max(std::atoi(argv[3]), 1);
    int geometry[6];
    for (int i = 0; i < 6; ++i) {
        geometry[i] = std::atoi(argv[4 + i]);
    }
    const auto [x, y, width, height, pitch, cell] = geometry;
    // The yardsticks are all board, laid out as the game's.
    const std::vector<std::string> yardstick = {
        argv[2], std::to_string(pitch), std::to_string(cell), std::to_string((width + 1) / pitch)};
    std::vector<std::string> cellOnly = yardstick;
    cellOnly.emplace_back("--cell");
    std::vector<Target> targets = {
        {"Grundwacht", {argv[1]}, {{x, y, width, height}, pitch, cell}, {}},
        {"yardstick (whole area)", yardstick, {{0, 0, width, height}, pitch, cell}, {}},
        {"yardstick (pressed cell)", cellOnly, {{0, 0, width, height}, pitch, cell}, {}},
    };
    try {
        run(targets, presses);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "press_to_pixels: %s\n", error.what());
        return 1;
    }
    report(targets);
    return 0;
}
