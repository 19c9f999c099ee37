#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>

#include "textcache.h"

class QPainter;

// What a draw-cell callback paints with: the grid's painter, a current brush and a current
// font, each kept as the callback leaves it for its next operation. Only the grid makes one,
// while it paints, so painting outside a paint cannot be written at all.
//
// The grid fills each cell with its background before the callback draws. That fill is done
// the moment the callback draws anything, or when it returns, except where the first thing
// drawn is an opaque picture or a fill covering the whole cell: it could never be seen there.
// Text on the background's own colour comes with the fill as one picture of the cell.
class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setBrushColor(QColor color) { brushColor_ = color; }
    void setFontName(const QString& name) { font_.family = name; }
    void setFontPixelSize(int pixels) { font_.pixelSize = pixels; }
    void setFontBold(bool bold) { font_.weight = bold ? QFont::Bold : QFont::Normal; }
    void setFontColor(QColor color) { fontColor_ = color; }
    // The font text is drawn in now.
    QFont font() const;

    void fillRect(const QRect& rect);
    // Text with its top-left corner at (x, y) on an opaque cell of the brush colour.
    void textOut(int x, int y, const QString& text);
    // A picture at its natural size, pixel for pixel.
    void draw(int x, int y, const QPixmap& picture);

private:
    friend class TDrawGrid;
    struct FontState {
        QString family;
        int pixelSize = -1;
        int weight = QFont::Normal;
    };

    Canvas(QPainter& painter, TextCache& texts, const QFont& font);
    // Starts a cell: the brush, the font and its colour as the grid sets them, and the
    // background fill still to be done.
    void beginCell(const QRect& cell, QColor background, QColor fontColor);
    // Ends a cell: a fill nothing covered is done now.
    void endCell() { fillBackground(); }
    void fillBackground();
    // Drops the background fill still to be done where `drawn` hides all of it.
    void coverBackground(const QRect& drawn) {
        backgroundPending_ = backgroundPending_ && !drawn.contains(cell_);
    }
    const TextCache::Text& cachedText(const TextCache::Key& key);

    QPainter& painter_;
    TextCache& texts_;
    const QFont& baseFont_;
    const FontState baseState_;
    const qreal devicePixelRatio_;
    FontState font_;
    QColor fontColor_;
    QColor brushColor_;
    QColor background_;
    QRect cell_;
    bool backgroundPending_ = false;
};
