"""What the player understands of what it hears: every pattern of the game's and Orca's words,
and the readings of a line. When the game's or Orca's wording changes, this is the one place
to adjust; the self-test reads the game's own words through them."""
import datetime
import re

from .brett import FAHNE, MINE, VERDECKT

ZUSTAND = r"(explodierte Mine|falsche Fahne|verdeckt|Fahne|leer|Mine|[1-8])"
MUSTER = {
    "zelle": re.compile(r"Zeile (\d+),? Spalte (\d+):? " + ZUSTAND),
    "aufgedeckt": re.compile(r"(\d+) Zellen? aufgedeckt"),
    # Alone after N, or as the news of the cell W reached, after its name.
    "nachbarn": re.compile(r"(?:^|\.\s+)\W*Nachbarn:\s*(.*)"),
    "hilfe": re.compile(r"Pfeiltasten|Ziffernblock"),
    "rand": re.compile(r"^\W*Rand\W*$"),
    "kein_rand": re.compile(r"Keine (?:andere )?verdeckte Zelle", re.I),
    "kein_geaendert": re.compile(r"Keine geänderte Zelle", re.I),
    # The help line names G where the game has it.
    "hilfe_g": re.compile(r"\bG die nächste"),
    "aus": re.compile(r"Das Spiel ist aus"),
    "verloren": re.compile(r"verloren", re.I),
    "gewonnen": re.compile(r"Gewonnen", re.I),
    "beginnt": re.compile(r"Grundwacht beginnt|Neues Spiel", re.I),
    # Orca's own lines in its debug output.
    "sprache": re.compile(r"^(?:(\d\d):(\d\d):(\d\d)\.(\d+) - )?SPEECH OUTPUT: '(.*?)'"
                          r"(?: voice=\w+)?\s*(?:\{.*\}|ACSS.*)?\s*$"),
    # What Orca puts on the braille display, whether one is attached or not.
    "braille": re.compile(r"^(?:(\d\d):(\d\d):(\d\d)\.(\d+) - )?BRAILLE LINE:\s+'(.*)'\s*$"),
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
    ("kein_geaendert", "g ohne Ziel"),
    ("aus", "Spiel ist aus"),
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
