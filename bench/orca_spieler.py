#!/usr/bin/python3
"""A blind player of Grundwacht: plays whole games through Orca, choosing every key only from
what Orca speaks (the SPEECH OUTPUT lines of its debug output), and prints figures about the
keys a move takes, where Orca's clicks landed and how soon their results were spoken.

Started by orca_play.sh inside a D-Bus session of its own with DISPLAY set; starts Orca and
the game itself and ends both.
    orca_spieler.py --spiel GAME --arbeit DIR [--spiele N] [--minuten M] [--siege W] ...
    orca_spieler.py --selbsttest        checks the parsers on sample lines, needs no display
    orca_spieler.py --nachbild SAAT     plays against the game's words imitated here, in seconds
"""
import argparse
import bisect
import collections
import datetime
import gzip
import json
import os
import pty
import random
import re
import signal
import statistics
import subprocess
import sys
import tempfile
import threading
import time

SEITE = 16
MINEN = 40

# Everything the player understands of what it hears. When the game's or Orca's wording
# changes, this is the one place to adjust.
ZUSTAND = r"(explodierte Mine|falsche Fahne|verdeckt|Fahne|leer|Mine|[1-8])"
MUSTER = {
    "zelle": re.compile(r"Zeile (\d+),? Spalte (\d+):? " + ZUSTAND),
    "aufgedeckt": re.compile(r"(\d+) Zellen? aufgedeckt"),
    # Alone after N, or as the news of the cell W reached, after its name.
    "nachbarn": re.compile(r"(?:^|\.\s+)\W*Nachbarn:\s*(.*)"),
    "hilfe": re.compile(r"Pfeiltasten|Ziffernblock"),
    "rand": re.compile(r"^\W*Rand\W*$"),
    "kein_rand": re.compile(r"Keine (?:andere )?verdeckte Zelle", re.I),
    "verloren": re.compile(r"verloren", re.I),
    "gewonnen": re.compile(r"Gewonnen", re.I),
    "beginnt": re.compile(r"Grundwacht beginnt|Neues Spiel", re.I),
    # Orca's own lines in its debug output.
    "sprache": re.compile(r"^(?:(\d\d):(\d\d):(\d\d)\.(\d+) - )?SPEECH OUTPUT: '(.*?)'"
                          r"(?: voice=\w+)?\s*(?:\{.*\}|ACSS.*)?\s*$"),
    # Orca's own word that a click of its found nowhere to go.
    "nicht_gefunden": re.compile(r"Could not find current location|Ort nicht gefunden", re.I),
    # Where Orca is, by its debug output: the reader's cell when a click key comes.
    "ort": re.compile(r"LOCATION: \[table cell \| Zeile (\d+), Spalte (\d+)"),
    "maus": re.compile(r"^(?:(\d\d):(\d\d):(\d\d)\.(\d+) - )?.*Generating (b\dc) mouse event "
                       r"at (-?\d+),(-?\d+)"),
}
# The groups of the neighbours line and the cells each names, in its order.
NACHBAR_GRUPPEN = {
    "oben": [(-1, -1), (-1, 0), (-1, 1)],
    "links": [(0, -1)],
    "rechts": [(0, 1)],
    "unten": [(1, -1), (1, 0), (1, 1)],
}
ZUSTAND_WORT = re.compile(r"^\s*" + ZUSTAND.replace("[1-8])", "[1-8]|Rand)") + r"\W*$")

# The model's states beside the numbers 0..8.
VERDECKT, FAHNE, UNBEKANNT, OFFEN = "V", "F", "U", "O"  # OFFEN: open, number not yet heard
MINE = "M"


def beenden(prozess):
    """Asks a process still running to end, and ends it if it does not within 5 s."""
    if prozess.poll() is None:
        prozess.terminate()
        try:
            prozess.wait(5)
        except subprocess.TimeoutExpired:
            prozess.kill()
            prozess.wait()


def zustand_aus_wort(wort):
    """The model's state for a spoken state word."""
    wort = wort.strip()
    if wort == "leer":
        return 0
    if wort.isdigit():
        return int(wort)
    return {"verdeckt": VERDECKT, "Fahne": FAHNE, "falsche Fahne": FAHNE, "Mine": MINE,
            "explodierte Mine": MINE, "Rand": None}[wort]


def zellen_im_text(text):
    """(row, column, state) of every cell a speech line names, counted from 0."""
    return [(int(m.group(1)) - 1, int(m.group(2)) - 1, zustand_aus_wort(m.group(3)))
            for m in MUSTER["zelle"].finditer(text)]


def nachbarn_lesen(text):
    """{(dr, dc): state} from a neighbours line; None when it does not parse."""
    m = MUSTER["nachbarn"].search(text)
    if not m:
        return None
    ergebnis = {}
    for gruppe in m.group(1).split(";"):
        gruppe = gruppe.strip().rstrip(".")
        if not gruppe:
            continue
        wort, _, rest = gruppe.partition(" ")
        if wort not in NACHBAR_GRUPPEN:
            return None
        teile = [t for t in rest.split(",")]
        if len(teile) != len(NACHBAR_GRUPPEN[wort]):
            return None
        for versatz, teil in zip(NACHBAR_GRUPPEN[wort], teile):
            w = ZUSTAND_WORT.match(teil)
            if not w:
                return None
            ergebnis[versatz] = zustand_aus_wort(w.group(1))
    return ergebnis if len(ergebnis) == 8 else None


def zeitstempel(m, bezug):
    """Orca's own time of a line (local wall clock, as time.time()); bezug gives the day."""
    if not m.group(1):
        return None
    tag = datetime.datetime.fromtimestamp(bezug)
    t = tag.replace(hour=int(m.group(1)), minute=int(m.group(2)), second=int(m.group(3)),
                    microsecond=int(m.group(4)[:6].ljust(6, "0")))
    return t.timestamp()


# The kinds of spoken line in the order they are told apart: the first pattern that fits names
# the kind ("rand" must match at the start, or every neighbours line with an edge would fit).
ARTEN_DER_REDE = [
    ("nachbarn", "Nachbarn"),
    ("kein_rand", "w ohne Ziel"),
    ("rand", "Rand"),
    ("hilfe", "Hilfe"),
    ("nicht_gefunden", "Orca: kein Ort"),
    ("gewonnen", "Spielende"),
    ("verloren", "Spielende"),
    ("aufgedeckt", "aufgedeckt"),
    ("beginnt", "Spielbeginn"),
    ("zelle", "Zelle"),
]


def art_der_rede(text):
    """The kind of a spoken line, for the examples in the report."""
    for muster, art in ARTEN_DER_REDE:
        treffer = MUSTER[muster].match if muster == "rand" else MUSTER[muster].search
        if treffer(text):
            return art
    return "sonst"


