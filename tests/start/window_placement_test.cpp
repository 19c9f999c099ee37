#include "fensterlage.h"

#include <gtest/gtest.h>

namespace {

// The window's outer frame at start-up, and the corner it asks for.
constexpr QSize Rahmen(536, 660);
constexpr QPoint Wunsch(477, 81);

// The corner stays where the whole frame fits; otherwise each axis on its own moves just
// far enough, or to the start of the free area where the frame is longer than the screen.
TEST(Fensterlage, BleibtWoErPasstUndRuecktSonstJeAchseNurSoWeitWieNoetig) {
    struct Fall {
        const char* name;
        QRect frei;
        QPoint soll;
    };
    const Fall faelle[] = {
        {"1280 x 1024", {0, 0, 1280, 1024}, {477, 81}},
        {"exactly the frame's reach", {0, 0, 1013, 741}, {477, 81}},
        {"one pixel short each way", {0, 0, 1012, 740}, {476, 80}},
        {"1024 x 600: only the top moves", {0, 0, 1024, 600}, {477, 0}},
        {"800 x 600", {0, 0, 800, 600}, {264, 0}},
        {"640 x 480", {0, 0, 640, 480}, {104, 0}},
        {"1024 x 768 with a panel at the bottom", {0, 0, 1024, 720}, {477, 60}},
        {"1024 x 768 with a panel at the top", {0, 30, 1024, 738}, {477, 81}},
        {"a panel at the top pushes the corner down", {0, 100, 1280, 924}, {477, 100}},
        {"800 x 600 with a panel on the left", {64, 0, 736, 600}, {264, 0}},
        {"too small both ways, the free area shifted", {100, 50, 400, 300}, {100, 50}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(FensterLage(f.frei, Rahmen, Wunsch), f.soll);
    }
}

}  // namespace
