#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// What a draw-cell callback paints with: a current brush and a current font, each kept as the
// callback leaves it for its next operation in the same cell. Only the grid makes one, for one
// cell of one paint, so painting outside a paint cannot be written at all. Every operation
// lands straight on the grid's painter, cut off at the cell's edge.
class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setBrushColor(QColor color) { brushColor_ = color; }
    void setFontName(const QString& name) { font_.setFamily(name); }
    void setFontPixelSize(int pixels) { font_.setPixelSize(pixels); }
    void setFontBold(bool bold) { font_.setWeight(bold ? QFont::Bold : QFont::Normal); }
    void setFontColor(QColor color) { fontColor_ = color; }

    void fillRect(QRect rect);
    // Text with its top-left corner at (x, y) on an opaque cell of the brush colour. Its
    // corner lands on the device pixel at the same distance from the cell's first device row
    // and column in every cell, whatever the scale.
    void textOut(int x, int y, const QString& text);
    // A picture at its natural size, pixel for pixel.
    void draw(int x, int y, const QPixmap& picture);

private:
    friend class TDrawGrid;

    // The painter clips to `cell` and the cell is filled with `background` until the canvas
    // is gone.
    Canvas(QPainter& painter, QRect cell, QColor background, QColor fontColor, const QFont& font);
    ~Canvas();

    QPainter& painter_;
    QRect cell_;
    QColor brushColor_;
    QColor fontColor_;
    QFont font_;
};
