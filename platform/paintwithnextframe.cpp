#include "paintwithnextframe.h"

#include <QTimer>
#include <QWidget>

PaintWithNextFrame::PaintWithNextFrame(QWidget& widget) : widget_(widget) {
    widget_.setUpdatesEnabled(false);
}

// Enabling updates again repaints the whole widget, once.
PaintWithNextFrame::~PaintWithNextFrame() {
    QWidget* widget = &widget_;
    QTimer::singleShot(NextFrame, widget, [widget] { widget->setUpdatesEnabled(true); });
}
