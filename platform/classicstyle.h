#pragma once

#include <QProxyStyle>
#include <QRgb>

// The classic desktop's silver: the board's grid lines and its cells uncovered empty.
inline constexpr QRgb ClassicSilver = qRgb(192, 192, 192);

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
