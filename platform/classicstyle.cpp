/*
 * Adjusts Fusion where a menu bar is measured and where its overflow icon is fetched, and supplies
 * the colours and pixels of a sunken two-pixel edge. The two extension-button icons are returned
 * as engines that hold only a style and an icon number; painting, pixmap and size requests all
 * pass through one accessor that loads the real icon on first use. Other requests go to the base
 * style unchanged.
 */
#include "classicstyle.h"

#include <QIconEngine>
#include <QPainter>
#include <QPointer>

namespace {

// An icon of the base style, asked for when it is first drawn.
class DeferredIcon : public QIconEngine {
public:
    DeferredIcon(QStyle* style, QStyle::StandardPixmap which) : style_(style), which_(which) {}
    DeferredIcon& operator=(const DeferredIcon&) = delete;

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode,
               QIcon::State state) override {
        icon().paint(painter, rect, Qt::AlignCenter, mode, state);
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().pixmap(size, mode, state);
    }
    QSize actualSize(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return icon().actualSize(size, mode, state);
    }
    QIconEngine* clone() const override { return new DeferredIcon(*this); }

private:
    // Copied by clone() alone, so no copy slices an icon engine down to its base.
    DeferredIcon(const DeferredIcon&) = default;

    QIcon& icon() {
        // The guarded pointer turns null if the style is destroyed first, so a late request gets
        // an empty icon instead of a dangling call. An icon already loaded keeps working without
        // the style.
        if (icon_.isNull() && style_ != nullptr) {
            icon_ = style_->standardIcon(which_);
        }
        return icon_;
    }

    QPointer<QStyle> style_;
    QStyle::StandardPixmap which_;
    QIcon icon_;
};

}  // namespace

ClassicStyle::ClassicStyle() : QProxyStyle(QStringLiteral("Fusion")) {}

QSize ClassicStyle::sizeFromContents(ContentsType type, const QStyleOption* option,
                                     const QSize& contents, const QWidget* widget) const {
    if (type == CT_MenuBarItem && !contents.isEmpty()) {
        // Contents of 40 by 17 become 52 by 19; empty contents take the base style's size instead.
        return contents + QSize(2 * 6, 2 * 1);
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        // The base style is passed because asking this one would only return another deferred
        // icon. QIcon owns the engine.
        return QIcon(new DeferredIcon(baseStyle(), icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}

QPalette ClassicEdge(QPalette palette) {
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    palette.setColor(QPalette::Light, QColor(255, 255, 255));
    palette.setColor(QPalette::Midlight, QColor(212, 208, 200));
    return palette;
}

void PaintClassicEdge(QPainter& painter, QSize size, const QPalette& colors) {
    const int w = size.width();
    const int h = size.height();
    // The top and left lines stop one pixel short, leaving the shared corners to the light
    // colours: at width 10, Dark covers x 0 to 8 and Light takes 9; inside, Shadow covers 1 to 7
    // and Midlight takes 8.
    painter.fillRect(0, 0, w - 1, 1, colors.color(QPalette::Dark));
    painter.fillRect(0, 0, 1, h - 1, colors.color(QPalette::Dark));
    painter.fillRect(0, h - 1, w, 1, colors.color(QPalette::Light));
    painter.fillRect(w - 1, 0, 1, h, colors.color(QPalette::Light));
    painter.fillRect(1, 1, w - 3, 1, colors.color(QPalette::Shadow));
    painter.fillRect(1, 1, 1, h - 3, colors.color(QPalette::Shadow));
    painter.fillRect(1, h - 2, w - 2, 1, colors.color(QPalette::Midlight));
    painter.fillRect(w - 2, 1, 1, h - 2, colors.color(QPalette::Midlight));
}
