#!/usr/bin/python3
"""What a screen reader finds in the game's window, through the AT-SPI bus as Orca uses it.

Run by screen_reader_test against a shown window on a known board (a wall of mines down
column 8, counted from 1), which the test deals again at each new game. Clicks go where a screen reader sends them: to the centre of a
cell's accessible extents, through the registry's mouse events.
    screen_reader.py PID
"""
import sys
import time

import pyatspi
from gi.repository import Atspi, GLib

SEITE = 16


class Fehler(Exception):
    pass


def pruefen(bedingung, meldung):
    if not bedingung:
        raise Fehler(meldung)


def warten(bedingung, sekunden=10.0):
    """Runs the bus's events until the condition holds; False when time runs out."""
    ende = time.monotonic() + sekunden
    kontext = GLib.MainContext.default()
    while time.monotonic() < ende:
        while kontext.pending():
            kontext.iteration(False)
        if bedingung():
            return True
        time.sleep(0.02)
    return bedingung()


def programm(pid):
    gefunden = []

    def suchen():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                gefunden.append(app)
                return True
        return False

    pruefen(warten(suchen), "das Programm erscheint nicht am Bus")
    return gefunden[0]


def alle(objekt):
    """The object and everything below it, but not the cells of a table."""
    yield objekt
    if objekt.getRole() == pyatspi.ROLE_TABLE:
        return
    for kind in objekt:
        yield from alle(kind)


class Ereignisse:
    """Name changes, showings and the focus, as a screen reader receives them."""

    def __init__(self):
        self.liste = []
        self.quellen = []
        self._hoerer = Atspi.EventListener.new(self._merken)
        self._hoerer.register("object:property-change:accessible-name")
        self._hoerer.register("object:state-changed:showing")
        self._hoerer.register("object:state-changed:focused")

    def _merken(self, ereignis):
        quelle = ereignis.source
        self.liste.append((ereignis.type, quelle.get_role(), quelle.get_name(), ereignis.detail1))
        self.quellen.append((ereignis.type, quelle, ereignis.detail1))

    def namen(self):
        return {n for t, r, n, _ in self.liste if t.startswith("object:property-change")}

    def zellen(self):
        """The names of the cells whose change was announced."""
        return {n for t, r, n, _ in self.liste
                if t.startswith("object:property-change") and r == Atspi.Role.TABLE_CELL}

    def fokus(self):
        """The names of the objects that took the focus, in order."""
        return [n for t, _, n, d in self.liste if t == "object:state-changed:focused" and d == 1]

    def fokus_objekte(self):
        return [q for t, q, d in self.quellen if t == "object:state-changed:focused" and d == 1]

    def gezeigt(self):
        return [(r, n) for t, r, n, d in self.liste
                if t == "object:state-changed:showing" and d == 1]

    def vergessen(self):
        warten(lambda: False, 0.3)
        self.liste.clear()
        self.quellen.clear()


def zelle(tabelle, zeile, spalte):
    """A cell by its place: the table holds its cells in reading order, one to a row, each
    named by its place, so that a reader speaks and shows one cell, not a row of 16."""
    return tabelle.getChildAtIndex(zeile * SEITE + spalte)


def zellnamen(tabelle):
    return [[zelle(tabelle, z, s).name for s in range(SEITE)] for z in range(SEITE)]


def name(zeile, spalte, ansicht):
    return f"Zeile {zeile + 1}, Spalte {spalte + 1}: {ansicht}"


