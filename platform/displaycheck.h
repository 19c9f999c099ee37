#pragma once

#include <QList>
#include <QString>

#include "platformchoice.h"

// Qt aborts with a long plugin message when no platform can start. A player starting the
// game from a terminal gets a single clear line and exit status 1 instead, built from what
// Qt said while it tried: that an X display does not answer, that no compositor serves a
// Wayland display, that a plugin is not installed, or, where nothing names a display at all,
// that the game needs one; where a plugin gave up with a reason of its own, or started but
// found no screen for the window, Qt's words for why. Qt judges what its options and
// variables name; the line only translates its verdict.
// Call watchStartup before the application object exists and applicationStarted once it does.
namespace displaycheck {

void watchStartup(const char* programName, const SessionEnvironment& session);
void applicationStarted();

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

}  // namespace displaycheck
