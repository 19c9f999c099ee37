#include "grid_fixture.h"

#include <QApplication>
#include <QBackingStore>
#include <QPixmap>
#include <QScreen>
#include <QtTest/QTest>

void WieDasBrett(TDrawGrid& gitter, int spalten, int zeilen) {
    gitter.setColCount(spalten);
    gitter.setRowCount(zeilen);
    gitter.setDefaultColWidth(30);
    gitter.setDefaultRowHeight(30);
    gitter.setColor(QColor(0, 255, 255));
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(13);
    gitter.setFont(schrift);
    // One highlight whether the window is active or not, so that windows compare.
    QPalette farben = gitter.palette();
    farben.setColor(QPalette::Highlight, QColor(0, 0, 128));
    farben.setColor(QPalette::HighlightedText, Qt::white);
    gitter.setPalette(farben);
    // A window that comes up later takes the focus away, and with it the focus frame.
    gitter.setFocusPolicy(Qt::NoFocus);
    gitter.resize(gitter.sizeHint());
}

QList<QPoint> AlleZellen(const TDrawGrid& gitter) {
    QList<QPoint> zellen;
    for (int zeile = 0; zeile < gitter.rowCount(); ++zeile) {
        for (int spalte = 0; spalte < gitter.colCount(); ++spalte) {
            zellen.append({spalte, zeile});
        }
    }
    return zellen;
}

// The window's backing store as Qt flushes it to the screen: a grab of a scaled offscreen
// window holds only as many device pixels as the window has logical ones.
QImage Bildschirm(QWidget& fenster) {
    QPaintDevice* gemalt = fenster.backingStore()->paintDevice();
    if (gemalt->devType() != QInternal::Image) {
        ADD_FAILURE() << "kein Bild hinter dem Fenster";
        return {};
    }
    // A deep copy: the store paints on into the same pixels.
    return static_cast<QImage*>(gemalt)->copy().convertToFormat(QImage::Format_RGB32);
}

QImage GanzNeuGemalt(QWidget& fenster) {
    fenster.repaint();
    for (QWidget* kind : fenster.findChildren<QWidget*>()) {
        kind->repaint();
    }
    return Bildschirm(fenster);
}

void Abarbeiten() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(1);
    }
}
