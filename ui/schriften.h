#pragma once

#include <QStringList>

class QWidget;

// The game draws with the same faces on every machine: Tahoma from Wine's fonts for the
// digits, and DejaVu Sans, a Vera-derived face, wherever the window's design asks for Verdana.
// Both are registered from their files, so neither fontconfig's choices nor a missing folder
// in its configuration can swap them. Returns one line for each face that could not be
// loaded, naming the face and its file; empty when all are in place.
QStringList SchriftenLaden();

// Tells the player once, over the window and in its language, which faces are missing and
// that stand-ins draw the texts. Shows nothing when nothing is missing.
void FehlendeSchriftenMelden(QWidget& fenster, const QStringList& fehlend);
