"""The blind player of Grundwacht, whose front is orca_spieler.py: one job a module."""
