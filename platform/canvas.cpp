#include "canvas.h"

Canvas::Canvas(const QFont& font, qreal devicePixelRatio, CellDrawing& drawing)
    : baseFont_(font),
      baseState_{font.family(), font.pixelSize(), font.weight()},
      devicePixelRatio_(devicePixelRatio),
      drawing_(drawing),
      font_(baseState_) {}

void Canvas::beginCell(const QRect& cell, QColor background, QColor fontColor, bool focused) {
    if (fontChanged_) {
        font_ = baseState_;
        fontChanged_ = false;
    }
    fontColor_ = fontColor;
    brushColor_ = background;
    drawing_.cell = cell;
    drawing_.background = background;
    drawing_.focused = focused;
    drawing_.clear();
}

QFont Canvas::font() const {
    return TextCache::fontOf(baseFont_, font_.family, font_.pixelSize, font_.weight);
}

void Canvas::fillRect(const QRect& rect) {
    CellDrawing::Step& step = drawing_.add();
    step.kind = CellDrawing::Step::Kind::Fill;
    step.rect = rect;
    step.color = brushColor_;
}

void Canvas::textOut(int x, int y, const QString& text) {
    CellDrawing::Step& step = drawing_.add();
    step.kind = CellDrawing::Step::Kind::Text;
    step.at = QPoint(x, y);
    step.text = {.color = fontColor_.rgb(),
                 .background = brushColor_.rgb(),
                 .pixelSize = font_.pixelSize,
                 .weight = font_.weight,
                 .devicePixelRatio = devicePixelRatio_,
                 .area = {},
                 .at = {},
                 .text = text,
                 .family = font_.family};
}

void Canvas::draw(int x, int y, const QPixmap& picture) {
    CellDrawing::Step& step = drawing_.add();
    step.kind = CellDrawing::Step::Kind::Picture;
    // A board draws the same few pictures over and over: their size and alpha are asked once.
    const qint64 key = picture.cacheKey();
    if (key != lastPicture_) {
        lastPicture_ = key;
        lastPictureSize_ = picture.deviceIndependentSize().toSize();
        lastPictureOpaque_ = !picture.hasAlphaChannel();
    }
    step.rect = QRect(QPoint(x, y), lastPictureSize_);
    step.picture = picture;
    step.pictureKey = key;
    step.opaque = lastPictureOpaque_;
}
