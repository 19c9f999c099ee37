#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformnativeinterface.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QWindow>

#include "paintwithnextframe.h"
#include "window_fixture.h"

namespace {

constexpr int GrundDpi = 96;

// Gives the offscreen platform's screens a new logical DPI at run time, as an X11 desktop does
// with a new Xft/DPI, and lets Qt follow: the device pixel ratio becomes dpi / 96.
void LogischeDpiSetzen(int dpi) {
    QPlatformNativeInterface* schnittstelle = QGuiApplication::platformNativeInterface();
    using Lesen = QJsonObject (*)(QPlatformNativeInterface*);
    using Setzen = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    const auto lesen =
        reinterpret_cast<Lesen>(schnittstelle->nativeResourceForIntegration("configuration"));
    const auto setzen =
        reinterpret_cast<Setzen>(schnittstelle->nativeResourceForIntegration("setConfiguration"));
    if (lesen == nullptr || setzen == nullptr) {
        throw std::logic_error("die Plattform lässt ihre Bildschirme nicht ändern");
    }
    QJsonObject konfiguration = lesen(schnittstelle);
    QJsonArray bildschirme = konfiguration[QStringLiteral("screens")].toArray();
    for (auto bildschirm : bildschirme) {
        QJsonObject neu = bildschirm.toObject();
        neu[QStringLiteral("logicalDpi")] = dpi;
        bildschirm = neu;
    }
    konfiguration[QStringLiteral("screens")] = bildschirme;
    setzen(konfiguration, schnittstelle);
    EreignisseAbarbeiten();
}

// Everything the window shows, in device pixels, as the screen has it.
QImage GanzesFenster(QWidget& fenster) {
    return fenster.backingStore()->handle()->toImage().convertToFormat(QImage::Format_RGB32);
}

::testing::AssertionResult GleicheBilder(const QImage& bild, const QImage& soll) {
    if (bild.size() != soll.size()) {
        return ::testing::AssertionFailure() << "Größe " << bild.width() << "x" << bild.height()
                                             << " statt " << soll.width() << "x" << soll.height();
    }
    for (int y = 0; y < bild.height(); ++y) {
        for (int x = 0; x < bild.width(); ++x) {
            if (bild.pixel(x, y) != soll.pixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "Pixel (" << x << ", " << y << ") ist "
                       << QColor(bild.pixel(x, y)).name().toStdString() << " statt "
                       << QColor(soll.pixel(x, y)).name().toStdString();
            }
        }
    }
    return ::testing::AssertionSuccess();
}

struct Wechsel {
    int vorher;
    int nachher;
};

std::ostream& operator<<(std::ostream& os, const Wechsel& w) {
    return os << w.vorher << " -> " << w.nachher << " dpi";
}

// A window that sees the desktop's scale change while it runs. Every test starts and ends at
// 96 dpi, where the other window tests run.
class MasstabTest : public ::testing::Test {
protected:
    void TearDown() override {
        LogischeDpiSetzen(GrundDpi);
        EXPECT_TRUE(GemeldeteFehler().isEmpty())
            << "gemeldet: " << GemeldeteFehler().join(QStringLiteral(" | ")).toStdString();
        GemeldeteFehler().clear();
    }

    // A shown window on the fixed deal.
    static std::unique_ptr<TestGrundwart> Fenster() {
        auto fenster = std::make_unique<TestGrundwart>(std::make_unique<SeededRandom>(20240611));
        fenster->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(fenster.get()));
        fenster->SpielSetzen(BrettAusBild(kSpielbrett));
        EreignisseAbarbeiten();
        return fenster;
    }

    static void Druecken(TestGrundwart& fenster, Qt::MouseButton taste, int spalte, int zeile) {
        auto& feld = KomponenteVon<TDrawGrid>(fenster, "MFeld");
        const QPoint mitte = feld.cellRect(spalte, zeile).center() + feld.contentsRect().topLeft();
        QTest::mouseClick(&feld, taste, {}, mitte);
        // The counter paints with the frame after the board's.
        QTest::qWait(4 * PaintWithNextFrame::NextFrame);
        EreignisseAbarbeiten();
    }
};

class Masstabwechsel : public MasstabTest, public ::testing::WithParamInterface<Wechsel> {};

// The window after the change shows, pixel for pixel and at the same size in device pixels,
// what one started at the new scale shows after the same presses; the press after the change
// paints into a window at the new scale, not over the old pixels.
TEST_P(Masstabwechsel, FensterWieFrischGestartet) {
    const Wechsel wechsel = GetParam();
    LogischeDpiSetzen(wechsel.vorher);
    const auto alt = Fenster();
    Druecken(*alt, Qt::LeftButton, 0, 0);
    LogischeDpiSetzen(wechsel.nachher);
    Druecken(*alt, Qt::RightButton, 7, 0);

    const auto frisch = Fenster();
    Druecken(*frisch, Qt::LeftButton, 0, 0);
    Druecken(*frisch, Qt::RightButton, 7, 0);

    ASSERT_EQ(alt->devicePixelRatioF(), frisch->devicePixelRatioF());
    EXPECT_EQ(alt->windowHandle()->geometry().size(), frisch->windowHandle()->geometry().size());
    EXPECT_TRUE(GleicheBilder(GanzesFenster(*alt), GanzesFenster(*frisch)));
}

INSTANTIATE_TEST_SUITE_P(Dpi, Masstabwechsel,
                         ::testing::Values(Wechsel{96, 192}, Wechsel{96, 120}, Wechsel{192, 96},
                                           Wechsel{120, 168}));

// The window's corner stays where it was on the screen, in the screen's pixels; a window that
// would reach past the screen at 125 % moves in just far enough.
TEST_F(MasstabTest, EckeBleibtWoSiePasst) {
    const struct {
        QPoint vorher;
        QPoint nachher;  // (-1, -1): against the bottom right of the free area
    } faelle[] = {
        {{40, 60}, {32, 48}},
        {{900, 700}, {-1, -1}},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(::testing::Message() << fall.vorher.x() << ", " << fall.vorher.y());
        const auto fenster = Fenster();
        fenster->move(fall.vorher);
        EreignisseAbarbeiten();
        ASSERT_EQ(fenster->windowHandle()->framePosition(), fall.vorher);
        LogischeDpiSetzen(120);

        const QRect rahmen = fenster->windowHandle()->frameGeometry();
        const QRect frei = fenster->screen()->availableGeometry();
        if (fall.nachher.x() >= 0) {
            EXPECT_EQ(rahmen.topLeft(), fall.nachher);
        } else {
            EXPECT_EQ(rahmen.bottomRight(), frei.bottomRight());
        }
        LogischeDpiSetzen(GrundDpi);
    }
}

}  // namespace
