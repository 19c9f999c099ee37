#pragma once

#include <QStringList>
#include <span>

class QWidget;

// A face the game draws with: its family, the file it is loaded from and the Debian
// package that brings that file.
struct Schriftdatei {
    const char* familie;
    const char* pfad;
    const char* paket;
};

// The game draws with the same faces on every machine: Tahoma from Wine's fonts for the
// digits, and DejaVu Sans, a Vera-derived face, wherever the window's design asks for Verdana.
// Both are registered from their files, so neither fontconfig's choices nor a missing folder
// in its configuration can swap them.
std::span<const Schriftdatei> Schriftdateien();

// Registers the faces; returns one line for each whose file is missing, naming the face, its
// file and its package; empty when all are in place.
QStringList SchriftenLaden(std::span<const Schriftdatei> dateien = Schriftdateien());

// Tells the player once, over the window and in its language, which faces are missing, that
// stand-ins take their place, and to install the packages named. The box waits for nobody: the
// board takes presses and the window closes while it is open. Shows nothing when nothing is
// missing.
void FehlendeSchriftenMelden(QWidget& fenster, const QStringList& fehlend);