def selbsttest():
    faelle = [
        ("Zeile 5, Spalte 7: verdeckt", [(4, 6, VERDECKT)]),
        ("Zeile 16, Spalte 1: leer. 23 Zellen aufgedeckt", [(15, 0, 0)]),
        ("Zeile 1, Spalte 2: explodierte Mine", [(0, 1, MINE)]),
        ("Zeile 3, Spalte 3: falsche Fahne", [(2, 2, FAHNE)]),
        ("Zeile 3, Spalte 4: 8", [(2, 3, 8)]),
        ("Zeile 9, Spalte 10: Fahne table cell", [(8, 9, FAHNE)]),
    ]
    for text, erwartet in faelle:
        assert zellen_im_text(text) == erwartet, (text, zellen_im_text(text))
    n = nachbarn_lesen("Nachbarn: oben 1, verdeckt, Fahne; links leer; rechts 2; "
                       "unten verdeckt, verdeckt, Rand")
    assert n == {(-1, -1): 1, (-1, 0): VERDECKT, (-1, 1): FAHNE, (0, -1): 0, (0, 1): 2,
                 (1, -1): VERDECKT, (1, 0): VERDECKT, (1, 1): None}, n
    assert nachbarn_lesen("Nachbarn: oben 1, 2; links leer") is None
    m = MUSTER["sprache"].match("06:58:01.123456 - SPEECH OUTPUT: 'Zeile 1, Spalte 1: 2.' "
                                "voice=system{'family': {}}")
    assert m and m.group(5) == "Zeile 1, Spalte 1: 2.", m
    m = MUSTER["maus"].match("06:58:01.5 - EVENT SYNTHESIZER: Generating b1c mouse event at 10,20")
    assert m and m.group(5, 6, 7) == ("b1c", "10", "20")
    for text, art in [("Rand", "Rand"), ("Nachbarn: oben Rand, Rand, Rand", "Nachbarn"),
                      ("Leider verloren!", "Spielende"), ("23 Zellen aufgedeckt", "aufgedeckt"),
                      ("Keine andere verdeckte Zelle am Rand", "w ohne Ziel"),
                      ("16 × 16 Zellen, 40 Minen. Pfeiltasten wählen eine Zelle, N nennt ihre "
                       "Nachbarn.", "Hilfe"),
                      ("Could not find current location.", "Orca: kein Ort")]:
        assert art_der_rede(text) == art, (text, art_der_rede(text))
    # Counting: a 1 with two covered neighbours, one of them also next to a 1 alone.
    anteile = auszaehlen([0, 1], [(frozenset([0, 1]), 1), (frozenset([1]), 1)])
    assert anteile == {0: 0.0, 1: 1.0}, anteile
    anteile = auszaehlen([0, 1, 2], [(frozenset([0, 1, 2]), 1)])
    assert all(abs(v - 1 / 3) < 1e-9 for v in anteile.values()), anteile
    m = MUSTER["ort"].search("07:09:33.8 - LOCATION: [table cell | Zeile 14, Spalte 4: verdeckt]")
    assert m and m.group(1, 2) == ("14", "4")

    # W's answer as Orca logs it, the name and then the news: the neighbours are the reached
    # cell's, wherever the reader was.
    modell = Modell()
    modell.pos = 0
    modell.auswerten(["Zeile 2, Spalte 16: verdeckt.",
                      "Nachbarn: oben 1, 2, Rand; links Fahne; rechts Rand; unten leer, 3, Rand."])
    assert modell.pos == SEITE + 15, modell.pos
    erwartet = {14: 1, 15: 2, 2 * SEITE - 2: FAHNE, 3 * SEITE - 2: 0, 3 * SEITE - 1: 3}
    assert all(modell.zelle[p] == w for p, w in erwartet.items()), modell.zelle[:3 * SEITE]
    assert nachbarn_lesen("Zeile 1, Spalte 8: verdeckt. Nachbarn: oben Rand, Rand, Rand; "
                          "links 2; rechts 2; unten 3, verdeckt, verdeckt")[(0, -1)] == 2

    # After a cascade, one round of W tells the model every number on the edge and which cells
    # the cascade opened, though it never hears those amid open ones; nothing it knows is false.
    spiel = next(s for s in map(Nachbild, range(100)) if s.wort(0) == "verdeckt"
                 and not any(q in s.minen for q in [0] + nachbarn(0)))
    modell = Modell()
    modell.pos = 0
    modell.auswerten(spiel.taste("KP_Divide"), klick=0)
    erste = None
    for _ in range(SEITE * SEITE):
        von = modell.pos
        modell.auswerten(spiel.taste("w"))
        assert spiel.widerspruch(modell) is None, spiel.widerspruch(modell)
        if modell.pos == erste:
            break
        erste = erste if erste is not None else modell.pos
        modell.w_gehoert(von, modell.pos, False)
        assert spiel.widerspruch(modell) is None, spiel.widerspruch(modell)
    assert modell.exakt() and not modell.unklar(), sorted(modell.unklar())
    assert all(modell.zelle[p] in (VERDECKT, UNBEKANNT) for p in range(SEITE * SEITE)
               if p not in spiel.offen)
    print("Selbsttest: die Muster lesen die Beispielzeilen, W umrundet den Rand")


class Orca:
    """Orca with its debug output on a terminal of ours: Orca's debug file is a plain Python
    file that is never flushed, so written to a file its lines arrive kilobytes late; opened on
    a terminal it is line-buffered."""

    def __init__(self, arbeit, rohlog):
        self.ereignisse = []  # (received, orca time or None, kind, data)
        self.bedingung = threading.Condition()
        einstellungen = os.path.join(arbeit, "orca-einstellungen")
        os.makedirs(einstellungen, exist_ok=True)
        # Speech is logged before it goes to a synthesizer; with none Orca logs and stays quiet.
        allgemein = {"speechServerFactory": "grundwacht_ohne_sprachausgabe",
                     "speechFactoryModules": []}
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
        self.log_fehler = None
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
                m = MUSTER["sprache"].match(zeile)
                if m:
                    neu.append((jetzt, zeitstempel(m, jetzt), "sprache", m.group(5)))
                    continue
                m = MUSTER["maus"].match(zeile)
                if m:
                    neu.append((jetzt, zeitstempel(m, jetzt), "maus",
                                (m.group(5), int(m.group(6)), int(m.group(7)))))
                    continue
                m = MUSTER["ort"].search(zeile)
                if m:
                    neu.append((jetzt, None, "ort", (int(m.group(1)) - 1) * SEITE
                                + int(m.group(2)) - 1))
                elif "ORCA: Starting registry" in zeile or "Screen reader on" in zeile:
                    neu.append((jetzt, None, "bereit", zeile))
            if neu:
                with self.bedingung:
                    self.ereignisse.extend(neu)
                    self.bedingung.notify_all()

    def roh_schreiben(self, text):
        """The raw log is for reading afterwards; a full disk must not make the player deaf."""
        if self.log_fehler is None:
            try:
                self.rohlog.write(text)
            except OSError as fehler:
                self.log_fehler = str(fehler)

    def lebt(self):
        return self.leser.is_alive() and self.prozess.poll() is None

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

    def ende(self):
        beenden(self.prozess)
        self.leser.join(2)
        try:
            self.rohlog.close()
        except OSError as fehler:
            self.log_fehler = self.log_fehler or str(fehler)


# Where the reader's cell goes with each walking key; None where the key does not move it.
# The digits step diagonally as they lie on a keypad, and not at all where either direction
# would leave the board.
def schritt(taste, pos):
    z, s = divmod(pos, SEITE)
    ziel = {
        "Up": (z - 1, s), "Down": (z + 1, s), "Left": (z, s - 1), "Right": (z, s + 1),
        "7": (z - 1, s - 1), "9": (z - 1, s + 1), "1": (z + 1, s - 1), "3": (z + 1, s + 1),
        "Home": (z, 0), "End": (z, SEITE - 1), "Prior": (0, s), "Next": (SEITE - 1, s),
        "ctrl+Home": (0, 0), "ctrl+End": (SEITE - 1, SEITE - 1),
    }[taste]
    if not (0 <= ziel[0] < SEITE and 0 <= ziel[1] < SEITE):
        return None
    p = ziel[0] * SEITE + ziel[1]
    return None if p == pos else p


GEHTASTEN = ["Up", "Down", "Left", "Right", "7", "9", "1", "3", "Home", "End", "Prior", "Next",
             "ctrl+Home", "ctrl+End"]


def nachbarn(p):
    z, s = divmod(p, SEITE)
    return [(z + dz) * SEITE + s + ds for dz in (-1, 0, 1) for ds in (-1, 0, 1)
            if (dz or ds) and 0 <= z + dz < SEITE and 0 <= s + ds < SEITE]


