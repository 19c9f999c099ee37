#include "textcache.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <algorithm>

const TextCache::Text* TextCache::find(const Key& key) const {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return e.key == key; });
    return found == entries_.end() ? nullptr : &found->text;
}

const TextCache::Text& TextCache::add(const Key& key, const QFont& base) {
    if (entries_.size() >= Capacity) {
        entries_.clear();
    }
    entries_.push_back({key, render(key, fontOf(base, key.family, key.pixelSize, key.weight))});
    return entries_.back().text;
}

QFont TextCache::fontOf(const QFont& base, const QString& family, int pixelSize, int weight) {
    QFont font(base);
    font.setFamily(family);
    if (pixelSize > 0) {
        font.setPixelSize(pixelSize);
    }
    font.setWeight(static_cast<QFont::Weight>(weight));
    return font;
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
