#!/usr/bin/python3
"""A blind player of Grundwacht: plays whole games through Orca, choosing every key only from
what Orca speaks (the SPEECH OUTPUT lines of its debug output), and prints figures about the
keys a move takes, where Orca's clicks landed and how soon their results were spoken.

Started by orca_play.sh inside a D-Bus session of its own with DISPLAY set; starts Orca and
the game itself and ends both.
    orca_spieler.py --spiel GAME --arbeit DIR [--spiele N] [--minuten M] [--siege W] ...
    orca_spieler.py --selbsttest        checks the patterns, and the game's words and keys
    orca_spieler.py --ohne-orca SAAT    plays the game dealt from SAAT without Orca, in seconds

The parts, one job each, are in blindspiel/: orca (Orca and its log), spiel (the game's
process), ohne_orca (the game without Orca), worte (what the words mean), brett, modell and
folgern (the board as heard and what it proves), wege (the fewest keys), sitzung (keys sent,
answers heard, the record), spieler (the decisions), bericht (the figures), selbsttest.
"""
import argparse
import json
import os
import signal
import sys
import tempfile
import time

# The parts stay as they are in the checkout: no compiled copies beside them.
sys.dont_write_bytecode = True
from blindspiel import bericht, ohne_orca, spiel
from blindspiel.selbsttest import selbsttest
from blindspiel.spieler import Spieler


def optionen():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--spiel")
    ap.add_argument("--arbeit", help="a private folder for Orca's settings")
    ap.add_argument("--ausgabe", default=None,
                    help="where the logs stay (default: orca-lauf-TIME here; a run without "
                         "Orca keeps none)")
    ap.add_argument("--spiele", type=int, default=12, help="at most this many games")
    ap.add_argument("--siege", type=int, default=3, help="stop after this many wins")
    ap.add_argument("--minuten", type=float, default=30, help="stop after this many minutes")
    ap.add_argument("--brett", default=os.environ.get("GRUNDWACHT_BRETT"),
                    help="the board's layout as brett_geometrie prints it")
    ap.add_argument("--selbsttest", action="store_true")
    ap.add_argument("--ohne-orca", type=int, metavar="SAAT",
                    help="play the game dealt from SAAT through bench/spiel_ohne_orca, not under "
                         "Orca: checks the player's logic in seconds, gives no figures that count")
    return ap.parse_args()


def ohne_orca_spielen(args, programm):
    # Many short runs are the point: the log stays only where asked for.
    with tempfile.TemporaryDirectory(prefix="orca-ohne-") as vorlaeufig:
        behalten = args.ausgabe is not None
        args.ausgabe = args.ausgabe or vorlaeufig
        os.makedirs(args.ausgabe, exist_ok=True)
        spieler = Spieler(args, ohne_orca.OhneOrca(programm, args.ohne_orca))
        try:
            spieler.neues_spiel_hoeren(0, erstes=True)
            spieler.spielen()
        finally:
            spieler.ende()
        z, _ = bericht.zahlen(spieler)
        print(json.dumps({k: z[k] for k in ("spiele", "gewonnen", "verloren", "abgebrochen",
                                            "tasten", "zuege", "tasten_je_zug",
                                            "tasten_je_zug_median", "tasten_je_zug_p90",
                                            "schranke_je_zug", "tasten_zur_schranke",
                                            "schranke_wahr_je_zug", "schranke_wie_wahr",
                                            "schranke_mit_unbekanntem_halt",
                                            "tasten_nach_art", "w_ohne_neues", "g_ohne_neues")},
                         ensure_ascii=False))
        if behalten:
            print(f"Protokoll: {args.ausgabe}/spieler.log")


def mit_orca_spielen(args):
    if args.ausgabe is None:
        args.ausgabe = os.path.abspath(f"orca-lauf-{time.strftime('%Y%m%d-%H%M%S')}")
    os.makedirs(args.ausgabe, exist_ok=True)

    def beenden(*_):
        raise KeyboardInterrupt
    # Ended from outside, the player still ends the game and Orca and prints its figures.
    signal.signal(signal.SIGTERM, beenden)
    spieler = Spieler(args, None)
    try:
        spieler.orca = spiel.orca_starten(args.arbeit, os.path.join(args.ausgabe, "orca.log.gz"))
        time.sleep(1.0)
        ab = spieler.orca.marke()
        spieler.spiel = spiel.spiel_starten(args.spiel, args.ausgabe)
        spieler.fenster, spieler.brett = spiel.fenster_suchen(spieler.spiel, args.brett,
                                                              spieler.log)
        spieler.neues_spiel_hoeren(ab, erstes=True)
        spieler.spielen()
    except (RuntimeError, KeyboardInterrupt) as fehler:
        print(f"abgebrochen: {fehler}", file=sys.stderr)
    finally:
        spieler.ende()
    bericht.drucken(spieler, args.ausgabe)


def main():
    args = optionen()
    programm = ohne_orca.programm(args.spiel)
    if args.selbsttest:
        selbsttest(programm)
    elif args.ohne_orca is not None:
        if programm is None:
            sys.exit("kein spiel_ohne_orca: GRUNDWACHT_OHNE_ORCA oder --spiel nennt es")
        ohne_orca_spielen(args, programm)
    else:
        selbsttest(programm)
        mit_orca_spielen(args)
    return 0


if __name__ == "__main__":
    sys.exit(main())
