#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPoint>
#include <QRect>
#include <QString>
#include <variant>
#include <vector>

#include "textcache.h"

class QPainter;

// What a draw-cell callback drew on one cell, step by step, and how those steps are painted.
// Two drawings that compare equal paint the same pixels at the same device pixel ratio: each
// step holds everything its pixels depend on.
struct CellDrawing {
    struct Fill {
        QRect rect;
        QRgb color = 0;
        bool operator==(const Fill&) const = default;
    };
    // Qt gives a pixmap a new cache key whenever its pixels change.
    struct SamePixmap {
        QPixmap pixmap;
        bool operator==(const SamePixmap& other) const {
            return pixmap.cacheKey() == other.pixmap.cacheKey();
        }
    };
    struct Picture {
        QRect rect;  // where it lands, at its natural size
        bool opaque = false;
        SamePixmap picture;
        bool operator==(const Picture&) const = default;
    };
    // Text with its top-left corner at `at` on an opaque cell of the background colour.
    struct Text {
        QPoint at;
        QRgb color = 0;
        QRgb background = 0;
        QString text;
        QFont font;
        bool operator==(const Text&) const = default;
    };
    using Step = std::variant<Fill, Picture, Text>;

    QRect cell;
    QRgb background = 0;  // the grid's fill of the cell, done unless the steps hide it
    bool focused = false;
    std::vector<Step> steps;

    bool operator==(const CellDrawing&) const = default;

    // Paints the cell: its background fill, each step in order, and the focus frame, on a
    // painter of that device pixel ratio.
    void paint(QPainter& painter, TextCache& texts, qreal devicePixelRatio) const;
    // The cell and whatever a step reaches beyond it, in whole logical pixels, at this device
    // pixel ratio.
    QRect reach(TextCache& texts, qreal devicePixelRatio) const;
};
