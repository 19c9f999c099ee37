// The yardsticks for press to pixels: a bare Qt widget of the board's client size, laid out as
// the game's board (press_to_pixels passes the grid's pitch, cell size and count). By default
// it repaints its whole area at once on every press, in one fill that alternates; with --cell
// it repaints only the cell pressed, painting the cells that meet the area Qt hands it, and
// the pressed cell's fill alternates. Every press changes pixels.
//   press_yardstick PITCH CELL COUNT [--cell]
#include <QApplication>
#include <QColor>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

int Cells = 0;
int Pitch = 0;
int Cell = 0;

class BoardSizedArea : public QWidget {
public:
    explicit BoardSizedArea(bool cellOnly)
        : cellOnly_(cellOnly), dark_(static_cast<std::size_t>(Cells * Cells)) {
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
            const auto index = static_cast<std::size_t>(row * Cells + col);
            dark_[index] = !dark_[index];
            repaint(cellRect(col, row));
        } else {
            allDark_ = !allDark_;
            repaint();
        }
    }

    const bool cellOnly_;
    bool allDark_ = false;
    std::vector<bool> dark_;
};

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s PITCH CELL COUNT [--cell]\n", argv[0]);
        return 2;
    }
    Pitch = std::atoi(argv[1]);
    Cell = std::atoi(argv[2]);
    Cells = std::atoi(argv[3]);
    const bool cellOnly = argc > 4 && std::strcmp(argv[4], "--cell") == 0;
    QApplication::setApplicationName(QStringLiteral("press_yardstick"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    BoardSizedArea area(cellOnly);
    area.show();
    return app.exec();
}
