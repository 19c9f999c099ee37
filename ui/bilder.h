#pragma once

#include <QPixmap>

// The pixmap function of the window's design: a picture from the resources, read in the format
// its name ends in. Qt would otherwise ask every image plugin whether it reads the format,
// loading all of them, and a decoder library with them, before the first frame.
QPixmap BildLaden(const char* pfad);
