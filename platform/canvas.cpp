#include "canvas.h"

#include <QPainter>

Canvas::Canvas(QPainter& painter, TextCache& texts, const QFont& font)
    : painter_(painter),
      texts_(texts),
      baseFont_(font),
      baseState_{font.family(), font.pixelSize(), font.weight()},
      devicePixelRatio_(painter.device()->devicePixelRatio()) {}

void Canvas::beginCell(const QRect& cell, QColor background, QColor fontColor) {
    font_ = baseState_;
    fontColor_ = fontColor;
    brushColor_ = background;
    background_ = background;
    cell_ = cell;
    backgroundPending_ = true;
}

void Canvas::fillBackground() {
    if (backgroundPending_) {
        backgroundPending_ = false;
        painter_.fillRect(cell_, background_);
    }
}

QFont Canvas::font() const {
    QFont font(baseFont_);
    font.setFamily(font_.family);
    if (font_.pixelSize > 0) {
        font.setPixelSize(font_.pixelSize);
    }
    font.setWeight(static_cast<QFont::Weight>(font_.weight));
    return font;
}

void Canvas::fillRect(const QRect& rect) {
    coverBackground(rect);
    fillBackground();
    painter_.fillRect(rect, brushColor_);
}

const TextCache::Text& Canvas::cachedText(const TextCache::Key& key) {
    const TextCache::Text* kept = texts_.find(key);
    return kept != nullptr ? *kept : texts_.add(key, font());
}

void Canvas::textOut(int x, int y, const QString& text) {
    TextCache::Key key{.color = fontColor_.rgb(),
                       .background = brushColor_.rgb(),
                       .pixelSize = font_.pixelSize,
                       .weight = font_.weight,
                       .devicePixelRatio = devicePixelRatio_,
                       .area = {},
                       .at = {},
                       .text = text,
                       .family = font_.family};
    // On a cell whose background is still to be filled in the text's own background colour,
    // the fill and the text come as one picture of the whole cell.
    if (backgroundPending_ && brushColor_ == background_) {
        const QPoint at = QPoint(x, y) - cell_.topLeft();
        key.area = cell_.size();
        key.at = at;
        const TextCache::Text& cell = cachedText(key);
        if (QRect(QPoint(0, 0), cell_.size()).contains(QRect(at, cell.textSize))) {
            backgroundPending_ = false;
            painter_.drawPixmap(cell_.topLeft(), cell.pixels);
            return;
        }
        key.area = {};
        key.at = {};
    }
    fillBackground();
    painter_.drawPixmap(x, y, cachedText(key).pixels);
}

void Canvas::draw(int x, int y, const QPixmap& picture) {
    if (!picture.hasAlphaChannel()) {
        coverBackground(QRect(QPoint(x, y), picture.deviceIndependentSize().toSize()));
    }
    fillBackground();
    painter_.drawPixmap(x, y, picture);
}
