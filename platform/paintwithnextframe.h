#pragma once

class QWidget;

// Holds a widget's paints back until the next frame. Qt's synchronous repaint of one widget
// also paints every other widget that waits for a paint, so a label with a new text would
// hold a board's repaint back, and painting it right after would still compete with the
// board's pixels on their way to the screen. While one of these lives the widget takes its
// changes without painting; once it is gone, the widget paints with the next frame. With it,
// bench/press_to_pixels.sh puts the game's p50 at some 0.97 of the pressed-cell yardstick's,
// without it at some 1.25 (medians of three runs of 200 presses).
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
