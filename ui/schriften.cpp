#include "schriften.h"

#include <QFileInfo>
#include <QFontDatabase>
#include <QMessageBox>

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

QStringList SchriftenLaden(std::span<const Schriftdatei> dateien) {
    QStringList fehlend;
    for (const Schriftdatei& datei : dateien) {
        if (!Vorhanden(datei)) {
            fehlend.append(QStringLiteral("%1 (%2) aus dem Paket %3")
                               .arg(QString::fromUtf8(datei.familie), QString::fromUtf8(datei.pfad),
                                    QString::fromUtf8(datei.paket)));
        }
    }
    return fehlend;
}

void FehlendeSchriftenMelden(QWidget& fenster, const QStringList& fehlend) {
    if (fehlend.isEmpty()) {
        return;
    }
    const QString text =
        fehlend.size() == 1
            ? QStringLiteral(
                  "Diese Schrift fehlt:\n\n%1\n\nAn ihrer Stelle verwendet das Spiel "
                  "eine Ersatzschrift. Abhilfe: das genannte Paket installieren.")
                  .arg(fehlend.front())
            : QStringLiteral(
                  "Diese Schriften fehlen:\n\n%1\n\nAn ihrer Stelle verwendet das "
                  "Spiel Ersatzschriften. Abhilfe: die genannten Pakete installieren.")
                  .arg(fehlend.join(QLatin1Char('\n')));
    auto* hinweis = new QMessageBox(QMessageBox::Information, QString::fromLatin1(ProgrammName),
                                    text, QMessageBox::Ok, &fenster);
    hinweis->setAttribute(Qt::WA_DeleteOnClose);
    // A modal box would hold back the board's presses and the window manager's close.
    hinweis->setWindowModality(Qt::NonModal);
    hinweis->show();
}
