#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

class QPainter;

// The drawing surface a draw-cell callback paints on: a current brush and font, as the
// callback leaves them for the next operation. Usable only while its grid paints.
class Canvas {
public:
    void begin(QPainter* painter, const QFont& font, QColor fontColor, QColor brushColor);
    void end() { painter_ = nullptr; }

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
    QPainter& painter();

    QPainter* painter_ = nullptr;
    QFont font_;
    QColor fontColor_;
    QColor brushColor_;
};
