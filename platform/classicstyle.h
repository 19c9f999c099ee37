#pragma once

#include <QProxyStyle>

// Fusion with the classic desktop's menu bar: an item is its text with a pixel above and below
// and six pixels on either side, so the bar keeps its 19 pixels with the window's face and
// grows only where a taller face needs it.
class ClassicStyle : public QProxyStyle {
    Q_OBJECT

public:
    ClassicStyle();

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& contents,
                           const QWidget* widget) const override;
};