class Modell:
    """The board as the player has heard it."""

    def __init__(self):
        self.zelle = [VERDECKT] * (SEITE * SEITE)
        self.pos = None
        self.offen_erwartet = 0  # cells opened so far by the game's own count, when known
        self.zaehlung_sicher = True
        self.zuege = 0
        # Cells W passed over since the board last changed near them: none is a covered cell
        # on the edge.
        self.abseits = set()

    def offen(self, p):
        return isinstance(self.zelle[p], int) or self.zelle[p] == OFFEN

    def gehoert(self, z, s, zustand):
        self.zelle[z * SEITE + s] = zustand

    def aufgedeckt(self, p, zustand, anzahl):
        """A click opened p: cells it may have opened with it are no longer known."""
        war = self.zelle[p]
        self.zelle[p] = zustand
        if zustand == 0:
            self.abseits.clear()
        else:
            self.abseits -= set(nachbarn(p))
        if zustand == 0:
            # Opening spreads through covered cells; flags and open cells stop it.
            gesehen, stapel = {p}, [p]
            while stapel:
                q = stapel.pop()
                for r in nachbarn(q):
                    if r not in gesehen and self.zelle[r] in (VERDECKT, UNBEKANNT):
                        gesehen.add(r)
                        stapel.append(r)
                        self.zelle[r] = UNBEKANNT
        if war in (VERDECKT, UNBEKANNT):
            if anzahl is not None:
                self.offen_erwartet += anzahl
            elif zustand == 0:
                self.zaehlung_sicher = False
            else:
                self.offen_erwartet += 1
        self.schliessen()

    def schliessen(self):
        """What follows from the zeros heard: their neighbours are open. What follows from W:
        an unknown cell it passed over beside an open one is open, or W would have stopped
        there. What follows from the edge: what a cascade opened hangs together with the cell
        clicked, so once no unknown cell borders an open one, the unknown cells are covered.
        The game's count of opened cells says the same sooner."""
        geaendert = True
        while geaendert:
            geaendert = False
            for p, w in enumerate(self.zelle):
                if w == 0:
                    for q in nachbarn(p):
                        if self.zelle[q] == UNBEKANNT:
                            self.zelle[q] = OFFEN
                            geaendert = True
                elif (w == UNBEKANNT and p in self.abseits
                      and any(self.offen(q) for q in nachbarn(p))):
                    self.zelle[p] = OFFEN
                    geaendert = True
        if UNBEKANNT not in self.zelle:
            return
        if not any(self.zelle[p] == UNBEKANNT and any(self.offen(q) for q in nachbarn(p))
                   for p in range(SEITE * SEITE)):
            self.zelle = [VERDECKT if w == UNBEKANNT else w for w in self.zelle]
            return
        bekannt_offen = sum(1 for w in self.zelle if self.offen_wert(w))
        if OFFEN not in self.zelle or (self.zaehlung_sicher
                                       and bekannt_offen >= self.offen_erwartet):
            self.zelle = [VERDECKT if w == UNBEKANNT else w for w in self.zelle]

    @staticmethod
    def offen_wert(w):
        return isinstance(w, int) or w == OFFEN

    def exakt(self):
        """Whether the model knows all that counts: every cell's state, and every number
        beside a covered cell (an open cell amid open ones need not be heard)."""
        return UNBEKANNT not in self.zelle and not any(
            w == OFFEN and any(self.zelle[q] == VERDECKT for q in nachbarn(p))
            for p, w in enumerate(self.zelle))

    def unklar(self):
        """The cells worth hearing: an unknown one beside an open one, an open one whose
        number is missing beside one that may be covered."""
        return {p for p, w in enumerate(self.zelle)
                if (w == UNBEKANNT and any(self.offen(q) for q in nachbarn(p)))
                or (w == OFFEN and any(self.zelle[q] in (VERDECKT, UNBEKANNT)
                                       for q in nachbarn(p)))}

    def rand(self, zelle=None, vermutet=False):
        """The cells W stops at, in reading order, by the model or the states given.
        vermutet: an unknown cell beside an open one may be one."""
        zelle = self.zelle if zelle is None else zelle
        ziele = (VERDECKT, UNBEKANNT) if vermutet else (VERDECKT,)
        return [q for q, w in enumerate(zelle)
                if w in ziele and any(self.offen_wert(zelle[r]) for r in nachbarn(q))]

    @staticmethod
    def w_im_rand(rand, pos, rueckwaerts=False):
        """Where W goes from pos, given the cells it stops at in reading order."""
        if rueckwaerts:
            i = bisect.bisect_left(rand, pos) - 1
            q = rand[i] if rand else None
        else:
            i = bisect.bisect_right(rand, pos)
            q = rand[i % len(rand)] if rand else None
        return None if q == pos else q

    def w_ziel(self, pos, rueckwaerts=False, vermutet=False):
        """Where the game's `w` goes from pos, by the model; None with no such cell."""
        return self.w_im_rand(self.rand(vermutet=vermutet), pos, rueckwaerts)

    def am_rand(self, p, vermutet=False):
        """Whether the game speaks p with its neighbours, by the model: a covered cell beside
        an open one, a number beside a covered cell. vermutet: an unknown cell may be either."""
        w = self.zelle[p]
        if w == VERDECKT or (vermutet and w == UNBEKANNT):
            return any(self.offen(q) for q in nachbarn(p))
        if isinstance(w, int) and w > 0 or (vermutet and w in (OFFEN, UNBEKANNT)):
            return any(self.zelle[q] in (VERDECKT, UNBEKANNT) for q in nachbarn(p))
        return False

    def w_gehoert(self, von, nach, rueckwaerts):
        """W went from von to nach (None: to no cell): no cell it passed over is a covered
        cell on the edge."""
        schritt_ = -1 if rueckwaerts else 1
        q = (von + schritt_) % (SEITE * SEITE)
        while q not in (von, nach):
            self.abseits.add(q)
            if self.zelle[q] == VERDECKT and any(self.offen(r) for r in nachbarn(q)):
                # The model had it covered on the edge, the game did not stop there: what the
                # model inferred of it was wrong, and planning on it would walk in circles.
                self.zelle[q] = UNBEKANNT
            q = (q + schritt_) % (SEITE * SEITE)
        self.schliessen()

    def wege(self, start, zelle=None):
        """Shortest key sequences from start to every cell: {cell: [keys]}; by the states
        given, for a board as a click would leave it."""
        rand = self.rand(zelle)
        # W is a way only where the model is sure where it stops: an unknown cell on the way
        # may be a covered one on the edge.
        vielleicht = self.rand(zelle, vermutet=True)
        weg = {start: []}
        schlange = collections.deque([start])
        while schlange:
            p = schlange.popleft()
            kandidaten = [(t, schritt(t, p)) for t in GEHTASTEN]
            for taste, rueckwaerts in (("w", False), ("shift+w", True)):
                ziel = self.w_im_rand(rand, p, rueckwaerts) if rand else None
                if ziel == self.w_im_rand(vielleicht, p, rueckwaerts):
                    kandidaten.append((taste, ziel))
            for taste, q in kandidaten:
                if q is not None and q not in weg:
                    weg[q] = weg[p] + [taste]
                    schlange.append(q)
        return weg

    def auswerten(self, texte, klick=None):
        """Puts what was heard into the model. klick: the cell a click key was sent at."""
        anzahl = None
        for t in texte:
            m = MUSTER["aufgedeckt"].search(t)
            if m:
                anzahl = int(m.group(1))
        for t in texte:
            for z, s, zustand in zellen_im_text(t):
                p = z * SEITE + s
                if klick is not None and p == klick and isinstance(zustand, int):
                    if self.zelle[p] in (VERDECKT, UNBEKANNT):
                        self.aufgedeckt(p, zustand, anzahl)
                        self.pos = p
                        continue
                self.gehoert(z, s, zustand)
                self.pos = p
            n = nachbarn_lesen(t)
            if n is not None and self.pos is not None:
                z0, s0 = divmod(self.pos, SEITE)
                for (dz, ds), zustand in n.items():
                    z, s = z0 + dz, s0 + ds
                    if zustand is not None and 0 <= z < SEITE and 0 <= s < SEITE:
                        self.gehoert(z, s, zustand)
        self.schliessen()

    # Deductions: each number says how many mines lie among its covered neighbours.
    def bedingungen(self):
        liste = []
        for p, w in enumerate(self.zelle):
            if isinstance(w, int) and w > 0:
                rings = nachbarn(p)
                fahnen = sum(1 for q in rings if self.zelle[q] == FAHNE)
                frei = frozenset(q for q in rings if self.zelle[q] in (VERDECKT, UNBEKANNT))
                if frei:
                    liste.append((frei, w - fahnen))
        return liste

    def folgerungen(self):
        """(safe cells, mine cells) that follow from single numbers, pairs and the total."""
        sicher, minen = set(), set()
        bed = self.bedingungen()
        for frei, rest in bed:
            if rest == 0:
                sicher |= frei
            elif rest == len(frei):
                minen |= frei
        if not sicher and not minen:
            for a, ra in bed:
                for b, rb in bed:
                    if a is b or not a < b:
                        continue
                    d = b - a
                    if rb - ra == 0:
                        sicher |= d
                    elif rb - ra == len(d):
                        minen |= d
            # Overlaps: at least ra - |a \ b| mines of a lie in b; if that fills b, the rest
            # of b is safe.
            if not sicher and not minen:
                for a, ra in bed:
                    for b, rb in bed:
                        if a is b or not (a & b):
                            continue
                        mindestens = ra - len(a - b)
                        if mindestens > 0 and mindestens == rb:
                            sicher |= b - a
                            if ra - rb == len(a - b):
                                minen |= a - b
        verdeckt = [p for p, w in enumerate(self.zelle) if w in (VERDECKT, UNBEKANNT)]
        fahnen = self.zelle.count(FAHNE)
        if self.exakt():
            if fahnen == MINEN:
                sicher |= set(verdeckt)
            elif len(verdeckt) == MINEN - fahnen:
                minen |= set(verdeckt)
        # Only covered cells are worth a click.
        sicher = {p for p in sicher if self.zelle[p] == VERDECKT}
        minen = {p for p in minen if self.zelle[p] in (VERDECKT, UNBEKANNT)}
        return sicher, minen - sicher

    def risiko(self):
        """A mine's likelihood for each covered cell. Cells next to numbers: the share of the
        mine placements that fit every number and put a mine there, counted group by group of
        cells the numbers tie together; a group too large to count takes the worst its
        numbers say. Other cells share the mines left over."""
        bed = self.bedingungen()
        r = {}
        zellen = sorted({p for frei, _ in bed for p in frei})
        gruppen, gesehen = [], set()
        for p in zellen:
            if p in gesehen:
                continue
            gruppe, stapel = [], [p]
            gesehen.add(p)
            while stapel:
                q = stapel.pop()
                gruppe.append(q)
                for frei, _ in bed:
                    if q in frei:
                        for x in frei - gesehen:
                            gesehen.add(x)
                            stapel.append(x)
            gruppen.append(sorted(gruppe))
        for gruppe in gruppen:
            teil = [(frei, rest) for frei, rest in bed if frei & set(gruppe)]
            anteile = auszaehlen(gruppe, teil) if len(gruppe) <= 30 else None
            if anteile is None:
                for frei, rest in teil:
                    for q in frei:
                        r[q] = max(r.get(q, 0.0), rest / len(frei))
            else:
                r.update(anteile)
        verdeckt = [p for p, w in enumerate(self.zelle) if w in (VERDECKT, UNBEKANNT)]
        frei = [p for p in verdeckt if p not in r]
        uebrig = MINEN - self.zelle.count(FAHNE) - sum(r.values())
        dichte = min(1.0, max(0.0, uebrig) / max(1, len(frei)))
        for p in frei:
            r[p] = dichte
        return {p: r[p] for p in verdeckt if self.zelle[p] == VERDECKT}


