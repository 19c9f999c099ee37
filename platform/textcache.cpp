#include "textcache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>

const TextCache::Text& TextCache::text(const Key& key) {
    const auto found = std::find_if(entries_.begin(), entries_.end(),
                                    [&](const Entry& e) { return e.key == key; });
    if (found != entries_.end()) {
        return found->text;
    }
    if (entries_.size() >= Capacity) {
        entries_.clear();
    }
    entries_.push_back({key, render(key)});
    return entries_.back().text;
}

TextCache::Text TextCache::render(const Key& key) {
    const QFontMetrics metrics(key.font);
    const QSize textSize(metrics.horizontalAdvance(key.text), metrics.height());
    const QSize size = key.area.isEmpty() ? textSize : key.area;
    const qreal ratio = key.devicePixelRatio;
    const QSize device(qCeil(size.width() * ratio), qCeil(size.height() * ratio));
    QPixmap pixels(device);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(QColor::fromRgba(key.background));
    QPainter painter(&pixels);
    painter.setFont(key.font);
    painter.setPen(QColor::fromRgba(key.color));
    painter.drawText(key.at.x(), key.at.y() + metrics.ascent(), key.text);
    const QSize covers(qCeil(device.width() / ratio), qCeil(device.height() / ratio));
    return {pixels, textSize, covers};
}
