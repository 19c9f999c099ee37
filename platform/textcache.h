#pragma once

#include <QColor>
#include <QPixmap>
#include <QPoint>
#include <QSize>
#include <QString>
#include <vector>

class QFont;

// Texts drawn on an opaque background, kept as the pixels they produce. A board shows the
// same few short texts in the same few fonts over and over; shaping and rasterising each of
// them once, then copying the result, is what keeps a full repaint cheap. Drawing the kept
// pixels at an integer position gives exactly what drawing the text there would.
class TextCache {
public:
    // Compared member by member in this order: what tells kept texts apart most often first.
    struct Key {
        QRgb color = 0;
        QRgb background = 0;
        int pixelSize = 0;
        int weight = 0;
        qreal devicePixelRatio = 1;
        // Pixels of the background round the text: an area of this size with the text's
        // top-left corner at `at`. Empty for the text's own opaque cell alone.
        QSize area;
        QPoint at;
        QString text;
        QString family;
        bool operator==(const Key&) const = default;
    };

    struct Text {
        QPixmap pixels;
        QSize textSize;  // the text's opaque cell: as wide as it advances, as high as a line
    };

    // Null where the text is not kept yet.
    const Text* find(const Key& key) const;
    // Renders and keeps it, in `base` with the key's family, pixel size and weight.
    const Text& add(const Key& key, const QFont& base);

private:
    struct Entry {
        Key key;
        Text text;
    };
    static Text render(const Key& key, const QFont& font);

    // A board needs a dozen; the bound only stops a caller that draws ever new texts.
    static constexpr std::size_t Capacity = 64;
    std::vector<Entry> entries_;
};
