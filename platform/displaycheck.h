#pragma once

#include <QByteArray>
#include <QList>
#include <QSize>
#include <QString>

#include "platformchoice.h"

// Qt aborts with a long plugin message when no platform can start. A player starting the
// game from a terminal gets a single clear line and exit status 1 instead, built from what
// Qt said while it tried: that an X display does not answer, that no compositor serves a
// Wayland display, that a plugin is not installed, or, where nothing names a display at all,
// that the game needs one; where a plugin gave up with a reason of its own, or started but
// found no screen for the window, Qt's words for why. Qt judges what its options and
// variables name; the line only translates its verdict.
// A scale factor that cannot show the window ends the start the same way.
// Call watchStartup before the application object exists, applicationStarted once it does and
// windowMade once the window has its size.
namespace displaycheck {

void watchStartup(const char* programName, const SessionEnvironment& session);
void applicationStarted();
void windowMade(QSize size, qreal devicePixelRatio);

// The longest side of a window in device pixels: X11 keeps a window's place and size in 16
// bits with a sign.
inline constexpr int LargestWindowSide = 32767;

// One message Qt logged while it looked for a platform.
struct QtMessage {
    QString category;
    QString text;
    QtMsgType type = QtWarningMsg;
};

// The line's text after the program's name, from the messages Qt logged before it gave up.
QString startupFailure(const QString& program, const SessionEnvironment& session,
                       const QList<QtMessage>& said);

// The same where the platform `platform` started but has no screen to show a window on.
QString noScreen(const QString& platform, const SessionEnvironment& session,
                 const QList<QtMessage>& said);

// The line's text where QT_SCALE_FACTOR is set to what shows no window: zero or less, where
// Qt makes a window it never shows, or what Qt does not read as a number, which it passes over
// without a word. Empty where the value is a scale, or empty itself.
QString scaleFactorFailure(const QByteArray& value);

// The line's text where a window of `size` logical pixels at `devicePixelRatio` would be
// larger than X11 can make one; empty where it fits. It names QT_SCALE_FACTOR where that is set.
QString windowTooLarge(QSize size, qreal devicePixelRatio, const QByteArray& scaleFactor);

}  // namespace displaycheck
