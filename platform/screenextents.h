#pragma once

#include <QRect>

class QWidget;

// Where a part of a widget lies on the screen, in the screen's own pixels: the pixels in which
// assistive technology reads extents and sends its clicks. Qt 6.4 hands accessible extents to
// the bus in its device-independent pixels, which differ from the screen's under scaling
// (QT_SCALE_FACTOR, fractional scaling of the desktop); a click at such an extent's centre
// would miss. Screens are taken to start at the origin or beside one another at one scale.
QRect screenExtents(const QWidget& widget, QRect local);

// The pixel of a widget, in its own coordinates, that a point on the screen in the screen's
// pixels falls in: the inverse of screenExtents(), as a press there finds it.
QPoint widgetPixelAt(const QWidget& widget, QPoint screen);
