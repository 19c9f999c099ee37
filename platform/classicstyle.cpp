#include "classicstyle.h"

#include <QIconEngine>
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
        return contents + QSize(2 * 6, 2 * 1);
    }
    return QProxyStyle::sizeFromContents(type, option, contents, widget);
}

QIcon ClassicStyle::standardIcon(StandardPixmap icon, const QStyleOption* option,
                                 const QWidget* widget) const {
    if (icon == SP_ToolBarHorizontalExtensionButton || icon == SP_ToolBarVerticalExtensionButton) {
        return QIcon(new DeferredIcon(baseStyle(), icon));
    }
    return QProxyStyle::standardIcon(icon, option, widget);
}
