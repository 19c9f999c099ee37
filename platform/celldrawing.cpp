#include "celldrawing.h"

#include <QPainter>
#include <algorithm>
#include <span>

bool CellDrawing::Step::operator==(const Step& other) const {
    if (kind != other.kind) {
        return false;
    }
    switch (kind) {
        case Kind::Fill:
            return rect == other.rect && color == other.color;
        case Kind::Picture:
            return rect == other.rect && pictureKey == other.pictureKey;
        case Kind::Text:
            return at == other.at && text == other.text;
    }
    return false;
}

CellDrawing::Step& CellDrawing::add() {
    if (count_ == steps_.size()) {
        steps_.emplace_back();
    }
    return steps_[count_++];
}

bool CellDrawing::operator==(const CellDrawing& other) const {
    return cell == other.cell && background == other.background && focused == other.focused &&
           std::equal(steps_.begin(), steps_.begin() + count_, other.steps_.begin(),
                      other.steps_.begin() + other.count_);
}

namespace {

// QRect::contains, inline: it runs several times for every cell of every paint.
bool Inside(const QRect& inner, const QRect& outer) {
    return inner.left() >= outer.left() && inner.right() <= outer.right() &&
           inner.top() >= outer.top() && inner.bottom() <= outer.bottom();
}

class CellPainter {
public:
    CellPainter(QPainter& painter, TextCache& texts, const QFont& font, const CellDrawing& cell)
        : painter_(painter), texts_(texts), font_(font), cell_(cell) {}

    void fill(const CellDrawing::Step& step) {
        cover(step.rect);
        fillBackground();
        painter_.fillRect(step.rect, QColor::fromRgba(step.color));
        reach(step.rect);
    }

    void picture(const CellDrawing::Step& step) {
        if (step.opaque) {
            cover(step.rect);
        }
        fillBackground();
        painter_.drawPixmap(step.rect.topLeft(), step.picture);
        reach(step.rect);
    }

    void text(const CellDrawing::Step& step) {
        if (backgroundPending_ && step.text.background == cell_.background) {
            TextCache::Key whole = step.text;
            whole.area = cell_.cell.size();
            whole.at = step.at - cell_.cell.topLeft();
            const TextCache::Text& kept = cached(whole);
            if (Inside(QRect(whole.at, kept.textSize), QRect(QPoint(0, 0), whole.area))) {
                backgroundPending_ = false;
                painter_.drawPixmap(cell_.cell.topLeft(), kept.pixels);
                return;
            }
        }
        fillBackground();
        const TextCache::Text& kept = cached(step.text);
        painter_.drawPixmap(step.at, kept.pixels);
        reach(QRect(step.at, kept.textSize));
    }

    // A fill nothing covered is done now; then the focus frame.
    bool finish() {
        fillBackground();
        if (cell_.focused) {
            painter_.save();
            painter_.setPen(QPen(Qt::black, 1, Qt::DotLine));
            painter_.setBrush(Qt::NoBrush);
            painter_.drawRect(cell_.cell.adjusted(0, 0, -1, -1));
            painter_.restore();
        }
        return spilled_;
    }

private:
    void cover(const QRect& drawn) {
        backgroundPending_ = backgroundPending_ && !Inside(cell_.cell, drawn);
    }
    void fillBackground() {
        if (backgroundPending_) {
            backgroundPending_ = false;
            painter_.fillRect(cell_.cell, QColor::fromRgba(cell_.background));
        }
    }
    void reach(const QRect& drawn) { spilled_ = spilled_ || !Inside(drawn, cell_.cell); }
    const TextCache::Text& cached(const TextCache::Key& key) {
        const TextCache::Text* kept = texts_.find(key);
        return kept != nullptr ? *kept : texts_.add(key, font_);
    }

    QPainter& painter_;
    TextCache& texts_;
    const QFont& font_;
    const CellDrawing& cell_;
    bool backgroundPending_ = true;
    bool spilled_ = false;
};

}  // namespace

bool CellDrawing::paint(QPainter& painter, TextCache& texts, const QFont& font) const {
    CellPainter cellPainter(painter, texts, font, *this);
    for (const Step& step : std::span(steps_).first(count_)) {
        switch (step.kind) {
            case Step::Kind::Fill:
                cellPainter.fill(step);
                break;
            case Step::Kind::Picture:
                cellPainter.picture(step);
                break;
            case Step::Kind::Text:
                cellPainter.text(step);
                break;
        }
    }
    return cellPainter.finish();
}
