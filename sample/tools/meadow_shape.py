"""The lie of the meadow, for every tool that puts something on it. Metres; x right, y up, z forward."""
import functools
import math
import random

SIZE = 112
CELLS = 64
POND = (6.0, 14.0)
WATER_LEVEL = -0.4
COTTAGE = (-8.0, 25.0)


def smoothstep(start, end, value):
    t = max(0.0, min(1.0, (value - start) / (end - start)))
    return t * t * (3 - 2 * t)


@functools.cache
def lattice(column, row):
    return random.Random(column * 7919 + row * 104729 + 10**9).random()


def noise(x, y, period=1 << 20):
    """Smooth, from 0 to 1, with features about one unit across."""
    column, row = math.floor(x), math.floor(y)
    u, v = smoothstep(0, 1, x - column), smoothstep(0, 1, y - row)
    return sum(lattice((column + i) % period, (row + j) % period) * (u if i else 1 - u) * (v if j else 1 - v)
               for i in (0, 1) for j in (0, 1))


def pond_distance(x, z):
    """From the shore, roughly; negative in the water."""
    dx, dz = (x - POND[0]) / 1.15, z - POND[1]
    return math.hypot(dx, dz) - 7 - 0.8 * math.sin(3 * math.atan2(dz, dx) + 1)


def path_middle(z):
    """The x of the path that leads past the origin to the cottage."""
    return -7.5 * smoothstep(-2, 15, z) + 2.5 * math.sin(z / 7) * smoothstep(0, -12, z)


def path_distance(x, z):
    return math.hypot(x - path_middle(z), max(0.0, z - COTTAGE[1] + 2))


def height(x, z):
    """Level at 0 around the origin, rolling further out, and rising to a rim."""
    away = math.hypot(x, z)
    hills = 2.6 * noise(x / 15 + 3, z / 15) * smoothstep(5, 26, away) + 4 * smoothstep(32, 62, away)
    yard = smoothstep(9, 4, math.dist((x, z), COTTAGE))
    land = hills + (0.9 - hills) * yard
    shore = pond_distance(x, z)
    return land * smoothstep(0, 9, shore) - 1.5 * smoothstep(2, -4, shore)


def grid_height(x, z):
    """The height of the ground's mesh, which is flat between its vertices."""
    step = SIZE / CELLS
    left, near = math.floor(x / step) * step, math.floor(z / step) * step
    u, v = (x - left) / step, (z - near) / step
    side = height(left + step, near) if u > v else height(left, near + step)
    return height(left, near) * (1 - max(u, v)) + side * abs(u - v) + height(left + step, near + step) * min(u, v)
