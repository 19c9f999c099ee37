/*
 * Sets a label's text and sizes it, measuring each text once per font.
 */
#include "captionsizer.h"

#include <QLabel>

void CaptionSizer::setText(const QString& text) {
    label_.setText(text);
    // Sizes found in another font are wrong, so they go before the lookup.
    if (label_.font() != font_) {
        font_ = label_.font();
        sizes_.clear();
    }
    const auto known = sizes_.constFind(text);
    if (known != sizes_.cend()) {
        label_.resize(*known);
        return;
    }
    label_.adjustSize();
    sizes_.insert(text, label_.size());
}
