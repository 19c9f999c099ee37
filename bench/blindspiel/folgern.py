"""What the numbers heard prove: the mines and the safe cells single numbers, pairs and the
total make certain, and each covered cell's likelihood of a mine where nothing is certain."""
from .brett import FAHNE, MINEN, UNBEKANNT, VERDECKT, nachbarn


# Each number says how many mines lie among its covered neighbours.
def bedingungen(modell):
    liste = []
    for p, w in enumerate(modell.zelle):
        if isinstance(w, int) and w > 0:
            rings = nachbarn(p)
            fahnen = sum(1 for q in rings if modell.zelle[q] == FAHNE)
            frei = frozenset(q for q in rings if modell.zelle[q] in (VERDECKT, UNBEKANNT))
            if frei:
                liste.append((frei, w - fahnen))
    return liste


def folgerungen(modell):
    """(safe cells, mine cells) that follow from single numbers, pairs and the total."""
    sicher, minen = set(), set()
    bed = bedingungen(modell)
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
    verdeckt = [p for p, w in enumerate(modell.zelle) if w in (VERDECKT, UNBEKANNT)]
    fahnen = modell.zelle.count(FAHNE)
    if modell.exakt():
        if fahnen == MINEN:
            sicher |= set(verdeckt)
        elif len(verdeckt) == MINEN - fahnen:
            minen |= set(verdeckt)
    # Only covered cells are worth a click.
    sicher = {p for p in sicher if modell.zelle[p] == VERDECKT}
    minen = {p for p in minen if modell.zelle[p] in (VERDECKT, UNBEKANNT)}
    return sicher, minen - sicher


def risiko(modell):
    """A mine's likelihood for each covered cell. Cells next to numbers: the share of the
    mine placements that fit every number and put a mine there, counted group by group of
    cells the numbers tie together; a group too large to count takes the worst its
    numbers say. Other cells share the mines left over."""
    bed = bedingungen(modell)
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
    verdeckt = [p for p, w in enumerate(modell.zelle) if w in (VERDECKT, UNBEKANNT)]
    frei = [p for p in verdeckt if p not in r]
    uebrig = MINEN - modell.zelle.count(FAHNE) - sum(r.values())
    dichte = min(1.0, max(0.0, uebrig) / max(1, len(frei)))
    for p in frei:
        r[p] = dichte
    return {p: r[p] for p in verdeckt if modell.zelle[p] == VERDECKT}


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
