#include "screenextents.h"

#include <QPointF>
#include <QSizeF>
#include <QWidget>
#include <QWindow>

QRect screenExtents(const QWidget& widget, const QRect& local) {
    const QWindow* window = widget.window()->windowHandle();
    const qreal scale = window == nullptr ? 1.0 : window->devicePixelRatio();
    const QPoint topLeft = widget.mapToGlobal(local.topLeft());
    return {(QPointF(topLeft) * scale).toPoint(), (QSizeF(local.size()) * scale).toSize()};
}
