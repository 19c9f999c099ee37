#include <QFontInfo>
#include <QMenuBar>
#include <QRect>
#include <QWidget>

#include "window_fixture.h"

namespace {

using Anlauf = FensterTest;

// The window keeps the classic layout to the pixel: 16 columns of 31 px plus frame decide
// every size, and a widget left at its design value shows up as a gap or an overlap.
TEST_F(Anlauf, GroessenUndLagenStimmen) {
    EXPECT_EQ(w.pos(), QPoint(477, 81));
    EXPECT_EQ(w.size(), QSize(530, 635));
    ASSERT_EQ(w.centralWidget(), &KomponenteVon<QWidget>(w, "Klientenbereich"));
    EXPECT_EQ(w.menuBar(), &KomponenteVon<QMenuBar>(w, "MainMenu1"));

    struct Fall {
        const char* name;
        const QWidget* widget;
        QRect soll;
    };
    const Fall faelle[] = {
        {"Klientenbereich", &KomponenteVon<QWidget>(w, "Klientenbereich"), {0, 19, 530, 616}},
        {"MainMenu1", &KomponenteVon<QMenuBar>(w, "MainMenu1"), {0, 0, 530, 19}},
        {"MFeld", &feld, {16, 56, 499, 499}},
        {"LabelInfo", &LabelInfo, {0, 569, 499, 32}},
        {"StartLeiste", &KomponenteVon<QWidget>(w, "StartLeiste"), {0, 0, 530, 41}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(f.widget->geometry(), f.soll);
    }
    EXPECT_EQ(Label1.pos(), QPoint(24, 8));
    EXPECT_EQ(Label2.pos(), QPoint(328, 8));
}

// The player can neither resize nor minimise nor maximise the window: the board does not grow.
TEST_F(Anlauf, FensterHatFesteGroesseOhneMinMax) {
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_EQ(w.minimumSize(), QSize(530, 635));
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(w.windowFlags() & Qt::WindowCloseButtonHint);
}

// A fresh window is ready to play: texts, one menu command, a stopped clock and a covered
// board, so the first press is the one that starts the clock.
TEST_F(Anlauf, ZeigtEinFrischesSpielMitStehenderUhr) {
    EXPECT_EQ(w.windowTitle(), QStringLiteral("Grundwart "));
    EXPECT_EQ(Label1.text(), QStringLiteral("Minen 40"));
    EXPECT_EQ(Label2.text(), QStringLiteral("Zeit 0 s"));
    EXPECT_EQ(LabelInfo.text(), QStringLiteral("Die Grundwacht beginnt!"));

    const QList<QAction*> aktionen = KomponenteVon<QMenuBar>(w, "MainMenu1").actions();
    ASSERT_EQ(aktionen.size(), 1);
    EXPECT_EQ(aktionen.front(), &NeuesSpiel1);
    EXPECT_EQ(aktionen.front()->text(), QStringLiteral("&Neues Spiel"));

    EXPECT_FALSE(w.Uhr().isActive());
    EXPECT_EQ(w.Uhr().interval(), 1000);
    EXPECT_TRUE(NimmtDrueckeAn());
    EXPECT_EQ(feld.colCount(), Seite);
    EXPECT_EQ(feld.rowCount(), Seite);

    int minen = 0;
    for (int zeile = 0; zeile < Seite; ++zeile) {
        for (int spalte = 0; spalte < Seite; ++spalte) {
            const TZelle& z = w.Spiel().Zelle(spalte, zeile);
            EXPECT_FALSE(z.Offen || z.Markiert) << "(" << spalte << ", " << zeile << ")";
            minen += z.Wert == WertCode::Mine ? 1 : 0;
        }
    }
    EXPECT_EQ(minen, 40);
    EXPECT_TRUE(BrettZeigt(Gemalt(), LauterZellen('.')));
}

// The labels and the digits must resolve to the faces the program loads itself; a fallback
// face would shift every digit and widen the counters.
TEST_F(Anlauf, SchriftenLoesenSichAufDieGeladenenFamilienAuf) {
    struct Fall {
        const char* name;
        const QWidget* widget;
        int pixel;
    };
    const Fall faelle[] = {
        {"Label1", &Label1, 19},
        {"Label2", &Label2, 19},
        {"LabelInfo", &LabelInfo, 13},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QFontInfo info(f.widget->font());
        EXPECT_EQ(info.family(), QStringLiteral("DejaVu Sans"));
        EXPECT_EQ(info.pixelSize(), f.pixel);
    }

    // The digits' font as the canvas makes it from the grid's own.
    QFont zifferSchrift = feld.font();
    zifferSchrift.setFamily(QStringLiteral("Tahoma"));
    zifferSchrift.setBold(true);
    zifferSchrift.setPixelSize(16);
    const QFontInfo ziffer(zifferSchrift);
    EXPECT_EQ(ziffer.family(), QStringLiteral("Tahoma"));
    EXPECT_TRUE(ziffer.bold());
    EXPECT_EQ(ziffer.pixelSize(), 16);
}

}  // namespace
