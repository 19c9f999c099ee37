#include <QIcon>
#include <QPixmap>
#include <QRgb>

#include "window_fixture.h"

namespace {

using Bilder = FensterTest;

// The five cell pictures come from the resources as 30x30 palette images; the grid copies
// them pixel for pixel, so each look must paint exactly its own file, and each file must look
// as the player knows it (a swapped file would pass every size check).
TEST_F(Bilder, ZellbilderKommenAusDenRessourcen) {
    struct Fall {
        const char* name;
        TZelle zelle;
        const char* pfad;
        std::vector<Farbprobe> proben;
    };
    const QRgb rot = qRgb(255, 0, 0);
    const QRgb schwarz = qRgb(0, 0, 0);
    const Fall faelle[] = {
        {"Leer",
         {0, false, false},
         ":/bilder/leer.xpm",
         {{{0, 0}, qRgb(255, 255, 255)},
          {{15, 15}, qRgb(0xC1, 0xC1, 0xC1)},
          {{29, 29}, qRgb(0x80, 0x80, 0x80)}}},
        {"Fahne", {2, false, true}, ":/bilder/fahne.xpm", {{{10, 9}, rot}, {{16, 10}, schwarz}}},
        {"Mine",
         {9, true, false},
         ":/bilder/mine.xpm",
         {{{3, 3}, qRgb(192, 192, 192)}, {{15, 15}, schwarz}}},
        {"Bumms", {11, true, false}, ":/bilder/bumms.xpm", {{{3, 3}, rot}, {{15, 15}, schwarz}}},
        {"Irrtum", {12, true, false}, ":/bilder/irrtum.xpm", {{{3, 3}, rot}, {{7, 7}, rot}}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const QImage datei(QString::fromUtf8(f.pfad));
        ASSERT_FALSE(datei.isNull());
        EXPECT_EQ(datei.format(), QImage::Format_Indexed8);
        EXPECT_LE(datei.colorCount(), 256);

        w.SpielAendern([&](TSpiel& spiel) { spiel.Zelle(5, 7) = f.zelle; });
        const QRect zelle = feld.cellRect(5, 7);
        const QImage gezeigt = Gemalt().copy(zelle).convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(gezeigt, BildAusRessource(QString::fromUtf8(f.pfad)));
        EXPECT_TRUE(FarbenStimmen(gezeigt, {0, 0}, f.proben));
    }
}

// The window frame and the taskbar take the icon at 64 px; the desktop entry's icon is made
// from a separate 32-px picture of at most 16 colours.
TEST_F(Bilder, SymboleHabenIhreGroessen) {
    const QIcon symbol = w.windowIcon();
    ASSERT_FALSE(symbol.isNull());
    EXPECT_TRUE(symbol.availableSizes().contains(QSize(64, 64)));

    const QImage seemine(QStringLiteral(":/icons/seemine.xpm"));
    ASSERT_FALSE(seemine.isNull());
    EXPECT_EQ(seemine.size(), QSize(32, 32));
    EXPECT_LE(seemine.colorCount(), 16);
}

}  // namespace
