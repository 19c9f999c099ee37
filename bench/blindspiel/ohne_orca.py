"""The game without Orca, for trying the player's logic in seconds: bench/spiel_ohne_orca runs
the real window, dealt from a seed, takes each key and prints what the game tells a screen
reader as Orca's log lines would show it. Its words and rules are the game's; only how Orca
turns events into speech is imitated, so its figures are no measurement."""
import os
import subprocess
import time

from .brett import FAHNE, OFFEN, SEITE, VERDECKT
from .modell import Modell
from .orca import Ereignisse, beenden, ereignis
from .worte import MUSTER, zustand_aus_wort


def programm(neben=None):
    """The stand-in's program: named by GRUNDWACHT_OHNE_ORCA, or built beside the game."""
    pfad = os.environ.get("GRUNDWACHT_OHNE_ORCA")
    if not pfad and neben:
        pfad = os.path.join(os.path.dirname(neben), "..", "bench", "spiel_ohne_orca")
    return pfad if pfad and os.access(pfad, os.X_OK) else None


def zugang_starten():
    """Qt speaks to assistive technology only once the accessibility bus runs: start it."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus",
                    "/org/a11y/bus", "org.a11y.Bus.GetAddress"], capture_output=True, timeout=20)


class OhneOrca(Ereignisse):
    """Stands in for Orca: a key's words are there as soon as it is sent."""

    def __init__(self, pfad, seed):
        super().__init__()
        zugang_starten()
        umgebung = dict(os.environ, QT_QPA_PLATFORM="xcb")
        self.prozess = subprocess.Popen([pfad, str(seed)], env=umgebung, text=True, bufsize=1,
                                        stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                        stderr=subprocess.DEVNULL)
        self._bis_fertig()

    def _bis_fertig(self):
        neu = []
        for zeile in self.prozess.stdout:
            zeile = zeile.rstrip("\n")
            if zeile == "FERTIG":
                break
            e = ereignis(zeile, time.time())
            if e:
                neu.append(e)
        else:
            raise RuntimeError("spiel_ohne_orca ist beendet")
        self.hinzufuegen(neu)

    def senden(self, taste):
        self.prozess.stdin.write(taste + "\n")
        self.prozess.stdin.flush()
        self._bis_fertig()

    def brett(self):
        """Every cell's state as the game has it, in reading order."""
        self.prozess.stdin.write("brett\n")
        self.prozess.stdin.flush()
        zeile = self.prozess.stdout.readline()
        self.prozess.stdout.readline()  # FERTIG
        namen = zeile.removeprefix("BRETT ").rstrip("\n").split("|")
        return [MUSTER["zelle"].match(n).group(3) for n in namen]

    def wahres_modell(self):
        """A model that knows every cell as the game has it."""
        modell = Modell()
        modell.zelle = [zustand_aus_wort(w) for w in self.brett()]
        return modell

    def widerspruch(self, modell):
        """A cell the model knows otherwise than the game has it, or None."""
        for p, (w, wahr) in enumerate(zip(modell.zelle, self.brett())):
            offen = wahr not in ("verdeckt", "Fahne")
            if w == VERDECKT and wahr != "verdeckt" or w == FAHNE and wahr != "Fahne" \
                    or w == OFFEN and not offen \
                    or isinstance(w, int) and zustand_aus_wort(wahr) != w:
                return f"{divmod(p, SEITE)}: Modell {w}, Spiel {wahr}"
        return None

    def warten(self, ab, passt, sekunden):
        return next((i for i in range(ab, len(self.ereignisse)) if passt(self.ereignisse[i])),
                    None)

    def ruhe(self, sekunden, hoechstens):
        pass

    def lebt(self):
        return self.prozess.poll() is None

    def ende(self):
        if self.prozess.stdin:
            self.prozess.stdin.close()
        beenden(self.prozess)
