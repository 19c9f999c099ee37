#pragma once

#include <QString>

// The game draws with the same faces on every machine: Tahoma from Wine's fonts for the
// digits, and DejaVu Sans, a Vera-derived face, wherever the window's design asks for Verdana.
// Wine keeps Tahoma outside fontconfig's folders, so its file is registered by path.
// Returns the families that could not be loaded, empty when all are in place.
QStringList SchriftenLaden();
