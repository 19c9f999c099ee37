#include <QMenuBar>
#include <QMessageBox>
#include <QProcess>
#include <QToolButton>

#include "anwendung.h"
#include "schriften.h"
#include "window_fixture.h"

namespace {

using Schriften = FensterTest;

// Where the design's face is missing, a stand-in with taller or wider letters takes its
// place. The menu bar then grows to hold its one command instead of folding it away behind
// an extension arrow, and the board below keeps its place and its full size.
TEST_F(Schriften, MenueleisteBehaeltIhrenBefehlMitJederSchrift) {
    auto& leiste = KomponenteVon<QMenuBar>(w, "MainMenu1");
    auto& klient = KomponenteVon<QWidget>(w, "Klientenbereich");
    const char* const schriften[] = {
        "font-family: 'DejaVu Sans'; font-size: 13px;",
        "font-family: 'DejaVu Sans'; font-size: 13px; font-weight: bold;",
        "font-family: 'DejaVu Sans'; font-size: 17px;",
        "font-family: 'DejaVu Sans'; font-size: 20px; font-weight: bold;",
        "font-family: 'Tahoma'; font-size: 19px; font-weight: bold;",
    };
    for (const char* schrift : schriften) {
        SCOPED_TRACE(schrift);
        leiste.setStyleSheet(QStringLiteral("QMenuBar { %1 }").arg(QString::fromLatin1(schrift)));
        EreignisseAbarbeiten();

        const QRect befehl = leiste.actionGeometry(&NeuesSpiel1);
        EXPECT_FALSE(befehl.isEmpty());
        EXPECT_TRUE(leiste.rect().contains(befehl)) << "Befehl ragt aus der Leiste";
        const auto* erweiterung = leiste.findChild<QToolButton*>();
        EXPECT_TRUE(erweiterung == nullptr || !erweiterung->isVisible());
        EXPECT_EQ(leiste.actionAt(befehl.center()), &NeuesSpiel1);

        EXPECT_GE(leiste.height(), 19);
        EXPECT_EQ(klient.y(), leiste.height());
        const QRect brett = feld.geometry().united(LabelInfo.geometry());
        EXPECT_TRUE(klient.rect().contains(brett)) << "Brett oder Statuszeile abgeschnitten";
        EXPECT_EQ(feld.size(), QSize(499, 499));
    }
    leiste.setStyleSheet({});
    EreignisseAbarbeiten();
    EXPECT_EQ(leiste.height(), 19);
}

// Every missing face is told to the player at once, with the command that brings it back,
// in a box over the window that does not hold the game up; with every face in place nothing
// is shown.
TEST_F(Schriften, FehlendeSchriftenWerdenZusammenGemeldet) {
    FehlendeSchriftenMelden(w, {});
    EreignisseAbarbeiten();
    EXPECT_TRUE(w.findChildren<QMessageBox*>().isEmpty());

    const Schriftdatei fehlende[] = {
        {"Tahoma", "/nirgends/tahomabd.ttf", "fonts-wine"},
        {"DejaVu Sans", "/nirgends/DejaVuSans.ttf", "fonts-dejavu-core"},
    };
    const QList<Schriftdatei> fehlt = SchriftenLaden(fehlende);
    ASSERT_EQ(fehlt.size(), 2);
    FehlendeSchriftenMelden(w, fehlt);
    EreignisseAbarbeiten();
    const QList<QMessageBox*> hinweise = w.findChildren<QMessageBox*>();
    ASSERT_EQ(hinweise.size(), 1);
    QMessageBox& hinweis = *hinweise.front();
    EXPECT_TRUE(hinweis.isVisible());
    EXPECT_EQ(hinweis.windowTitle(), QStringLiteral("Grundwacht"));
    EXPECT_TRUE(hinweis.text().contains(QStringLiteral("Schriften fehlen")));
    for (const Schriftdatei& schrift : fehlende) {
        SCOPED_TRACE(schrift.familie);
        for (const char* angabe : {schrift.familie, schrift.pfad, schrift.paket}) {
            EXPECT_TRUE(hinweis.text().contains(QString::fromUtf8(angabe))) << angabe;
        }
    }
    // One command brings both back, on a line of its own to copy.
    EXPECT_TRUE(hinweis.text().endsWith(
        QStringLiteral("\n\nsudo apt install fonts-wine fonts-dejavu-core")))
        << hinweis.text().toStdString();

    // The game goes on behind it: a press that comes through the window system, where a
    // modal box would swallow it, plants a flag.
    const QPoint zelle = feld.mapTo(&w, ZellMitte(0, 0));
    QTest::mouseClick(w.windowHandle(), Qt::RightButton, {}, zelle);
    EreignisseAbarbeiten();
    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 39"));

    hinweis.accept();
    EreignisseAbarbeiten();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(w.findChildren<QMessageBox*>().isEmpty());
}

// The box sends the player to the package that brings each face's file.
TEST_F(Schriften, JedeSchriftNenntDasPaketIhrerDatei) {
    for (const Schriftdatei& schrift : Schriftdateien()) {
        SCOPED_TRACE(schrift.pfad);
        QProcess dpkg;
        dpkg.start(QStringLiteral("dpkg-query"),
                   {QStringLiteral("-S"), QString::fromUtf8(schrift.pfad)});
        ASSERT_TRUE(dpkg.waitForFinished());
        const QString besitzer = QString::fromUtf8(dpkg.readAllStandardOutput());
        EXPECT_TRUE(besitzer.startsWith(QString::fromUtf8(schrift.paket) + u':'))
            << besitzer.toStdString();
    }
}

}  // namespace
