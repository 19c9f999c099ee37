#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <vector>

#include "textcache.h"

class QPainter;

// What a draw-cell callback drew on one cell, step by step, and how those steps are painted.
// Two drawings that compare equal paint the same pixels, which lets the grid leave a cell alone
// when the screen already shows its drawing.
struct CellDrawing {
    struct Step {
        enum class Kind { Fill, Picture, Text };
        Kind kind = Kind::Fill;
        QRect rect;      // the area filled, or where the picture lands
        QRgb color = 0;  // the fill's brush
        QPixmap picture;
        qint64 pictureKey = 0;  // the same key, the same pixels
        bool opaque = false;    // the picture has no alpha channel
        TextCache::Key text;    // everything the text is drawn with
        QPoint at;              // the text's top-left corner
        bool operator==(const Step& other) const;
    };

    QRect cell;
    QRgb background = 0;  // the grid's fill of the cell, done unless the steps hide it
    bool focused = false;

    // Starts over with no steps; the steps' storage is kept for the next drawing.
    void clear() { count_ = 0; }
    // A new step at the end, to be filled in.
    Step& add();
    std::size_t size() const { return count_; }

    bool operator==(const CellDrawing& other) const;

    // Paints the cell: its background fill, each step, and the focus frame. The fill is left
    // out where the first step hides it, and text on the background's own colour comes with
    // the fill as one picture of the cell. Returns whether anything reached outside the cell.
    bool paint(QPainter& painter, TextCache& texts, const QFont& font) const;

private:
    std::vector<Step> steps_;
    std::size_t count_ = 0;
};
