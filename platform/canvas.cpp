#include "canvas.h"

#include <QPainter>

void Canvas::beginPaint(QPainter& painter, const QFont& gridFont) {
    painter_ = &painter;
    if (!(gridFont == gridFont_)) {
        gridFont_ = gridFont;
        madeFonts_ = {};
    }
    change_ = {};
    fontChanged_ = false;
}

void Canvas::beginCell(const QRect& cell, QRgb background, QRgb fontColor, bool focused) {
    if (fontChanged_) {
        change_ = {};
        fontChanged_ = false;
    }
    cell_ = cell;
    background_ = background;
    backgroundPending_ = true;
    focused_ = focused;
    fontColor_ = fontColor;
    brushColor_ = background;
}

void Canvas::endCell() {
    cover(cell_, false);
    if (focused_) {
        keepInside(cell_.adjusted(-1, -1, 1, 1));
        painter_->save();
        painter_->setPen(QPen(Qt::black, 1, Qt::DotLine));
        painter_->setBrush(Qt::NoBrush);
        painter_->drawRect(cell_.adjusted(0, 0, -1, -1));
        painter_->restore();
    }
    if (clipped_) {
        painter_->setClipping(false);
        clipped_ = false;
    }
}

void Canvas::cover(const QRect& drawn, bool opaque) {
    if (!backgroundPending_) {
        return;
    }
    backgroundPending_ = false;
    if (!opaque || !drawn.contains(cell_)) {
        painter_->fillRect(cell_, QColor::fromRgba(background_));
    }
}

void Canvas::keepInside(const QRect& reach) {
    if (!clipped_ && !cell_.contains(reach)) {
        painter_->setClipRect(cell_);
        clipped_ = true;
    }
}

void Canvas::setFontName(const QString& name) {
    change_.family = name;
    fontChanged_ = true;
}

void Canvas::setFontPixelSize(int pixels) {
    change_.pixelSize = pixels;
    fontChanged_ = true;
}

void Canvas::setFontBold(bool bold) {
    change_.weight = bold ? QFont::Bold : QFont::Normal;
    fontChanged_ = true;
}

const QFont& Canvas::currentFont() {
    if (!fontChanged_ || change_ == FontChange{}) {
        return gridFont_;
    }
    for (const MadeFont& made : madeFonts_) {
        if (made.change == change_) {
            return made.font;
        }
    }
    MadeFont& made = madeFonts_[nextMadeFont_];
    nextMadeFont_ = (nextMadeFont_ + 1) % madeFonts_.size();
    made = {change_, gridFont_};
    if (!change_.family.isEmpty()) {
        made.font.setFamily(change_.family);
    }
    if (change_.pixelSize > 0) {
        made.font.setPixelSize(change_.pixelSize);
    }
    if (change_.weight >= 0) {
        made.font.setWeight(static_cast<QFont::Weight>(change_.weight));
    }
    return made.font;
}

void Canvas::fillRect(const QRect& rect) {
    cover(rect, true);
    keepInside(rect);
    painter_->fillRect(rect, QColor::fromRgba(brushColor_));
}

void Canvas::draw(int x, int y, const QPixmap& picture) {
    const QRect rect(QPoint(x, y), picture.deviceIndependentSize().toSize());
    cover(rect, !picture.hasAlphaChannel());
    keepInside(rect);
    painter_->drawPixmap(rect.topLeft(), picture);
}

// A fractional device position would round one way for the cell and another for the text,
// from row to row: the text is placed in whole device pixels from the cell's own first one.
void Canvas::textOut(int x, int y, const QString& text) {
    cover(cell_, false);
    const QTransform& toDevice = painter_->deviceTransform();
    // The scale the painter draws at: rendered into another device (QWidget::render), the
    // widget's own ratio is not the one its pixels land at.
    const qreal ratio = toDevice.m11();
    const TextCache::Text& kept =
        texts_.text(text, currentFont(), {fontColor_, brushColor_, ratio});
    const QPoint corner = toDevice.map(QPointF(cell_.topLeft())).toPoint();
    const QPoint at = corner + (QPointF(x - cell_.x(), y - cell_.y()) * ratio).toPoint();
    const QRect cellOnDevice(
        corner,
        toDevice.map(QPointF(cell_.topLeft() + QPoint(cell_.width(), cell_.height()))).toPoint() -
            QPoint(1, 1));
    if (!cellOnDevice.contains(QRect(at, kept.pixels.size()))) {
        keepInside(cell_.adjusted(-1, -1, 1, 1));
    }
    painter_->drawPixmap(toDevice.inverted().map(QPointF(at)), kept.pixels);
}
