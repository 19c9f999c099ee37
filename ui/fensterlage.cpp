/*
 * Clamps each axis by itself in one helper; the screen lookup only supplies the free area, so the
 * arithmetic needs no screen.
 */
#include "fensterlage.h"

#include <QGuiApplication>
#include <QScreen>
#include <algorithm>

namespace {

int AchsenLage(int anfang, int laenge, int groesse, int wunsch) {
    // Must precede the clamp: its upper bound would lie below the lower one, which std::clamp
    // leaves undefined.
    if (groesse > laenge) {
        return anfang;
    }
    // Start 0, length 1000, size 300: a wish of 900 becomes 700.
    return std::clamp(wunsch, anfang, anfang + laenge - groesse);
}

}  // namespace

QPoint FensterLage(QRect frei, QSize rahmen, QPoint wunsch) {
    return {AchsenLage(frei.left(), frei.width(), rahmen.width(), wunsch.x()),
            AchsenLage(frei.top(), frei.height(), rahmen.height(), wunsch.y())};
}

QPoint FensterLageAmBildschirm(QSize rahmen, QPoint wunsch) {
    const QScreen* bildschirm = QGuiApplication::screenAt(wunsch);
    // A wish outside every screen finds none.
    if (bildschirm == nullptr) {
        bildschirm = QGuiApplication::primaryScreen();
    }
    // The program does not start without a screen (displaycheck), but one can go away.
    if (bildschirm == nullptr) {
        return wunsch;
    }
    return FensterLage(bildschirm->availableGeometry(), rahmen, wunsch);
}
