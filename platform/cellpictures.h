#pragma once

#include <QColor>
#include <QFont>
#include <QPixmap>
#include <QSize>
#include <vector>

// Finished cells kept as opaque pictures, one per look, each with the grid lines right of it
// and below it. A whole repaint then copies one picture per cell, as the floor of bench/ does:
// with every cell painted afresh and its lines drawn, BM_Neuzeichnen takes 2.1 instead of 1.1
// times that floor, the sixteen one-pixel columns of the vertical lines alone some 25 us. A
// picture is found by its look and by everything else its pixels depend on, so a kept one is
// never shown for another.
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
    // The picture of `look` in the current style, nullptr until it is kept.
    const QPixmap* find(int look) const;
    const QPixmap& keep(int look, QPixmap picture);
    void clear() { kept_.clear(); }

private:
    struct Entry {
        int look;
        QPixmap picture;
    };
    // A board has fifteen looks; the bound only stops an owner with ever new ones.
    static constexpr std::size_t Capacity = 64;
    Style style_;
    std::vector<Entry> kept_;
};
