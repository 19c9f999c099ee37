#include "schriften.h"

#include <QFileInfo>
#include <QFontDatabase>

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
