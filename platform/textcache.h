#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <QString>
#include <vector>

// Texts drawn on an opaque background, kept as the pixels they produce. A board shows the
// same few short texts in the same few fonts over and over; shaping and rasterising each of
// them once, then copying the result, is what keeps a whole repaint cheap where the grid paints
// every cell: rendered anew each time, BM_Neuzeichnen on the board of digits at 125 %
// (QT_SCALE_FACTOR=1.25) takes some 970 instead of 240 us. A text is found by everything its
// pixels depend on, so a kept text is never shown for another. Drawing the kept
// pixels at an integer position gives exactly what drawing the text there would.
class TextCache {
public:
    // How a text is drawn, besides the text and its font.
    struct Style {
        QRgb color = 0;
        QRgb background = 0;
        qreal devicePixelRatio = 1;
        bool operator==(const Style&) const = default;
    };

    struct Text {
        QPixmap pixels;
        QSize textSize;  // the text's opaque cell: as wide as it advances, as high as a line
        // The logical area the pixels cover: the rounding to whole device pixels may reach a
        // fraction beyond the text's cell, and a fraction counts as a pixel.
        QSize covers;
    };

    // The kept text, rendered on first use. Looking it up copies nothing: it runs for every
    // text of every paint.
    const Text& text(const QString& text, const QFont& font, const Style& style);
    // Forgets every text; for a font or a screen that changed under the kept ones.
    void clear() { entries_.clear(); }
    std::size_t size() const { return entries_.size(); }

private:
    struct Entry {
        QString text;
        QFont font;
        Style style;
        Text kept;
    };
    static Text render(const QString& text, const QFont& font, const Style& style);

    // A board needs a dozen; the bound only stops a caller that draws ever new texts.
    static constexpr std::size_t Capacity = 64;
    std::vector<Entry> entries_;
};
