/*
 * Checks what a TDrawGrid paints by comparing images pixel by pixel. The first test runs each
 * drawing step twice, once through the grid's Canvas and once with a plain QPainter on a copy of
 * the result, and expects the same picture. The second shows a grid on screen, repaints one cell
 * with changing texts and compares the window with a complete new painting. In both, only the
 * middle one of three cells draws anything.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QtTest/QTest>
#include <cmath>
#include <functional>

#include "grid_fixture.h"
#include "tdrawgrid.h"

namespace {

// Each case paints one cell of a small grid through the canvas and compares it with the plain
// order of steps: the cell's background fill, then the operation, straight onto the image.
TEST(Leinwand, MaltWieHintergrundfuellungUndDanachDerSchritt) {
    const QColor grund(0, 255, 255);
    const QColor silber(192, 192, 192);
    // As large as the cell, so it hides the background entirely. The 20 by 12 picture, drawn at
    // offset 4, covers only columns 4 to 23 and rows 4 to 15.
    QPixmap deckend(30, 30);
    deckend.fill(Qt::darkGreen);
    QPixmap klein(20, 12);
    klein.fill(Qt::darkRed);
    QPixmap durchsichtig(30, 30);
    // Everything but the black square stays transparent, so the cell's background has to show
    // through around it.
    durchsichtig.fill(Qt::transparent);
    {
        // The braces end this painter before the pixmap is drawn anywhere.
        QPainter maler(&durchsichtig);
        maler.fillRect(5, 5, 10, 10, Qt::black);
    }
    QFont schrift(QStringLiteral("DejaVu Sans"));
    // A size in pixels does not depend on the screen's resolution, and the same font goes to the
    // grid and to the expected text.
    schrift.setPixelSize(13);

    // Holds the same drawing in two forms, for the canvas and for a plain painter. The text mark
    // lets a case be skipped at fractional scales.
    struct Fall {
        const char* name;
        std::function<void(Canvas&, const QRect&)> leinwand;
        std::function<void(QPainter&, const QRect&)> schritte;
        bool text = false;
    };
    // Spells out what textOut should do: fill a box as wide as the text's advance and as high as
    // the font, then write on it. drawText wants the baseline where textOut takes the top edge,
    // hence the added ascent.
    const auto text = [&](QPainter& p, QPoint at, QColor hinten, const QString& t) {
        const QFontMetrics m(schrift);
        p.fillRect(QRect(at, QSize(m.horizontalAdvance(t), m.height())), hinten);
        p.setFont(schrift);
        p.setPen(Qt::blue);
        p.drawText(at.x(), at.y() + m.ascent(), t);
    };
    const Fall faelle[] = {
        {"nichts gezeichnet", [](Canvas&, const QRect&) {}, [](QPainter&, const QRect&) {}},
        {"deckendes Bild", [&](Canvas& c, const QRect& r) { c.draw(r.x(), r.y(), deckend); },
         [&](QPainter& p, const QRect& r) { p.drawPixmap(r.topLeft(), deckend); }},
        {"kleineres Bild", [&](Canvas& c, const QRect& r) { c.draw(r.x() + 4, r.y() + 4, klein); },
         [&](QPainter& p, const QRect& r) { p.drawPixmap(r.topLeft() + QPoint(4, 4), klein); }},
        {"durchsichtiges Bild",
         [&](Canvas& c, const QRect& r) { c.draw(r.x(), r.y(), durchsichtig); },
         [&](QPainter& p, const QRect& r) { p.drawPixmap(r.topLeft(), durchsichtig); }},
        {"Fläche über die Zelle",
         [&](Canvas& c, const QRect& r) {
             c.setBrushColor(silber);
             c.fillRect(r);
         },
         [&](QPainter& p, const QRect& r) { p.fillRect(r, silber); }},
        {"Fläche über einen Teil",
         [&](Canvas& c, const QRect& r) {
             c.setBrushColor(silber);
             // Leaves a border of 3 pixels, so 24 by 24 of the 30 by 30 change and the background
             // stays visible around them.
             c.fillRect(r.adjusted(3, 3, -3, -3));
         },
         [&](QPainter& p, const QRect& r) { p.fillRect(r.adjusted(3, 3, -3, -3), silber); }},
        {"Text auf dem Grund",
         [&](Canvas& c, const QRect& r) {
             // Sets no brush colour on purpose: the box behind the text must then have the grid's
             // own colour.
             c.setFontColor(Qt::blue);
             c.textOut(r.x() + 8, r.y() + 6, QStringLiteral("7"));
         },
         [&](QPainter& p, const QRect& r) {
             text(p, r.topLeft() + QPoint(8, 6), grund, QStringLiteral("7"));
         },
         true},
        {"Text auf anderem Pinsel",
         [&](Canvas& c, const QRect& r) {
             c.setFontColor(Qt::blue);
             // The new brush may show only in the box behind the text, not in the rest of the
             // cell.
             c.setBrushColor(silber);
             c.textOut(r.x() + 8, r.y() + 6, QStringLiteral("7"));
         },
         [&](QPainter& p, const QRect& r) {
             text(p, r.topLeft() + QPoint(8, 6), silber, QStringLiteral("7"));
         },
         true},
        {"Text über den Rand",
         [&](Canvas& c, const QRect& r) {
             c.setFontColor(Qt::blue);
             // Starts 20 pixels into a cell of 30, so only 10 remain for three digits and the rest
             // must be cut off.
             c.textOut(r.x() + 20, r.y() + 6, QStringLiteral("777"));
         },
         [&](QPainter& p, const QRect& r) {
             text(p, r.topLeft() + QPoint(20, 6), grund, QStringLiteral("777"));
         },
         true},
    };
    // At a fractional scale the canvas puts a text on whole device pixels, where a plain painter
    // does not: there the digits' placement tests speak for texts.
    const qreal ratio = qApp->devicePixelRatio();
    // True for 1 or 2, false for 1.25 or 1.5.
    const bool ganzeSkala = ratio == std::floor(ratio);
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.text && !ganzeSkala) {
            continue;
        }
        // A new grid for each case, so nothing from the case before can remain in the picture.
        TDrawGrid gitter;
        gitter.setColCount(3);
        gitter.setRowCount(1);
        gitter.setDefaultColWidth(30);
        gitter.setDefaultRowHeight(30);
        gitter.setColor(grund);
        gitter.setFont(schrift);
        gitter.resize(gitter.sizeHint());
        // Only the middle cell draws. What would reach beyond the cell is cut at its edge.
        gitter.setOnDrawCell([&](Canvas& c, int spalte, int, const QRect& r, CellState) {
            if (spalte == 1) {
                f.leinwand(c, r);
            }
        });
        const QImage bild = gitter.paintToImage();

        // Starting from the result itself keeps its size and scale and makes everything outside
        // the middle cell equal, so the comparison judges that cell alone. Painting on this copy
        // leaves bild unchanged.
        QImage soll = bild;
        const QRect zelle = gitter.cellRect(1, 0);
        {
            QPainter maler(&soll);
            // Cuts the expected drawing at the cell's edge, which the text that runs over needs.
            maler.setClipRect(zelle);
            maler.fillRect(zelle, grund);
            f.schritte(maler, zelle);
        }
        EXPECT_EQ(bild, soll);
    }
}

// A repaint of a cell writes that cell only. A drawing that would reach outside it, now or
// before, is cut at its edge, so the screen ends as a whole paint would leave it.
TEST(Gitter, WasUeberDieZelleReichtWirdAbgeschnitten) {
    TDrawGrid gitter;
    gitter.setColCount(3);
    gitter.setRowCount(1);
    gitter.setDefaultColWidth(30);
    gitter.setDefaultRowHeight(30);
    gitter.setColor(QColor(0, 255, 255));
    gitter.resize(gitter.sizeHint());
    QString text = QStringLiteral("777");
    int links = 20;
    // Reads text and links by reference at each painting, so the loop below can change the drawing
    // without setting a new handler.
    gitter.setOnDrawCell([&](Canvas& c, int spalte, int, const QRect& r, CellState) {
        if (spalte == 1) {
            c.setFontColor(Qt::blue);
            c.textOut(r.x() + links, r.y() + 6, text);
        }
    });
    gitter.show();
    // The window must really be on screen first, otherwise there would be nothing shown to
    // compare.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&gitter));

    struct Fall {
        const char* text;
        int links;
    };
    // The order matters: a text that fits, then one that is too wide, the same again, and a short
    // one that must leave no trace of the wide one.
    const Fall faelle[] = {{"1", 8}, {"777", 20}, {"777", 20}, {"2", 8}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.text);
        text = QString::fromLatin1(f.text);
        links = f.links;
        gitter.repaintCells({QPoint(1, 0)});
        // Lets a paint event that is still waiting run before the window is read.
        QCoreApplication::processEvents();
        const QImage gezeigt = Bildschirm(gitter);
        EXPECT_EQ(gezeigt, GanzNeuGemalt(gitter));
    }
}

}  // namespace
