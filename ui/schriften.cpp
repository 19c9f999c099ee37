#include "schriften.h"

#include <QFontDatabase>
#include <QStringList>

namespace {

struct Schriftdatei {
    const char* familie;
    const char* pfad;
};

constexpr Schriftdatei Dateien[] = {
    {"Tahoma", "/usr/share/wine/fonts/tahoma.ttf"},
    {"Tahoma", "/usr/share/wine/fonts/tahomabd.ttf"},
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"},
    {"DejaVu Sans", "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"},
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
