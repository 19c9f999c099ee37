"""The player's self-test: its patterns on sample lines of Orca's debug output, its counting,
and, where the game without Orca is built and a display is there, the game's own words and
keys: every kind of line the player listens for, each walking key where the player thinks it
leads, and one round of W after a cascade leaving the player's board right and complete."""
import os
import random

from .brett import FAHNE, GEHTASTEN, MINE, SEITE, UNBEKANNT, VERDECKT, schritt
from .folgern import auszaehlen
from .modell import Modell
from .ohne_orca import OhneOrca
from .worte import MUSTER, art_der_rede, nachbarn_lesen, zellen_im_text


def muster_pruefen():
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
                      ("Keine geänderte Zelle am Rand.", "g ohne Ziel"),
                      ("Das Spiel ist aus. Alt+N beginnt ein neues.", "Spiel ist aus"),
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


class Probe:
    """The game without Orca, each key answered with the lines it brought."""

    def __init__(self, pfad, seed):
        self.ohr = OhneOrca(pfad, seed)
        self.arten = {art_der_rede(t) for t in self.texte(0)}
        self.mit_g = any(MUSTER["hilfe_g"].search(t) for t in self.texte(0))

    def texte(self, ab):
        return [d for _, _, art, d in self.ohr.seit(ab) if art == "sprache"]

    def taste(self, taste):
        ab = self.ohr.marke()
        self.ohr.senden(taste)
        texte = self.texte(ab)
        self.arten |= {art_der_rede(t) for t in texte}
        return texte


def tasten_pruefen(probe):
    """Each walking key leads where the player's model says, as the game speaks it."""
    pos = 0
    zufall = random.Random(1)
    for taste in ["ctrl+End", "ctrl+Home", "Up", "7"] + zufall.choices(GEHTASTEN, k=60):
        texte = probe.taste(taste)
        zellen = [z * SEITE + s for t in texte for z, s, _ in zellen_im_text(t)]
        erwartet = schritt(taste, pos)
        if erwartet is None:
            assert not zellen or zellen[0] == pos, (taste, divmod(pos, SEITE), texte)
        else:
            assert zellen and zellen[0] == erwartet, (taste, divmod(pos, SEITE), texte)
            pos = erwartet


def w_runde_pruefen(probe):
    """After a cascade, one round of W tells the model every number on the edge and which
    cells the cascade opened, though it never hears those amid open ones; nothing it knows
    is false."""
    for _ in range(100):
        probe.taste("ctrl+Home")
        texte = probe.taste("KP_Divide")
        if any(MUSTER["aufgedeckt"].search(t) for t in texte):
            break
        probe.taste("alt+n")
    else:
        raise AssertionError("keine Kaskade von der Ecke aus")
    modell = Modell()
    modell.pos = 0
    modell.auswerten(texte, klick=0)
    erste = None
    for _ in range(SEITE * SEITE):
        von = modell.pos
        modell.auswerten(probe.taste("w"))
        assert probe.ohr.widerspruch(modell) is None, probe.ohr.widerspruch(modell)
        if modell.pos == erste:
            break
        erste = erste if erste is not None else modell.pos
        modell.w_gehoert(von, modell.pos, False)
        assert probe.ohr.widerspruch(modell) is None, probe.ohr.widerspruch(modell)
    assert modell.exakt() and not modell.unklar(), sorted(modell.unklar())
    wahr = probe.ohr.brett()
    assert all(modell.zelle[p] in (VERDECKT, UNBEKANNT) for p in range(SEITE * SEITE)
               if wahr[p] == "verdeckt")
    if probe.mit_g:
        # The round heard every cell W stops at: G finds none changed, as the model says.
        assert modell.g_ziel(modell.pos) is None, modell.g_ziel(modell.pos)
        texte = probe.taste("g")
        assert any(MUSTER["kein_geaendert"].search(t) for t in texte), texte


def selbsttest(programm):
    """Runs every check there is the means for; programm: the game without Orca, or None."""
    muster_pruefen()
    if programm is None or not os.environ.get("DISPLAY"):
        print("Selbsttest: die Muster lesen die Beispielzeilen; ohne spiel_ohne_orca und "
              "Bildschirm bleiben die Worte und Tasten des Spiels ungeprüft")
        return
    probe = Probe(programm, 1)
    try:
        tasten_pruefen(probe)
        w_runde_pruefen(probe)
        probe.taste("n")
        fehlen = {"Zelle", "Hilfe", "Nachbarn", "Rand", "aufgedeckt"} - probe.arten
        assert not fehlen, f"nie gehört: {sorted(fehlen)}"
    finally:
        probe.ohr.ende()
    print("Selbsttest: die Muster lesen die Beispielzeilen und die Worte des Spiels, die "
          "Tasten führen, wohin der Spieler meint, W umrundet den Rand")
