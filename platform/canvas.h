#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>

#include "celldrawing.h"

// What a draw-cell callback paints with: a current brush and a current font, each kept as the
// callback leaves it for its next operation. Only the grid makes one, while it paints, so
// painting outside a paint cannot be written at all. The canvas takes the steps down as the
// cell's drawing; the grid paints that drawing wherever the screen does not show it already.
class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setBrushColor(QColor color) { brushColor_ = color.rgba(); }
    void setFontName(const QString& name) {
        font_.family = name;
        fontChanged_ = true;
    }
    void setFontPixelSize(int pixels) {
        font_.pixelSize = pixels;
        fontChanged_ = true;
    }
    void setFontBold(bool bold) {
        font_.weight = bold ? QFont::Bold : QFont::Normal;
        fontChanged_ = true;
    }
    void setFontColor(QColor color) { fontColor_ = color.rgba(); }

    void fillRect(const QRect& rect);
    // Text with its top-left corner at (x, y) on an opaque cell of the brush colour.
    void textOut(int x, int y, const QString& text);
    // A picture at its natural size, pixel for pixel.
    void draw(int x, int y, const QPixmap& picture);

private:
    friend class TDrawGrid;
    struct FontState {
        QString family;
        int pixelSize = -1;
        int weight = QFont::Normal;
    };

    Canvas(const QFont& font, qreal devicePixelRatio, CellDrawing& drawing);
    // Starts a cell: the brush, the font and its colour as the grid sets them, and a drawing
    // with nothing on it but the background.
    void beginCell(const QRect& cell, QRgb background, QRgb fontColor, bool focused);

    const FontState baseState_;
    const qreal devicePixelRatio_;
    CellDrawing& drawing_;
    FontState font_;
    bool fontChanged_ = false;
    QRgb fontColor_ = 0;
    QRgb brushColor_ = 0;
    // A board draws the same few pictures over and over: their size and alpha are asked once.
    struct PictureFacts {
        qint64 key = 0;
        QSize size;
        bool opaque = false;
    };
    std::array<PictureFacts, 8> pictures_{};
    std::size_t nextPicture_ = 0;
    const PictureFacts& factsOf(const QPixmap& picture);
};
