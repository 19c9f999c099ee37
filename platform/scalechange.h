#pragma once

#include <functional>

class QWidget;

// Calls `changed` whenever a screen's logical DPI has changed and left `window` at another
// device pixel ratio than before, as when the X11 desktop sends a new Xft/DPI. Qt 6.4 takes
// such a change into the ratio alone: the screen signals it, but the window's widgets get no
// event and no repaint, and the native window keeps its size in device pixels. The watch
// ends with the window.
void onScaleChange(QWidget& window, std::function<void()> changed);
