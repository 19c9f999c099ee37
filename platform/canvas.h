#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QRect>
#include <QString>
#include <array>

struct CellDrawing;

// What a draw-cell callback paints with: a current brush and a current font, each kept as the
// callback leaves it for its next operation until the grid starts the next cell. Only the grid
// makes one, while it paints, so painting outside a paint cannot be written at all. The canvas
// takes the steps down as the cell's drawing, which the grid compares and paints.
class Canvas {
public:
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    void setBrushColor(QColor color) { brushColor_ = color.rgba(); }
    void setFontName(const QString& name);
    void setFontPixelSize(int pixels);
    void setFontBold(bool bold);
    void setFontColor(QColor color) { fontColor_ = color.rgba(); }

    void fillRect(const QRect& rect);
    // Text with its top-left corner at (x, y) on an opaque cell of the brush colour.
    void textOut(int x, int y, const QString& text);
    // A picture at its natural size, pixel for pixel.
    void draw(int x, int y, const QPixmap& picture);

private:
    friend class TDrawGrid;

    // What a callback changed of the grid's font in the current cell.
    struct FontChange {
        QString family;
        int pixelSize = -1;
        int weight = -1;
        bool operator==(const FontChange&) const = default;
    };

    Canvas() = default;
    // Starts a paint in the grid's font, whatever font the last one had.
    void beginPaint(const QFont& gridFont);
    // Starts a cell on `drawing`: the brush, the font and its colour as the grid sets them, and
    // nothing drawn but the background.
    void beginCell(CellDrawing& drawing, const QRect& cell, QRgb background, QRgb fontColor,
                   bool focused);
    const QFont& currentFont();

    CellDrawing* drawing_ = nullptr;
    QFont gridFont_;
    FontChange change_;
    bool fontChanged_ = false;
    QRgb fontColor_ = 0;
    QRgb brushColor_ = 0;
    // The fonts the changes make, built once for as long as the grid's font stays: building
    // one for every digit, and comparing it with the one it replaces, makes BM_Neuzeichnen on
    // the board of digits take some 145 instead of 80 us.
    struct MadeFont {
        FontChange change;
        QFont font;
    };
    std::array<MadeFont, 4> madeFonts_{};
    std::size_t nextMadeFont_ = 0;
};
