// The yardsticks for press to pixels: a bare Qt widget of the board's client size. By default
// it repaints its whole area at once on every press, in one fill that alternates; with --cell
// it repaints only the 30 x 30 cell pressed, at the board's pitch, painting the cells that
// meet the area Qt hands it, and the pressed cell's fill alternates. Every press changes pixels.
#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <array>
#include <cstring>

namespace {

constexpr int Cells = 16;
constexpr int Pitch = 31;
constexpr int Cell = 30;

class BoardSizedArea : public QWidget {
public:
    explicit BoardSizedArea(bool cellOnly) : cellOnly_(cellOnly) {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(Cells * Pitch - 1, Cells * Pitch - 1);
        move(0, 0);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        QPainter painter(this);
        if (!cellOnly_) {
            painter.fillRect(rect(), allDark_ ? QColor(128, 128, 128) : QColor(192, 192, 192));
            return;
        }
        const QRect area = event->rect();
        painter.fillRect(area, QColor(192, 192, 192));
        for (int row = area.top() / Pitch; row <= area.bottom() / Pitch && row < Cells; ++row) {
            for (int col = area.left() / Pitch; col <= area.right() / Pitch && col < Cells; ++col) {
                const bool dark = dark_[static_cast<std::size_t>(row * Cells + col)];
                painter.fillRect(cellRect(col, row),
                                 dark ? QColor(128, 128, 128) : QColor(0, 255, 255));
            }
        }
    }
    void mousePressEvent(QMouseEvent* event) override { toggle(event->position().toPoint()); }
    void mouseDoubleClickEvent(QMouseEvent* event) override { toggle(event->position().toPoint()); }

private:
    static QRect cellRect(int col, int row) { return {col * Pitch, row * Pitch, Cell, Cell}; }

    void toggle(QPoint at) {
        const int col = std::min(at.x() / Pitch, Cells - 1);
        const int row = std::min(at.y() / Pitch, Cells - 1);
        if (cellOnly_) {
            bool& dark = dark_[static_cast<std::size_t>(row * Cells + col)];
            dark = !dark;
            repaint(cellRect(col, row));
        } else {
            allDark_ = !allDark_;
            repaint();
        }
    }

    const bool cellOnly_;
    bool allDark_ = false;
    std::array<bool, Cells * Cells> dark_{};
};

}  // namespace

int main(int argc, char* argv[]) {
    const bool cellOnly = argc > 1 && std::strcmp(argv[1], "--cell") == 0;
    QApplication::setApplicationName(QStringLiteral("press_yardstick"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    BoardSizedArea area(cellOnly);
    area.show();
    return app.exec();
}
