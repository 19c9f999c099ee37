/*
 * Feeds displaycheck hand-made inputs, such as session settings, Qt log messages, scale factors
 * and window sizes, and compares the German line it returns with the expected one. The helpers at
 * the top build the messages, and the table tests combine them into cases, so each case states its
 * environment and its log side by side. The comparisons cover the whole line, punctuation and
 * umlauts included, so any change of wording in displaycheck has to be made here as well. For
 * scale factors and window sizes, an empty line means that the start may go on.
 */
#include "displaycheck.h"

#include <gtest/gtest.h>

namespace {

using displaycheck::QtMessage;

// What Qt 6 logs for each plugin it fails to start, as it logs it.
QtMessage xDisplayGone(const char* display) {
    // An empty display leaves the text ending in "display " with nothing after it, which is how
    // the cases without an X display use it.
    return {QStringLiteral("qt.qpa.xcb"),
            QStringLiteral("could not connect to display %1").arg(QString::fromLatin1(display))};
}
QtMessage foundButFailed(const char* plugin) {
    // This shares its category with notInstalled(); only the wording, "Could not load" here and
    // "Could not find" there, tells a plugin that failed from one that is missing.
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
// The message has no category and names no display, so the wl-none or wayland-0 in an expected
// line cannot come from it.
const QtMessage noCompositor{QString(),
                             QStringLiteral("Failed to create wl_display (No such file or "
                                            "directory)")};
// A plugin that gives up on its own, with its reason, before Qt's verdict.
QtMessage pluginGaveUp(const char* reason) {
    // The reason may begin like the text of notInstalled(), as "Could not find DRM device!" does,
    // so those first words alone do not mark a missing plugin.
    return {QStringLiteral("default"), QString::fromLatin1(reason), QtFatalMsg};
}
// It has the category and type of pluginGaveUp(), so only its text shows that it is a verdict and
// not a reason. The cases that include it expect none of it in their line.
const QtMessage qtGaveUp{QStringLiteral("default"),
                         QStringLiteral("This application failed to start because no Qt "
                                        "platform plugin could be initialized. Reinstalling the "
                                        "application may fix this problem.\n\nAvailable "
                                        "platform plugins are: xcb."),
                         QtFatalMsg};

// The line names what is wrong with what the user named, and asks for a variable only where
// it is not set.
TEST(Startmeldung, NenntWasNichtAntwortet) {
    struct Fall {
        const char* name;
        // The values go by position: the two after the variables are -platform and then -display.
        // An empty string stands for one that was not given.
        SessionEnvironment umgebung;  // QT_QPA_PLATFORM, DISPLAY, WAYLAND_DISPLAY, options
        // In logged order, which the parts of the expected line follow where two plugins failed.
        QList<QtMessage> qt;
        const char* soll;
    };
    // A platform the user chose is repeated in full in the closing parentheses, while the quoted
    // name stops at the colon: "eglfs:foo=bar" is quoted as "eglfs". With the list "foo;eglfs" the
    // fatal reason does not say which plugin it came from, so that part names none. The newline
    // after a reason is dropped. Without any message the line stays general and does not blame
    // DISPLAY, although :99 is set.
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
         {noCompositor, foundButFailed("wayland"), qtGaveUp},
         "auf der Wayland-Anzeige wayland-0 läuft kein Compositor (-platform wayland)"},
        {"-platform wayland-egl",
         {"", "", "", "wayland-egl", ""},
         {noCompositor, foundButFailed("wayland-egl"), qtGaveUp},
         "auf der Wayland-Anzeige wayland-0 läuft kein Compositor (-platform wayland-egl)"},
        {"QT_QPA_PLATFORM=wayland-brcm",
         {"wayland-brcm", "", "wl-none", "", ""},
         {noCompositor, foundButFailed("wayland-brcm"), qtGaveUp},
         "auf der Wayland-Anzeige wl-none läuft kein Compositor (QT_QPA_PLATFORM=wayland-brcm)"},
        {"-platform xcb without an X display",
         {"", "", "", "xcb", ""},
         {xDisplayGone(""), foundButFailed("xcb")},
         "für X11 nennt weder DISPLAY noch -display eine Anzeige (-platform xcb)"},
        {"a plugin that is not installed",
         {"foo", ":99", "", "", ""},
         {notInstalled("foo")},
         "Qt-Plattform \"foo\" ist nicht installiert (QT_QPA_PLATFORM=foo)"},
        {"another plugin that fails",
         {"eglfs", "", "", "", ""},
         {foundButFailed("eglfs")},
         "Qt-Plattform \"eglfs\" ließ sich nicht starten (QT_QPA_PLATFORM=eglfs)"},
        {"a plugin that gives its reason",
         {"", "", "", "eglfs", ""},
         {pluginGaveUp("Could not find DRM device!\n")},
         "Qt-Plattform \"eglfs\" ließ sich nicht starten: Could not find DRM device! "
         "(-platform eglfs)"},
        {"a plugin with options that gives its reason",
         {"eglfs:foo=bar", "", "", "", ""},
         {pluginGaveUp("Could not find DRM device!")},
         "Qt-Plattform \"eglfs\" ließ sich nicht starten: Could not find DRM device! "
         "(QT_QPA_PLATFORM=eglfs:foo=bar)"},
        {"a plugin of a list that gives its reason",
         {"foo;eglfs", "", "", "", ""},
         {notInstalled("foo"), pluginGaveUp("Could not find DRM device!")},
         "Qt-Plattform \"foo\" ist nicht installiert, Qt-Plattform ließ sich nicht starten: "
         "Could not find DRM device! (QT_QPA_PLATFORM=foo;eglfs)"},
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

// A plugin that starts but finds no screen: its first complaint is the reason.
TEST(Startmeldung, NenntDenGrundOhneBildschirm) {
    // The second message is only a consequence of the first and must not appear in the line.
    const QList<QtMessage> linuxfb{
        {QStringLiteral("default"),
         QStringLiteral("Failed to open framebuffer /dev/fb7 (No such file or directory)")},
        {QStringLiteral("default"), QStringLiteral("linuxfb: Failed to initialize screen")},
    };
    EXPECT_EQ(displaycheck::noScreen(QStringLiteral("linuxfb"),
                                     {"", "", "", "linuxfb:fb=/dev/fb7", ""}, linuxfb)
                  .toStdString(),
              "Qt-Plattform \"linuxfb\" findet keinen Bildschirm: Failed to open framebuffer "
              "/dev/fb7 (No such file or directory) (-platform linuxfb:fb=/dev/fb7)");
    // Without messages the colon and the reason are left out, but the source of the choice is
    // still named.
    EXPECT_EQ(displaycheck::noScreen(QStringLiteral("dummy"), {"dummy", "", "", "", ""}, {})
                  .toStdString(),
              "Qt-Plattform \"dummy\" findet keinen Bildschirm (QT_QPA_PLATFORM=dummy)");
}

// A scale factor Qt would show no window with, or one it passes over, ends the start; a scale
// Qt takes, or none, does not. Qt reads the value as QByteArray::toDouble does.
TEST(Startmeldung, NenntEinenMassstabOhneFenster) {
    struct Fall {
        const char* wert;
        bool taugt;
    };
    const Fall faelle[] = {
        {"", true},    {"1", true},    {"1.25", true}, {" 2 ", true},
        {"0.5", true}, {"1e1", true},  {"0", false},   {"0.0", false},
        {"-1", false}, {"-0", false},  {"abc", false}, {"1,5", false},
        {"2x", false}, {"inf", false}, {"nan", false}, {"1e400", false},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.wert);
        const QString zeile = displaycheck::scaleFactorFailure(QByteArray(f.wert));
        if (f.taugt) {
            EXPECT_TRUE(zeile.isEmpty()) << zeile.toStdString();
        } else {
            // The value is repeated exactly as it was set, not as a parsed number.
            EXPECT_EQ(zeile.toStdString(),
                      "QT_SCALE_FACTOR=" + std::string(f.wert) + " ist keine Zahl größer als 0");
        }
    }
}

// A window larger than X11 can make ends the start too, named by what made it so large.
TEST(Startmeldung, NenntEinZuGrossesFenster) {
    const QSize fenster(536, 660);
    // The last argument is the text of QT_SCALE_FACTOR, empty where the variable is not set.
    EXPECT_TRUE(displaycheck::windowTooLarge(fenster, 1, "").isEmpty());
    // 660 × 49.6 is 32736 pixels, the largest that fits; 50 is past it.
    EXPECT_TRUE(displaycheck::windowTooLarge(fenster, 49.6, "49.6").isEmpty());
    // One side is enough: the width of 536 × 50 = 26800 would fit, the height of 660 × 50 = 33000
    // does not.
    EXPECT_EQ(displaycheck::windowTooLarge(fenster, 50, "50").toStdString(),
              "QT_SCALE_FACTOR=50 macht das Fenster 26800 × 33000 Pixel groß; X11 erlaubt "
              "höchstens 32767 je Seite");
    // Here the width alone is too large, already at scale 1. With no variable to name, the line
    // speaks of the scale instead.
    EXPECT_EQ(displaycheck::windowTooLarge(QSize(40000, 10), 1, "").toStdString(),
              "der Maßstab 1 macht das Fenster 40000 × 10 Pixel groß; X11 erlaubt höchstens "
              "32767 je Seite");
}

}  // namespace
