"""The board as the player knows it from the README: its size, the cells round a cell, and
where each walking key takes the reader. The self-test checks the keys against the game."""

SEITE = 16
MINEN = 40

# The model's states beside the numbers 0..8.
VERDECKT, FAHNE, UNBEKANNT, OFFEN = "V", "F", "U", "O"  # OFFEN: open, number not yet heard
MINE = "M"

GEHTASTEN = ["Up", "Down", "Left", "Right", "7", "9", "1", "3", "Home", "End", "Prior", "Next",
             "ctrl+Home", "ctrl+End"]
W_TASTEN = ("w", "shift+w")
G_TASTEN = ("g", "shift+g")


def nachbarn(p):
    z, s = divmod(p, SEITE)
    return [(z + dz) * SEITE + s + ds for dz in (-1, 0, 1) for ds in (-1, 0, 1)
            if (dz or ds) and 0 <= z + dz < SEITE and 0 <= s + ds < SEITE]


def schritt(taste, pos):
    """Where the reader's cell goes with a walking key; None where the key does not move it.
    The digits step diagonally as they lie on a keypad, and not at all where either direction
    would leave the board."""
    z, s = divmod(pos, SEITE)
    ziel = {
        "Up": (z - 1, s), "Down": (z + 1, s), "Left": (z, s - 1), "Right": (z, s + 1),
        "7": (z - 1, s - 1), "9": (z - 1, s + 1), "1": (z + 1, s - 1), "3": (z + 1, s + 1),
        "Home": (z, 0), "End": (z, SEITE - 1), "Prior": (0, s), "Next": (SEITE - 1, s),
        "ctrl+Home": (0, 0), "ctrl+End": (SEITE - 1, SEITE - 1),
    }[taste]
    if not (0 <= ziel[0] < SEITE and 0 <= ziel[1] < SEITE):
        return None
    p = ziel[0] * SEITE + ziel[1]
    return None if p == pos else p
