/*
 * Puts off each error until control is back in the event loop, then hands it to the reporter or a
 * message box. A message stays in the pending set from report() until it has been shown, and
 * repeats in between are dropped.
 */
#include "errorguard.h"

#include <QApplication>
#include <QMessageBox>
#include <QSet>
#include <QTimer>
#include <cstdio>

namespace errorguard {
namespace {

Reporter& customReporter() {
    static Reporter reporter;
    return reporter;
}

QString& title() {
    static QString caption;
    return caption;
}

QSet<QString>& pending() {
    static QSet<QString> messages;
    return messages;
}

void show(const QString& message) {
    if (customReporter()) {
        customReporter()(message);
    } else {
        QMessageBox::critical(QApplication::activeWindow(), title(), message);
    }
    // Removed only now, because the box runs its own event loop, in which the same error may be
    // reported again.
    pending().remove(message);
}

}  // namespace

void setTitle(const QString& caption) {
    title() = caption;
}

void setReporter(Reporter reporter) {
    customReporter() = std::move(reporter);
}

void report(const QString& message) noexcept {
    try {
        if (pending().contains(message)) {
            return;
        }
        pending().insert(message);
        QTimer::singleShot(0, qApp, [message] { guarded([&] { show(message); }); });
    } catch (...) {
        // Nothing is left to show it with; at least the terminal learns of it.
        std::fputs("grundwacht: Fehler konnte nicht angezeigt werden\n", stderr);
    }
}

}  // namespace errorguard
