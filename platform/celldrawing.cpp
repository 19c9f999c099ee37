#include "celldrawing.h"

#include <QPainter>

namespace {

// QRect::contains, inline: it runs several times for every cell of every paint.
bool Inside(const QRect& inner, const QRect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() &&
           inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

const TextCache::Text& Kept(TextCache& texts, const CellDrawing::Text& text,
                            qreal devicePixelRatio) {
    return texts.text(text.text, text.font, {text.color, text.background, devicePixelRatio});
}

// Paints one drawing's steps.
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
        fillBackground();
        painter_.drawPixmap(text.at, Kept(texts_, text, ratio_).pixels);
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
    // The background fill is left out under a first step that hides the whole cell, as every
    // covered cell's picture does: without it BM_Neuzeichnen on the mixed board takes some 90
    // instead of 60 us.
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
            reached |= QRect(text->at, Kept(texts, *text, devicePixelRatio).covers);
        }
    }
    return reached;
}
