#pragma once

#include <QApplication>
#include <QList>
#include <memory>

#include "schriften.h"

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
