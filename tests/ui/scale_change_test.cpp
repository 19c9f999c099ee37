#include <qpa/qplatformbackingstore.h>
#include <qpa/qplatformnativeinterface.h>

#include <QBackingStore>
#include <QGuiApplication>
#include <QJsonArray>
#include <QJsonObject>
#include <QScreen>
#include <QWindow>

#include "paintwithnextframe.h"
#include "scalechange.h"
#include "window_fixture.h"

namespace {

constexpr int GrundDpi = 96;

QPlatformNativeInterface* Plattform() {
    return QGuiApplication::platformNativeInterface();
}

// The offscreen platform's screens as it describes them.
QJsonObject Konfiguration() {
    using Lesen = QJsonObject (*)(QPlatformNativeInterface*);
    const auto lesen =
        reinterpret_cast<Lesen>(Plattform()->nativeResourceForIntegration("configuration"));
    if (lesen == nullptr) {
        throw std::logic_error("die Plattform nennt ihre Bildschirme nicht");
    }
    return lesen(Plattform());
}

// Gives the offscreen platform new screens at run time, as an X11 desktop does with a new
// Xft/DPI or a monitor plugged in, and lets Qt follow. A screen's device pixel ratio is its
// logical DPI / 96; screens are told apart by name.
void KonfigurationSetzen(const QJsonObject& konfiguration) {
    using Setzen = void (*)(const QJsonObject&, QPlatformNativeInterface*);
    const auto setzen =
        reinterpret_cast<Setzen>(Plattform()->nativeResourceForIntegration("setConfiguration"));
    if (setzen == nullptr) {
        throw std::logic_error("die Plattform lässt ihre Bildschirme nicht ändern");
    }
    setzen(konfiguration, Plattform());
    EreignisseAbarbeiten();
}

// The screens `welche` picks by name at `dpi`.
void DpiSetzen(int dpi, const std::function<bool(const QString&)>& welche) {
    QJsonObject konfiguration = Konfiguration();
    QJsonArray bildschirme = konfiguration[QStringLiteral("screens")].toArray();
    for (auto bildschirm : bildschirme) {
        QJsonObject neu = bildschirm.toObject();
        if (welche(neu[QStringLiteral("name")].toString())) {
            neu[QStringLiteral("logicalDpi")] = dpi;
        }
        bildschirm = neu;
    }
    konfiguration[QStringLiteral("screens")] = bildschirme;
    KonfigurationSetzen(konfiguration);
}

void LogischeDpiSetzen(int dpi) {
    DpiSetzen(dpi, [](const QString&) { return true; });
}

void BildschirmDpiSetzen(const QString& name, int dpi) {
    DpiSetzen(dpi, [&](const QString& jener) { return jener == name; });
}

// A screen of the first one's size right of it, at 96 dpi.
void BildschirmAnstecken(const QString& name) {
    QJsonObject konfiguration = Konfiguration();
    QJsonArray bildschirme = konfiguration[QStringLiteral("screens")].toArray();
    QJsonObject neu = bildschirme.first().toObject();
    neu[QStringLiteral("name")] = name;
    neu[QStringLiteral("x")] =
        neu[QStringLiteral("x")].toInt() + neu[QStringLiteral("width")].toInt();
    neu[QStringLiteral("logicalDpi")] = GrundDpi;
    bildschirme.append(neu);
    konfiguration[QStringLiteral("screens")] = bildschirme;
    KonfigurationSetzen(konfiguration);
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

// A window that sees the desktop's scale change while it runs. Every test ends on the screens
// it started on, one at 96 dpi, where the other window tests run.
class MasstabTest : public ::testing::Test {
protected:
    void SetUp() override { anfang_ = Konfiguration(); }

    void TearDown() override {
        KonfigurationSetzen(anfang_);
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

private:
    QJsonObject anfang_;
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

// The watch on a bare window tells each change of the window's ratio once, when Qt has taken
// it: also the way back to the ratio it began with, and on a screen plugged in after the watch
// began, once the window is there. A change of a screen the window is not on tells nothing.
TEST_F(MasstabTest, WacheMeldetJedenNeuenMasstabDesFensters) {
    QWidget fenster;
    fenster.resize(200, 100);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    int gemeldet = 0;
    qreal gemeldetBei = 0;
    onScaleChange(fenster, [&] {
        ++gemeldet;
        gemeldetBei = fenster.devicePixelRatioF();
    });
    const QString zweiter = QStringLiteral("zweiter");
    const struct {
        const char* name;
        std::function<void()> tun;
        int gemeldet;  // so many reports since the watch began
        qreal verhaeltnis;
    } schritte[] = {
        {"96 -> 192", [] { LogischeDpiSetzen(192); }, 1, 2},
        {"zurück auf 96", [] { LogischeDpiSetzen(96); }, 2, 1},
        {"96 -> 120", [] { LogischeDpiSetzen(120); }, 3, 1.25},
        {"zurück auf 96 nach zweien", [] { LogischeDpiSetzen(96); }, 4, 1},
        {"zweiter Bildschirm angesteckt", [&] { BildschirmAnstecken(zweiter); }, 4, 1},
        {"Fenster auf dem zweiten",
         [&] {
             fenster.move(QGuiApplication::screens().last()->geometry().topLeft() + QPoint(50, 50));
             EreignisseAbarbeiten();
             ASSERT_EQ(fenster.screen()->name(), zweiter);
         },
         4, 1},
        {"der erste auf 192", [] { BildschirmDpiSetzen(QString(), 192); }, 4, 1},
        {"der zweite auf 144", [&] { BildschirmDpiSetzen(zweiter, 144); }, 5, 1.5},
    };
    for (const auto& schritt : schritte) {
        SCOPED_TRACE(schritt.name);
        schritt.tun();
        EXPECT_EQ(gemeldet, schritt.gemeldet);
        EXPECT_EQ(gemeldetBei, schritt.verhaeltnis);
    }
}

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
