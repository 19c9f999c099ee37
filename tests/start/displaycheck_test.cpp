#include "displaycheck.h"

#include <gtest/gtest.h>

namespace {

using displaycheck::QtMessage;

// What Qt 6 logs for each plugin it fails to start, as it logs it.
QtMessage xDisplayGone(const char* display) {
    return {QStringLiteral("qt.qpa.xcb"),
            QStringLiteral("could not connect to display %1").arg(QString::fromLatin1(display))};
}
QtMessage foundButFailed(const char* plugin) {
    return {QStringLiteral("qt.qpa.plugin"),
            QStringLiteral("Could not load the Qt platform plugin \"%1\" in \"\" even though "
                           "it was found.")
                .arg(QString::fromLatin1(plugin))};
}
QtMessage notInstalled(const char* plugin) {
    return {QStringLiteral("qt.qpa.plugin"),
            QStringLiteral("Could not find the Qt platform plugin \"%1\" in \"\"")
                .arg(QString::fromLatin1(plugin))};
}
const QtMessage noCompositor{QString(),
                             QStringLiteral("Failed to create wl_display (No such file or "
                                            "directory)")};

// The line names what is wrong with what the user named, and asks for a variable only where
// it is not set.
TEST(Startmeldung, NenntWasNichtAntwortet) {
    struct Fall {
        const char* name;
        SessionEnvironment umgebung;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, options
        QList<QtMessage> qt;
        const char* soll;
    };
    const Fall faelle[] = {
        {"nothing names a display",
         {"", "", "", "", ""},
         {xDisplayGone(""), foundButFailed("xcb")},
         "braucht eine grafische Anzeige; bitte in einer Desktop-Sitzung starten oder DISPLAY "
         "setzen (z. B. DISPLAY=:0 grundwacht)"},
        {"an X display that does not answer",
         {"", ":99", "", "", ""},
         {xDisplayGone(":99"), foundButFailed("xcb")},
         "die X-Anzeige :99 antwortet nicht"},
        {"a Wayland display without a compositor",
         {"", "", "wl-none", "", ""},
         {noCompositor, foundButFailed("wayland")},
         "auf der Wayland-Anzeige wl-none läuft kein Compositor"},
        {"both, X first",
         {"", ":99", "wl-none", "", ""},
         {xDisplayGone(":99"), foundButFailed("xcb"), noCompositor, foundButFailed("wayland")},
         "die X-Anzeige :99 antwortet nicht, auf der Wayland-Anzeige wl-none läuft kein "
         "Compositor"},
        {"-display names the X display",
         {"", "", "", "", ":7"},
         {xDisplayGone(":7"), foundButFailed("xcb")},
         "die X-Anzeige :7 antwortet nicht"},
        {"-platform wayland, Wayland's own default display",
         {"", ":99", "", "wayland", ""},
         {noCompositor, foundButFailed("wayland")},
         "auf der Wayland-Anzeige wayland-0 läuft kein Compositor (-platform wayland)"},
        {"-platform xcb without an X display",
         {"", "", "", "xcb", ""},
         {xDisplayGone(""), foundButFailed("xcb")},
         "für X11 ist keine Anzeige genannt (DISPLAY oder -display) (-platform xcb)"},
        {"a plugin that is not installed",
         {"foo", ":99", "", "", ""},
         {notInstalled("foo")},
         "Qt-Plattform \"foo\" ist nicht installiert (QT_QPA_PLATFORM=foo)"},
        {"another plugin that fails",
         {"eglfs", "", "", "", ""},
         {foundButFailed("eglfs")},
         "Qt-Plattform \"eglfs\" ließ sich nicht starten (QT_QPA_PLATFORM=eglfs)"},
        {"Qt said nothing we know",
         {"", ":99", "", "", ""},
         {},
         "Qt-Plattform ließ sich nicht starten"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(displaycheck::startupFailure(QStringLiteral("grundwacht"), f.umgebung, f.qt)
                      .toStdString(),
                  f.soll);
    }
}

}  // namespace
