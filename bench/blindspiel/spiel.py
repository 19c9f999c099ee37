"""The game's process and its window on the X display, for the run through Orca."""
import os
import re
import subprocess
import sys
import time

from .orca import Orca


def orca_starten(arbeit, rohlog):
    """Orca, once it is ready. Orca runs once per user: it refuses to start beside another
    session's Orca of the same account (a test on this machine, say). Wait for it rather than
    replace it."""
    for versuch in range(60):
        andere = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                capture_output=True, text=True).stdout.split()
        if not andere:
            orca = Orca(arbeit, rohlog)
            if orca.warten(0, lambda e: e[2] == "bereit", 30) is not None:
                return orca
            orca.ende()
        if versuch == 0:
            print("ein anderes Orca läuft unter diesem Konto; es wird gewartet",
                  file=sys.stderr, flush=True)
        time.sleep(10)
    raise RuntimeError("Orca wurde nicht bereit: ein anderes Orca läuft")


def spiel_starten(pfad, ausgabe):
    """The game, with accessibility on as a screen reader's desktop has it."""
    umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
    umgebung.pop("QT_QPA_PLATFORM", None)
    spiel_log = open(os.path.join(ausgabe, "spiel.log"), "w")
    return subprocess.Popen([pfad], env=umgebung, stdout=spiel_log, stderr=subprocess.STDOUT,
                            stdin=subprocess.DEVNULL)


def fenster_suchen(spiel, brett, log):
    """(window id, board on the screen or None) of the game's window. brett: the layout as
    brett_geometrie prints it; the board is then (x, y of the first cell, pitch, cell size)."""
    for _ in range(150):
        r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid", str(spiel.pid)],
                           capture_output=True, text=True)
        if r.stdout.split():
            fenster = r.stdout.split()[0]
            break
        if spiel.poll() is not None:
            raise RuntimeError("das Spiel endete vor seinem Fenster")
        time.sleep(0.1)
    else:
        raise RuntimeError("kein Fenster des Spiels")
    time.sleep(0.5)
    info = subprocess.run(["xwininfo", "-id", fenster], capture_output=True, text=True).stdout
    x = int(re.search(r"Absolute upper-left X:\s*(-?\d+)", info).group(1))
    y = int(re.search(r"Absolute upper-left Y:\s*(-?\d+)", info).group(1))
    lage = None
    if brett:
        ex, ey, _, _, schritt_, groesse = (int(v) for v in brett.split())
        lage = (x + ex, y + ey, schritt_, groesse)
    log(f"Fenster {fenster} bei {x},{y}; Brett {lage}")
    return fenster, lage
