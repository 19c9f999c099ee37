"""The player's hands and ears: sends one key at a time, waits for Orca's answer, puts what
was heard into the model, and keeps the record the report is made from (every key, every
click with where it landed and when its result was spoken)."""
import collections
import datetime
import os
import subprocess
import time

from .brett import SEITE, UNBEKANNT, VERDECKT, W_TASTEN, nachbarn, schritt
from .modell import Modell
from .orca import beenden
from .wege import wege, wege_der_schranke
from .worte import MUSTER, art_der_rede, zellen_im_text


class Sitzung:
    """One run: `ohr` is Orca or its stand-in, `spiel` the game's process (None with the
    stand-in) and `fenster` its window."""

    def __init__(self, ausgabe, ohr, spiel=None, fenster=None):
        self.orca = ohr
        self.spiel = spiel
        self.fenster = fenster
        self.modell = Modell()
        self.tasten = []      # (time, key, kind)
        # For each key, the index of the first event after it; one more where the probes begin.
        self.marken = []
        self.probe = False    # keys sent now only show what the game says, off the figures
        self.probe_tasten = []
        self.klicks = []      # dicts: key, cell, sent, spoken_after, mouse, changed
        self.zuege = 0
        self.beispiele = collections.defaultdict(list)
        self.gesehen = 0      # events already applied to the model
        self.ende_gehoert = None
        self.letzte_art, self.letzte_taste = "neu", None
        self.n_geht = None      # whether the game has the neighbours key
        self.g_geht = False     # whether it has G, by its help line
        self.ohne_neues = collections.Counter()  # W and G presses that told the model nothing
        # Where the reader stood when the move under way began, and what it had heard then:
        # the bound of the move counts the keys from there.
        self.zug_von, self.zug_gehoerte = None, {}
        self.n_fehlt = 0
        self.spaet = 0          # keys whose answer took longer than 2 s
        self.ratlos = 0
        self.fenster_ohne_fokus = 0
        self.brett = None       # the board on the screen: first cell's corner, pitch, size
        self.brett_geschaetzt = False
        self.protokoll = open(os.path.join(ausgabe, "spieler.log"), "w")
        self.start_zeit = time.monotonic()

    def log(self, text):
        try:
            self.protokoll.write(f"{datetime.datetime.now():%H:%M:%S.%f} {text}\n")
            self.protokoll.flush()
        except OSError:
            pass

    def ende(self):
        if self.spiel:
            beenden(self.spiel)
        if self.orca:
            self.orca.ende()

    # --- hearing -------------------------------------------------------------------------
    def hoeren(self):
        """Applies what was spoken since last time to the model; returns the new texts."""
        neu = self.orca.seit(self.gesehen)
        self.gesehen += len(neu)
        texte = []
        for _, _, art, daten in neu:
            if art == "braille":
                self.log(f"  Braille: {daten}")
                art = "Probe: Braille" if self.probe else "Braille"
                if len(self.beispiele[art]) < 4 and daten not in self.beispiele[art]:
                    self.beispiele[art].append(daten)
            if art != "sprache":
                continue
            texte.append(daten)
            self.log(f"  hört: {daten}")
            kind = art_der_rede(daten)
            sprung = {"w": "w", "shift+w": "w", "g": "g", "shift+g": "g"}.get(self.letzte_taste)
            if kind == "Nachbarn" and sprung:
                kind = f"{sprung}-Nachbarn"
            elif kind == "Nachbarn" and self.letzte_art == "klick":
                kind = "Klick-Nachbarn"
            if kind == "Zelle":
                kind = {"klick": "Klickergebnis", "neu": "Spielbeginn"}.get(
                    self.letzte_art, f"{sprung}-Sprung" if sprung else "Gehen")
            if self.probe:
                kind = "Probe: " + kind
            if MUSTER["hilfe_g"].search(daten):
                self.g_geht = True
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
        self.orca.senden(taste)
        if self.probe:
            self.probe_tasten.append((gesendet, taste, art))
        else:
            self.tasten.append((gesendet, taste, art))
            self.marken.append(ab)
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
                            or MUSTER["kein_rand"].search(t)
                            or MUSTER["kein_geaendert"].search(t))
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
            weg = wege(self.modell, self.modell.pos).get(ziel)
            if weg is None:
                return False
            for t in weg:
                if t in W_TASTEN:
                    erwartet = self.modell.w_ziel(self.modell.pos, t == "shift+w")
                    self.springen(t)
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

    def springen(self, taste, lesen=False):
        """W or G, forwards or back: the cell it reaches is spoken with its neighbours,
        wherever the model expected it; the cells W passed over are no covered cells on the
        edge, and those G passed over none that was never heard. lesen: pressed to hear, not
        on the way to a cell."""
        von, vorher = self.modell.pos, list(self.modell.zelle)
        g = taste in ("g", "shift+g")
        i, _, _ = self.taste(taste, "gehen")
        if i is not None and MUSTER["zelle"].search(self.orca.ereignisse[i][3]):
            self.nachbarn_abwarten(i)
        texte = self.hoeren()
        self.auswerten(texte)
        if i is None:
            self.nachholen()
            return
        rueckwaerts = taste.startswith("shift+")
        if any(MUSTER["kein_rand" if not g else "kein_geaendert"].search(t) for t in texte):
            self.modell.w_gehoert(von, None, rueckwaerts, nur_ungehoerte=g)
        elif von is not None and self.modell.pos != von:
            self.modell.w_gehoert(von, self.modell.pos, rueckwaerts, nur_ungehoerte=g)
        if lesen and self.modell.zelle == vorher:
            self.ohne_neues[taste[-1]] += 1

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
        self.zug_von, self.zug_gehoerte = self.modell.pos, {}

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
        # The fewest keys for this move, on the board as it was since the last move: the
        # model knows it best now, just before the click.
        schranke = self.schranke(self.modell, p)
        wahr = getattr(self.orca, "wahres_modell", None)
        schranke_wahr = self.schranke(wahr(), p) if wahr else None
        self.log(f"  Schranke {schranke}" + (f", auf dem ganzen Brett {schranke_wahr}"
                                              if wahr else ""))
        i, ab, gesendet = self.taste(taste, "klick")
        if i is not None and self.g_geht:
            ergebnis = [w for _, _, w in zellen_im_text(self.orca.ereignisse[i][3])]
            if (ergebnis and isinstance(ergebnis[0], int) and ergebnis[0] > 0
                    and any(self.modell.zelle[q] in (VERDECKT, UNBEKANNT) for q in nachbarn(p))):
                # A number on the edge comes with its neighbours, in an utterance of its own.
                self.nachbarn_abwarten(i)
        texte = self.hoeren()
        eintrag = {"taste": taste, "zelle": p, "gesendet": gesendet, "gesprochen": None,
                   "maus": None, "ort": None, "kein_ort": False, "schranke": schranke,
                   "schranke_wahr": schranke_wahr,
                   "rand_bekannt": self.modell.rand() == self.modell.rand(vermutet=True)}
        for empfangen, orca_zeit, art, daten in self.orca.seit(ab):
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
            spaeter = self.orca.seit(ab)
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
            self.zug_von, self.zug_gehoerte = self.modell.pos, dict(self.modell.gehoerte_nachbarn)
        return True

    def schranke(self, modell, p):
        """The fewest documented keys of the move under way, its click included, by modell."""
        if self.zug_von is None:
            return None
        weg = wege_der_schranke(modell, self.zug_von, self.zug_gehoerte, self.g_geht).get(p)
        return None if weg is None else len(weg) + 1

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
