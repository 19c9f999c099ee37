"""The player's decisions: act on what the numbers prove, hear what is missing for the fewest
keys, or guess the least risky cell; and the games one after another until the run ends."""
import time

from .brett import (FAHNE, G_TASTEN, OFFEN, SEITE, UNBEKANNT, VERDECKT, W_TASTEN, nachbarn,
                    schritt)
from .folgern import folgerungen, risiko
from .sitzung import Sitzung
from .wege import wege as wege_von


class Spieler(Sitzung):
    """Sitzung's hands and ears with a mind: spielen() plays games by zug() until the run's
    limits (args.spiele, args.siege, args.minuten)."""

    def __init__(self, args, ohr, spiel=None, fenster=None):
        super().__init__(args.ausgabe, ohr, spiel, fenster)
        self.args = args
        self.spiele = []      # "gewonnen" / "verloren" / "abgebrochen"

    def zug(self):
        """One decision: act on a deduction, read what is missing, or guess."""
        m = self.modell
        if m.pos is None:
            self.zur_ecke()
            if m.pos is None:
                self.ratlos += 1
                return
        sicher, minen = folgerungen(m)
        wege = wege_von(m, m.pos)
        if sicher or minen:
            p, art = self.naechstes_ziel(sicher, minen, wege)
            self.log(f"Folgerung: {'Mine' if art else 'sicher'} {divmod(p, SEITE)}")
            self.klicken(p, "KP_Multiply" if art else "KP_Divide")
            return
        unklar = m.unklar()
        if unklar and self.erkunden(unklar, wege):
            return
        gefahr = risiko(m)
        if not gefahr:
            # Nothing covered as far as the model knows, yet the game goes on: hear the board
            # again from the first cell.
            self.log("nichts mehr zu tun")
            self.ratlos += 1
            self.modell.zelle = [UNBEKANNT if w == VERDECKT else w for w in self.modell.zelle]
            self.zur_ecke()
            return
        sicher_gezaehlt = [p for p, w in gefahr.items() if w == 0.0]
        minen_gezaehlt = [p for p, w in gefahr.items() if w == 1.0]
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
            p = min(gefahr, key=lambda q: (round(gefahr[q], 3), len(wege.get(q, [0] * 99))))
        self.log(f"Raten: {divmod(p, SEITE)} Risiko {gefahr[p]:.2f}")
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
            weiter = wege_von(m, p, danach)
            naechste = min(len(weiter.get(q, [0] * 99)) for _, _, q in ziele if q != p)
            wert = (kosten + naechste, kosten, art, p)
            if bestes is None or wert < bestes:
                bestes = wert
        return bestes[3], bestes[2]

    def erkunden(self, unklar, wege):
        """Hears the cells worth hearing for the fewest keys each: W and G speak the cell they
        reach with its neighbours, and so does any key that reaches a cell on the edge;
        elsewhere a key speaks the cell alone, N the neighbours where the reader stands. G goes
        only where something changed, so it comes first where it hears as much as W. Returns
        False when none can be reached."""
        m = self.modell
        kandidaten = []  # (cells heard, keys, key sequence, N after it)
        for taste in (G_TASTEN if self.g_geht else ()) + W_TASTEN:
            rueckwaerts = taste.startswith("shift+")
            ziel = (m.g_ziel(m.pos, rueckwaerts) if taste in G_TASTEN
                    else m.w_ziel(m.pos, rueckwaerts, vermutet=True))
            if ziel is not None:
                gewinn = len(unklar & ({ziel} | set(nachbarn(ziel))))
                kandidaten.append((gewinn, 1, [taste], False))
        for q, weg in wege.items():
            mit_nachbarn = bool(weg) and (weg[-1] in W_TASTEN or m.am_rand(q))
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
        if len(weg) == 1 and weg[0] in W_TASTEN + G_TASTEN:
            self.springen(weg[0], lesen=True)
            return True
        ziel = m.pos
        for t in weg:
            ziel = m.w_ziel(ziel, t == "shift+w") if t in W_TASTEN else schritt(t, ziel)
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
        """Plays until the run's limits, then tries the answers of proben()."""
        self.rand_probe()
        grenze = time.monotonic() + 60 * self.args.minuten
        while (len(self.spiele) < self.args.spiele and self.spiele.count("gewonnen") < self.args.siege
               and time.monotonic() < grenze):
            zuege_im_spiel = 0
            self.ratlos = 0
            while self.ende_gehoert is None and time.monotonic() < grenze:
                self.zug()
                zuege_im_spiel += 1
                if zuege_im_spiel > 3000:
                    break
                self.hoeren()
                if self.spiel is None:
                    # A finished board shows every cell, which the player need not have heard.
                    fehler = self.ende_gehoert is None and self.orca.widerspruch(self.modell)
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
                if self.spiel is not None:
                    time.sleep(0.5)
                ab = self.orca.marke()
                self.hoeren()
                self.taste("alt+n", "neu")
                self.neues_spiel_hoeren(ab)
        self.proben()

    def proben(self):
        """Once a run, after the games and off the figures, the answers the player never
        needs to ask for: a press on the finished board, jumps already at their target, a new
        game after the end, G with nothing changed, and a new game begun with the reader on a
        covered cell mid-game."""
        self.probe = True
        self.marken.append(self.orca.marke())  # where the last key's answer ends
        try:
            if self.ende_gehoert is not None:
                self.taste("KP_Divide", "klick")
            for taste in ("ctrl+Home", "ctrl+Home", "End", "End", "Next", "Next"):
                self.taste(taste, "gehen")
            self.hoeren()
            for _ in range(5):
                ab = self.orca.marke()
                self.taste("alt+n", "neu")
                self.neues_spiel_hoeren(ab)
                # Nothing uncovered yet, so nothing changed on the edge.
                self.taste("g", "gehen")
                self.taste("ctrl+Home", "gehen")
                self.taste("KP_Divide", "klick")
                self.hoeren()
                if self.ende_gehoert is None:
                    break
            self.taste("w", "gehen")
            ab = self.orca.marke()
            self.taste("alt+n", "neu")
            self.neues_spiel_hoeren(ab)
        finally:
            self.probe = False
