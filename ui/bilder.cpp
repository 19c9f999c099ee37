/*
 * Decodes a picture by its file suffix alone; a failed read yields a null pixmap.
 */
#include "bilder.h"

#include <QFileInfo>
#include <QImageReader>

QPixmap BildLaden(const char* pfad) {
    const QString datei = QString::fromUtf8(pfad);
    QImageReader leser(datei, QFileInfo(datei).suffix().toLatin1());
    leser.setAutoDetectImageFormat(false);
    return QPixmap::fromImage(leser.read());
}
