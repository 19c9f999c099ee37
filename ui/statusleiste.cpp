#include "statusleiste.h"

#include <QAccessibleEvent>
#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QLabel>
#include <QWidget>
#include <QWindow>

#include "screenextents.h"

namespace {

QAccessibleInterface* ZugangVon(QObject* objekt) {
    return objekt == nullptr ? nullptr : QAccessible::queryAccessibleInterface(objekt);
}

QRect AufDemBildschirm(const QWidget& komponente) {
    return screenExtents(komponente, komponente.rect());
}

// The bar itself: an object without pixels whose extent is that of its parts together.
class LeisteZugang : public QAccessibleObject {
public:
    explicit LeisteZugang(TStatusleiste* leiste) : QAccessibleObject(leiste) {}

    TStatusleiste& Leiste() const { return *static_cast<TStatusleiste*>(object()); }
    // The labels still there, in reading order.
    QList<QLabel*> Anzeigen() const {
        QList<QLabel*> anzeigen;
        for (QLabel* anzeige : Leiste().Teile().Anzeigen) {
            if (anzeige != nullptr) {
                anzeigen.append(anzeige);
            }
        }
        return anzeigen;
    }

    QWindow* window() const override {
        QWidget* fenster = Leiste().Fenster();
        return fenster == nullptr ? nullptr : fenster->windowHandle();
    }
    QAccessibleInterface* parent() const override { return ZugangVon(Leiste().Teile().Bereich); }
    int childCount() const override { return static_cast<int>(Anzeigen().size()); }
    QAccessibleInterface* child(int index) const override {
        return index < 0 || index >= Anzeigen().size() ? nullptr : ZugangVon(Anzeigen().at(index));
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        return kind == nullptr
                   ? -1
                   : static_cast<int>(Anzeigen().indexOf(qobject_cast<QLabel*>(kind->object())));
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (QLabel* anzeige : Anzeigen()) {
            if (AufDemBildschirm(*anzeige).contains(x, y)) {
                return ZugangVon(anzeige);
            }
        }
        return nullptr;
    }
    QString text(QAccessible::Text art) const override {
        return art == QAccessible::Name ? Leiste().Name() : QString();
    }
    QRect rect() const override {
        QRect flaeche;
        for (QLabel* anzeige : Anzeigen()) {
            flaeche |= AufDemBildschirm(*anzeige);
        }
        return flaeche;
    }
    QAccessible::Role role() const override { return QAccessible::StatusBar; }
    QAccessible::State state() const override {
        QAccessible::State zustand;
        const QWidget* bereich = Leiste().Teile().Bereich;
        zustand.invisible = bereich == nullptr || !bereich->isVisible();
        return zustand;
    }
};

// A label of the bar: read by the text it shows. The status line is a notification.
class AnzeigeZugang : public QAccessibleWidget {
public:
    AnzeigeZugang(QLabel* anzeige, TStatusleiste* leiste, QAccessible::Role rolle)
        : QAccessibleWidget(anzeige, rolle), leiste_(leiste) {}

    QAccessibleInterface* parent() const override { return ZugangVon(leiste_); }
    QRect rect() const override { return AufDemBildschirm(*widget()); }
    QString text(QAccessible::Text art) const override {
        const auto* anzeige = static_cast<const QLabel*>(widget());
        if (art == QAccessible::Name && anzeige->accessibleName().isEmpty()) {
            return anzeige->text();
        }
        return QAccessibleWidget::text(art);
    }

private:
    QPointer<TStatusleiste> leiste_;
};

// The bar's voice: a notification with no place on the screen. A reader speaks it without its
// role, as a status bar's, and it is none of the bar's parts, which are what the player sees.
class AnsageZugang : public QAccessibleObject {
public:
    AnsageZugang(QObject* traeger, TStatusleiste* leiste)
        : QAccessibleObject(traeger), leiste_(leiste) {}

    QWindow* window() const override {
        QWidget* fenster = leiste_.isNull() ? nullptr : leiste_->Fenster();
        return fenster == nullptr ? nullptr : fenster->windowHandle();
    }
    QAccessibleInterface* parent() const override { return ZugangVon(leiste_); }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text art) const override {
        return art == QAccessible::Name && !leiste_.isNull() ? leiste_->Ansage() : QString();
    }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }

private:
    QPointer<TStatusleiste> leiste_;
};