def klicken(tabelle, spalte, zeile, taste):
    e = zelle(tabelle, zeile, spalte).queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(e.x + e.width // 2, e.y + e.height // 2, taste)


def unterschiede(vorher, nachher):
    return {(s, z) for z in range(SEITE) for s in range(SEITE) if vorher[z][s] != nachher[z][s]}


def zellobjekte(tabelle):
    return [[zelle(tabelle, z, s) for s in range(SEITE)] for z in range(SEITE)]


def zug(tabelle, ereignisse, spalte, zeile, taste, erwartet):
    """Clicks a cell and waits until the focus names it as expected; returns the cells that
    changed and the names of all cells. A changed cell is a new object, so that a reader that
    holds the old one hears the new state; an unchanged one keeps its object."""
    vorher = zellnamen(tabelle)
    alte = zellobjekte(tabelle)
    ereignisse.vergessen()
    klicken(tabelle, spalte, zeile, taste)
    pruefen(warten(lambda: erwartet in ereignisse.fokus()),
            f"der Fokus folgt dem Klick nicht: {ereignisse.fokus()}, nicht {erwartet!r}")
    warten(lambda: False, 0.5)
    nachher = zellnamen(tabelle)
    geaendert = unterschiede(vorher, nachher)
    neu = zellobjekte(tabelle)
    gleich = {(s, z) for z in range(SEITE) for s in range(SEITE) if alte[z][s] == neu[z][s]}
    alt_geblieben = geaendert & gleich
    pruefen(not alt_geblieben, f"geändert im alten Objekt: {sorted(alt_geblieben)[:3]}")
    # Besides: the cell now spoken, and the one left, whose news the reader has heard.
    erneuert = {(s, z) for z in range(SEITE) for s in range(SEITE)} - gleich - geaendert
    gesprochen = {(spalte, zeile), zug.leser}
    pruefen(erneuert <= gesprochen, f"erneuert ohne Änderung: {sorted(erneuert)[:3]}")
    zug.leser = (spalte, zeile)
    return geaendert, nachher


zug.leser = (0, 0)  # where the game puts the reader, with the help


def taste(name):
    """A key as the keyboard sends it to the window that has the focus."""
    keysym = {"Right": 0xFF53, "Home": 0xFF50, "n": 0x6E, "w": 0x77, "1": 0x31}[name]
    pyatspi.Registry.generateKeyboardEvent(keysym, None, pyatspi.KEY_SYM)


def fort(objekt):
    """Whether an object no longer answers: a reader that holds it takes the next focus for
    another object, however alike the two read."""
    try:
        objekt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    except Exception:
        return True
    return False


def neu_gehoert(ereignisse, vorher, name, beschreibung):
    """Whether the focus came to an object that reads `name`, then `beschreibung`, last, while
    the one reported before it, which read the same, is gone."""
    pruefen(gehoert(ereignisse, name, beschreibung),
            f"kein Fokus auf {name!r} mit {beschreibung[:30]!r}: {ereignisse.fokus()}")
    return zuletzt_fokussiert(ereignisse) != vorher and fort(vorher)


def zuletzt_fokussiert(ereignisse):
    objekte = ereignisse.fokus_objekte()
    return objekte[-1] if objekte else None


def gehoert(ereignisse, name, beschreibung):
    """Whether the focus came to an object that reads `name`, then `beschreibung`, last."""
    def da():
        o = zuletzt_fokussiert(ereignisse)
        return o is not None and o.name == name and o.description == beschreibung
    return warten(da)


def hilfe(objekt):
    try:
        return objekt.description.startswith("16 × 16 Zellen, 40 Minen.")
    except Exception:
        return False


def hilfe_von(ereignisse):
    """The help, as the object that took the focus last reads it."""
    warten(lambda: hilfe(zuletzt_fokussiert(ereignisse)))
    o = zuletzt_fokussiert(ereignisse)
    return o.description if hilfe(o) else "(keine Hilfe)"


def gemeldet(ereignisse, text):
    """Whether the status line was shown as a notification that reads `text`."""
    return warten(lambda: (Atspi.Role.NOTIFICATION, text) in ereignisse.gezeigt())


def neues_spiel(fenster, ereignisse):
    """The menu command, as a reader gives it."""
    eintraege = [o for o in alle(fenster)
                 if o.getRole() == pyatspi.ROLE_MENU_ITEM and o.name == "Neues Spiel"]
    pruefen(len(eintraege) == 1, f"{len(eintraege)} Menüeinträge \"Neues Spiel\"")
    ereignisse.vergessen()
    eintraege[0].queryAction().doAction(0)


def sichtbar(objekt):
    zustand = objekt.getState()
    return zustand.contains(pyatspi.STATE_SHOWING) and zustand.contains(pyatspi.STATE_VISIBLE)


def wie_orca_gelesen(fenster):
    """The status bar and the words of its parts as Orca finds them for Insert+KP_Enter
    (script_utilities.py, statusBar and statusBarItems through getOnScreenObjects and
    isOnScreen, Orca 43): searched from the window's last child back, not inside a table,
    taken once it is showing and visible; of its children those showing, visible, of some
    size and overlapping the bar's extents, which a reader then speaks by their names."""
    def suchen(objekt):
        if objekt.getRole() == pyatspi.ROLE_STATUS_BAR:
            return objekt
        if objekt.getRole() in (pyatspi.ROLE_TABLE, pyatspi.ROLE_TREE, pyatspi.ROLE_TREE_TABLE) \
                or objekt.getState().contains(pyatspi.STATE_MANAGES_DESCENDANTS):
            return None
        gefunden = None
        for i in range(objekt.childCount - 1, -1, -1):
            gefunden = suchen(objekt[i])
            if gefunden is not None and sichtbar(gefunden):
                break
        return gefunden

    def ueberlappen(a, b):
        return (a.x <= b.x + b.width and b.x <= a.x + a.width
                and a.y <= b.y + b.height and b.y <= a.y + a.height)

    leiste = suchen(fenster)
    if leiste is None or not sichtbar(leiste):
        return leiste, []
    flaeche = leiste.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    gelesen = []
    for teil in leiste:
        e = teil.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
        if sichtbar(teil) and e.width and e.height and ueberlappen(e, flaeche) and teil.name:
            gelesen.append(teil.name)
    return leiste, gelesen


def baum_pruefen(fenster):
    objekte = list(alle(fenster))
    tabellen = [o for o in objekte if o.getRole() == pyatspi.ROLE_TABLE]
    pruefen(len(tabellen) == 1, f"{len(tabellen)} Tabellen statt einer")
    tabelle = tabellen[0]
    pruefen(tabelle.childCount == SEITE * SEITE, f"Tabelle mit {tabelle.childCount} Kindern")
    pruefen(all(z.getRole() == pyatspi.ROLE_TABLE_CELL for z in tabelle),
            "nicht jedes Kind der Tabelle ist eine Zelle")
    # What Orca asks to find a focused cell's row, which it puts on the braille line and speaks
    # whole when the row changes: one cell to a row.
    t = tabelle.queryTable()
    pruefen((t.nRows, t.nColumns) == (SEITE * SEITE, 1), f"{t.nRows} × {t.nColumns} Zellen")
    for index in (0, SEITE + 2, SEITE * SEITE - 1):
        z = tabelle.getChildAtIndex(index)
        i = z.getIndexInParent()
        pruefen((t.getRowAtIndex(i), t.getColumnAtIndex(i)) == (index, 0)
                and t.getAccessibleAt(index, 0) == z,
                f"Zelle {index} steht in Zeile {t.getRowAtIndex(i)}, Spalte {t.getColumnAtIndex(i)}")
    pruefen(tabelle.name == "Spielfeld", f"die Tabelle heißt {tabelle.name!r}")

    rahmen = [o for o in objekte if o.getRole() == pyatspi.ROLE_FRAME]
    pruefen(rahmen == [fenster], f"{len(rahmen)} Objekte mit der Rolle eines Fensters")
    bilder = [o for o in objekte if o.getRole() == pyatspi.ROLE_IMAGE]
    pruefen(not bilder, f"{len(bilder)} Bilder sichtbar für den Bildschirmleser")
    # Fillers are containers a screen reader passes over in silence; everything else it reads.
    namenlos = [o.getRoleName() for o in objekte
                if o.getRole() != pyatspi.ROLE_FILLER and not o.name]
    pruefen(not namenlos, f"ohne Namen: {namenlos}")

    leisten = [o for o in objekte if o.getRole() == pyatspi.ROLE_STATUS_BAR]
    pruefen(len(leisten) == 1, f"{len(leisten)} Statusleisten statt einer")
    teile = [k.name for k in leisten[0]]
    pruefen(teile == ["Minen 40", "Zeit 0 s", "Die Grundwacht beginnt!"],
            f"die Statusleiste zeigt {teile}")
    leiste, gelesen = wie_orca_gelesen(fenster)
    pruefen(leiste == leisten[0] and gelesen == teile,
            f"Orca fände die Statusleiste nicht oder läse {gelesen}")
    print("Baum: eine Tabelle mit 256 Zellen zu je einer Zeile, eine Statusleiste, keine Bilder, "
          "alles benannt")
    return tabelle, leisten[0]


def main():
    app = programm(int(sys.argv[1]))
    fenster = next((k for k in app if k.getRole() == pyatspi.ROLE_FRAME), None)
    pruefen(fenster is not None, "kein Fenster")
    ereignisse = Ereignisse()
    tabelle, leiste = baum_pruefen(fenster)
    pruefen(zellnamen(tabelle)[2][4] == name(2, 4, "verdeckt"), "Zelle (3, 5) falsch benannt")

    geaendert, _ = zug(tabelle, ereignisse, 12, 0, pyatspi.MOUSE_B3C, name(0, 12, "Fahne"))
    pruefen(geaendert == {(12, 0)}, f"die Fahne änderte {sorted(geaendert)}")
    pruefen(warten(lambda: leiste[0].name == "Minen 39"), f"Zähler zeigt {leiste[0].name!r}")
    print("Rechtsklick: genau diese Zelle trägt eine Fahne, Minen 39")

    geaendert, _ = zug(tabelle, ereignisse, 8, 0, pyatspi.MOUSE_B1C, name(0, 8, "2"))
    pruefen(geaendert == {(8, 0)}, f"das Aufdecken änderte {sorted(geaendert)}")
    print("Linksklick: genau diese Zelle zeigt 2")

    geaendert, namen = zug(tabelle, ereignisse, 0, 0, pyatspi.MOUSE_B1C, name(0, 0, "leer"))
    pruefen(all(s <= 6 for s, _ in geaendert) and len(geaendert) == 7 * SEITE,
            f"die Kaskade änderte {len(geaendert)} Zellen")
    pruefen(namen[0][6] == name(0, 6, "2") and namen[5][6] == name(5, 6, "3"),
            f"am Rand der Kaskade: {namen[0][6]!r}, {namen[5][6]!r}")
    pruefen(gehoert(ereignisse, name(0, 0, "leer"), "112 Zellen aufgedeckt"),
            f"die Kaskade nennt nicht, wie viel sie aufdeckte: "
            f"{zuletzt_fokussiert(ereignisse).description!r}")
    print("Kaskade: die linken sieben Spalten offen, jede in einem neuen Objekt, 112 aufgedeckt")

    # The reader's helps: a cell's neighbours in one line, the next covered cell on the edge.
    ereignisse.vergessen()
    taste("n")
    nachbarn = "Nachbarn: oben Rand, Rand, Rand; links Rand; rechts leer; unten Rand, leer, leer"
    pruefen(gemeldet(ereignisse, nachbarn), f"die Nachbarn: {ereignisse.gezeigt()}")
    taste("w")
    nachbarn = "Nachbarn: oben Rand, Rand, Rand; links 2; rechts 2; unten 3, verdeckt, verdeckt"
    pruefen(gehoert(ereignisse, name(0, 7, "verdeckt"), nachbarn),
            f"W führt nicht mit ihren Nachbarn zur ersten verdeckten Zelle am Rand: "
            f"{ereignisse.fokus()}, {zuletzt_fokussiert(ereignisse).description!r}")
    # A digit steps diagonally, and a number on the edge comes with its neighbours as well.
    taste("1")
    nachbarn = ("Nachbarn: oben leer, 2, verdeckt; links leer; rechts verdeckt; "
                "unten leer, 3, verdeckt")
    pruefen(gehoert(ereignisse, name(1, 6, "3"), nachbarn),
            f"die 1 führt nicht schräg mit den Nachbarn zur Zahl am Rand: "
            f"{ereignisse.fokus()}, {zuletzt_fokussiert(ereignisse).description!r}")
    print("Lesehilfen: N nennt die Nachbarn, W springt zur nächsten verdeckten Zelle am Rand, "
          "die 1 schräg zur Zahl daneben, beide mit ihren Nachbarn")

    # A jump already at its end says the cell again, from an object the reader does not hold.
    taste("Home")
    pruefen(gehoert(ereignisse, name(1, 0, "leer"), ""), f"Pos1: {ereignisse.fokus()}")
    vorher = zuletzt_fokussiert(ereignisse)
    ereignisse.vergessen()
    taste("Home")
    pruefen(neu_gehoert(ereignisse, vorher, name(1, 0, "leer"), ""),
            "Pos1 am Zeilenanfang meldet die Zelle nicht aus einem neuen Objekt")
    print("Sprung am Ziel: die Zelle kommt wieder, aus einem neuen Objekt, das alte ist fort")

    # A reader that clicks at a cell's old object before it has met the new one still clicks
    # that cell: the old object stands where the cell does.
    alt = zelle(tabelle, 4, 10)
    klicken(tabelle, 10, 4, pyatspi.MOUSE_B3C)
    pruefen(warten(lambda: zelle(tabelle, 4, 10).name == name(4, 10, "Fahne")), "keine Fahne")
    e = alt.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    pyatspi.Registry.generateMouseEvent(e.x + e.width // 2, e.y + e.height // 2,
                                        pyatspi.MOUSE_B3C)
    pruefen(warten(lambda: zelle(tabelle, 4, 10).name == name(4, 10, "verdeckt")),
            f"der Klick am alten Objekt traf nicht: {zelle(tabelle, 4, 10).name!r}")
    print("Später Klick: das alte Objekt einer Zelle steht, wo die Zelle steht")

    ereignisse.vergessen()
    _, namen = zug(tabelle, ereignisse, 7, 5, pyatspi.MOUSE_B1C, name(5, 7, "explodierte Mine"))
    pruefen(namen[0][7] == name(0, 7, "Mine"), f"eine Mine liest sich {namen[0][7]!r}")
    pruefen(namen[0][12] == name(0, 12, "falsche Fahne"), f"die Fahne: {namen[0][12]!r}")
    pruefen(gehoert(ereignisse, name(5, 7, "explodierte Mine"), "Leider verloren!"),
            f"das Ende kommt nicht mit der Zelle: {ereignisse.fokus()}")
    taste("Right")
    pruefen(warten(lambda: name(5, 8, "3") in ereignisse.fokus()),
            f"das fertige Brett lässt sich nicht begehen: {ereignisse.fokus()}")
    print("Verlust: explodierte Mine und das Ende in einem, Minen, falsche Fahne; "
          "das Brett bleibt begehbar")

    # A press on the finished board, at the reader's cell as a reader clicks, and again, is
    # answered there each time, and changes nothing.
    aus = "Das Spiel ist aus. Alt+N beginnt ein neues."
    vorher_namen = zellnamen(tabelle)
    vorher = zuletzt_fokussiert(ereignisse)
    for taste_ in (pyatspi.MOUSE_B1C, pyatspi.MOUSE_B3C):
        ereignisse.vergessen()
        klicken(tabelle, 8, 5, taste_)
        pruefen(neu_gehoert(ereignisse, vorher, name(5, 8, "3"), aus),
                f"der Druck aufs fertige Brett bleibt ohne Antwort: {ereignisse.fokus()}")
        vorher = zuletzt_fokussiert(ereignisse)
    pruefen(zellnamen(tabelle) == vorher_namen, "der Druck aufs fertige Brett änderte Zellen")
    pruefen(leiste[2].name == "Leider verloren!", f"die Statuszeile: {leiste[2].name!r}")
    print("Fertiges Brett: jeder Druck wird an seiner Zelle beantwortet, nichts ändert sich")

    # The test deals the same board again for the new game.
    neues_spiel(fenster, ereignisse)
    pruefen(warten(lambda: zellnamen(tabelle)[5][7] == name(5, 7, "verdeckt")),
            "das neue Brett ist nicht verdeckt")
    pruefen(warten(lambda: (zuletzt_fokussiert(ereignisse) is not None and
                            zuletzt_fokussiert(ereignisse).description.startswith(
                                "16 × 16 Zellen, 40 Minen."))),
            f"das neue Spiel bringt den Leser nicht mit der Hilfe aufs Brett: "
            f"{ereignisse.fokus()}")
    print("Neues Spiel: der Leser auf dem Brett, mit der Hilfe")

    # Mid-game, on a covered cell that reads the same in the new game: the new game comes from
    # a new object, with the help, once, on the cell the reader was on.
    zug.leser = (8, 5)
    geaendert, _ = zug(tabelle, ereignisse, 12, 0, pyatspi.MOUSE_B3C, name(0, 12, "Fahne"))
    taste("Right")
    pruefen(gehoert(ereignisse, name(0, 13, "verdeckt"), ""), f"rechts: {ereignisse.fokus()}")
    vorher = zuletzt_fokussiert(ereignisse)
    neues_spiel(fenster, ereignisse)
    pruefen(neu_gehoert(ereignisse, vorher, name(0, 13, "verdeckt"), hilfe_von(ereignisse)),
            f"das neue Spiel auf einer verdeckten Zelle bleibt stumm: {ereignisse.fokus()}")
    warten(lambda: False, 0.5)
    hilfen = [o for o in ereignisse.fokus_objekte() if hilfe(o)]
    pruefen(len(hilfen) == 1, f"die Hilfe kam {len(hilfen)}-mal")
    zug.leser = (13, 0)
    print("Neues Spiel mitten im Spiel auf einer verdeckten Zelle: gehört, aus einem neuen "
          "Objekt, mit der Hilfe einmal")

    minen = [(7, z) for z in range(SEITE)] + [(s, z) for z in range(12, 16) for s in range(10, 16)]
    for spalte, zeile in minen:
        klicken(tabelle, spalte, zeile, pyatspi.MOUSE_B3C)
        pruefen(warten(lambda: zelle(tabelle, zeile, spalte).name
                       == name(zeile, spalte, "Fahne")),
                f"keine Fahne auf ({spalte}, {zeile})")
    pruefen(gehoert(ereignisse, name(15, 15, "Fahne"), "Gewonnen! Alle Minen gefunden."),
            f"der Sieg kommt nicht mit der Zelle: {ereignisse.fokus()[-3:]}")
    print("Sieg: 40 Fahnen, das Ende mit der letzten")


if __name__ == "__main__":
    try:
        main()
    except Fehler as fehler:
        print(f"screen_reader: {fehler}", file=sys.stderr)
        sys.exit(1)
