#include <QApplication>
#include <QFileInfo>
#include <cstdio>

#include "displaycheck.h"
#include "errorguard.h"
#include "minen.h"
#include "platformchoice.h"
#include "schriften.h"

namespace {

// The window's class, which desktops show for the taskbar entry: the program file's name up
// to its first dot, its first character as stored and every later letter in lower case.
QString KlassenName(const char* programm) {
    const QString datei = QFileInfo(QString::fromLocal8Bit(programm)).fileName();
    const QString name = datei.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

}  // namespace

int main(int argc, char* argv[]) {
    displaycheck::requireDisplay("grundwacht");
    // X11 before Wayland, so the window keeps its place and frame; see platformchoice.h.
    if (const auto platform = choosePlatform(SessionEnvironment::current())) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*platform));
    }
    QApplication::setApplicationName(KlassenName(argv[0]));
    QApplication::setStyle(QStringLiteral("Fusion"));
    QApplication app(argc, argv);
    displaycheck::applicationStarted();
    errorguard::setTitle(QStringLiteral("Grundwacht"));

    for (const QString& datei : SchriftenLaden()) {
        std::fprintf(stderr, "grundwacht: Schrift fehlt: %s\n", qPrintable(datei));
    }
    TGrundwart fenster;
    fenster.show();
    return app.exec();
}