def auszaehlen(gruppe, bedingungen, hoechstens=200000):
    """{cell: share of the placements with a mine there} for the cells of one group, every
    placement that fits each number counted once; None when counting would take too long."""
    index = {p: i for i, p in enumerate(gruppe)}
    bed = [([index[p] for p in frei], rest) for frei, rest in bedingungen]
    zu = [[] for _ in gruppe]
    for k, (glieder, _) in enumerate(bed):
        for i in glieder:
            zu[i].append(k)
    belegt = [0] * len(bed)
    offen = [len(g) for g, _ in bed]
    wahl = [0] * len(gruppe)
    treffer = [0] * len(gruppe)
    anzahl = [0]
    schritte = [0]

    def weiter(i):
        schritte[0] += 1
        if schritte[0] > hoechstens:
            raise OverflowError
        if i == len(gruppe):
            anzahl[0] += 1
            for j, w in enumerate(wahl):
                treffer[j] += w
            return
        for w in (0, 1):
            passt = True
            for k in zu[i]:
                b, o = belegt[k] + w, offen[k] - 1
                if b > bed[k][1] or b + o < bed[k][1]:
                    passt = False
                    break
            if not passt:
                continue
            for k in zu[i]:
                belegt[k] += w
                offen[k] -= 1
            wahl[i] = w
            weiter(i + 1)
            for k in zu[i]:
                belegt[k] -= w
                offen[k] += 1
        wahl[i] = 0

    try:
        weiter(0)
    except OverflowError:
        return None
    if not anzahl[0]:
        return None
    return {p: treffer[i] / anzahl[0] for i, p in enumerate(gruppe)}


class Nachbild:
    """The game's reading aids as the player hears them, without Qt or Orca: a board of
    seeded mines, the reader's cell and the keys the player sends, each answered with the
    words the game has Orca speak. For checking the player's logic in seconds; the figures
    that count come from the real game."""

    def __init__(self, seed):
        self.zufall = random.Random(seed)
        self.neu()

    def neu(self):
        self.minen = set(self.zufall.sample(range(SEITE * SEITE), MINEN))
        self.offen, self.fahnen = set(), set()
        self.pos, self.ende = 0, None

    def wort(self, p):
        if p in self.fahnen:
            return "Fahne"
        if p not in self.offen:
            return "verdeckt"
        if p in self.minen:
            return "explodierte Mine"
        zahl = sum(1 for q in nachbarn(p) if q in self.minen)
        return str(zahl) if zahl else "leer"

    def name(self, p):
        return f"Zeile {p // SEITE + 1}, Spalte {p % SEITE + 1}: {self.wort(p)}"

    def nachbarn_zeile(self, p):
        z, s = divmod(p, SEITE)
        def w(dz, ds):
            zz, ss = z + dz, s + ds
            return self.wort(zz * SEITE + ss) if 0 <= zz < SEITE and 0 <= ss < SEITE else "Rand"
        return (f"Nachbarn: oben {w(-1, -1)}, {w(-1, 0)}, {w(-1, 1)}; links {w(0, -1)}; "
                f"rechts {w(0, 1)}; unten {w(1, -1)}, {w(1, 0)}, {w(1, 1)}")

    def am_rand(self, p):
        return (p not in self.offen and p not in self.fahnen
                and any(q in self.offen for q in nachbarn(p)))

    def taste(self, taste):
        """The words spoken for a key, [] for none."""
        if taste == "alt+n":
            self.neu()
            return [self.name(self.pos) + ".", "16 × 16 Zellen, 40 Minen. Pfeiltasten wählen "
                    "eine Zelle, die Ziffern 7, 9, 1 und 3 schräg, W die nächste verdeckte am "
                    "Rand, N nennt ihre Nachbarn."]
        if taste == "n":
            return [self.nachbarn_zeile(self.pos)]
        if taste == "Tab":
            return [self.name(self.pos)]
        if taste in ("w", "shift+w"):
            schritt_ = -1 if taste == "shift+w" else 1
            for k in range(1, SEITE * SEITE):
                q = (self.pos + k * schritt_) % (SEITE * SEITE)
                if self.am_rand(q):
                    self.pos = q
                    return [self.name(q) + ".", self.nachbarn_zeile(q) + "."]
            return ["Keine andere verdeckte Zelle am Rand"]
        if taste in ("KP_Divide", "KP_Multiply"):
            return self.klick(taste == "KP_Multiply")
        q = schritt(taste, self.pos)
        if q is None:
            return ["Rand"]
        self.pos = q
        zahl_am_rand = (q in self.offen and self.wort(q).isdigit()
                        and any(r not in self.offen and r not in self.fahnen for r in nachbarn(q)))
        if self.am_rand(q) or zahl_am_rand:
            return [self.name(q) + ".", self.nachbarn_zeile(q) + "."]
        return [self.name(q)]

    def klick(self, rechts):
        p = self.pos
        if self.ende or p in self.offen:
            return []
        neuigkeit = ""
        if rechts:
            self.fahnen ^= {p}
            if self.fahnen == self.minen:
                self.ende = neuigkeit = "Gewonnen! Alle Minen gefunden."
        elif p not in self.fahnen:
            vorher = len(self.offen)
            stapel = [p]
            while stapel:
                q = stapel.pop()
                if q in self.offen or q in self.fahnen:
                    continue
                self.offen.add(q)
                if q not in self.minen and not any(r in self.minen for r in nachbarn(q)):
                    stapel.extend(nachbarn(q))
            if p in self.minen:
                self.ende = neuigkeit = "Leider verloren!"
            elif len(self.offen) - vorher > 1:
                neuigkeit = f"{len(self.offen) - vorher} Zellen aufgedeckt"
        else:
            return []
        return [self.name(p) + "."] + ([neuigkeit + "."] if neuigkeit else [])

    def widerspruch(self, modell):
        """A cell the model knows otherwise than it is, or None."""
        for p, w in enumerate(modell.zelle):
            wahr = self.wort(p)
            if w == VERDECKT and wahr != "verdeckt" or w == FAHNE and wahr != "Fahne" \
                    or w == OFFEN and p not in self.offen \
                    or isinstance(w, int) and zustand_aus_wort(wahr) != w:
                return f"{divmod(p, SEITE)}: Modell {w}, Spiel {wahr}"
        return None


