#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>

void Canvas::fillRect(const QRect& rect) {
    painter_.fillRect(rect, brushColor_);
}

void Canvas::textOut(int x, int y, const QString& text) {
    const QFontMetrics metrics(font_);
    painter_.fillRect(QRect(x, y, metrics.horizontalAdvance(text), metrics.height()), brushColor_);
    painter_.setFont(font_);
    painter_.setPen(fontColor_);
    painter_.drawText(x, y + metrics.ascent(), text);
}

void Canvas::draw(int x, int y, const QPixmap& picture) {
    painter_.drawPixmap(x, y, picture);
}
