#pragma once

#include <QPalette>
#include <QProxyStyle>
#include <QRgb>
#include <QSize>

class QPainter;

// The classic desktop's silver: the board's grid lines and its cells uncovered empty.
inline constexpr QRgb ClassicSilver = qRgb(192, 192, 192);

// The classic sunken client edge, which a panel frame draws from these roles: shadow and dark
// shadow outside-in at the top and left, highlight and light face at the bottom and right.
QPalette ClassicEdge(QPalette palette);
// That edge, two pixels wide round a widget of `size`, in the palette's colours: dark and shadow
// outside-in at the top and left, light and midlight at the bottom and right. Filled as
// rectangles, these are the pixels QFrame::drawFrame() draws at 100 %; above it, Qt 6.4 draws
// each of its lines one device pixel thin and leaves the rest of the edge unpainted.
void PaintClassicEdge(QPainter& painter, QSize size, const QPalette& colors);

// Fusion with the classic desktop's menu bar: an item is its text with a pixel above and below
// and six pixels on either side, so the bar keeps its 19 pixels with the window's face and
// grows only where a taller face needs it.
//
// A menu bar also asks for its extension button's icon as it is built, though the button shows
// only when the items overflow the bar. Loading that icon makes Qt ask every image plugin
// whether it reads it, loading all of them before the first frame; the icon is therefore
// loaded only when it is first drawn.
//
// QApplication::setStyle owns the style, which is made before the application object: it has
// no parent to take.
class ClassicStyle : public QProxyStyle {  // clazy:exclude=ctor-missing-parent-argument
    Q_OBJECT

public:
    ClassicStyle();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option,
                       const QWidget* widget) const override;
};
