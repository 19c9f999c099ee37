#include "textcache.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

namespace {

// `base` with the key's family, pixel size (where one is given) and weight.
QFont FontOf(const QFont& base, const TextCache::Key& key) {
    QFont font(base);
    font.setFamily(key.family);
    if (key.pixelSize > 0) {
        font.setPixelSize(key.pixelSize);
    }
    font.setWeight(static_cast<QFont::Weight>(key.weight));
    return font;
}

}  // namespace

const TextCache::Text* TextCache::find(const Key& key) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return e.key == key; });
    return found == entries_.end() ? nullptr : &found->text;
}

const TextCache::Text& TextCache::add(const Key& key, const QFont& base) {
    if (entries_.size() >= Capacity) {
        entries_.clear();
    }
    entries_.push_back({key, render(key, FontOf(base, key))});
    return entries_.back().text;
}

TextCache::Text TextCache::render(const Key& key, const QFont& font) {
    const QFontMetrics metrics(font);
    const QSize textSize(metrics.horizontalAdvance(key.text), metrics.height());
    const QSize size = key.area.isEmpty() ? textSize : key.area;
    QPixmap pixels(size * key.devicePixelRatio);
    pixels.setDevicePixelRatio(key.devicePixelRatio);
    pixels.fill(QColor::fromRgba(key.background));
    QPainter painter(&pixels);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(key.color));
    painter.drawText(key.at.x(), key.at.y() + metrics.ascent(), key.text);
    return {pixels, textSize};
}
