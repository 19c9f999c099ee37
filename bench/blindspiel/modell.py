"""The board as the player has heard it, and what follows from the hearing alone: which cells
a cascade opened, where W stops, which cells are still worth hearing."""
import bisect

from .brett import OFFEN, SEITE, UNBEKANNT, VERDECKT, nachbarn
from .worte import MUSTER, nachbarn_lesen, zellen_im_text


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
        # The neighbours each cell was last heard with, {cell: {neighbour: state}}: G stops
        # where they changed since, or where none were heard.
        self.gehoerte_nachbarn = {}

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

    def geaendert(self, q, gehoerte=None):
        """Whether G would stop at q, one of W's cells: its neighbours were never heard, or
        the model knows them otherwise than they were last heard. gehoerte: a record other
        than the model's own."""
        gehoert = (self.gehoerte_nachbarn if gehoerte is None else gehoerte).get(q)
        return gehoert is None or any(self.zelle[r] != w for r, w in gehoert.items())

    def g_ziel(self, pos, rueckwaerts=False):
        """Where the game's `g` goes from pos, by the model; None with no such cell."""
        rand = [q for q in self.rand(vermutet=True) if self.geaendert(q)]
        return self.w_im_rand(rand, pos, rueckwaerts)

    def w_gehoert(self, von, nach, rueckwaerts, nur_ungehoerte=False):
        """W went from von to nach (None: to no cell): no cell it passed over is a covered
        cell on the edge. nur_ungehoerte: G went, which passes over the cells heard since
        they last changed too, so only those never heard are known to be off the edge."""
        schritt_ = -1 if rueckwaerts else 1
        q = (von + schritt_) % (SEITE * SEITE)
        while q not in (von, nach):
            if nur_ungehoerte and q in self.gehoerte_nachbarn:
                q = (q + schritt_) % (SEITE * SEITE)
                continue
            self.abseits.add(q)
            if self.zelle[q] == VERDECKT and any(self.offen(r) for r in nachbarn(q)):
                # The model had it covered on the edge, the game did not stop there: what the
                # model inferred of it was wrong, and planning on it would walk in circles.
                self.zelle[q] = UNBEKANNT
            q = (q + schritt_) % (SEITE * SEITE)
        self.schliessen()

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
                gehoert = {}
                for (dz, ds), zustand in n.items():
                    z, s = z0 + dz, s0 + ds
                    if zustand is not None and 0 <= z < SEITE and 0 <= s < SEITE:
                        self.gehoert(z, s, zustand)
                        gehoert[z * SEITE + s] = zustand
                self.gehoerte_nachbarn[self.pos] = gehoert
        self.schliessen()

