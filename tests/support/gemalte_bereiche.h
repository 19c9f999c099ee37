#pragma once

#include <QEvent>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

// The region of every paint a widget receives while this is installed, in the widget's
// coordinates: what a change asked Qt to repaint, as the widget is told it.
class GemalteBereiche : public QObject {
public:
    explicit GemalteBereiche(QWidget& ziel) : QObject(&ziel) { ziel.installEventFilter(this); }
    QRegion Bereich() const { return bereich_; }
    void Vergessen() { bereich_ = {}; }

protected:
    bool eventFilter(QObject*, QEvent* ereignis) override {
        if (ereignis->type() == QEvent::Paint) {
            bereich_ += static_cast<QPaintEvent*>(ereignis)->region();
        }
        return false;
    }

private:
    QRegion bereich_;
};