// The area under the menu bar: the board, then the bar.
class BereichZugang : public QAccessibleWidget {
public:
    BereichZugang(QWidget* bereich, TStatusleiste* leiste)
        : QAccessibleWidget(bereich, QAccessible::Client), leiste_(leiste) {}

    QRect rect() const override { return AufDemBildschirm(*widget()); }
    int childCount() const override { return leiste_.isNull() ? 0 : 2; }
    QAccessibleInterface* child(int index) const override {
        if (leiste_.isNull()) {
            return nullptr;
        }
        switch (index) {
            case 0:
                return ZugangVon(leiste_->Teile().Feld);
            case 1:
                return ZugangVon(leiste_.data());
            default:
                return nullptr;
        }
    }
    int indexOfChild(const QAccessibleInterface* kind) const override {
        for (int index = 0; index < childCount(); ++index) {
            if (child(index) == kind) {
                return index;
            }
        }
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int index = 0; index < childCount(); ++index) {
            QAccessibleInterface* kind = child(index);
            if (kind != nullptr && kind->rect().contains(x, y)) {
                return kind;
            }
        }
        return nullptr;
    }

private:
    QPointer<TStatusleiste> leiste_;
};

// The window, with its extent in the screen's pixels like everything in it.
class RahmenZugang : public QAccessibleWidget {
public:
    explicit RahmenZugang(QWidget* fenster) : QAccessibleWidget(fenster, QAccessible::Window) {}

    QRect rect() const override { return AufDemBildschirm(*widget()); }
};

QAccessibleInterface* FensterZugang(const QString& klasse, QObject* objekt) {
    if (klasse == QLatin1String("TStatusleiste")) {
        return new LeisteZugang(static_cast<TStatusleiste*>(objekt));
    }
    if (auto* leiste = qobject_cast<TStatusleiste*>(objekt->parent());
        leiste != nullptr && objekt->objectName() == QLatin1String("Ansage")) {
        return new AnsageZugang(objekt, leiste);
    }
    if (!objekt->isWidgetType()) {
        return nullptr;
    }
    auto* komponente = static_cast<QWidget*>(objekt);
    TStatusleiste* leiste = TStatusleiste::Von(*komponente);
    if (leiste == nullptr) {
        return nullptr;
    }
    const TStatusleiste::TTeile& teile = leiste->Teile();
    if (komponente == leiste->Fenster()) {
        return new RahmenZugang(komponente);
    }
    if (komponente == teile.Bereich) {
        return new BereichZugang(komponente, leiste);
    }
    auto* anzeige = qobject_cast<QLabel*>(komponente);
    if (anzeige != nullptr && teile.Anzeigen.contains(anzeige)) {
        return new AnzeigeZugang(
            anzeige, leiste,
            anzeige == teile.Meldung ? QAccessible::Notification : QAccessible::StaticText);
    }
    return nullptr;
}

// What was made for a widget before it became a part answers as any widget does.
void NeuTreffen(QWidget* teil) {
    if (teil != nullptr) {
        QAccessible::deleteAccessibleInterface(
            QAccessible::uniqueId(QAccessible::queryAccessibleInterface(teil)));
    }
}

}  // namespace

TStatusleiste::TStatusleiste(QWidget& fenster, QString name)
    : QObject(&fenster), name_(std::move(name)), ansageTraeger_(new QObject(this)) {
    setObjectName(QStringLiteral("Statusleiste"));
    ansageTraeger_->setObjectName(QStringLiteral("Ansage"));
}

void TStatusleiste::TeileSetzen(TTeile teile) {
    teile_ = std::move(teile);
    NeuTreffen(teile_.Bereich);
    for (QLabel* anzeige : teile_.Anzeigen) {
        NeuTreffen(anzeige);
    }
}

void TStatusleiste::ZugangEinrichten() {
    QAccessible::installFactory(FensterZugang);
}

TStatusleiste* TStatusleiste::Von(const QWidget& komponente) {
    const QWidget* fenster = komponente.window();
    return fenster == nullptr
               ? nullptr
               : fenster->findChild<TStatusleiste*>(QString(), Qt::FindDirectChildrenOnly);
}

QWidget* TStatusleiste::Fenster() const {
    return qobject_cast<QWidget*>(parent());
}

// A reader keeps the name it read of an object: the new text goes out before the object shows.
void TStatusleiste::Sagen(const QString& text) {
    ansage_ = text;
    QAccessibleEvent neu(ansageTraeger_, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&neu);
    QAccessibleEvent gezeigt(ansageTraeger_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&gezeigt);
}
