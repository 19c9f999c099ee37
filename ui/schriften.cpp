#include "schriften.h"

#include <QFontDatabase>
#include <QMessageBox>

namespace {

struct Schriftdatei {
    const char* familie;
    const char* pfad;
};

// Only these two faces are drawn with: the digits in bold, every text in the regular face.
constexpr Schriftdatei Dateien[] = {
    {"Tahoma", "/usr/share/wine/fonts/tahomabd.ttf"},
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
};

bool Geladen(const Schriftdatei& datei) {
    const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(datei.pfad));
    return id >= 0 && QFontDatabase::applicationFontFamilies(id).contains(datei.familie);
}

}  // namespace

QStringList SchriftenLaden() {
    QStringList fehlend;
    for (const Schriftdatei& datei : Dateien) {
        if (!Geladen(datei)) {
            fehlend.append(QStringLiteral("%1 (%2)").arg(QString::fromUtf8(datei.familie),
                                                         QString::fromUtf8(datei.pfad)));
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
    // Window-modal and not waiting: the game is playable behind it.
    auto* hinweis = new QMessageBox(QMessageBox::Information, QStringLiteral("Grundwacht"), text,
                                    QMessageBox::Ok, &fenster);
    hinweis->setAttribute(Qt::WA_DeleteOnClose);
    hinweis->open();
}
