#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <stdexcept>

void Canvas::begin(QPainter* painter, const QFont& font, QColor fontColor, QColor brushColor) {
    painter_ = painter;
    font_ = font;
    fontColor_ = fontColor;
    brushColor_ = brushColor;
}

QPainter& Canvas::painter() {
    if (painter_ == nullptr) {
        throw std::logic_error("Auf die Zeichenfläche wird nur beim Zeichnen gemalt");
    }
    return *painter_;
}

void Canvas::fillRect(const QRect& rect) {
    painter().fillRect(rect, brushColor_);
}

void Canvas::textOut(int x, int y, const QString& text) {
    QPainter& p = painter();
    const QFontMetrics metrics(font_);
    p.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brushColor_);
    p.setFont(font_);
    p.setPen(fontColor_);
    p.drawText(x, y + metrics.ascent(), text);
}

void Canvas::draw(int x, int y, const QPixmap& picture) {
    painter().drawPixmap(x, y, picture);
}
