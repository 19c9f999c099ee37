// The yardstick for press to pixels: a bare Qt widget of the board's client size that, like
// the game's board, repaints its whole area at once on every press. Its fill alternates so
// that every press changes the pixels.
#include <QApplication>
#include <QColor>
#include <QPainter>
#include <QWidget>

namespace {

class BoardSizedArea : public QWidget {
public:
    BoardSizedArea() {
        setAttribute(Qt::WA_OpaquePaintEvent);
        setFixedSize(495, 495);
        move(0, 0);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.fillRect(rect(), dark_ ? QColor(128, 128, 128) : QColor(192, 192, 192));
    }
    void mousePressEvent(QMouseEvent*) override { toggle(); }
    void mouseDoubleClickEvent(QMouseEvent*) override { toggle(); }

private:
    void toggle() {
        dark_ = !dark_;
        repaint();
    }

    bool dark_ = false;
};

}  // namespace

int main(int argc, char* argv[]) {
    QApplication::setApplicationName(QStringLiteral("press_yardstick"));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    BoardSizedArea area;
    area.show();
    return app.exec();
}
