#pragma once

#include <QList>
#include <QString>
#include <span>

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
