#pragma once

#include <QString>
#include <exception>
#include <functional>

// Every event handler runs its body through guarded(): Qt must never see an exception, and
// a failed check is shown to the user while the program goes on with the next event.
// The message box opens once the current event is done, so a failure while painting never
// opens a nested event loop inside the paint; the same message is not stacked twice.
namespace errorguard {

using Reporter = std::function<void(const QString& message)>;

// The caption of the message box.
void setTitle(const QString& caption);
// Replaces how errors are shown (tests capture them); an empty reporter restores the box.
void setReporter(Reporter reporter);
void report(const QString& message) noexcept;

template <typename Body>
void guarded(Body&& body) noexcept {
    try {
        body();
    } catch (const std::exception& error) {
        report(QString::fromUtf8(error.what()));
    } catch (...) {
        report(QStringLiteral("Unbekannter Fehler"));
    }
}

}  // namespace errorguard
