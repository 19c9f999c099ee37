#include "displaycheck.h"

#include <QGuiApplication>
#include <QStringList>
#include <QtGlobal>
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace displaycheck {
namespace {

const char* name = "";
// Built before main as any global is; the start-up cost clazy counts is a shared library's.
SessionEnvironment watched;  // clazy:exclude=non-pod-global-static
QList<QtMessage> logged;     // clazy:exclude=non-pod-global-static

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
                   ? QStringLiteral("für X11 nennt weder DISPLAY noch -display eine Anzeige")
                   : QStringLiteral("die X-Anzeige %1 antwortet nicht").arg(xDisplay);
    }
    // Every Wayland plugin (wayland, wayland-egl, wayland-brcm, ...) fails the same way
    // where no compositor answers.
    if (plugin.startsWith(u"wayland")) {
        return QStringLiteral("auf der Wayland-Anzeige %1 läuft kein Compositor")
            .arg(QString::fromStdString(session.waylandDisplayUsed()));
    }
    return QStringLiteral("Qt-Plattform \"%1\" ließ sich nicht starten").arg(plugin);
}

// Qt's own verdict once no plugin could start; any other fatal message is a plugin giving up
// with its reason (eglfs: "Could not find DRM device!").
bool qtGaveUp(const QtMessage& message) {
    return message.text.startsWith(u"This application failed to start");
}

// The plugin the user named, where they named one and not a list.
QString namedPlugin(const SessionEnvironment& session) {
    const QString chosen = QString::fromStdString(session.userPlatform());
    return chosen.contains(u';') ? QString() : chosen.section(u':', 0, 0);
}

// The user's choice of platform, where they made one, as they made it.
QString choice(const SessionEnvironment& session) {
    if (!session.platformArgument.empty()) {
        return QStringLiteral(" (-platform %1)")
            .arg(QString::fromStdString(session.platformArgument));
    }
    if (!session.qpaPlatform.empty()) {
        return QStringLiteral(" (QT_QPA_PLATFORM=%1)")
            .arg(QString::fromStdString(session.qpaPlatform));
    }
    return {};
}

[[noreturn]] void giveUp(const QString& why) {
    std::fprintf(stderr, "%s: %s\n", name, qPrintable(why));
    std::_Exit(1);
}

void startupHandler(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    logged.append({QString::fromUtf8(context.category), message, type});
    // Until the application object stands, a fatal message can only mean that no platform
    // could be opened.
    if (type == QtFatalMsg) {
        giveUp(startupFailure(QString::fromLocal8Bit(name), watched, logged));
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
        } else if (message.type == QtFatalMsg && !qtGaveUp(message)) {
            const QString plugin = namedPlugin(session);
            parts << (plugin.isEmpty() ? QStringLiteral("Qt-Plattform ließ sich nicht starten: %1")
                                       : QStringLiteral("Qt-Plattform \"%1\" ließ sich nicht "
                                                        "starten: %2")
                                             .arg(plugin))
                         .arg(message.text.simplified());
        }
    }
    if (parts.isEmpty()) {
        parts << QStringLiteral("Qt-Plattform ließ sich nicht starten");
    }
    return parts.join(u", ") + choice(session);
}

QString scaleFactorFailure(const QByteArray& value) {
    if (value.isEmpty()) {
        return {};
    }
    bool zahl = false;
    // As Qt reads it, so that what passes here is what Qt scales by.
    const double faktor = value.toDouble(&zahl);
    if (zahl && std::isfinite(faktor) && faktor > 0) {
        return {};
    }
    return QStringLiteral("QT_SCALE_FACTOR=%1 ist keine Zahl größer als 0")
        .arg(QString::fromLocal8Bit(value));
}

QString windowTooLarge(QSize size, qreal devicePixelRatio, const QByteArray& scaleFactor) {
    const double breite = std::ceil(size.width() * devicePixelRatio);
    const double hoehe = std::ceil(size.height() * devicePixelRatio);
    if (std::max(breite, hoehe) <= LargestWindowSide) {
        return {};
    }
    const QString wodurch =
        scaleFactor.isEmpty()
            ? QStringLiteral("der Maßstab %1").arg(devicePixelRatio)
            : QStringLiteral("QT_SCALE_FACTOR=%1").arg(QString::fromLocal8Bit(scaleFactor));
    return QStringLiteral(
               "%1 macht das Fenster %2 × %3 Pixel groß; X11 erlaubt höchstens %4 je "
               "Seite")
        .arg(wodurch)
        .arg(breite, 0, 'f', 0)
        .arg(hoehe, 0, 'f', 0)
        .arg(LargestWindowSide);
}

QString noScreen(const QString& platform, const SessionEnvironment& session,
                 const QList<QtMessage>& said) {
    QString line = QStringLiteral("Qt-Plattform \"%1\" findet keinen Bildschirm").arg(platform);
    // The plugin's first complaint is its reason; what follows are its consequences.
    for (const QtMessage& message : said) {
        if (message.type == QtWarningMsg || message.type == QtCriticalMsg) {
            line += QStringLiteral(": ") + message.text.simplified();
            break;
        }
    }
    return line + choice(session);
}

void watchStartup(const char* programName, const SessionEnvironment& session) {
    name = programName;
    watched = session;
    const QString scale = scaleFactorFailure(qgetenv("QT_SCALE_FACTOR"));
    if (!scale.isEmpty()) {
        giveUp(scale);
    }
    qInstallMessageHandler(startupHandler);
}

void applicationStarted() {
    qInstallMessageHandler(nullptr);
    // linuxfb without a frame buffer starts, but a window would have nowhere to go.
    if (QGuiApplication::primaryScreen() == nullptr) {
        giveUp(noScreen(QGuiApplication::platformName(), watched, logged));
    }
    logged.clear();
}

void windowMade(QSize size, qreal devicePixelRatio) {
    const QString tooLarge = windowTooLarge(size, devicePixelRatio, qgetenv("QT_SCALE_FACTOR"));
    if (!tooLarge.isEmpty()) {
        giveUp(tooLarge);
    }
}

}  // namespace displaycheck
