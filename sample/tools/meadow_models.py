"""The meadow's models, coloured at their vertices. A colour's alpha says how far the wind moves the vertex."""
import math
import random

from make_hero import add, subtract
from make_ui_art import clamp, ramp, rgb
from meadow_shape import CELLS, POND, SIZE, WATER_LEVEL, height, noise

UP = (0, 1, 0)
SUMMIT_BEARING = math.radians(5)


def scaled(vector, factors):
    return tuple(a * b for a, b in zip(vector, factors))


def unit(vector):
    length = math.hypot(*vector) or 1
    return tuple(x / length for x in vector)


def still(code):
    return rgb(code, 0)


class Model:
    def __init__(self):
        self.vertices, self.indices = {}, []

    def triangle(self, *corners):
        """Corners are (position, normal, colour), clockwise as seen from the front."""
        self.indices += [self.vertices.setdefault(corner, len(self.vertices)) for corner in corners]

    def face(self, colour, *points):
        """A flat polygon. The colour may be a function of the point."""
        a, b = subtract(points[1], points[0]), subtract(points[-1], points[0])
        normal = unit((a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]))
        corners = [(point, normal, colour(point) if callable(colour) else colour) for point in points]
        for second, third in zip(corners[1:], corners[2:]):
            self.triangle(corners[0], second, third)

    def sheet(self, columns, rows, corner):
        """Seen from the front, columns run to the right and rows upwards."""
        for row in range(rows):
            for column in range(columns):
                low, high = corner(column, row), corner(column + 1, row + 1)
                self.triangle(low, corner(column, row + 1), high)
                self.triangle(high, corner(column + 1, row), low)

    def column(self, colour, rings, sides=6):
        """Flat sides between level rings of (centre, radius), listed from the bottom up."""
        def point(ring, side):
            angle = 2 * math.pi * (side + 0.5) / sides
            return add(ring[0], (ring[1] * math.cos(angle), 0, ring[1] * math.sin(angle)))

        for lower, upper in zip(rings, rings[1:]):
            for side in range(sides):
                self.face(colour, point(lower, side), point(upper, side), point(upper, side + 1), point(lower, side + 1))

    def box(self, colour, base, size):
        x, y, z = size[0] / 2, size[1], size[2] / 2
        low = [add(base, corner) for corner in ((-x, 0, -z), (x, 0, -z), (x, 0, z), (-x, 0, z))]
        high = [add(corner, (0, y, 0)) for corner in low]
        for side in range(4):
            self.face(colour, low[side - 1], high[side - 1], high[side], low[side])
        self.face(colour, *reversed(high))

    def blob(self, stops, centre, size, sides=12, bands=7, roughness=0.3):
        """A soft lump, coloured from bottom to top."""
        def corner(side, band):
            around, rise = 2 * math.pi * (side % sides - band / 2) / sides, math.pi * (band / bands - 0.5)
            normal = (math.cos(rise) * math.cos(around), math.sin(rise), math.cos(rise) * math.sin(around))
            swell = 1 + roughness * (noise(2 * normal[0] + centre[0] + normal[1], 2 * normal[2] + centre[1]) - 0.5)
            return add(centre, scaled(normal, [swell * x for x in size])), normal, ramp(stops, band / bands)

        self.sheet(sides, bands, corner)


def ground():
    def corner(column, row):
        x, z = (column / CELLS - 0.5) * SIZE, (row / CELLS - 0.5) * SIZE
        slope = (height(x - 0.5, z) - height(x + 0.5, z), 1, height(x, z - 0.5) - height(x, z + 0.5))
        return (x, height(x, z), z), unit(slope), still("ffffff")

    model = Model()
    model.sheet(CELLS, CELLS, corner)
    return model


def pond():
    """Its alpha tells the depth of the water: a quarter at the shore, and 1 from a metre on."""
    step = SIZE / CELLS

    def corner(column, row):
        x, z = (round(POND[0] / step) + column - 7) * step, (round(POND[1] / step) + row - 6) * step
        return (x, 0, z), UP, (1, 1, 1, clamp(0.75 * (WATER_LEVEL - height(x, z)) + 0.25))

    model = Model()
    model.sheet(14, 12, corner)
    return model


