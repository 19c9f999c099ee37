#include "canvas.h"

Canvas::Canvas(const QFont& font, qreal devicePixelRatio, CellDrawing& drawing)
    : baseState_{font.family(), font.pixelSize(), font.weight()},
      devicePixelRatio_(devicePixelRatio),
      drawing_(drawing),
      font_(baseState_) {}

void Canvas::beginCell(const QRect& cell, QRgb background, QRgb fontColor, bool focused) {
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
    step.text = {.color = fontColor_,
                 .background = brushColor_,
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
    const PictureFacts& facts = factsOf(picture);
    step.rect = QRect(QPoint(x, y), facts.size);
    step.picture = picture;
    step.pictureKey = facts.key;
    step.opaque = facts.opaque;
}

const Canvas::PictureFacts& Canvas::factsOf(const QPixmap& picture) {
    const qint64 key = picture.cacheKey();
    for (const PictureFacts& facts : pictures_) {
        if (facts.key == key) {
            return facts;
        }
    }
    PictureFacts& facts = pictures_[nextPicture_];
    nextPicture_ = (nextPicture_ + 1) % pictures_.size();
    facts = {key, picture.deviceIndependentSize().toSize(), !picture.hasAlphaChannel()};
    return facts;
}
