#include "canvas.h"

#include "celldrawing.h"

void Canvas::beginPaint(const QFont& gridFont) {
    if (!(gridFont == gridFont_)) {
        gridFont_ = gridFont;
        madeFonts_ = {};
    }
    change_ = {};
    fontChanged_ = false;
}

void Canvas::beginCell(CellDrawing& drawing, const QRect& cell, QRgb background, QRgb fontColor,
                       bool focused) {
    if (fontChanged_) {
        change_ = {};
        fontChanged_ = false;
    }
    drawing_ = &drawing;
    fontColor_ = fontColor;
    brushColor_ = background;
    drawing.cell = cell;
    drawing.background = background;
    drawing.focused = focused;
    drawing.steps.clear();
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
    drawing_->steps.emplace_back(CellDrawing::Fill{rect, brushColor_});
}

void Canvas::textOut(int x, int y, const QString& text) {
    drawing_->steps.emplace_back(
        CellDrawing::Text{QPoint(x, y), fontColor_, brushColor_, text, currentFont()});
}

void Canvas::draw(int x, int y, const QPixmap& picture) {
    drawing_->steps.emplace_back(
        CellDrawing::Picture{QRect(QPoint(x, y), picture.deviceIndependentSize().toSize()),
                             !picture.hasAlphaChannel(),
                             {picture}});
}