class OrcaNachbild:
    """Stands in for Orca with a Nachbild: a key's words are there as soon as it is sent."""

    def __init__(self, seed):
        self.spiel = Nachbild(seed)
        self.ereignisse = [(0.0, None, "sprache", self.spiel.name(0))]
        self.bedingung = threading.Condition()
        self.log_fehler = None

    def senden(self, taste):
        for text in self.spiel.taste(taste):
            self.ereignisse.append((time.time(), None, "sprache", text))

    def marke(self):
        return len(self.ereignisse)

    def warten(self, ab, passt, sekunden):
        return next((i for i in range(ab, len(self.ereignisse)) if passt(self.ereignisse[i])),
                    None)

    def ruhe(self, sekunden, hoechstens):
        pass

    def lebt(self):
        return True

    def ende(self):
        pass


class Spieler:
    def __init__(self, args):
        self.args = args
        self.orca = None
        self.spiel = None
        self.modell = Modell()
        self.tasten = []      # (time, key, kind)
        self.klicks = []      # dicts: key, cell, sent, spoken_after, mouse, changed
        self.spiele = []      # "gewonnen" / "verloren" / "abgebrochen"
        self.zuege = 0
        self.beispiele = collections.defaultdict(list)
        self.gesehen = 0      # events already applied to the model
        self.fenster = None
        self.brett = None
        self.brett_geschaetzt = False
        self.ende_gehoert = None
        self.letzte_art, self.letzte_taste = "neu", None
        self.n_geht = None      # whether the game has the neighbours key
        self.n_fehlt = 0
        self.spaet = 0          # keys whose answer took longer than 2 s
        self.ratlos = 0
        self.fenster_ohne_fokus = 0
        self.protokoll = open(os.path.join(args.ausgabe, "spieler.log"), "w")
        self.start_zeit = time.monotonic()

    def log(self, text):
        try:
            self.protokoll.write(f"{datetime.datetime.now():%H:%M:%S.%f} {text}\n")
            self.protokoll.flush()
        except OSError:
            pass

    # --- processes -----------------------------------------------------------------------
    def nachbild_starten(self, seed):
        """Plays against a Nachbild instead of the game under Orca."""
        self.orca = OrcaNachbild(seed)
        self.neues_spiel_hoeren(0, erstes=True)

    def starten(self):
        # Orca runs once per user: it refuses to start beside another user's session Orca of
        # the same account (a test on this machine, say). Wait for it rather than replace it.
        for versuch in range(60):
            andere = subprocess.run(["pgrep", "-u", str(os.getuid()), "-x", "orca"],
                                    capture_output=True, text=True).stdout.split()
            if not andere:
                self.orca = Orca(self.args.arbeit, os.path.join(self.args.ausgabe, "orca.log.gz"))
                if self.orca.warten(0, lambda e: e[2] == "bereit", 30) is not None:
                    break
                self.orca.ende()
                self.orca = None
            if versuch == 0:
                print("ein anderes Orca läuft unter diesem Konto; es wird gewartet",
                      file=sys.stderr, flush=True)
            time.sleep(10)
        else:
            raise RuntimeError("Orca wurde nicht bereit: ein anderes Orca läuft")
        time.sleep(1.0)
        umgebung = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        umgebung.pop("QT_QPA_PLATFORM", None)
        self.spiel_log = open(os.path.join(self.args.ausgabe, "spiel.log"), "w")
        ab = self.orca.marke()
        self.spiel = subprocess.Popen([self.args.spiel], env=umgebung, stdout=self.spiel_log,
                                      stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.fenster_suchen()
        self.neues_spiel_hoeren(ab, erstes=True)

    def fenster_suchen(self):
        for _ in range(150):
            r = subprocess.run(["xdotool", "search", "--onlyvisible", "--pid",
                                str(self.spiel.pid)], capture_output=True, text=True)
            if r.stdout.split():
                self.fenster = r.stdout.split()[0]
                break
            if self.spiel.poll() is not None:
                raise RuntimeError("das Spiel endete vor seinem Fenster")
            time.sleep(0.1)
        else:
            raise RuntimeError("kein Fenster des Spiels")
        time.sleep(0.5)
        info = subprocess.run(["xwininfo", "-id", self.fenster], capture_output=True,
                              text=True).stdout
        x = int(re.search(r"Absolute upper-left X:\s*(-?\d+)", info).group(1))
        y = int(re.search(r"Absolute upper-left Y:\s*(-?\d+)", info).group(1))
        if self.args.brett:
            ex, ey, _, _, schritt_, groesse = (int(v) for v in self.args.brett.split())
            self.brett = (x + ex, y + ey, schritt_, groesse)
        self.log(f"Fenster {self.fenster} bei {x},{y}; Brett {self.brett}")

    def ende(self):
        if self.spiel:
            beenden(self.spiel)
        if self.orca:
            self.orca.ende()

    # --- hearing -------------------------------------------------------------------------
    def hoeren(self):
        """Applies what was spoken since last time to the model; returns the new texts."""
        with self.orca.bedingung:
            neu = self.orca.ereignisse[self.gesehen:]
            self.gesehen = len(self.orca.ereignisse)
        texte = []
        for _, _, art, daten in neu:
            if art != "sprache":
                continue
            texte.append(daten)
            self.log(f"  hört: {daten}")
            kind = art_der_rede(daten)
            if kind == "Nachbarn" and self.letzte_taste in ("w", "shift+w"):
                kind = "w-Nachbarn"
            if kind == "Zelle":
                kind = {"klick": "Klickergebnis", "neu": "Spielbeginn"}.get(
                    self.letzte_art, "w-Sprung" if self.letzte_taste in ("w", "shift+w")
                    else "Gehen")
            if len(self.beispiele[kind]) < 4 and daten not in self.beispiele[kind]:
                self.beispiele[kind].append(daten)
            if MUSTER["gewonnen"].search(daten):
                self.ende_gehoert = "gewonnen"
            elif MUSTER["verloren"].search(daten):
                self.ende_gehoert = "verloren"
        return texte

    def taste(self, taste, art, ziel=None):
        """Sends one key and waits until Orca speaks its answer; returns
        (texts heard, index of the first event after the key, time sent)."""
        self.hoeren()
        ab = self.orca.marke()
        gesendet = time.time()
        if isinstance(self.orca, OrcaNachbild):
            self.orca.senden(taste)
        else:
            # Without --clearmodifiers: xdotool counts mouse buttons among the modifiers it
            # restores after the key, and reads them again at that moment, so a button that
            # Orca's click still holds down is pressed a second time (a flag set and taken).
            subprocess.run(["xdotool", "key", taste], check=False)
        self.tasten.append((gesendet, taste, art))
        self.letzte_art, self.letzte_taste = art, taste
        self.log(f"Taste {taste} ({art})")

        def antwort(e):
            if e[2] != "sprache":
                return False
            t = e[3]
            if art == "gehen":
                if ziel is not None:
                    return any(z * SEITE + s == ziel for z, s, _ in zellen_im_text(t))
                return bool(MUSTER["zelle"].search(t) or MUSTER["rand"].match(t)
                            or MUSTER["kein_rand"].search(t))
            if art == "lesen":
                return bool(MUSTER["nachbarn"].search(t))
            return bool(MUSTER["zelle"].search(t))
        # A click's result waits longest: Orca's call that makes the click now and then hangs
        # for three seconds in the accessibility registry, and a player who has heard no result
        # yet gives it that long before the next key, which would take the result's place.
        i = self.orca.warten(ab, antwort, {"neu": 5.0, "klick": 4.0}.get(art, 2.0))
        # Whatever belongs to the same answer (a count, the end of the game) follows closely.
        self.orca.ruhe(0.15 if art != "klick" else 0.3, 1.5)
        return i, ab, gesendet

    def gehen(self, ziel, versuche=3):
        """Walks the reader to ziel along the shortest key sequence the model knows."""
        for _ in range(versuche):
            if self.modell.pos == ziel:
                return True
            weg = self.modell.wege(self.modell.pos).get(ziel)
            if weg is None:
                return False
            for t in weg:
                if t in ("w", "shift+w"):
                    erwartet = self.modell.w_ziel(self.modell.pos, t == "shift+w")
                    self.w_druecken(t)
                else:
                    von, erwartet = self.modell.pos, schritt(t, self.modell.pos)
                    i, _, _ = self.taste(t, "gehen", erwartet)
                    if (i is not None and erwartet is not None
                            and self.modell.am_rand(erwartet, vermutet=True)):
                        self.nachbarn_abwarten(i)
                    self.auswerten(self.hoeren())
                    if i is None:
                        self.nachholen()
                    if self.modell.pos == von:
                        # Silence where a step was due: the keyboard is off the board (now and
                        # then in the menu bar after Alt+N); Tab brings it back to the cell.
                        self.taste("Tab", "gehen")
                        self.auswerten(self.hoeren())
                if self.modell.pos != erwartet:
                    self.log(f"  Weg gestört: erwartet {erwartet}, bei {self.modell.pos}")
                    break
        return self.modell.pos == ziel

    def w_druecken(self, taste):
        """W or Shift+W: the cell it reaches is spoken with its neighbours, wherever the model
        expected it; the cells it passed over are no covered cells on the edge."""
        von = self.modell.pos
        i, _, _ = self.taste(taste, "gehen")
        if i is not None and MUSTER["zelle"].search(self.orca.ereignisse[i][3]):
            self.nachbarn_abwarten(i)
        texte = self.hoeren()
        self.auswerten(texte)
        if i is None:
            self.nachholen()
            return
        if any(MUSTER["kein_rand"].search(t) for t in texte):
            self.modell.w_gehoert(von, None, taste == "shift+w")
        elif von is not None and self.modell.pos != von:
            self.modell.w_gehoert(von, self.modell.pos, taste == "shift+w")

    def nachbarn_abwarten(self, i):
        """Orca logs a cell's news as a line of its own after the name: both are to be heard,
        or the neighbours would be put beside the cell of the next key."""
        self.orca.warten(i, lambda e: e[2] == "sprache" and MUSTER["nachbarn"].search(e[3]), 1.0)

    def nachholen(self, klick=None):
        """Speech that did not come in time may still come: a key sent before it has been
        heard would leave the player unsure where the reader is, so wait for quiet."""
        self.spaet += 1
        self.log("  keine Antwort in der Frist; es wird auf Ruhe gewartet")
        self.orca.ruhe(0.7, 8.0)
        self.auswerten(self.hoeren(), klick)

    def auswerten(self, texte, klick=None):
        self.modell.auswerten(texte, klick)

    # --- game flow -----------------------------------------------------------------------
    def neues_spiel_hoeren(self, ab, erstes=False):
        """After the start or Alt+n: the board is new, the reader's cell is spoken."""
        self.modell = Modell()
        self.ende_gehoert = None
        def zelle_gesprochen(e):
            return e[2] == "sprache" and MUSTER["zelle"].search(e[3])
        i = self.orca.warten(ab, zelle_gesprochen, 20 if erstes else 4)
        if i is None and erstes:
            # Now and then the new window is not made active, and Orca, hearing of no active
            # window, says nothing: the desktop's part, done as a window manager would.
            self.log("  das Fenster ist nicht aktiv; es wird aktiviert")
            self.fenster_ohne_fokus += 1
            ab = self.orca.marke()
            subprocess.run(["xdotool", "windowactivate", "--sync", self.fenster],
                           capture_output=True, timeout=10)
            i = self.orca.warten(ab, zelle_gesprochen, 5)
        if i is None:
            # Older builds leave the focus in the menu; Tab gives it back to the board.
            self.taste("Tab", "neu")
        self.orca.ruhe(0.5, 3)
        texte = self.hoeren()
        for t in texte:
            for z, s, _ in zellen_im_text(t):
                self.modell.pos = z * SEITE + s
        # Speech from the game before this one says nothing of the new board.
        self.modell.zelle = [VERDECKT] * (SEITE * SEITE)
        if self.modell.pos is None:
            self.zur_ecke()

    def zur_ecke(self):
        """Ctrl+Home: the top-left cell is spoken, or the edge when the reader is there."""
        self.taste("ctrl+Home", "gehen")
        texte = self.hoeren()
        self.auswerten(texte)
        if any(MUSTER["rand"].match(t) for t in texte):
            self.modell.pos = 0

    def klicken(self, p, taste):
        if not self.gehen(p):
            # A cell the reader cannot reach, time after time, ends the game as one given up.
            self.ratlos += 1
            return False
        self.ratlos = 0
        vorher = self.modell.zelle[p]
        i, ab, gesendet = self.taste(taste, "klick")
        texte = self.hoeren()
        eintrag = {"taste": taste, "zelle": p, "gesendet": gesendet, "gesprochen": None,
                   "maus": None, "ort": None, "kein_ort": False}
        with self.orca.bedingung:
            ereignisse = self.orca.ereignisse[ab:]
        for empfangen, orca_zeit, art, daten in ereignisse:
            if art == "ort" and eintrag["maus"] is None:
                eintrag["ort"] = daten
            if art == "maus" and eintrag["maus"] is None:
                eintrag["maus"] = daten
            if art == "sprache" and MUSTER["nicht_gefunden"].search(daten):
                eintrag["kein_ort"] = True
            if (art == "sprache" and eintrag["gesprochen"] is None
                    and any(z * SEITE + s == p for z, s, _ in zellen_im_text(daten))):
                eintrag["gesprochen"] = (orca_zeit or empfangen) - gesendet
        if eintrag["gesprochen"] is not None and eintrag["gesprochen"] > 2.0:
            eintrag["gesprochen"] = None
        self.auswerten(texte, klick=p)
        if eintrag["gesprochen"] is None:
            self.nachholen(klick=p)
            with self.orca.bedingung:
                spaeter = self.orca.ereignisse[ab:]
            eintrag["nie_gesprochen"] = not any(
                art == "sprache" and any(z * SEITE + s == p for z, s, _ in zellen_im_text(d))
                for _, _, art, d in spaeter)
        if eintrag["gesprochen"] is None and self.modell.zelle[p] == vorher \
                and self.ende_gehoert is None:
            # The result went unspoken: leave the cell and come back to hear it.
            self.log("  Ergebnis nicht gesprochen; die Zelle wird neu gelesen")
            self.neu_lesen(p)
            neu = self.modell.zelle[p]
            if vorher in (VERDECKT, UNBEKANNT) and isinstance(neu, int):
                self.modell.zelle[p] = vorher
                self.modell.aufgedeckt(p, neu, None)
        eintrag["veraendert"] = (self.modell.zelle[p] != vorher) or self.ende_gehoert is not None
        self.klicks.append(eintrag)
        if eintrag["veraendert"]:
            self.zuege += 1
        return True

    def neu_lesen(self, p):
        """Hears the reader's cell again by a step away and back."""
        # Orca's where-am-I would repeat the words the cell had when the reader met it: the
        # game gives a changed cell a new object and the old one keeps its name.
        umweg = "Left" if p % SEITE else "Right"
        for taste in (umweg, "Right" if umweg == "Left" else "Left"):
            i, _, _ = self.taste(taste, "gehen")
            self.auswerten(self.hoeren())
            if i is None:
                self.nachholen()

    def lesen(self, p):
        """Goes to p and asks for its neighbours."""
        if not self.gehen(p):
            return
        i, _, _ = self.taste("n", "lesen")
        self.auswerten(self.hoeren())
        if i is None:
            # A game without the neighbours key: from now on the player reads by walking.
            self.n_fehlt += 1
            if self.n_fehlt >= 2:
                self.n_geht = False
                self.log("  n bleibt stumm; es wird nur noch gegangen")
        else:
            self.n_geht = True

    def zug(self):
        """One decision: act on a deduction, read what is missing, or guess."""
        m = self.modell
        if m.pos is None:
            self.zur_ecke()
            if m.pos is None:
                self.ratlos += 1
                return
        sicher, minen = m.folgerungen()
        wege = m.wege(m.pos)
        if sicher or minen:
            p, art = self.naechstes_ziel(sicher, minen, wege)
            self.log(f"Folgerung: {'Mine' if art else 'sicher'} {divmod(p, SEITE)}")
            self.klicken(p, "KP_Multiply" if art else "KP_Divide")
            return
        unklar = m.unklar()
        if unklar and self.erkunden(unklar, wege):
            return
        risiko = m.risiko()
        if not risiko:
            # Nothing covered as far as the model knows, yet the game goes on: hear the board
            # again from the first cell.
            self.log("nichts mehr zu tun")
            self.ratlos += 1
            self.modell.zelle = [UNBEKANNT if w == VERDECKT else w for w in self.modell.zelle]
            self.zur_ecke()
            return
        sicher_gezaehlt = [p for p, w in risiko.items() if w == 0.0]
        minen_gezaehlt = [p for p, w in risiko.items() if w == 1.0]
        if sicher_gezaehlt or minen_gezaehlt:
            ziele = [(len(wege.get(p, [0] * 99)), 0, p) for p in sicher_gezaehlt] + \
                    [(len(wege.get(p, [0] * 99)), 1, p) for p in minen_gezaehlt]
            _, art, p = min(ziele)
            self.log(f"Gezählt: {'Mine' if art else 'sicher'} {divmod(p, SEITE)}")
            self.klicken(p, "KP_Multiply" if art else "KP_Divide")
            return
        if all(w == VERDECKT for w in m.zelle):
            ecken = [0, SEITE - 1, SEITE * (SEITE - 1), SEITE * SEITE - 1,
                     (SEITE // 2) * SEITE + SEITE // 2]
            p = min(ecken, key=lambda q: len(wege.get(q, [0] * 99)))
        else:
            p = min(risiko, key=lambda q: (round(risiko[q], 3), len(wege.get(q, [0] * 99))))
        self.log(f"Raten: {divmod(p, SEITE)} Risiko {risiko[p]:.2f}")
        self.klicken(p, "KP_Divide")

    def naechstes_ziel(self, sicher, minen, wege):
        """The cell to click next and whether it is a mine: the reader's own cell if it is one,
        else the one whose keys, and those from it to the next, are fewest. A click changes
        where W stops, so the way on is counted on the board as the click leaves it."""
        m = self.modell
        ziele = sorted((len(wege.get(p, [0] * 99)), art, p)
                       for art, zellen in ((0, sicher), (1, minen)) for p in zellen)
        if ziele[0][0] == 0 or len(ziele) == 1:
            return ziele[0][2], ziele[0][1]
        bestes = None
        for kosten, art, p in ziele[:8]:
            danach = list(m.zelle)
            danach[p] = FAHNE if art else OFFEN
            weiter = m.wege(p, danach)
            naechste = min(len(weiter.get(q, [0] * 99)) for _, _, q in ziele if q != p)
            wert = (kosten + naechste, kosten, art, p)
            if bestes is None or wert < bestes:
                bestes = wert
        return bestes[3], bestes[2]

    def erkunden(self, unklar, wege):
        """Hears the cells worth hearing for the fewest keys each: W speaks the cell it reaches
        with its neighbours, and so does any key that reaches a cell on the edge; elsewhere a
        key speaks the cell alone, N the neighbours where the reader stands. Returns False when
        none can be reached."""
        m = self.modell
        kandidaten = []  # (cells heard, keys, key sequence, N after it)
        for taste in ("w", "shift+w"):
            ziel = m.w_ziel(m.pos, taste == "shift+w", vermutet=True)
            if ziel is not None:
                gewinn = len(unklar & ({ziel} | set(nachbarn(ziel))))
                kandidaten.append((gewinn, 1, [taste], False))
        for q, weg in wege.items():
            mit_nachbarn = bool(weg) and (weg[-1] in ("w", "shift+w") or m.am_rand(q))
            if weg:
                gehoert = {q} | set(nachbarn(q)) if mit_nachbarn else {q}
                kandidaten.append((len(unklar & gehoert), len(weg), weg, False))
            if not mit_nachbarn and self.n_geht is not False:
                kandidaten.append((len(unklar & set(nachbarn(q))), len(weg) + 1, weg, True))
        kandidaten = [k for k in kandidaten if k[0] > 0]
        if not kandidaten:
            return False
        gewinn, kosten, weg, lesen = max(kandidaten, key=lambda k: (k[0] / k[1], -k[1]))
        self.log(f"Erkunden: {' '.join(weg)}{' n' if lesen else ''} für {gewinn} Zellen")
        if weg == ["w"] or weg == ["shift+w"]:
            self.w_druecken(weg[0])
            return True
        ziel = m.pos
        for t in weg:
            ziel = m.w_ziel(ziel, t == "shift+w") if t in ("w", "shift+w") else schritt(t, ziel)
        if self.gehen(ziel, versuche=1) and lesen:
            self.lesen(ziel)
        return True

    def rand_probe(self):
        """One step off the board, once a run: the player never needs it, the report shows
        what the game says there."""
        if self.modell.pos is not None and self.modell.pos < SEITE:
            self.taste("Up", "gehen")
            self.auswerten(self.hoeren())

    def spielen(self):
        self.rand_probe()
        grenze = time.monotonic() + 60 * self.args.minuten
        while (len(self.spiele) < self.args.spiele and self.spiele.count("gewonnen") < self.args.siege
               and time.monotonic() < grenze):
            zuege_im_spiel = 0
            self.ratlos = 0
            while self.ende_gehoert is None and time.monotonic() < grenze:
                vorher = self.zuege
                self.zug()
                zuege_im_spiel += 1
                if zuege_im_spiel > 3000:
                    break
                self.hoeren()
                if isinstance(self.orca, OrcaNachbild):
                    fehler = self.orca.spiel.widerspruch(self.modell)
                    if fehler:
                        raise RuntimeError(f"das Modell irrt: {fehler}")
                elif self.spiel.poll() is not None:
                    raise RuntimeError("das Spiel ist beendet")
                if not self.orca.lebt():
                    raise RuntimeError("Orca ist beendet, oder sein Protokoll reißt ab")
                if self.ratlos >= 3:
                    self.log("das Modell findet keine verdeckte Zelle mehr; Spiel abgebrochen")
                    break
            ergebnis = self.ende_gehoert or "abgebrochen"
            self.spiele.append(ergebnis)
            self.log(f"Spiel {len(self.spiele)}: {ergebnis}")
            print(f"Spiel {len(self.spiele)}: {ergebnis}, {self.zuege} Züge bisher, "
                  f"{len(self.tasten)} Tasten", flush=True)
            if (len(self.spiele) < self.args.spiele and self.spiele.count("gewonnen") < self.args.siege
                    and time.monotonic() < grenze):
                if not isinstance(self.orca, OrcaNachbild):
                    time.sleep(0.5)
                ab = self.orca.marke()
                self.hoeren()
                self.taste("alt+n", "neu")
                self.neues_spiel_hoeren(ab)

    # --- figures -------------------------------------------------------------------------
    def brett_aus_klicks(self):
        """Without the game's layout, the grid the clicks themselves lie on: the board is
        regular, so a click off it stands out against the others."""
        punkte = [(k["ort"] if k["ort"] is not None else k["zelle"], k["maus"][1], k["maus"][2])
                  for k in self.klicks
                  if k["maus"] and k["maus"][1:] != (0, 0)]
        abstaende = []
        for (p1, x1, y1), (p2, x2, y2) in zip(punkte, punkte[1:]):
            if p1 % SEITE != p2 % SEITE:
                abstaende.append((x2 - x1) / (p2 % SEITE - p1 % SEITE))
            if p1 // SEITE != p2 // SEITE:
                abstaende.append((y2 - y1) / (p2 // SEITE - p1 // SEITE))
        if not abstaende:
            return None
        schritt_ = statistics.median(abstaende)
        if schritt_ < 4:
            return None
        x0 = statistics.median(x - schritt_ * (p % SEITE) for p, x, _ in punkte)
        y0 = statistics.median(y - schritt_ * (p // SEITE) for p, _, y in punkte)
        # As the layout gives it: the first cell's corner, the pitch and a cell's size.
        return (round(x0 - schritt_ / 2), round(y0 - schritt_ / 2), schritt_, schritt_)

    def fehlklick(self, k):
        if k["maus"] is None:
            return "kein Mausereignis"
        _, x, y = k["maus"]
        if (x, y) == (0, 0):
            return "0,0"
        if self.brett:
            bx, by, schritt_, groesse = self.brett
            z, s = divmod(k["ort"] if k["ort"] is not None else k["zelle"], SEITE)
            if not (bx + s * schritt_ <= x < bx + s * schritt_ + groesse
                    and by + z * schritt_ <= y < by + z * schritt_ + groesse):
                return f"{x},{y} außerhalb von Zeile {z + 1}, Spalte {s + 1}"
        return None

    def zahlen(self):
        def quantil(werte, q):
            if not werte:
                return None
            w = sorted(werte)
            return w[min(len(w) - 1, int(q * len(w)))]
        # Keys per move: every key up to and including a move's click, charged to that move.
        tasten_je_zug, laufend = [], 0
        klick_zeiten = {k["gesendet"]: k for k in self.klicks}
        for t, _, art in self.tasten:
            laufend += 1
            k = klick_zeiten.get(t)
            if k is not None and k["veraendert"]:
                tasten_je_zug.append(laufend)
                laufend = 0
        if self.brett is None:
            self.brett = self.brett_aus_klicks()
            self.brett_geschaetzt = True
        spoken = [k["gesprochen"] for k in self.klicks if k["gesprochen"] is not None]
        mit_alarm = [k["gesprochen"] for k in self.klicks
                     if k["gesprochen"] is not None and k["kein_ort"]]
        ohne_alarm = [k["gesprochen"] for k in self.klicks
                      if k["gesprochen"] is not None and not k["kein_ort"]]
        fehl = [(k, self.fehlklick(k)) for k in self.klicks]
        fehl = [(k, f) for k, f in fehl if f]
        z = {
            "spiele": len(self.spiele),
            "gewonnen": self.spiele.count("gewonnen"),
            "verloren": self.spiele.count("verloren"),
            "abgebrochen": self.spiele.count("abgebrochen"),
            "tasten": len(self.tasten),
            "klicks": len(self.klicks),
            "klicks_ohne_wirkung": sum(1 for k in self.klicks if not k["veraendert"]),
            "zuege": self.zuege,
            "tasten_je_zug": round(len(self.tasten) / max(1, self.zuege), 2),
            "tasten_je_zug_median": quantil(tasten_je_zug, 0.5),
            "tasten_je_zug_p90": quantil(tasten_je_zug, 0.9),
            "klicks_daneben": len(fehl),
            "klicks_lage": ("unbekannt" if self.brett is None else
                            "aus den Klicks" if self.brett_geschaetzt else "aus dem Spiel"),
            "klicks_andere_zelle_als_geplant": sum(
                1 for k in self.klicks if k["ort"] is not None and k["ort"] != k["zelle"]),
            "orca_kein_ort": sum(1 for k in self.klicks if k["kein_ort"]),
            "tasten_antwort_ueber_2s": self.spaet,
            "fenster_ohne_fokus_beim_start": self.fenster_ohne_fokus,
            "ergebnis_nicht_gesprochen": sum(1 for k in self.klicks if k["gesprochen"] is None),
            "ergebnis_nie_gesprochen": sum(1 for k in self.klicks if k.get("nie_gesprochen")),
            "klick_bis_sprache_ms_median": round(1000 * statistics.median(spoken)) if spoken else None,
            "klick_bis_sprache_ms_p90": round(1000 * quantil(spoken, 0.9)) if spoken else None,
            "klick_bis_sprache_ms_median_mit_kein_ort":
                round(1000 * statistics.median(mit_alarm)) if mit_alarm else None,
            "klick_bis_sprache_ms_median_ohne_kein_ort":
                round(1000 * statistics.median(ohne_alarm)) if ohne_alarm else None,
            "minuten": round((time.monotonic() - self.start_zeit) / 60, 1),
        }
        return z, fehl


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--spiel")
    ap.add_argument("--arbeit", help="a private folder for Orca's settings")
    ap.add_argument("--ausgabe", default=None,
                    help="where the logs stay (default: orca-lauf-TIME here; the imitation "
                         "keeps none)")
    ap.add_argument("--spiele", type=int, default=12, help="at most this many games")
    ap.add_argument("--siege", type=int, default=3, help="stop after this many wins")
    ap.add_argument("--minuten", type=float, default=30, help="stop after this many minutes")
    ap.add_argument("--brett", default=os.environ.get("GRUNDWACHT_BRETT"),
                    help="the board's layout as brett_geometrie prints it")
    ap.add_argument("--selbsttest", action="store_true")
    ap.add_argument("--nachbild", type=int, metavar="SAAT",
                    help="play against the game's words imitated in Python, not the game under "
                         "Orca: checks the player's logic in seconds, gives no figures that count")
    args = ap.parse_args()
    if args.selbsttest:
        selbsttest()
        return 0
    if args.nachbild is not None:
        # Many short runs are the point of the imitation: its log stays only where asked for.
        with tempfile.TemporaryDirectory(prefix="orca-nachbild-") as vorlaeufig:
            behalten = args.ausgabe is not None
            args.ausgabe = args.ausgabe or vorlaeufig
            os.makedirs(args.ausgabe, exist_ok=True)
            spieler = Spieler(args)
            spieler.nachbild_starten(args.nachbild)
            spieler.spielen()
            z, _ = spieler.zahlen()
            print(json.dumps({k: z[k] for k in ("spiele", "gewonnen", "verloren", "abgebrochen",
                                                "tasten", "zuege", "tasten_je_zug",
                                                "tasten_je_zug_median", "tasten_je_zug_p90")}))
            if behalten:
                print(f"Protokoll: {args.ausgabe}/spieler.log")
        return 0
    selbsttest()
    if args.ausgabe is None:
        args.ausgabe = os.path.abspath(f"orca-lauf-{time.strftime('%Y%m%d-%H%M%S')}")
    os.makedirs(args.ausgabe, exist_ok=True)
    def beenden(*_):
        raise KeyboardInterrupt
    # Ended from outside, the player still ends the game and Orca and prints its figures.
    signal.signal(signal.SIGTERM, beenden)
    spieler = Spieler(args)
    try:
        spieler.starten()
        spieler.spielen()
    except (RuntimeError, KeyboardInterrupt) as fehler:
        print(f"abgebrochen: {fehler}", file=sys.stderr)
    finally:
        spieler.ende()
    z, fehl = spieler.zahlen()
    print()
    print(f"Spiele {z['spiele']}: gewonnen {z['gewonnen']}, verloren {z['verloren']}, "
          f"abgebrochen {z['abgebrochen']}  ({z['minuten']} min)")
    print(f"Tasten je Zug: {z['tasten_je_zug']} im Mittel, Median {z['tasten_je_zug_median']}, "
          f"p90 {z['tasten_je_zug_p90']}  ({z['tasten']} Tasten, {z['zuege']} Züge, "
          f"{z['klicks']} Klicktasten, {z['klicks_ohne_wirkung']} ohne Wirkung)")
    print(f"Klicks daneben: {z['klicks_daneben']} (Lage der Zellen {z['klicks_lage']})")
    for k, f in fehl[:5]:
        print(f"  {k['taste']} bei Zeile {k['zelle'] // SEITE + 1}, Spalte {k['zelle'] % SEITE + 1}: {f}")
    print(f"Klicks, bei denen Orcas Zelle nicht die geplante war: "
          f"{z['klicks_andere_zelle_als_geplant']}")
    print(f"Klicks mit Orcas \"Could not find current location\": {z['orca_kein_ort']}")
    print(f"Klickergebnis nicht binnen 2 s gesprochen: {z['ergebnis_nicht_gesprochen']}, "
          f"gar nicht: {z['ergebnis_nie_gesprochen']}")
    print(f"Tasten, deren Antwort länger als 2 s ausblieb: {z['tasten_antwort_ueber_2s']}")
    print(f"Klick bis Sprache: Median {z['klick_bis_sprache_ms_median']} ms, "
          f"p90 {z['klick_bis_sprache_ms_p90']} ms")
    print(f"  mit Orcas \"Could not find current location\" "
          f"{z['klick_bis_sprache_ms_median_mit_kein_ort']} ms, ohne "
          f"{z['klick_bis_sprache_ms_median_ohne_kein_ort']} ms (Median)")
    print("Beispiele der Sprache:")
    for art, texte in spieler.beispiele.items():
        for t in texte[:3]:
            print(f"  {art:12} {t}")
    print(f"Protokolle: {args.ausgabe}/orca.log.gz (Orca roh), spieler.log")
    if spieler.orca and spieler.orca.log_fehler:
        print(f"Orcas Protokoll unvollständig: {spieler.orca.log_fehler}")
    print(json.dumps(z, ensure_ascii=False))
    return 0


if __name__ == "__main__":
    sys.exit(main())
