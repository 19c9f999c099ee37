#pragma once

class QWidget;

// Holds a widget's paints back until the next frame. A widget changed right after a board's
// synchronous repaint paints at once, while the board's pixels are on their way to the screen,
// and competes with them for the processor and the X server. While one of these lives the
// widget takes its changes without painting; once it is gone, the widget paints with the next
// frame. bench/press_to_pixels.sh, the game against the pressed-cell yardstick over runs of
// 1,000 presses pooled: p99 0.74 with the counter held back (3 runs), 1.18 with the counter
// painted at once (4 runs); p50 1.03 and 1.02.
class PaintWithNextFrame {
public:
    // Milliseconds to the next frame where no vertical sync paces it: the interval of
    // QPlatformWindow::requestUpdate() in qtbase's src/gui/kernel/qplatformwindow.cpp, which
    // QT_QPA_UPDATE_IDLE_TIME overrides.
    static constexpr int NextFrame = 5;

    explicit PaintWithNextFrame(QWidget& widget);
    ~PaintWithNextFrame();
    PaintWithNextFrame(const PaintWithNextFrame&) = delete;
    PaintWithNextFrame& operator=(const PaintWithNextFrame&) = delete;

private:
    QWidget& widget_;
};