def mountains():
    shades = [(4, still("6aa845")), (11, still("3f8456")), (20, still("5f7f9c")), (31, still("8c93b8")),
              (35, still("ffffff"))]
    rings = [(54, 2, 0), (70, 4, 4), (90, 3, 10), (120, 3, 8), (150, 6, 18), (175, 6, 32), (195, 2, 50), (220, 0, 9)]
    sides = 72

    def point(side, ring):
        radius, base, rise = rings[ring]
        angle = 2 * math.pi * (side + ring / 2) / sides
        peak = noise(side % sides / 3, 5 * ring, sides // 3) * (0.75 + 0.25 * noise(side % sides, ring))
        if ring in (5, 6):
            peak = max(peak, 0.92 - 3 * abs(math.remainder(angle - SUMMIT_BEARING, 2 * math.pi)))
        return radius * math.sin(angle), base + rise * peak, radius * math.cos(angle)

    model = Model()
    for ring in range(len(rings) - 1):
        for side in range(sides):
            for corners in (((0, 0), (0, 1), (1, 0)), ((1, 0), (0, 1), (1, 1))):
                model.face(lambda at: ramp(shades, at[1]), *(point(side + i, ring + j) for i, j in corners))
    return model


def tree(shade, middle, light):
    model = Model()
    bark = still("7a5238")
    model.column(bark, [((0, -0.4, 0), 0.46), ((0, 0.4, 0), 0.27), ((0.12, 1.7, 0), 0.2), ((0, 3.2, 0), 0.14)])
    model.column(bark, [((0.1, 1.5, 0), 0.14), ((0.9, 2.3, 0.2), 0.1), ((1.2, 3, 0.3), 0.07)], sides=4)
    leaves = [(0, rgb(shade, 0.2)), (0.5, rgb(middle, 0.3)), (1, rgb(light, 0.4))]
    for centre, radius in (((0, 4.3, 0), 1.65), ((1.45, 3.3, 0.4), 1.2), ((-1.35, 3.3, 0.5), 1.25),
                           ((0, 3.2, -1.3), 1.15), ((0.2, 3.5, 1.4), 1.05)):
        model.blob(leaves, centre, (radius, 0.8 * radius, radius))
    return model


def pine():
    model = Model()
    model.column(still("6a4630"), [((0, -0.5, 0), 0.3), ((0, 1.5, 0), 0.2)], sides=5)
    for base, radius in ((1.1, 1.9), (2.4, 1.5), (3.6, 1.1), (4.7, 0.7)):
        needles = [(base, rgb("24654a", 0.15)), (base + 2, rgb("58a45a", 0.1))]
        rings = [((0, base + 0.3, 0), 0.1), ((0, base, 0), radius), ((0, base + 2.1, 0), 0.01)]
        model.column(lambda at: ramp(needles, at[1]), rings, sides=7)
    return model


def bush():
    model = Model()
    leaves = [(0, still("2f7040")), (1, rgb("8cc650", 0.15))]
    for centre, radius in (((0, 0.4, 0), 0.8), ((0.75, 0.25, 0.2), 0.55), ((-0.65, 0.2, -0.2), 0.5)):
        model.blob(leaves, centre, (radius, 0.8 * radius, radius), sides=7, bands=4)
    return model


def rock():
    soft, model = Model(), Model()
    soft.blob([(0, still("6f7480")), (1, still("c4c2bc"))], (0, 0.2, 0), (0.8, 0.55, 0.65), 6, 4, roughness=0.7)
    corners = list(soft.vertices)
    for first in range(0, len(soft.indices), 3):
        triangle = [corners[index] for index in soft.indices[first:first + 3]]
        model.face(triangle[1][2], *(position for position, _, _ in triangle))
    return model


def wall():
    """A ruin of loose blocks, six units long, that has crumbled toward its ends."""
    model, dice = Model(), random.Random(3)
    for row, count in enumerate((8, 7, 8, 7, 6, 5, 2)):
        for block in range(count):
            colour = still(dice.choice(("a9a7a2", "bcb6a8", "989ca4", "9aa68a")))
            base = (0.75 * (block - (count - 1) / 2), 0.42 * (row - 1), dice.uniform(-0.04, 0.04))
            model.box(colour, base, (0.72, 0.42, dice.uniform(0.55, 0.68)))
    return model


def waystone():
    model = Model()
    model.column(still("8c93a8"), [((0, -0.3, 0), 0.45), ((0, 1.1, 0), 0.32), ((0, 1.4, 0), 0.01)], sides=4)
    model.column(still("f2c45a"), [((0, 0.75, 0), 0.37), ((0, 0.9, 0), 0.355)], sides=4)
    return model


def cottage():
    model = Model()
    timber, plaster, tiles = still("6b4530"), still("f6e8cc"), still("cf5b42")
    model.box(still("8f9098"), (0, -0.6, 0), (5.3, 1.1, 4.7))
    model.box(plaster, (0, 0.5, 0), (5, 2.2, 4.4))
    for side in (-1, 1):
        model.face(plaster, *[(-2.5, 2.7, side * 2.2), (0, 4.8, side * 2.2), (2.5, 2.7, side * 2.2)][::-side])
        for row in range(4):
            low, high = ((side * (3.2 - 0.8 * at), 2.25 + 0.68 * at) for at in (row, row + 1))
            top = [(low[0], low[1] + 0.14, -2.7), (*high, -2.7), (*high, 2.7), (low[0], low[1] + 0.14, 2.7)][::side]
            under = [add(corner, (0, -0.24, 0)) for corner in top]
            model.face(tiles, *top)
            model.face(timber, *reversed(under))
            for edge in range(4):
                model.face(timber, under[edge - 1], under[edge], top[edge], top[edge - 1])
        for z in (-2.2, 2.2):
            model.box(timber, (side * 2.5, 0.5, z), (0.24, 2.2, 0.24))
        model.box(timber, (side * 1.5, 1.15, -2.2), (1.05, 1.05, 0.1))
    model.box(timber, (0, 2.6, 0), (5.1, 0.2, 4.5))
    model.box(still("3f7fa0"), (0, 0.2, -2.3), (1.05, 2.05, 0.2))
    model.box(still("9a9298"), (1.5, 3.2, 0.8), (0.7, 2.1, 0.7))
    return model


def windows():
    model = Model()
    for x, y in ((-1.5, 1.25), (1.5, 1.25), (0, 3.1)):
        for dx, dy in ((-0.22, 0), (0.22, 0), (-0.22, 0.45), (0.22, 0.45)):
            model.box(still("7f98a8"), (x + dx, y + dy, -2.22), (0.38, 0.39, 0.1))
    return model


def lamp_post():
    model = Model()
    iron = still("4a3a36")
    model.column(iron, [((0, -0.3, 0), 0.12), ((0, 0.4, 0), 0.06), ((0, 1.9, 0), 0.05), ((0, 2, 0), 0.16)], sides=4)
    model.column(iron, [((0, 2.4, 0), 0.01), ((0, 2.4, 0), 0.32), ((0, 2.65, 0), 0.01)], sides=4)
    return model


def lamp_glass():
    model = Model()
    model.column(still("d8d0b0"), [((0, 2, 0), 0.14), ((0, 2.4, 0), 0.22)], sides=4)
    return model


def lily_pad():
    model = Model()
    rim = [(0.45 * math.sin(0.58 * step), 0, 0.45 * math.cos(0.58 * step)) for step in range(11)]
    for first, second in zip(rim, rim[1:]):
        model.face(still("6cb84c"), (0, 0, 0), first, second)
    model.column(still("ffd0e4"), [((0.1, 0, 0), 0.04), ((0.1, 0.13, 0), 0.15), ((0.1, 0.05, 0), 0.01)])
    return model


def blade(model, root, turn, length, width, colours):
    across = (width * math.cos(turn), 0, width * math.sin(turn))
    tip = add(root, (0.3 * length * math.sin(turn), length, -0.3 * length * math.cos(turn)))
    model.triangle((subtract(root, across), UP, colours[0]), (tip, UP, colours[1]), (add(root, across), UP, colours[0]))
    return tip


def tuft():
    model, dice = Model(), random.Random(3)
    for index in range(5):
        turn = 2.4 * index
        root = (0.2 * math.sin(turn + 1), -0.02, 0.2 * math.cos(turn + 1))
        blade(model, root, turn, dice.uniform(0.26, 0.46), 0.04, (still("ffffff"), rgb("ffffff")))
    return model


def flowers():
    model = Model()
    for index, petals in enumerate(("ffffff", "ffd84a", "ff8fb8", "ffffff", "a99cff")):
        turn = 2.4 * index
        root = (0.14 * index * math.sin(turn), 0, 0.14 * index * math.cos(turn))
        tip = blade(model, root, turn, 0.4 + 0.03 * index, 0.018, (still("4f9440"), rgb("7fbf4f")))
        heart = (tip, UP, rgb("ffe070"))
        rim = [(add(tip, (0.085 * math.sin(at), 0.02 + 0.055 * math.cos(at), 0.06 * math.cos(at))), UP, rgb(petals))
               for at in (2 * math.pi * (petal + side) / 5 for petal in range(5) for side in (-0.36, 0.36))]
        for first, second in zip(rim[::2], rim[1::2]):
            model.triangle(heart, first, second)
    return model


def bolt(seed):
    """Hangs one unit down from the origin. Alpha runs from 0 at the cloud to 1 at the ground."""
    model, dice = Model(), random.Random(seed)

    def fork(x, y, width, drift, steps):
        for _ in range(steps):
            next_x, next_y = x + drift + dice.uniform(-0.06, 0.06), y - dice.uniform(0.04, 0.08)
            model.face(lambda at: (1, 1, 1, min(1, -at[1])), (next_x - width, next_y, 0), (x - width, y, 0),
                       (x + width, y, 0), (next_x + width, next_y, 0))
            x, y = next_x, next_y
            if width > 0.004 and dice.random() < 0.3:
                fork(x, y, width / 2.5, dice.choice((-0.04, 0.04)), 5)

    fork(0, 0, 0.007, 0, 17)
    return model


def all_models():
    return {"Ground": ground(), "Pond": pond(), "Mountains": mountains(), "Oak": tree("2c6e3e", "5aa540", "b4d858"),
            "Cherry": tree("c0608c", "f59cc0", "ffe0ea"), "Pine": pine(), "Bush": bush(), "Rock": rock(),
            "Wall": wall(), "Waystone": waystone(),
            "Cottage": cottage(), "Windows": windows(), "LampPost": lamp_post(), "LampGlass": lamp_glass(),
            "LilyPad": lily_pad(), "Tuft": tuft(), "Flowers": flowers(),
            **{f"Bolt{number}": bolt(number) for number in (1, 2, 3)}}
