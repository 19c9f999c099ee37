#pragma once

#include <QApplication>
#include <QList>
#include <memory>

#include "schriften.h"

class QWidget;

// The program's name as the player reads it, on the message boxes it shows.
inline constexpr char ProgrammName[] = "Grundwacht";

// The application the game runs in, made one way for the program, its tests and its
// benchmarks, so that none of them can drift from what the player gets.
struct TAnwendung {
    std::unique_ptr<QApplication> App;
    QList<Schriftdatei> FehlendeSchriften;  // faces whose file is missing
};

// Chooses the window system (X11 where there is one, see platformchoice.h) and the style
// before the application exists, so that no other style is built first;
// names the window's class after the program file and joins the window to its desktop entry;
// loads the faces the game draws with and makes the window's its default; captions the error
// guard's message box; makes the board and the status bar answer a screen reader.
TAnwendung AnwendungStarten(int& argc, char** argv);

// Tells the player once, over the window and in its language, which faces are missing, that
// stand-ins take their place, and the one command that installs their packages. The box waits
// for nobody: the board takes presses and the window closes while it is open. Shows nothing
// when nothing is missing.
void FehlendeSchriftenMelden(QWidget& fenster, const QList<Schriftdatei>& fehlend);
