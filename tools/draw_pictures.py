#!/usr/bin/env python3
"""Draw the pixel art of Grundwacht and write it as XPM files.

The XPM files in ui/pictures/ (cell pictures) and ui/icons/ (icons) are the
editable sources that get compiled into the program through the Qt resource
file.  This script regenerates all of them from scratch:

    python3 tools/draw_pictures.py

Only the Python 3 standard library is used.  Every picture has its own
function below; the raised tile and the mine are shared helpers, so the
cell pictures stay consistent with each other.

Coordinates: x is the column (0 = left), y is the row (0 = top).
"""

import math
import os
import sys

# --------------------------------------------------------------------------
# Colours
# --------------------------------------------------------------------------

NONE = "None"          # transparent (icons only)
WHITE = "#FFFFFF"
BLACK = "#000000"
RED = "#FF0000"

TILE_FACE = "#C1C1C1"  # face of a covered cell
TILE_LIGHT = WHITE     # upper/left bevel
TILE_SHADOW = "#808080"  # lower/right bevel

GROUND = "#C0C0C0"     # uncovered cell
GROUND_EDGE = "#A0A0A0"  # 1-pixel line along the left edge of uncovered cells

MINE_BODY = BLACK
MINE_SHINE = WHITE

FLAG_CLOTH = RED
FLAG_POLE = BLACK

CELL = 30              # cell pictures are CELL x CELL pixels

# Characters used for the pixels in the XPM files.  '"' and '\\' are left
# out so the C strings never need escaping.
PIXEL_CHARS = (" .XoO+@#$%&*=-;:>,<1234567890qwertyuipasdfghjklzxcvbnm"
               "MNBVCZASDFGHJKLPIUYTREWQ!~^/()_`'][{}|")


# --------------------------------------------------------------------------
# Canvas and XPM output
# --------------------------------------------------------------------------

class Canvas:
    """A rectangle of pixels, each holding a colour string."""

    def __init__(self, width, height, colour):
        self.width = width
        self.height = height
        self.pixels = [[colour] * width for _ in range(height)]

    def inside(self, x, y):
        return 0 <= x < self.width and 0 <= y < self.height

    def get(self, x, y):
        return self.pixels[y][x]

    def set(self, x, y, colour):
        if self.inside(x, y):
            self.pixels[y][x] = colour

    def rect(self, x0, y0, x1, y1, colour):
        """Fill the rectangle with corners (x0, y0) and (x1, y1), inclusive."""
        for y in range(y0, y1 + 1):
            for x in range(x0, x1 + 1):
                self.set(x, y, colour)

    def fill_where(self, test, colour):
        """Set every pixel whose centre (x + 0.5, y + 0.5) passes test."""
        for y in range(self.height):
            for x in range(self.width):
                if test(x + 0.5, y + 0.5):
                    self.pixels[y][x] = colour

    def colours(self):
        """The colours in use, in order of first appearance."""
        seen = []
        for row in self.pixels:
            for colour in row:
                if colour not in seen:
                    seen.append(colour)
        return seen


def write_xpm(path, name, canvas, max_colours=256):
    """Write the canvas as an XPM3 file, one character per pixel."""
    colours = canvas.colours()
    if len(colours) > min(max_colours, len(PIXEL_CHARS)):
        raise ValueError("%s: too many colours (%d)" % (name, len(colours)))
    char_of = {colour: PIXEL_CHARS[i] for i, colour in enumerate(colours)}

    lines = ["/* XPM */",
             "static const char *const %s_xpm[] = {" % name,
             "/* columns rows colours chars-per-pixel */",
             '"%d %d %d 1",' % (canvas.width, canvas.height, len(colours))]
    for colour in colours:
        lines.append('"%s c %s",' % (char_of[colour], colour))
    lines.append("/* pixels */")
    rows = ['"%s"' % "".join(char_of[c] for c in row) for row in canvas.pixels]
    lines.append(",\n".join(rows))
    lines.append("};")

    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="ascii") as out:
        out.write("\n".join(lines) + "\n")


# --------------------------------------------------------------------------
# Small geometry helpers
# --------------------------------------------------------------------------

def inside_triangle(px, py, a, b, c):
    """True if point (px, py) lies in triangle abc (either winding)."""
    def side(p, q):
        return (q[0] - p[0]) * (py - p[1]) - (q[1] - p[1]) * (px - p[0])
    s1, s2, s3 = side(a, b), side(b, c), side(c, a)
    has_neg = s1 < 0 or s2 < 0 or s3 < 0
    has_pos = s1 > 0 or s2 > 0 or s3 > 0
    return not (has_neg and has_pos)


def normalize(v):
    length = math.sqrt(sum(c * c for c in v))
    return tuple(c / length for c in v)


