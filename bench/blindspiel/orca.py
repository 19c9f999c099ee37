"""Orca as the player hears it: Orca started with its speech logged and no synthesizer, its
debug output read as it comes, and the events in it the player and the report need. Keys go
to the game with xdotool, as a player's keyboard would send them."""
import gzip
import json
import os
import pty
import subprocess
import threading
import time

from .brett import SEITE
from .worte import MUSTER, zeitstempel


def beenden(prozess):
    """Asks a process still running to end, and ends it if it does not within 5 s."""
    if prozess.poll() is None:
        prozess.terminate()
        try:
            prozess.wait(5)
        except subprocess.TimeoutExpired:
            prozess.kill()
            prozess.wait()


def ereignis(zeile, jetzt):
    """The event a line of Orca's debug output holds, as (received, Orca's time or None, kind,
    data), or None. Kinds: "sprache" and "braille" (text), "maus" (button, x, y), "ort" (cell),
    "bereit"."""
    for art in ("sprache", "braille"):
        m = MUSTER[art].match(zeile)
        if m:
            return jetzt, zeitstempel(m, jetzt), art, m.group(5)
    m = MUSTER["maus"].match(zeile)
    if m:
        return jetzt, zeitstempel(m, jetzt), "maus", (m.group(5), int(m.group(6)),
                                                      int(m.group(7)))
    m = MUSTER["ort"].search(zeile)
    if m:
        return jetzt, None, "ort", (int(m.group(1)) - 1) * SEITE + int(m.group(2)) - 1
    if "ORCA: Starting registry" in zeile or "Screen reader on" in zeile:
        return jetzt, None, "bereit", zeile
    return None


class Ereignisse:
    """What was heard so far, in order, and waiting for what is still to come. Another thread
    may add events; `bedingung` guards the list."""

    def __init__(self):
        self.ereignisse = []
        self.bedingung = threading.Condition()
        self.log_fehler = None

    def hinzufuegen(self, neu):
        if neu:
            with self.bedingung:
                self.ereignisse.extend(neu)
                self.bedingung.notify_all()

    def seit(self, ab):
        with self.bedingung:
            return self.ereignisse[ab:]

    def marke(self):
        with self.bedingung:
            return len(self.ereignisse)

    def warten(self, ab, passt, sekunden):
        """The index of the first event from `ab` on for which passt(event) holds, or None."""
        ende = time.monotonic() + sekunden
        with self.bedingung:
            i = ab
            while True:
                while i < len(self.ereignisse):
                    if passt(self.ereignisse[i]):
                        return i
                    i += 1
                rest = ende - time.monotonic()
                if rest <= 0:
                    return None
                self.bedingung.wait(rest)

    def ruhe(self, sekunden, hoechstens):
        """Waits until nothing new came for `sekunden`, at most `hoechstens`."""
        ende = time.monotonic() + hoechstens
        with self.bedingung:
            n = len(self.ereignisse)
            while time.monotonic() < ende:
                self.bedingung.wait(min(sekunden, max(0.0, ende - time.monotonic())))
                if len(self.ereignisse) == n:
                    return
                n = len(self.ereignisse)


class Orca(Ereignisse):
    """Orca with its debug output on a terminal of ours: Orca's debug file is a plain Python
    file that is never flushed, so written to a file its lines arrive kilobytes late; opened on
    a terminal it is line-buffered."""

    def __init__(self, arbeit, rohlog):
        super().__init__()
        einstellungen = os.path.join(arbeit, "orca-einstellungen")
        os.makedirs(einstellungen, exist_ok=True)
        # Speech is logged before it goes to a synthesizer; with none Orca logs and stays quiet.
        # Braille is on as a player with a display has it: Orca logs each line it would show.
        allgemein = {"speechServerFactory": "grundwacht_ohne_sprachausgabe",
                     "speechFactoryModules": [], "enableBraille": True}
        with open(os.path.join(einstellungen, "user-settings.conf"), "w") as f:
            json.dump({"general": allgemein, "pronunciations": {}, "keybindings": {},
                       "profiles": {"default": {"profile": ["Default", "default"],
                                                "pronunciations": {}, "keybindings": {}}}}, f)
        meister, diener = pty.openpty()
        self.prozess = subprocess.Popen(
            ["orca", "--debug-file=" + os.ttyname(diener), "-u", einstellungen],
            stdin=subprocess.DEVNULL, stdout=diener, stderr=diener, start_new_session=True)
        os.close(diener)
        # Compressed: Orca's debug output runs to megabytes a minute, on disks others fill too.
        self.rohlog = gzip.open(rohlog, "wt", encoding="utf-8", errors="replace")
        self.leser = threading.Thread(target=self._lesen, args=(meister,), daemon=True)
        self.leser.start()

    def _lesen(self, fd):
        rest = b""
        while True:
            try:
                stueck = os.read(fd, 65536)
            except OSError:
                break
            if not stueck:
                break
            jetzt = time.time()
            rest += stueck
            *zeilen, rest = rest.split(b"\n")
            neu = []
            for roh in zeilen:
                zeile = roh.decode("utf-8", "replace").rstrip("\r")
                self.roh_schreiben(zeile + "\n")
                e = ereignis(zeile, jetzt)
                if e:
                    neu.append(e)
            self.hinzufuegen(neu)

    def roh_schreiben(self, text):
        """The raw log is for reading afterwards; a full disk must not make the player deaf."""
        if self.log_fehler is None:
            try:
                self.rohlog.write(text)
            except OSError as fehler:
                self.log_fehler = str(fehler)

    @staticmethod
    def senden(taste):
        # Without --clearmodifiers: xdotool counts mouse buttons among the modifiers it
        # restores after the key, and reads them again at that moment, so a button that
        # Orca's click still holds down is pressed a second time (a flag set and taken).
        subprocess.run(["xdotool", "key", taste], check=False)

    def lebt(self):
        return self.leser.is_alive() and self.prozess.poll() is None

    def ende(self):
        beenden(self.prozess)
        self.leser.join(2)
        try:
            self.rohlog.close()
        except OSError as fehler:
            self.log_fehler = self.log_fehler or str(fehler)
