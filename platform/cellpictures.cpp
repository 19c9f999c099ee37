#include "cellpictures.h"

#include <algorithm>

void CellPictures::setStyle(const Style& style) {
    if (!(style == style_)) {
        style_ = style;
        kept_.clear();
    }
}

const QPixmap* CellPictures::find(int look) const {
    const auto found =
        std::find_if(kept_.begin(), kept_.end(), [look](const Entry& e) { return e.look == look; });
    return found == kept_.end() ? nullptr : &found->picture;
}

const QPixmap& CellPictures::keep(int look, QPixmap picture) {
    if (kept_.size() >= Capacity) {
        kept_.clear();
    }
    kept_.push_back({look, std::move(picture)});
    return kept_.back().picture;
}
