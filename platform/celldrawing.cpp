#include "celldrawing.h"

#include <QPainter>
#include <QtMath>

namespace {

// QRect::contains, inline: it runs several times for every cell of every paint.
bool Inside(const QRect& inner, const QRect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() &&
           inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

TextCache::Style StyleOf(const CellDrawing::Text& text, qreal devicePixelRatio) {
    return {.color = text.color,
            .background = text.background,
            .devicePixelRatio = devicePixelRatio,
            .area = {},
            .at = {}};
}

// Paints one drawing's steps. Two shortcuts leave out pixels that the next step would cover
// anyway; neither changes a pixel, which the grid's component tests compare.
class CellPainter {
public:
    CellPainter(QPainter& painter, TextCache& texts, qreal devicePixelRatio,
                const CellDrawing& cell)
        : painter_(painter), texts_(texts), cell_(cell), ratio_(devicePixelRatio) {}

    void operator()(const CellDrawing::Fill& fill) {
        cover(fill.rect);
        fillBackground();
        painter_.fillRect(fill.rect, QColor::fromRgba(fill.color));
    }

    void operator()(const CellDrawing::Picture& picture) {
        if (picture.opaque) {
            cover(picture.rect);
        }
        fillBackground();
        painter_.drawPixmap(picture.rect.topLeft(), picture.picture.pixmap);
    }

    void operator()(const CellDrawing::Text& text) {
        if (backgroundPending_ && text.background == cell_.background && wholePixels()) {
            // The fill and the text as one picture of the cell: BM_Neuzeichnen on the board
            // of digits saves a third of its time with it. At a fractional ratio the cell's
            // edges fall inside device pixels, and a picture of it rounded to whole ones
            // would cover a grid line, so there the fill and the text go separately.
            TextCache::Style whole = StyleOf(text, ratio_);
            whole.area = cell_.cell.size();
            whole.at = text.at - cell_.cell.topLeft();
            const TextCache::Text& kept = texts_.text(text.text, text.font, whole);
            if (Inside(QRect(whole.at, kept.textSize), QRect(QPoint(0, 0), whole.area))) {
                backgroundPending_ = false;
                painter_.drawPixmap(cell_.cell.topLeft(), kept.pixels);
                return;
            }
        }
        fillBackground();
        painter_.drawPixmap(text.at,
                            texts_.text(text.text, text.font, StyleOf(text, ratio_)).pixels);
    }

    // A fill nothing covered is done now; then the focus frame.
    void finish() {
        fillBackground();
        if (cell_.focused) {
            painter_.save();
            painter_.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(cell_.cell.adjusted(0, 0, -1, -1));
            painter_.restore();
        }
    }

private:
    bool wholePixels() const { return ratio_ == qFloor(ratio_); }
    // The background fill is left out under a first step that hides the whole cell, as every
    // covered cell's picture does: BM_Neuzeichnen on the mixed board saves a tenth with it.
    void cover(const QRect& drawn) {
        backgroundPending_ = backgroundPending_ && !Inside(cell_.cell, drawn);
    }
    void fillBackground() {
        if (backgroundPending_) {
            backgroundPending_ = false;
            painter_.fillRect(cell_.cell, QColor::fromRgba(cell_.background));
        }
    }

    QPainter& painter_;
    TextCache& texts_;
    const CellDrawing& cell_;
    const qreal ratio_;
    bool backgroundPending_ = true;
};

}  // namespace

void CellDrawing::paint(QPainter& painter, TextCache& texts, qreal devicePixelRatio) const {
    CellPainter cellPainter(painter, texts, devicePixelRatio, *this);
    for (const Step& step : steps) {
        std::visit(cellPainter, step);
    }
    cellPainter.finish();
}

QRect CellDrawing::reach(TextCache& texts, qreal devicePixelRatio) const {
    QRect reached = cell;
    for (const Step& step : steps) {
        if (const auto* fill = std::get_if<Fill>(&step)) {
            reached |= fill->rect;
        } else if (const auto* picture = std::get_if<Picture>(&step)) {
            reached |= picture->rect;
        } else if (const auto* text = std::get_if<Text>(&step)) {
            reached |=
                QRect(text->at,
                      texts.text(text->text, text->font, StyleOf(*text, devicePixelRatio)).covers);
        }
    }
    return reached;
}
