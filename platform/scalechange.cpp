/*
 * Compares the window's device pixel ratio with the last one seen whenever a screen, present or
 * added later, signals a new logical DPI.
 */
#include "scalechange.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <memory>

void onScaleChange(QWidget& window, std::function<void()> changed) {
    // Shared by the copies of check in all connections, so that several screens signalling one
    // change lead to one call.
    auto ratio = std::make_shared<qreal>(window.devicePixelRatioF());
    const auto check = [&window, ratio, changed = std::move(changed)] {
        const qreal now = window.devicePixelRatioF();
        if (now != *ratio) {
            *ratio = now;
            changed();
        }
    };
    const auto watch = [&window, check](QScreen* screen) {
        // Queued: Qt signals before it gives the screen its geometry at the new ratio.
        QObject::connect(screen, &QScreen::logicalDotsPerInchChanged, &window, check,
                         Qt::QueuedConnection);
    };
    for (QScreen* screen : QGuiApplication::screens()) {
        watch(screen);
    }
    QObject::connect(qApp, &QGuiApplication::screenAdded, &window, watch);
}