def mix(colour_a, colour_b, t):
    """Blend two #RRGGBB colours; t = 0 gives a, t = 1 gives b."""
    a = [int(colour_a[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(colour_b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#%02X%02X%02X" % tuple(round(p + (q - p) * t) for p, q in zip(a, b))


def outline(canvas, colour, outside=False):
    """Draw a 1-pixel outline around the opaque shape on the canvas.

    With outside=False the border pixels of the shape are recoloured; with
    outside=True the transparent pixels touching the shape are painted.
    """
    def opaque(x, y):
        return canvas.inside(x, y) and canvas.get(x, y) != NONE

    marks = []
    for y in range(canvas.height):
        for x in range(canvas.width):
            neighbours = [(x - 1, y), (x + 1, y), (x, y - 1), (x, y + 1)]
            if outside:
                if not opaque(x, y) and any(opaque(*n) for n in neighbours):
                    marks.append((x, y))
            else:
                if opaque(x, y) and not all(opaque(*n) for n in neighbours):
                    marks.append((x, y))
    for x, y in marks:
        canvas.set(x, y, colour)


# --------------------------------------------------------------------------
# Shared parts of the cell pictures
# --------------------------------------------------------------------------

def draw_tile_bevel(canvas):
    """Paint the raised tile of a covered cell over the whole canvas.

    Light bevel: 3 rows at the top, 4 columns at the left.  Shadow bevel:
    4 columns at the right, 5 rows at the bottom.  In the top-right and
    bottom-left corners, where a light and a shadow bevel overlap, the
    border between them runs diagonally in single-pixel steps.
    """
    top, left, right, bottom = 3, 4, 4, 5
    last_x, last_y = canvas.width - 1, canvas.height - 1
    for y in range(canvas.height):
        for x in range(canvas.width):
            light = y < top or x < left
            shadow = x > last_x - right or y > last_y - bottom
            if light and shadow:
                # Corner: whichever edge is nearer decides the colour.
                if y < top:   # top-right corner
                    light = y < last_x - x
                else:         # bottom-left corner
                    light = x < last_y - y
                shadow = not light
            if shadow:
                colour = TILE_SHADOW
            elif light:
                colour = TILE_LIGHT
            else:
                colour = TILE_FACE
            canvas.set(x, y, colour)


def draw_ground(canvas, colour, edge_colour):
    """Flat floor of an uncovered cell with its 1-pixel left edge line."""
    canvas.rect(0, 0, canvas.width - 1, canvas.height - 1, colour)
    canvas.rect(0, 0, 0, canvas.height - 1, edge_colour)


def draw_mine_body(canvas):
    """Black mine in the middle of a cell picture.

    A round body 18 pixels across, four spikes (up, down, left, right)
    reaching to 2 pixels from the cell edges, four short stubs on the
    diagonals, and a 4 x 4 shine in the upper left of the body.
    """
    cx = canvas.width / 2.0    # 15.0: centre between pixels 14 and 15
    cy = canvas.height / 2.0
    radius = 9.0
    margin = 2                 # free pixels between spike tips and edges

    # Body.
    canvas.fill_where(
        lambda px, py: (px - cx) ** 2 + (py - cy) ** 2 <= radius ** 2 + 0.5,
        MINE_BODY)

    # Spikes, 2 pixels thick.
    mid_x, mid_y = int(cx) - 1, int(cy) - 1     # pixels 14 and 15
    canvas.rect(mid_x, margin, mid_x + 1, canvas.height - 1 - margin, MINE_BODY)
    canvas.rect(margin, mid_y, canvas.width - 1 - margin, mid_y + 1, MINE_BODY)

    # Diagonal stubs: short lines along the diagonals, a little thicker
    # where they leave the body and one pixel thin at the end.
    stub_reach = 12.1
    def on_stub(px, py):
        dx, dy = px - cx, py - cy
        off_diagonal = abs(abs(dx) - abs(dy))      # 0, 1, 2, ... pixels
        return math.hypot(dx, dy) <= stub_reach - 2.0 * off_diagonal
    canvas.fill_where(on_stub, MINE_BODY)

    # Shine: 4 x 4 square in the upper-left part of the body.
    canvas.rect(9, 9, 12, 12, MINE_SHINE)


# --------------------------------------------------------------------------
# Cell pictures (30 x 30, opaque)
# --------------------------------------------------------------------------

def draw_leer():
    """Covered cell: a plain raised tile."""
    canvas = Canvas(CELL, CELL, TILE_FACE)
    draw_tile_bevel(canvas)
    return canvas


def draw_fahne():
    """Flagged cell: the raised tile with a flag on it.

    A red pennant pointing left hangs from the top of a black pole; the
    pole stands on a black base of two steps, the narrower one on top.
    Everything stays inside the face (columns 4-25, rows 3-24).
    """
    canvas = draw_leer()

    pole_x = 16                    # the pole is columns 16 and 17
    pole_top, pole_bottom = 5, 18

    # Pennant: rows 5..13; its vertical side lies against the pole and it
    # narrows by 2 pixels per row towards the tip at column 6, row 9.
    tip_x, tip_y, half_height = 6, 9, 4
    for y in range(tip_y - half_height, tip_y + half_height + 1):
        left = tip_x + 2 * abs(y - tip_y)
        canvas.rect(left, y, pole_x - 1, y, FLAG_CLOTH)

    canvas.rect(pole_x, pole_top, pole_x + 1, pole_bottom, FLAG_POLE)

    # Base: narrow step (columns 13-20, rows 19-20) on a wide step
    # (columns 10-23, rows 21-22), both centred under the pole.
    canvas.rect(13, 19, 20, 20, FLAG_POLE)
    canvas.rect(10, 21, 23, 22, FLAG_POLE)
    return canvas


def draw_mine():
    """Uncovered mine on the light grey ground."""
    canvas = Canvas(CELL, CELL, GROUND)
    draw_ground(canvas, GROUND, GROUND_EDGE)
    draw_mine_body(canvas)
    return canvas


def draw_bumms():
    """The mine that went off: the same mine on bright red ground."""
    canvas = Canvas(CELL, CELL, RED)
    draw_ground(canvas, RED, RED)
    draw_mine_body(canvas)
    return canvas


def draw_irrtum():
    """Wrong flag: the mine crossed out by a red X, 3 pixels thick."""
    canvas = draw_mine()
    last = CELL - 1
    for y in range(CELL):
        for x in range(CELL):
            if abs(x - y) <= 1 or abs(x + y - last) <= 1:
                canvas.set(x, y, RED)
    return canvas


# --------------------------------------------------------------------------
# Icons (transparent background)
# --------------------------------------------------------------------------

STAR_LIGHT = "#FFC060"
STAR_MIDDLE = "#FF8C1A"
STAR_DARK = "#C05000"
STAR_OUTLINE = "#603000"


def draw_stern():
    """Window icon, 64 x 64: an orange three-dimensional six-pointed star.

    The star is two interpenetrating three-sided pyramids, one pointing up
    and one pointing down, seen from above.  Their common apex sits over
    the centre; every point of the star is split along its ridge into two
    facets that catch the light (from the upper left) differently.
    """
    size = 64
    canvas = Canvas(size, size, NONE)
    cx = cy = size / 2.0
    outer = 31.0                          # radius of the six tips
    inner = outer / math.sqrt(3.0)        # radius of the six inner corners
    apex_height = 13.0                    # height of the apex over the tips

    def corner(radius, degrees):
        a = math.radians(degrees)
        return (cx + radius * math.cos(a), cy - radius * math.sin(a))

    light = normalize((-1.0, -1.2, 1.1))  # screen axes: x right, y down, z out

    # Twelve facets: (apex, tip, neighbouring inner corner).
    facets = []
    for k in range(6):
        tip_angle = 90 + 60 * k
        tip = corner(outer, tip_angle)
        for side in (-30, 30):
            inner_corner = corner(inner, tip_angle + side)
            a = (cx, cy, apex_height)
            b = (tip[0], tip[1], 0.0)
            c = (inner_corner[0], inner_corner[1], 0.0)
            u = [b[i] - a[i] for i in range(3)]
            v = [c[i] - a[i] for i in range(3)]
            normal = normalize((u[1] * v[2] - u[2] * v[1],
                                u[2] * v[0] - u[0] * v[2],
                                u[0] * v[1] - u[1] * v[0]))
            if normal[2] < 0:
                normal = tuple(-n for n in normal)
            brightness = sum(n * l for n, l in zip(normal, light))
            facets.append(((cx, cy), tip, inner_corner, brightness))

    # Spread the brightness over the orange ramp, dark -> middle -> light.
    lowest = min(f[3] for f in facets)
    highest = max(f[3] for f in facets)
    def shade(brightness):
        t = (brightness - lowest) / (highest - lowest)
        if t < 0.5:
            return mix(STAR_DARK, STAR_MIDDLE, t * 2)
        return mix(STAR_MIDDLE, STAR_LIGHT, (t - 0.5) * 2)

    for apex, tip, inner_corner, brightness in facets:
        colour = shade(brightness)
        canvas.fill_where(
            lambda px, py: inside_triangle(px, py, apex, tip, inner_corner),
            colour)

    outline(canvas, STAR_OUTLINE)
    return canvas


SEA_GREYS = ["#FFFFFF", "#E0E0E0", "#C4C4C4", "#A8A8A8",
             "#8C8C8C", "#707070", "#545454", "#383838"]
SEA_OUTLINE = BLACK


def draw_seemine(size=32):
    """Program icon, 32 x 32: a grey sea mine with eight knobbed spikes.

    Lit from the upper left: light grey there, dark grey at the lower
    right, with a black outline.  At most 16 colours, transparent included.
    Larger sizes for the desktop's icon theme draw the same mine with every
    length scaled, rather than enlarging the 32 x 32 pixels.
    """
    scale = size / 32.0
    canvas = Canvas(size, size, NONE)
    cx = cy = size / 2.0
    body_radius = 8.6 * scale
    spike_end = 11.6 * scale  # where the rod of a spike ends
    knob_centre = 12.2 * scale  # distance of a knob's centre from the middle
    knob_radius = 1.8 * scale
    spike_half_width = 1.0 * scale
    light = normalize((-1.0, -1.0, 0.9))

    def grey(brightness):
        """Map brightness 0..1 onto the grey ramp (dark .. light)."""
        steps = len(SEA_GREYS) - 1
        index = round((1.0 - max(0.0, min(1.0, brightness))) * steps)
        return SEA_GREYS[index]

    def lambert(normal):
        return max(0.0, sum(n * l for n, l in zip(normal, light)))

    def sphere_normal(dx, dy, radius):
        r2 = (dx * dx + dy * dy) / (radius * radius)
        return (dx / radius, dy / radius, math.sqrt(max(0.0, 1.0 - r2)))

    def overall(x, y):
        """0 at the lower right of the icon, 1 at the upper left."""
        dx, dy = x + 0.5 - cx, y + 0.5 - cy
        return max(0.0, min(1.0, 0.5 - (dx + dy) / (2.0 * 2 * knob_centre)))

    directions = [45 * k for k in range(8)]

    # Spikes: rods from the body outwards, shaded like cylinders and darker
    # towards the lower right.
    for degrees in directions:
        a = math.radians(degrees)
        ux, uy = math.cos(a), -math.sin(a)       # along the spike
        for y in range(size):
            for x in range(size):
                dx, dy = x + 0.5 - cx, y + 0.5 - cy
                along = dx * ux + dy * uy
                across = -dx * uy + dy * ux
                if body_radius - scale < along <= spike_end and \
                        abs(across) <= spike_half_width:
                    side = across / (spike_half_width + 0.5 * scale)
                    normal = (-uy * side, ux * side,
                              math.sqrt(max(0.0, 1.0 - side * side)))
                    canvas.set(x, y, grey(0.5 * lambert(normal)
                                          + 0.5 * overall(x, y)))

    # Knobs on the spike ends: little spheres.
    for degrees in directions:
        a = math.radians(degrees)
        kx = cx + knob_centre * math.cos(a)
        ky = cy - knob_centre * math.sin(a)
        for y in range(size):
            for x in range(size):
                dx, dy = x + 0.5 - kx, y + 0.5 - ky
                if dx * dx + dy * dy <= knob_radius ** 2:
                    normal = sphere_normal(dx, dy, knob_radius + 0.3 * scale)
                    canvas.set(x, y, grey(0.5 * lambert(normal)
                                          + 0.5 * overall(x, y)))

    # Body: a lit sphere with a small white shine.
    for y in range(size):
        for x in range(size):
            dx, dy = x + 0.5 - cx, y + 0.5 - cy
            if dx * dx + dy * dy <= body_radius ** 2:
                normal = sphere_normal(dx, dy, body_radius + 0.3 * scale)
                canvas.set(x, y, grey(1.15 * lambert(normal) - 0.1))

    # Whole pixels only: 48 px keeps the thin line of 32 px.
    for _ in range(int(scale)):
        outline(canvas, SEA_OUTLINE, outside=True)
    return canvas


# --------------------------------------------------------------------------

PICTURES = [
    # (file relative to the repository, array name, function, colour limit)
    ("ui/pictures/leer.xpm", "leer", draw_leer, 256),
    ("ui/pictures/fahne.xpm", "fahne", draw_fahne, 256),
    ("ui/pictures/mine.xpm", "mine", draw_mine, 256),
    ("ui/pictures/bumms.xpm", "bumms", draw_bumms, 256),
    ("ui/pictures/irrtum.xpm", "irrtum", draw_irrtum, 256),
    ("ui/icons/stern.xpm", "stern", draw_stern, 256),
    ("ui/icons/seemine.xpm", "seemine", draw_seemine, 16),
    ("desktop/icons/seemine_48.xpm", "seemine_48", lambda: draw_seemine(48), 16),
    ("desktop/icons/seemine_64.xpm", "seemine_64", lambda: draw_seemine(64), 16),
    ("desktop/icons/seemine_128.xpm", "seemine_128", lambda: draw_seemine(128), 16),
]


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    for relative, name, draw, limit in PICTURES:
        path = os.path.join(root, relative)
        write_xpm(path, name, draw(), limit)
        print("wrote", relative)
    return 0


if __name__ == "__main__":
    sys.exit(main())
