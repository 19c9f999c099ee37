"""The figures of a run, from the player's record of keys and clicks: games won and lost, keys
per move, where Orca's clicks landed, which results went unspoken and how soon they came;
printed as lines, a few examples of each kind of speech, and one JSON line."""
import collections
import json
import statistics
import time

from .brett import GEHTASTEN, SEITE
from .worte import MUSTER


def brett_aus_klicks(klicks):
    """Without the game's layout, the grid the clicks themselves lie on: the board is
    regular, so a click off it stands out against the others."""
    punkte = [(k["ort"] if k["ort"] is not None else k["zelle"], k["maus"][1], k["maus"][2])
              for k in klicks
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


def fehlklick(k, brett):
    """Why click k landed off the reader's cell, or None; brett: the board on the screen."""
    if k["maus"] is None:
        return "kein Mausereignis"
    _, x, y = k["maus"]
    if (x, y) == (0, 0):
        return "0,0"
    if brett:
        bx, by, schritt_, groesse = brett
        z, s = divmod(k["ort"] if k["ort"] is not None else k["zelle"], SEITE)
        if not (bx + s * schritt_ <= x < bx + s * schritt_ + groesse
                and by + z * schritt_ <= y < by + z * schritt_ + groesse):
            return f"{x},{y} außerhalb von Zeile {z + 1}, Spalte {s + 1}"
    return None


def art_der_taste(taste, art):
    """What a key was for: a click, walking, W, G, N, or anything else (Tab, Alt+N)."""
    if art == "klick":
        return "klick"
    if taste in GEHTASTEN:
        return "gehen"
    taste = taste.removeprefix("shift+")
    return taste if taste in ("w", "g", "n") else "sonst"


def braille_nach_tasten(s):
    """For the keys whose answer named a cell: how many there were, and how many of them left
    that cell's name, as spoken, on the braille line; the same for the click keys alone.
    None where Orca wrote no braille line at all."""
    ereignisse = s.orca.seit(0) if s.orca else []
    if not any(art == "braille" for _, _, art, _ in ereignisse):
        return None
    zaehler = {"zelle": 0, "zeigt": 0, "klick": 0, "klick_zeigt": 0}
    for n, ((_, _, art), ab) in enumerate(zip(s.tasten, s.marken)):
        bis = s.marken[n + 1] if n + 1 < len(s.marken) else len(ereignisse)
        fenster = ereignisse[ab:bis]
        name = next((m.group(0) for _, _, a, d in fenster if a == "sprache"
                     for m in [MUSTER["zelle"].search(d)] if m), None)
        if name is None:
            continue
        zeile = next((d for _, _, a, d in reversed(fenster) if a == "braille"), "")
        zeigt = name in zeile
        zaehler["zelle"] += 1
        zaehler["zeigt"] += zeigt
        if art == "klick":
            zaehler["klick"] += 1
            zaehler["klick_zeigt"] += zeigt
    return zaehler


def zahlen(s):
    """The figures of the run s, as one dict, and the clicks off the reader's cell."""
    def quantil(werte, q):
        if not werte:
            return None
        w = sorted(werte)
        return w[min(len(w) - 1, int(q * len(w)))]
    # Keys per move: every key up to and including a move's click, charged to that move.
    tasten_je_zug, laufend = [], 0
    klick_zeiten = {k["gesendet"]: k for k in s.klicks}
    for t, _, art in s.tasten:
        laufend += 1
        k = klick_zeiten.get(t)
        if k is not None and k["veraendert"]:
            tasten_je_zug.append(laufend)
            laufend = 0
    if s.brett is None:
        s.brett = brett_aus_klicks(s.klicks)
        s.brett_geschaetzt = True
    spoken = [k["gesprochen"] for k in s.klicks if k["gesprochen"] is not None]
    mit_alarm = [k["gesprochen"] for k in s.klicks
                 if k["gesprochen"] is not None and k["kein_ort"]]
    ohne_alarm = [k["gesprochen"] for k in s.klicks
                  if k["gesprochen"] is not None and not k["kein_ort"]]
    zuege = [k for k in s.klicks if k["veraendert"]]
    schranken = [k["schranke"] for k in zuege if k["schranke"] is not None]
    wahr = [k["schranke_wahr"] for k in zuege if k.get("schranke_wahr") is not None]
    arten = collections.Counter(art_der_taste(t, art) for _, t, art in s.tasten)
    braille = braille_nach_tasten(s)
    fehl = [(k, fehlklick(k, s.brett)) for k in s.klicks]
    fehl = [(k, f) for k, f in fehl if f]
    z = {
        "spiele": len(s.spiele),
        "gewonnen": s.spiele.count("gewonnen"),
        "verloren": s.spiele.count("verloren"),
        "abgebrochen": s.spiele.count("abgebrochen"),
        "tasten": len(s.tasten),
        "klicks": len(s.klicks),
        "klicks_ohne_wirkung": sum(1 for k in s.klicks if not k["veraendert"]),
        "zuege": s.zuege,
        "tasten_je_zug": round(len(s.tasten) / max(1, s.zuege), 2),
        "tasten_je_zug_median": quantil(tasten_je_zug, 0.5),
        "tasten_je_zug_p90": quantil(tasten_je_zug, 0.9),
        "klicks_daneben": len(fehl),
        "klicks_lage": ("unbekannt" if s.brett is None else
                        "aus den Klicks" if s.brett_geschaetzt else "aus dem Spiel"),
        "klicks_andere_zelle_als_geplant": sum(
            1 for k in s.klicks if k["ort"] is not None and k["ort"] != k["zelle"]),
        "orca_kein_ort": sum(1 for k in s.klicks if k["kein_ort"]),
        "tasten_antwort_ueber_2s": s.spaet,
        "fenster_ohne_fokus_beim_start": s.fenster_ohne_fokus,
        "ergebnis_nicht_gesprochen": sum(1 for k in s.klicks if k["gesprochen"] is None),
        "ergebnis_nie_gesprochen": sum(1 for k in s.klicks if k.get("nie_gesprochen")),
        "klick_bis_sprache_ms_median": round(1000 * statistics.median(spoken)) if spoken else None,
        "klick_bis_sprache_ms_p90": round(1000 * quantil(spoken, 0.9)) if spoken else None,
        "klick_bis_sprache_ms_median_mit_kein_ort":
            round(1000 * statistics.median(mit_alarm)) if mit_alarm else None,
        "klick_bis_sprache_ms_median_ohne_kein_ort":
            round(1000 * statistics.median(ohne_alarm)) if ohne_alarm else None,
        "schranke_je_zug": round(sum(schranken) / len(schranken), 2) if schranken else None,
        "zuege_ohne_schranke": len(zuege) - len(schranken),
        "schranke_mit_unbekanntem_halt": sum(
            1 for k in zuege if k["schranke"] is not None and not k["rand_bekannt"]),
        "tasten_zur_schranke": round(len(s.tasten) / sum(schranken), 3) if schranken else None,
        "schranke_wahr_je_zug": round(sum(wahr) / len(wahr), 2) if wahr else None,
        "schranke_wie_wahr": sum(1 for k in zuege if k["schranke_wahr"] is not None
                                 and k["schranke_wahr"] == k["schranke"]) if wahr else None,
        "tasten_nach_art": dict(sorted(arten.items())),
        "w_ohne_neues": s.ohne_neues["w"],
        "g_ohne_neues": s.ohne_neues["g"],
        "braille_nach_zelle": braille and braille["zelle"],
        "braille_zeigt_zelle": braille and braille["zeigt"],
        "braille_nach_klick": braille and braille["klick"],
        "braille_klick_zeigt_zelle": braille and braille["klick_zeigt"],
        "minuten": round((time.monotonic() - s.start_zeit) / 60, 1),
    }
    return z, fehl


def drucken(s, ausgabe):
    """Prints the report of the run s (a Spieler)."""
    z, fehl = zahlen(s)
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
    if z["schranke_je_zug"] is not None:
        print(f"Schranke: {z['schranke_je_zug']} Tasten je Zug mit Klick, wo die Leser-Zelle "
              f"stand, auf dem Brett des Zuges (Pfeile, 7 9 1 3, Pos1/Ende, Bild, Strg+Pos1/Ende, "
              f"W, G); Tasten zur Schranke {z['tasten_zur_schranke']}  "
              f"({z['zuege_ohne_schranke']} Züge ohne, "
              f"{z['schranke_mit_unbekanntem_halt']} mit einem Halt von W, den das Modell nicht "
              f"kannte)")
    print(f"Tasten nach Art: {z['tasten_nach_art']}; zum Hören gedrückt und ohne Neues: "
          f"W {z['w_ohne_neues']}, G {z['g_ohne_neues']}")
    if z["braille_nach_zelle"] is not None:
        print(f"Braille: nach {z['braille_nach_zelle']} Tasten, deren Antwort eine Zelle nannte, "
              f"zeigte die Braillezeile sie {z['braille_zeigt_zelle']}-mal; nach "
              f"{z['braille_nach_klick']} Klicks {z['braille_klick_zeigt_zelle']}-mal")
    print("Beispiele der Sprache:")
    for art, texte in s.beispiele.items():
        for t in texte[:3]:
            print(f"  {art:12} {t}")
    print(f"Protokolle: {ausgabe}/orca.log.gz (Orca roh), spieler.log")
    if s.orca and s.orca.log_fehler:
        print(f"Orcas Protokoll unvollständig: {s.orca.log_fehler}")
    print(json.dumps(z, ensure_ascii=False))
