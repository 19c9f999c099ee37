#include "schriften.h"

#include <QFontDatabase>
#include <QMessageBox>

#include "anwendung.h"

namespace {

// Only these two faces are drawn with: the digits in bold, every text in the regular face.
constexpr Schriftdatei Dateien[] = {
    {"Tahoma", "/usr/share/wine/fonts/tahomabd.ttf", "fonts-wine"},
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "fonts-dejavu-core"},
};

bool Geladen(const Schriftdatei& datei) {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(datei.pfad));
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(datei.familie);
}

}  // namespace

std::span<const Schriftdatei> Schriftdateien() {
    return Dateien;
}

QStringList SchriftenLaden(std::span<const Schriftdatei> dateien) {
    QStringList fehlend;
    for (const Schriftdatei& datei : dateien) {
        if (!Geladen(datei)) {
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
        QStringLiteral("Diese Schriften fehlen, Ersatzschriften zeichnen an ihrer Stelle:\n\n") +
        fehlend.join(QLatin1Char('\n'));
    auto* hinweis = new QMessageBox(QMessageBox::Information, QString::fromLatin1(ProgrammName),
                                    text, QMessageBox::Ok, &fenster);
    hinweis->setAttribute(Qt::WA_DeleteOnClose);
    // A modal box would hold back the board's presses and the window manager's close.
    hinweis->setWindowModality(Qt::NonModal);
    hinweis->show();
}
