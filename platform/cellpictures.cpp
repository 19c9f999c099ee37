/*
 * Stores cell pictures for one style at a time; the key omits the style, so setStyle must come
 * before find and keep.
 */
#include "cellpictures.h"

void CellPictures::setStyle(const Style& style) {
    if (!(style == style_)) {
        style_ = style;
        kept_.clear();
    }
}

const QPixmap* CellPictures::find(int look, QPointF phase) const {
    const auto found = kept_.find({look, phase.x(), phase.y()});
    return found == kept_.end() ? nullptr : &found->second;
}

const QPixmap& CellPictures::keep(int look, QPointF phase, QPixmap picture) {
    // At 512 pictures all go, even if this key is kept, ending earlier pointers from find.
    if (kept_.size() >= Capacity) {
        kept_.clear();
    }
    return kept_.insert_or_assign({look, phase.x(), phase.y()}, std::move(picture)).first->second;
}
