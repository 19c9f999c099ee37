/*
 * Finds a text by a linear search over at most 64 entries and renders it on a miss. The entries
 * sit in a vector, so a returned reference may dangle after the next call that misses or clears.
 */
#include "textcache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>
#include <algorithm>

const TextCache::Text& TextCache::text(const QString& text, const QFont& font, const Style& style) {
    const auto found = std::find_if(entries_.begin(), entries_.end(), [&](const Entry& e) {
        return e.style == style && e.text == text && e.font == font;
    });
    if (found != entries_.end()) {
        return found->kept;
    }
    if (entries_.size() >= Capacity) {
        entries_.clear();
    }
    entries_.push_back({text, font, style, render(text, font, style)});
    return entries_.back().kept;
}

TextCache::Text TextCache::render(const QString& text, const QFont& font, const Style& style) {
    const QFontMetrics metrics(font);
    const QSize textSize(metrics.horizontalAdvance(text), metrics.height());
    const qreal ratio = style.devicePixelRatio;
    const QSize device(qCeil(textSize.width() * ratio), qCeil(textSize.height() * ratio));
    QPixmap pixels(device);
    pixels.setDevicePixelRatio(ratio);
    pixels.fill(QColor::fromRgba(style.background));
    QPainter painter(&pixels);
    painter.setFont(font);
    painter.setPen(QColor::fromRgba(style.color));
    painter.drawText(0, metrics.ascent(), text);
    // At ratio 1.25 a text 13 wide takes ceil(16.25) = 17 device pixels; these span 13.6 logical
    // ones, so covers is 14 wide.
    const QSize covers(qCeil(device.width() / ratio), qCeil(device.height() / ratio));
    return {pixels, textSize, covers};
}
