#include "displaycheck.h"

#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>

namespace displaycheck {
namespace {

const char* name = "";
SessionEnvironment watched;
QList<QtMessage> logged;

// Nothing names a display, so whatever Qt tried could not have found one.
bool nothingNamed(const SessionEnvironment& session) {
    return session.userPlatform().empty() && session.xDisplay().empty() &&
           session.waylandDisplay.empty();
}

// Qt names the plugin in quotes: "Could not find the Qt platform plugin "foo" in ..."
// where it is not installed, "Could not load ... even though it was found" where it is but
// could not start.
QString pluginIn(const QString& text) {
    const qsizetype open = text.indexOf(u'"');
    const qsizetype close = text.indexOf(u'"', open + 1);
    return open < 0 || close < 0 ? QString() : text.mid(open + 1, close - open - 1);
}

QString pluginFailed(const QString& plugin, const QString& xDisplay,
                     const SessionEnvironment& session) {
    if (plugin == u"xcb") {
        return xDisplay.isEmpty()
                   ? QStringLiteral("für X11 ist keine Anzeige genannt (DISPLAY oder -display)")
                   : QStringLiteral("die X-Anzeige %1 antwortet nicht").arg(xDisplay);
    }
    if (plugin.startsWith(u"wayland")) {
        return QStringLiteral("auf der Wayland-Anzeige %1 läuft kein Compositor")
            .arg(QString::fromStdString(session.waylandDisplayUsed()));
    }
    return QStringLiteral("Qt-Plattform \"%1\" ließ sich nicht starten").arg(plugin);
}

[[noreturn]] void giveUp() {
    std::fprintf(stderr, "%s: %s\n", name,
                 qPrintable(startupFailure(QString::fromLocal8Bit(name), watched, logged)));
    std::_Exit(1);
}

void startupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    logged.append({QString::fromUtf8(context.category), message});
    // Until the application object stands, a fatal message can only mean that no platform
    // could be opened.
    if (type == QtFatalMsg) {
        giveUp();
    }
}

}  // namespace

QString startupFailure(const QString& program, const SessionEnvironment& session,
                       const QList<QtMessage>& said) {
    if (nothingNamed(session)) {
        return QStringLiteral(
                   "braucht eine grafische Anzeige; bitte in einer Desktop-Sitzung "
                   "starten oder DISPLAY setzen (z. B. DISPLAY=:0 %1)")
            .arg(program);
    }
    QStringList parts;
    QString xDisplay;  // the display Qt's X11 plugin last said it could not reach
    const QString couldNotConnect = QStringLiteral("could not connect to display");
    for (const QtMessage& message : said) {
        if (message.category == u"qt.qpa.xcb" && message.text.startsWith(couldNotConnect)) {
            xDisplay = message.text.mid(couldNotConnect.size()).trimmed();
        } else if (message.category == u"qt.qpa.plugin") {
            const QString plugin = pluginIn(message.text);
            if (message.text.startsWith(u"Could not find")) {
                parts << QStringLiteral("Qt-Plattform \"%1\" ist nicht installiert").arg(plugin);
            } else if (!plugin.isEmpty()) {
                parts << pluginFailed(plugin, xDisplay, session);
            }
        }
    }
    if (parts.isEmpty()) {
        parts << QStringLiteral("Qt-Plattform ließ sich nicht starten");
    }
    QString line = parts.join(u", ");
    if (!session.platformArgument.empty()) {
        line +=
            QStringLiteral(" (-platform %1)").arg(QString::fromStdString(session.platformArgument));
    } else if (!session.qpaPlatform.empty()) {
        line += QStringLiteral(" (QT_QPA_PLATFORM=%1)")
                    .arg(QString::fromStdString(session.qpaPlatform));
    }
    return line;
}

void watchStartup(const char* programName, const SessionEnvironment& session) {
    name = programName;
    watched = session;
    qInstallMessageHandler(startupHandler);
}

void applicationStarted() {
    qInstallMessageHandler(nullptr);
    logged.clear();
}

}  // namespace displaycheck
