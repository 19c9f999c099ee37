/*
 * Multiplies by the window's device pixel ratio after mapping to global, and divides by it before
 * mapping back.
 */
#include "screenextents.h"

#include <QPointF>
#include <QSizeF>
#include <QWidget>
#include <QWindow>
#include <QtMath>

namespace {

qreal ScaleOf(const QWidget& widget) {
    const QWindow* window = widget.window()->windowHandle();
    // A widget whose window has no native handle yet counts as unscaled.
    return window == nullptr ? 1.0 : window->devicePixelRatio();
}

}  // namespace

QRect screenExtents(const QWidget& widget, QRect local) {
    const qreal scale = ScaleOf(widget);
    const QPoint topLeft = widget.mapToGlobal(local.topLeft());
    return {(QPointF(topLeft) * scale).toPoint(), (QSizeF(local.size()) * scale).toSize()};
}

QPoint widgetPixelAt(const QWidget& widget, QPoint screen) {
    const QPointF local = widget.mapFromGlobal(QPointF(screen) / ScaleOf(widget));
    // Floored, not rounded: at 1.25, screen pixel 6 gives 4.8, inside pixel 4; -0.8 gives -1,
    // still outside.
    return {qFloor(local.x()), qFloor(local.y())};
}
