"""The shortest ways for the reader: the fewest keys from one cell to every other, by the
walking keys and by W where the model is sure where W stops; and, for the report's bound,
by every key the README documents."""
import collections

from .brett import GEHTASTEN, schritt


def kuerzeste(start, tasten):
    """{cell: [keys]} by breadth-first search; tasten(p) gives (key, cell or None) pairs."""
    weg = {start: []}
    schlange = collections.deque([start])
    while schlange:
        p = schlange.popleft()
        for taste, q in tasten(p):
            if q is not None and q not in weg:
                weg[q] = weg[p] + [taste]
                schlange.append(q)
    return weg


def wege(modell, start, zelle=None):
    """Shortest key sequences from start to every cell: {cell: [keys]}; by the states given,
    for a board as a click would leave it."""
    rand = modell.rand(zelle)
    # W is a way only where the model is sure where it stops: an unknown cell on the way may
    # be a covered one on the edge.
    vielleicht = modell.rand(zelle, vermutet=True)

    def tasten(p):
        kandidaten = [(t, schritt(t, p)) for t in GEHTASTEN]
        for taste, rueckwaerts in (("w", False), ("shift+w", True)):
            ziel = modell.w_im_rand(rand, p, rueckwaerts) if rand else None
            if ziel == modell.w_im_rand(vielleicht, p, rueckwaerts):
                kandidaten.append((taste, ziel))
        return kandidaten
    return kuerzeste(start, tasten)


def wege_der_schranke(modell, start, gehoerte, mit_g):
    """The fewest documented keys from start to every cell, {cell: [keys]}: the walking keys,
    W and, where the game has it, G, each forwards and back. W stops at the model's covered
    cells beside open ones; G at those of them whose neighbours were not heard as they are,
    by the record gehoerte of what was heard when the move began."""
    rand = modell.rand()
    g_rand = [q for q in rand if modell.geaendert(q, gehoerte)] if mit_g else []
    spruenge = [("w", False, rand), ("shift+w", True, rand)]
    if mit_g:
        spruenge += [("g", False, g_rand), ("shift+g", True, g_rand)]

    def tasten(p):
        return [(t, schritt(t, p)) for t in GEHTASTEN] + [
            (taste, modell.w_im_rand(stopps, p, rueckwaerts) if stopps else None)
            for taste, rueckwaerts, stopps in spruenge]
    return kuerzeste(start, tasten)
