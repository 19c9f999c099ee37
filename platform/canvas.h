#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>

#include "textcache.h"

class QPainter;

// What a draw-cell callback paints with: a current brush and a current font, each kept as the
// callback leaves it for its next operation until the grid starts the next cell. Only the grid
// hands one out, while it paints, so painting outside a paint cannot be written at all. Every
// operation lands straight on the grid's painter, inside the cell: what would reach beyond it
// is cut off at its edge.
class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setBrushColor(QColor color) { brushColor_ = color.rgba(); }
    void setFontName(const QString& name);
    void setFontPixelSize(int pixels);
    void setFontBold(bool bold);
    void setFontColor(QColor color) { fontColor_ = color.rgba(); }

    void fillRect(const QRect& rect);
    // Text with its top-left corner at (x, y) on an opaque cell of the brush colour. Its
    // corner lands on the device pixel at the same distance from the cell's first device row
    // and column in every cell, whatever the scale.
    void textOut(int x, int y, const QString& text);
    // A picture at its natural size, pixel for pixel.
    void draw(int x, int y, const QPixmap& picture);

private:
    friend class TDrawGrid;

    // What a callback changed of the grid's font in the current cell.
    struct FontChange {
        QString family;
        int pixelSize = -1;
        int weight = -1;
        bool operator==(const FontChange&) const = default;
    };

    Canvas() = default;
    // Starts a paint on `painter`, in the grid's font, whatever font the last one had.
    void beginPaint(QPainter& painter, const QFont& gridFont);
    // Starts a cell: the brush, the font and its colour as the grid sets them. The cell's
    // background fill waits for the first operation, which may hide it.
    void beginCell(const QRect& cell, QRgb background, QRgb fontColor, bool focused);
    // The background if nothing covered it, then the focus frame.
    void endCell();
    void endPaint() { painter_ = nullptr; }

    // Fills the background before the first operation, unless that operation hides the whole
    // cell: every covered cell's picture does. Where the grid paints every cell (at 125 %,
    // QT_SCALE_FACTOR=1.25 bench_neuzeichnen), leaving the fill out makes BM_Neuzeichnen on
    // the mixed board take 0.96 instead of 1.11 times the floor.
    void cover(const QRect& drawn, bool opaque);
    // Cuts the rest of the cell's operations at its edge once one reaches beyond it.
    void keepInside(const QRect& reach);
    const QFont& currentFont();

    QPainter* painter_ = nullptr;
    QRect cell_;
    QRgb background_ = 0;
    bool backgroundPending_ = false;
    bool focused_ = false;
    bool clipped_ = false;
    QRgb fontColor_ = 0;
    QRgb brushColor_ = 0;

    QFont gridFont_;
    FontChange change_;
    bool fontChanged_ = false;
    // The fonts the changes make, built once for as long as the grid's font stays: building
    // one for every digit makes BM_Neuzeichnen on the board of digits at 125 % take 1.08
    // instead of 0.87 times the floor.
    struct MadeFont {
        FontChange change;
        QFont font;
    };
    std::array<MadeFont, 4> madeFonts_{};
    std::size_t nextMadeFont_ = 0;
    TextCache texts_;
};
