#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QPointF>
#include <QSize>
#include <map>
#include <tuple>

// Finished cells kept as opaque pictures, each with the grid lines right of it and below it,
// one per look and per fraction of a device pixel that a cell starts at: at 125 % the cells of
// a board start at four fractions across and four down. A whole repaint then copies one
// picture per cell at whole device pixels at every scale, as the floor of bench/ does. A
// picture is found by its look, its fraction and everything else its pixels depend on, so a
// kept one is never shown for another.
class CellPictures {
public:
    // How every cell of a paint is drawn, besides its look.
    struct Style {
        QSize cell;
        qreal devicePixelRatio = 1;
        QRgb background = 0;
        QRgb text = 0;
        QFont font;
        bool operator==(const Style&) const = default;
    };

    // Forgets every picture made in another style.
    void setStyle(const Style& style);
    // The picture of `look` for a cell that starts `phase` device pixels past a whole one,
    // nullptr until it is kept.
    const QPixmap* find(int look, QPointF phase) const;
    const QPixmap& keep(int look, QPointF phase, QPixmap picture);
    void clear() { kept_.clear(); }

private:
    using Key = std::tuple<int, qreal, qreal>;
    // Fifteen looks at sixteen fractions; the bound only stops an owner with ever new looks.
    static constexpr std::size_t Capacity = 512;
    Style style_;
    std::map<Key, QPixmap> kept_;
};
