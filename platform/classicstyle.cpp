#include "classicstyle.h"

ClassicStyle::ClassicStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QSize ClassicStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& contents, const QWidget* widget) const {
    if (type == CT_MenuBarItem && !contents.isEmpty()) {
        return contents + QSize(2 * 6, 2 * 1);
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}
