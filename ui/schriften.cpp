#include "schriften.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

struct Schriftdatei {
    const char* familie;
    const char* pfad;
};

// Only the bold face is drawn with. DejaVu Sans lies in fontconfig's own folders.
constexpr Schriftdatei Dateien[] = {
    {"Tahoma", "/usr/share/wine/fonts/tahomabd.ttf"},
};

}  // namespace

QStringList SchriftenLaden() {
    QStringList fehlend;
    for (const Schriftdatei& datei : Dateien) {
        const int id = QFontDatabase::addApplicationFont(QString::fromUtf8(datei.pfad));
        if (id < 0 || !QFontDatabase::applicationFontFamilies(id).contains(datei.familie)) {
            fehlend.append(QString::fromUtf8(datei.pfad));
        }
    }
    return fehlend;
}
