#include "canvas.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

Canvas::Canvas(QPainter& painter, QRect cell, QColor background, QColor fontColor,
               const QFont& font)
    : painter_(painter), cell_(cell), brushColor_(background), fontColor_(fontColor), font_(font) {
    painter_.save();
    painter_.setClipRect(cell_, Qt::IntersectClip);
    painter_.fillRect(cell_, background);
}

Canvas::~Canvas() {
    painter_.restore();
}

void Canvas::fillRect(QRect rect) {
    painter_.fillRect(rect, brushColor_);
}

void Canvas::draw(int x, int y, const QPixmap& picture) {
    painter_.drawPixmap(x, y, picture);
}

// A fractional device position would round one way for the cell and another for the text,
// from row to row: the text is rendered at the device pixel ratio and placed in whole device
// pixels from the cell's own first one.
void Canvas::textOut(int x, int y, const QString& text) {
    const QTransform& toDevice = painter_.deviceTransform();
    // The scale the painter draws at: rendered into another device (QWidget::render), the
    // widget's own ratio is not the one its pixels land at.
    const qreal ratio = toDevice.m11();
    const QFontMetrics metrics(font_);
    QPixmap pixels(qCeil(metrics.horizontalAdvance(text) * ratio), qCeil(metrics.height() * ratio));
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(brushColor_);
    {
        QPainter painter(&pixels);
        painter.setFont(font_);
        painter.setPen(fontColor_);
        painter.drawText(0, metrics.ascent(), text);
    }
    const QPoint corner = toDevice.map(QPointF(cell_.topLeft())).toPoint();
    const QPoint at = corner + (QPointF(x - cell_.x(), y - cell_.y()) * ratio).toPoint();
    painter_.drawPixmap(toDevice.inverted().map(QPointF(at)), pixels);
}
