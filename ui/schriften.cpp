#include "schriften.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>
#include <QStringList>

#include "anwendung.h"

namespace {

// Only these two faces are drawn with: the digits in bold, every text in the regular face.
constexpr Schriftdatei Dateien[] = {
    {"Tahoma", "/usr/share/wine/fonts/tahomabd.ttf", "fonts-wine"},
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
};

// Registers the face where its file is there. A face is missing only when its file is: Qt's
// minimal platform, for one, has no font database to register a file with, and no package
// would change that.
bool Vorhanden(const Schriftdatei& datei) {
    const QFileInfo info(QString::fromUtf8(datei.pfad));
    if (!info.isFile() || !info.isReadable()) {
        return false;
    }
    QFontDatabase::addApplicationFont(info.filePath());
    return true;
}

}  // namespace

std::span<const Schriftdatei> Schriftdateien() {
    return Dateien;
}

QList<Schriftdatei> SchriftenLaden(std::span<const Schriftdatei> dateien) {
    QList<Schriftdatei> fehlend;
    for (const Schriftdatei& datei : dateien) {
        if (!Vorhanden(datei)) {
            fehlend.append(datei);
        }
    }
    return fehlend;
}

QString SchriftZeile(const Schriftdatei& datei) {
    return QStringLiteral("%1 (%2) aus dem Paket %3")
        .arg(QString::fromUtf8(datei.familie), QString::fromUtf8(datei.pfad),
             QString::fromUtf8(datei.paket));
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
