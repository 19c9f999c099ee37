#pragma once

#include <QList>
#include <QString>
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

// Registers the faces; returns those whose file is missing, none when all are in place.
QList<Schriftdatei> SchriftenLaden(std::span<const Schriftdatei> dateien = Schriftdateien());

// A missing face as the player reads of it: the face, its file and its package.
QString SchriftZeile(const Schriftdatei& datei);

// Tells the player once, over the window and in its language, which faces are missing, that
// stand-ins take their place, and the one command that installs their packages. The box waits
// for nobody: the board takes presses and the window closes while it is open. Shows nothing
// when nothing is missing.
void FehlendeSchriftenMelden(QWidget& fenster, const QList<Schriftdatei>& fehlend);
