#include <gtest/gtest.h>

#include <private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>
#include <QAccessible>
#include <QAccessibleEvent>
#include <QFrame>
#include <QLabel>
#include <QtTest/QTest>
#include <string>
#include <utility>
#include <vector>

#include "statusleiste.h"

namespace {

QAccessibleInterface* Zugang(QObject* objekt) {
    return QAccessible::queryAccessibleInterface(objekt);
}

// The status bar on a window of the game's shape, away from the screen's corner so that a
// widget's place in its parent is not its place on the screen: a panel with the counter and
// the clock at the top, a board, the status line below it, and the area that holds them all.
class Statusleiste : public ::testing::Test {
protected:
    void SetUp() override {
        fenster.setGeometry(300, 200, 420, 420);
        bereich->setGeometry(0, 0, 420, 420);
        leiste->setGeometry(0, 0, 420, 41);
        zaehler->setGeometry(16, 10, 100, 20);
        uhr->setGeometry(300, 10, 100, 20);
        feld->setGeometry(16, 56, 284, 284);
        zeile->setGeometry(0, 353, 320, 32);
        fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    }

    QWidget fenster;
    QWidget* bereich = new QWidget(&fenster);
    QFrame* leiste = new QFrame(bereich);
    QLabel* zaehler = new QLabel(QStringLiteral("Minen 40"), leiste);
    QLabel* uhr = new QLabel(QStringLiteral("Zeit 0 s"), leiste);
    QWidget* feld = new QWidget(bereich);
    QLabel* zeile = new QLabel(QStringLiteral("Die Grundwacht beginnt!"), bereich);
    TStatusleiste* stimme = new TStatusleiste(fenster, QStringLiteral("Spielstand"),
                                              {.Bereich = bereich,
                                               .Feld = feld,
                                               .Leiste = leiste,
                                               .Anzeigen = {zaehler, uhr, zeile},
                                               .Meldung = zeile});
    QAccessibleInterface* bar = Zugang(leiste);
};

// Each part reads under the bar by what it shows; the status line and the voice are
// notifications, which a reader speaks as the bar's without their role.
TEST_F(Statusleiste, TeileLesenSichAlsTeileDerLeiste) {
    struct Fall {
        QObject* teil;
        QAccessible::Role rolle;
        const char* name;
    };
    stimme->Sagen(QStringLiteral("Rand"));
    const Fall faelle[] = {
        {leiste, QAccessible::StatusBar, "Spielstand"},
        {zaehler, QAccessible::StaticText, "Minen 40"},
        {uhr, QAccessible::StaticText, "Zeit 0 s"},
        {zeile, QAccessible::Notification, "Die Grundwacht beginnt!"},
        {stimme, QAccessible::Notification, "Rand"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QAccessibleInterface* teil = Zugang(f.teil);
        ASSERT_NE(teil, nullptr);
        EXPECT_EQ(teil->role(), f.rolle);
        EXPECT_EQ(teil->text(QAccessible::Name), QString::fromUtf8(f.name));
        EXPECT_EQ(teil->parent(), f.teil == leiste ? Zugang(bereich) : bar);
    }
    EXPECT_EQ(bar->childCount(), 3) << "die Stimme ist kein Teil, den der Spieler sieht";
}

// A reader's point on the screen finds the part that lies there; the area shows the board and
// the bar, and nothing of the panel but the bar.
TEST_F(Statusleiste, PunkteAufDemBildschirmTreffenIhrenTeil) {
    const auto mitte = [](QWidget* teil) { return teil->mapToGlobal(teil->rect().center()); };
    QAccessibleInterface* flaeche = Zugang(bereich);
    struct Fall {
        const char* wo;
        QAccessibleInterface* in;
        QPoint punkt;
        QAccessibleInterface* trifft;
    };
    const Fall faelle[] = {
        {"Zähler", bar, mitte(zaehler), Zugang(zaehler)},
        {"Uhr", bar, mitte(uhr), Zugang(uhr)},
        {"Statuszeile", bar, mitte(zeile), Zugang(zeile)},
        {"zwischen Zähler und Uhr", bar, leiste->mapToGlobal(QPoint(200, 20)), nullptr},
        {"Brett in der Leiste", bar, mitte(feld), nullptr},
        {"Brett", flaeche, mitte(feld), Zugang(feld)},
        {"Statuszeile im Bereich", flaeche, mitte(zeile), bar},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wo);
        EXPECT_EQ(f.in->childAt(f.punkt.x(), f.punkt.y()), f.trifft);
    }
}

// A reader looks for the status bar among what is showing: it is there while its area is.
TEST_F(Statusleiste, SichtbarNurMitIhremBereich) {
    EXPECT_FALSE(bar->state().invisible);
    bereich->hide();
    EXPECT_TRUE(bar->state().invisible);
    bereich->show();
    EXPECT_FALSE(bar->state().invisible);
}

// What a listening reader receives of an announcement: the new name, then the showing it
// speaks, both while the new text is set. Qt passes events on only while accessibility is
// active, which the tests switch on as Qt's own do.
class Ansagen : public Statusleiste {
protected:
    void SetUp() override {
        Statusleiste::SetUp();
        QPlatformAccessibility* zugang =
            QGuiApplicationPrivate::platformIntegration()->accessibility();
        ASSERT_NE(zugang, nullptr);
        zugang->setActive(true);
        Gehoert().clear();
        QAccessible::installUpdateHandler(&Merken);
    }
    void TearDown() override {
        QAccessible::installUpdateHandler(nullptr);
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
    }
    using Ereignis = std::pair<QAccessible::Event, std::string>;
    static std::vector<Ereignis>& Gehoert() {
        static std::vector<Ereignis> gehoert;
        return gehoert;
    }
    static void Merken(QAccessibleEvent* ereignis) {
        if (qobject_cast<TStatusleiste*>(ereignis->object()) != nullptr) {
            Gehoert().emplace_back(
                ereignis->type(),
                ereignis->accessibleInterface()->text(QAccessible::Name).toStdString());
        }
    }
};

TEST_F(Ansagen, NameUndZeigenMitDemNeuenText) {
    const std::string zweite = "Keine andere verdeckte Zelle am Rand";
    stimme->Sagen(QStringLiteral("Rand"));
    stimme->Sagen(QString::fromStdString(zweite));
    const std::vector<Ereignis> erwartet = {
        {QAccessible::NameChanged, "Rand"},
        {QAccessible::ObjectShow, "Rand"},
        {QAccessible::NameChanged, zweite},
        {QAccessible::ObjectShow, zweite},
    };
    EXPECT_EQ(Gehoert(), erwartet);
}

}  // namespace
