#include "anwendung.h"

#include <QFileInfo>
#include <QFont>
#include <QMessageBox>
#include <QStringList>

#include "classicstyle.h"
#include "errorguard.h"
#include "platformchoice.h"
#include "schriften.h"
#include "tdrawgridaccessible.h"

namespace {

// The window's class, which desktops show for the taskbar entry: the program file's name up
// to its first dot, its first character as stored and every later letter in lower case.
QString KlassenName(const char* programm) {
    const QString datei = QFileInfo(QString::fromLocal8Bit(programm)).fileName();
    const QString name = datei.section(QLatin1Char('.'), 0, 0);
    return name.left(1) + name.mid(1).toLower();
}

}  // namespace

TAnwendung AnwendungStarten(int& argc, char** argv) {
    // X11 before Wayland, so the window keeps its place and frame; see platformchoice.h.
    if (const auto plattform = choosePlatform(SessionEnvironment::current(argc, argv))) {
        qputenv("QT_QPA_PLATFORM", QByteArray::fromStdString(*plattform));
    }
    QApplication::setApplicationName(KlassenName(argv[0]));
    QApplication::setDesktopFileName(QStringLiteral("de.grundwacht.Grundwacht"));
    QApplication::setStyle(new ClassicStyle);
    TAnwendung anwendung{std::make_unique<QApplication>(argc, argv), {}};
    errorguard::setTitle(QString::fromLatin1(ProgrammName));
    TDrawGridAccessible::install();
    anwendung.FehlendeSchriften = SchriftenLaden();
    // The window's face, for everything it shows and the message boxes over it. Designer keeps
    // point sizes only, and this face is 13 pixels high on every screen.
    QFont schrift(QStringLiteral("DejaVu Sans"));
    schrift.setPixelSize(13);
    QApplication::setFont(schrift);
    return anwendung;
}

void FehlendeSchriftenMelden(QWidget& fenster, const QList<Schriftdatei>& fehlend) {
    if (fehlend.isEmpty()) {
        return;
    }
    QStringList zeilen;
    QStringList pakete;
    for (const Schriftdatei& datei : fehlend) {
        zeilen.append(SchriftZeile(datei));
        if (!pakete.contains(QString::fromUtf8(datei.paket))) {
            pakete.append(QString::fromUtf8(datei.paket));
        }
    }
    // The player copies one line into a terminal, whatever is missing.
    const QString befehl = QStringLiteral("sudo apt install ") + pakete.join(u' ');
    const QString text =
        fehlend.size() == 1
            ? QStringLiteral(
                  "Diese Schrift fehlt:\n\n%1\n\nAn ihrer Stelle verwendet das Spiel "
                  "eine Ersatzschrift. Dieser Befehl in einem Terminal bringt sie "
                  "zurück:\n\n%2")
                  .arg(zeilen.front(), befehl)
            : QStringLiteral(
                  "Diese Schriften fehlen:\n\n%1\n\nAn ihrer Stelle verwendet das "
                  "Spiel Ersatzschriften. Dieser Befehl in einem Terminal bringt sie "
                  "zurück:\n\n%2")
                  .arg(zeilen.join(u'\n'), befehl);
    auto* hinweis = new QMessageBox(QMessageBox::Information, QString::fromLatin1(ProgrammName),
                                    text, QMessageBox::Ok, &fenster);
    hinweis->setAttribute(Qt::WA_DeleteOnClose);
    // A modal box would hold back the board's presses and the window manager's close.
    hinweis->setWindowModality(Qt::NonModal);
    // The command can be selected and copied.
    hinweis->setTextInteractionFlags(Qt::TextSelectableByMouse);
    hinweis->show();
}
