#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// What a draw-cell callback paints with: the grid's painter, a current brush and a current
// font, each kept as the callback leaves it for its next operation. Only the grid makes one,
// for the cell it is painting, so painting outside a paint cannot be written at all.
class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setBrushColor(QColor color) { brushColor_ = color; }
    void setFontName(const QString& name) { font_.setFamily(name); }
    void setFontPixelSize(int pixels) { font_.setPixelSize(pixels); }
    void setFontBold(bool bold) { font_.setWeight(bold ? QFont::Bold : QFont::Normal); }
    void setFontColor(QColor color) { fontColor_ = color; }
    const QFont& font() const { return font_; }

    void fillRect(const QRect& rect);
    // Text with its top-left corner at (x, y) on an opaque cell of the brush colour.
    void textOut(int x, int y, const QString& text);
    // A picture at its natural size, pixel for pixel.
    void draw(int x, int y, const QPixmap& picture);

private:
    friend class TDrawGrid;
    Canvas(QPainter& painter, const QFont& font, QColor fontColor, QColor brushColor)
        : painter_(painter), font_(font), fontColor_(fontColor), brushColor_(brushColor) {}

    QPainter& painter_;
    QFont font_;
    QColor fontColor_;
    QColor brushColor_;
};
