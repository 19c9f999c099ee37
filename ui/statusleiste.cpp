#include "statusleiste.h"

#include <QAccessibleEvent>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWindow>

#include "screenextents.h"

namespace {

// Null passes through, so callers can hand over a cleared QPointer. Qt caches one interface per
// object, so repeated calls give the same pointer.
QAccessibleInterface* ZugangVon(QObject* objekt) {
    return objekt == nullptr ? nullptr : QAccessible::queryAccessibleInterface(objekt);
}

// A widget as a reader finds it: where the screen shows it, in the screen's pixels, and a label
// by the text it shows. Where the reader's tree is not the widgets', the part that holds it or
// the parts it holds are given; its extent then holds those parts too, however far apart they
// stand. Qt's hit test asks each part for these extents.
class TeilZugang : public QAccessibleWidget {
public:
    TeilZugang(QWidget* teil, QAccessible::Role rolle, const QString& name = {},
               QObject* eltern = nullptr, const QList<QObject*>& kinder = {})
        : QAccessibleWidget(teil, rolle, name),
          eltern_(eltern),
          kinder_(kinder.begin(), kinder.end()) {}

    QAccessibleInterface* parent() const override {
        return eltern_.isNull() ? QAccessibleWidget::parent() : ZugangVon(eltern_);
    }
    int childCount() const override {
        return kinder_.isEmpty() ? QAccessibleWidget::childCount()
                                 : static_cast<int>(kinder_.size());
    }
    QAccessibleInterface* child(int index) const override {
        if (kinder_.isEmpty()) {
            return QAccessibleWidget::child(index);
        }
        return index < 0 || index >= kinder_.size() ? nullptr : ZugangVon(kinder_.at(index));
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        if (kinder_.isEmpty()) {
            return QAccessibleWidget::indexOfChild(kind);
        }
        return kind == nullptr ? -1 : static_cast<int>(kinder_.indexOf(kind->object()));
    }
    QRect rect() const override {
        QRect flaeche = screenExtents(*widget(), widget()->rect());
        for (const QPointer<QObject>& kind : kinder_) {
            if (QAccessibleInterface* zugang = ZugangVon(kind)) {
                flaeche |= zugang->rect();
            }
        }
        return flaeche;
    }
    QString text(QAccessible::Text art) const override {
        const auto* anzeige = qobject_cast<const QLabel*>(widget());
        if (art == QAccessible::Name && anzeige != nullptr && anzeige->accessibleName().isEmpty()) {
            return anzeige->text();
        }
        return QAccessibleWidget::text(art);
    }

private:
    QPointer<QObject> eltern_;
    QList<QPointer<QObject>> kinder_;
};

// The bar's voice: a notification with no place on the screen. A reader speaks it without its
// role, as a status bar's, and it is none of the bar's parts, which are what the player sees.
class AnsageZugang : public QAccessibleObject {
public:
    AnsageZugang(TStatusleiste* stimme, QWidget* leiste)
        : QAccessibleObject(stimme), leiste_(leiste) {}

    QWindow* window() const override {
        return leiste_.isNull() ? nullptr : leiste_->window()->windowHandle();
    }
    QAccessibleInterface* parent() const override { return ZugangVon(leiste_); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override {
        return art == QAccessible::Name ? static_cast<TStatusleiste*>(object())->Ansage()
                                        : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<QWidget> leiste_;
};

// A widget that sent an accessibility event while the window was built has met Qt's own
// interface already: this one takes its place.
void Einsetzen(QAccessibleInterface* zugang) {
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(zugang->object())) {
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
    }
    QAccessible::registerAccessibleInterface(zugang);
}

}  // namespace

TStatusleiste::TStatusleiste(QWidget& fenster, const QString& name, const TTeile& teile)
    : QObject(&fenster) {
    Einsetzen(new TeilZugang(&fenster, QAccessible::Window));
    Einsetzen(new TeilZugang(teile.Bereich, QAccessible::Client, {}, nullptr,
                             {teile.Feld, teile.Leiste}));
    Einsetzen(new TeilZugang(teile.Leiste, QAccessible::StatusBar, name, nullptr,
                             {teile.Anzeigen.begin(), teile.Anzeigen.end()}));
    for (QLabel* anzeige : teile.Anzeigen) {
        Einsetzen(new TeilZugang(
            anzeige, anzeige == teile.Meldung ? QAccessible::Notification : QAccessible::StaticText,
            {}, teile.Leiste));
    }
    Einsetzen(new AnsageZugang(this, teile.Leiste));
}

// A reader keeps the name it read of an object: the new text goes out before the object shows.
void TStatusleiste::Sagen(const QString& text) {
    ansage_ = text;
    QAccessibleEvent neu(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&neu);
    QAccessibleEvent gezeigt(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&gezeigt);
}
