#include "displaycheck.h"

#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace displaycheck {
namespace {

const char* name = "";
// The user's own QT_QPA_PLATFORM; empty where the program or Qt chooses.
QString userPlatform;
// What Qt said about each plugin it tried, in German, in the order it tried them.
QStringList pluginFailures;

[[noreturn]] void noDisplay() {
    std::fprintf(stderr,
                 "%s: braucht eine grafische Anzeige; bitte in einer Desktop-Sitzung starten "
                 "oder DISPLAY setzen (z. B. DISPLAY=:0 %s)\n",
                 name, name);
    std::_Exit(1);
}

[[noreturn]] void platformFailed() {
    const QString what = pluginFailures.isEmpty()
                             ? QStringLiteral("Qt-Plattform ließ sich nicht starten")
                             : QStringLiteral("Qt-Plattform ") + pluginFailures.join(u", ");
    std::fprintf(stderr, "%s: %s (QT_QPA_PLATFORM=%s)\n", name, qPrintable(what),
                 qPrintable(userPlatform));
    std::_Exit(1);
}

// Qt names each plugin that fails in quotes: "Could not find the Qt platform plugin "foo"
// ..." when it is not installed, "Could not load ... even though it was found" when it is
// but could not reach its display.
void notePluginFailure(const QString& message) {
    const qsizetype open = message.indexOf(u'"');
    const qsizetype close = message.indexOf(u'"', open + 1);
    if (open < 0 || close < 0) {
        return;
    }
    const QString plugin = message.mid(open, close - open + 1);
    pluginFailures << plugin + (message.startsWith(u"Could not find")
                                    ? QStringLiteral(" ist nicht installiert")
                                    : QStringLiteral(" ließ sich nicht starten"));
}

// Until the application object stands, a fatal message can only mean that no platform
// could be opened; the messages before it tell which plugins were tried.
void startupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (context.category != nullptr && std::strcmp(context.category, "qt.qpa.plugin") == 0) {
        notePluginFailure(message);
    }
    if (type != QtFatalMsg) {
        return;
    }
    if (userPlatform.isEmpty()) {
        noDisplay();
    }
    platformFailed();
}

bool isSet(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr && *value != '\0';
}

}  // namespace

void requireDisplay(const char* programName) {
    name = programName;
    userPlatform = qEnvironmentVariable("QT_QPA_PLATFORM");
    if (userPlatform.isEmpty() && !isSet("DISPLAY") && !isSet("WAYLAND_DISPLAY")) {
        noDisplay();
    }
    qInstallMessageHandler(startupHandler);
}

void applicationStarted() {
    qInstallMessageHandler(nullptr);
}

}  // namespace displaycheck
