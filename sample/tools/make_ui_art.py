#!/usr/bin/env python3
"""Paints the sample's skin (builtin/Skin/*.png) and its loading picture (package/loading.png).

Needs only the standard library. Coordinates are pixels from the top left; colours are (r, g, b, a) from 0 to 1.
"""
import math
import random
import struct
import zlib
from pathlib import Path

SAMPLE = Path(__file__).resolve().parent.parent


def rgb(code, alpha=1.0):
    return (*(byte / 255 for byte in bytes.fromhex(code)), alpha)


def clamp(value):
    return max(0.0, min(1.0, value))


def ramp(stops, at):
    """The colour at a place between (place, colour) stops."""
    for (start, first), (end, second) in zip(stops, stops[1:]):
        if at <= end:
            share = clamp((at - start) / (end - start))
            return tuple(a + (b - a) * share for a, b in zip(first, second))
    return stops[-1][1]


class Picture:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.rows = [[(0.0, 0.0, 0.0, 0.0)] * width for _ in range(height)]

    def blend(self, x, y, color, coverage=1.0):
        alpha = color[3] * coverage
        if alpha <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        below = self.rows[y][x]
        kept = below[3] * (1 - alpha)
        total = alpha + kept
        self.rows[y][x] = (*((color[i] * alpha + below[i] * kept) / total for i in range(3)), total)

    def fill(self, distance, top, bottom=None, softness=1.0, area=None):
        """Paints where distance(x, y) is negative, fading from the top colour to the bottom one."""
        left, first, right, last = map(int, area or (0, 0, self.width, self.height))
        for y in range(first, last):
            color = ramp([(first, top), (last, bottom or top)], y)
            for x in range(left, right):
                self.blend(x, y, color, clamp(0.5 - distance(x + 0.5, y + 0.5) / softness))

    def glow(self, x, y, radius, color):
        for row in range(int(y - radius), int(y + radius) + 1):
            for column in range(int(x - radius), int(x + radius) + 1):
                self.blend(column, row, color, clamp(1 - math.hypot(column - x, row - y) / radius) ** 2.5)

    def save(self, path):
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

        data, above = bytearray(), bytes(4 * self.width)
        for row in self.rows:
            line = bytes(round(255 * channel) for pixel in row for channel in pixel)
            data += b"\2" + bytes((byte - up) & 255 for byte, up in zip(line, above))
            above = line
        header = struct.pack(">IIBBBBB", self.width, self.height, 8, 6, 0, 0, 0)
        body = chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(data, 9)) + chunk(b"IEND", b"")
        path.write_bytes(b"\x89PNG\r\n\x1a\n" + body)


def box(left, top, right, bottom, radius):
    def distance(x, y):
        dx = max(left + radius - x, x - right + radius)
        dy = max(top + radius - y, y - bottom + radius)
        return math.hypot(max(dx, 0), max(dy, 0)) + min(max(dx, dy), 0) - radius
    return distance


def stroke(points, radius):
    def to_segment(x, y, start, end):
        dx, dy = end[0] - start[0], end[1] - start[1]
        along = clamp(((x - start[0]) * dx + (y - start[1]) * dy) / (dx * dx + dy * dy))
        return math.hypot(x - start[0] - along * dx, y - start[1] - along * dy)
    return lambda x, y: min(to_segment(x, y, a, b) for a, b in zip(points, points[1:])) - radius


def spike(x, base, half_width, height):
    slope = math.hypot(half_width, height)
    return lambda px, py: max(py - base, (abs(px - x) * height + (base - height - py) * half_width) / slope)


def plate(side, radius, rim, face, margin=1, rim_width=2, shadow=0):
    """A rounded plate with a rim; rim and face are (top, bottom) colours."""
    picture = Picture(side, side)
    far = side - margin
    if shadow:
        picture.fill(box(margin, margin + shadow / 3, far, far + shadow / 3, radius), rgb("050814", 0.55),
                     softness=shadow)
    picture.fill(box(margin, margin, far, far, radius), *rim)
    inner = margin + rim_width
    picture.fill(box(inner, inner, side - inner, side - inner, radius - rim_width), *face)
    return picture


def glossy(side, radius, rim, face, **options):
    picture = plate(side, radius, rim, face, **options)
    inset = options.get("margin", 1) + 4
    picture.fill(box(inset, inset - 1, side - inset, side / 2, radius - 4), rgb("ffffff", 0.32), rgb("ffffff", 0.02),
                 area=(0, 0, side, side // 2))
    return picture


def panel():
    picture = plate(128, 22, (rgb("f6dc9a"), rgb("a87a36")), (rgb("2b3563"), rgb("171c3a")), margin=12, rim_width=3,
                    shadow=14)
    line = box(21, 21, 107, 107, 13)
    picture.fill(lambda x, y: abs(line(x, y)) - 0.5, rgb("f6dc9a", 0.28))
    return picture


def mark(side, points, radius):
    picture = Picture(side, side)
    picture.fill(stroke(points, radius), rgb("fff0b8"), rgb("f2b13c"))
    return picture


def shade():
    picture = Picture(8, 64)
    picture.fill(lambda x, y: -1, rgb("070a1c", 0), rgb("070a1c", 1))
    return picture


def divider():
    picture = Picture(256, 16)
    picture.fill(lambda x, y: abs(y - 8) - 1.3 + 1.8 * abs(x - 128) / 128, rgb("f6dc9a"))
    picture.fill(lambda x, y: (abs(x - 128) + abs(y - 8) - 7) / 1.4, rgb("fff0b8"), rgb("e0a43c"))
    return picture


def skin():
    gold = (rgb("fff3c4"), rgb("8a5416")), (rgb("ffd56b"), rgb("e8892a"))
    blue = (rgb("b4c8ff"), rgb("27346e")), (rgb("5f7ad6"), rgb("36479a"))
    sunken = (rgb("59659f"), rgb("8b96cc")), (rgb("0b0f26"), rgb("1a2148"))
    white = (rgb("ffffff"),), (rgb("ffffff"),)
    return {
        "panel": panel(),
        "button": glossy(72, 18, *gold, margin=5, shadow=6),
        "buttonBlue": glossy(72, 18, *blue, margin=5, shadow=6),
        "bar": plate(32, 15, (rgb("a87a36"), rgb("f6dc9a")), sunken[1]),
        "barFill": glossy(24, 11, (rgb("fff3c4"), rgb("d9781f")), gold[1], rim_width=1),
        "field": plate(48, 12, *sunken),
        "toggle": plate(40, 9, *sunken),
        "check": mark(40, [(10, 21), (17, 28), (30, 12)], 3),
        "arrow": mark(32, [(8, 12), (16, 21), (24, 12)], 2.5),
        "knob": glossy(64, 27, *gold, margin=5, shadow=6),
        "rounded": plate(40, 14, *white),
        "circle": plate(128, 63, *white),
        "shade": shade(),
        "divider": divider(),
    }


def ridge(dice, level, height, length):
    """A skyline: ever smaller waves on top of each other."""
    waves = [(dice.uniform(0, math.tau), 2.1**octave / length, height / 2.3**octave) for octave in range(5)]
    return lambda x: level - sum(size * (0.6 - abs(math.sin(phase + x * rate))) for phase, rate, size in waves)


def paint_land(picture, skyline, crest, foot, depth):
    for x in range(picture.width):
        top = skyline(x)
        for y in range(max(0, int(top)), picture.height):
            picture.blend(x, y, ramp([(0, crest), (depth, foot)], y - top), clamp(y + 1 - top))


def paint_pine(picture, x, base, height, color):
    for tier in range(4):
        foot = base - height * 0.19 * tier
        half_width = height * (0.22 - 0.04 * tier)
        area = (x - half_width - 1, foot - height * 0.43, x + half_width + 2, foot + 2)
        picture.fill(spike(x, foot, half_width, height * 0.43), color, area=area)


def paint_castle(picture, x, base, color):
    towers = [(-62, 9, 52), (-34, 12, 88), (0, 16, 132), (32, 11, 98), (60, 9, 60)]
    picture.fill(box(x - 71, base - 36, x + 69, base + 30, 0), color, area=(x - 72, base - 38, x + 70, base + 30))
    for offset, half_width, height in towers:
        middle, top = x + offset, base - height
        area = (middle - half_width - 6, top - 4 * half_width, middle + half_width + 6, base)
        picture.fill(box(middle - half_width, top, middle + half_width, base, 0), color, area=area)
        picture.fill(spike(middle, top + 1, half_width + 4, 3.6 * half_width), color, area=area)
    for offset, _, height in towers:
        middle, top = x + offset, base - height
        picture.glow(middle, top + 17, 18, rgb("ffc866", 0.7))
        picture.fill(box(middle - 2, top + 11, middle + 2, top + 23, 2), rgb("ffe9a8"),
                     area=(middle - 4, top + 9, middle + 4, top + 25))


def loading_picture():
    """Dusk over a valley. Wide enough for a 20:9 phone; narrower screens see its middle."""
    dice = random.Random(7)
    picture = Picture(1600, 720)
    sky = [(0, rgb("111640")), (170, rgb("33307a")), (310, rgb("8a4f96")), (410, rgb("ee8a7c")), (490, rgb("ffd694"))]
    picture.rows = [[ramp(sky, y)] * picture.width for y in range(picture.height)]
    for _ in range(260):
        height = dice.uniform(0, 320)
        picture.glow(dice.uniform(0, 1600), height, dice.uniform(2, 4.5), rgb("ffffff", 1 - height / 340))
    picture.glow(620, 440, 420, rgb("ffe2a0", 0.75))
    picture.fill(lambda x, y: math.hypot(x - 620, y - 425) - 58, rgb("fff8dc"), rgb("ffdf9a"), softness=3,
                 area=(555, 360, 685, 490))

    paint_land(picture, ridge(dice, 450, 105, 190), rgb("9a6aa6"), rgb("eaa096"), 150)
    paint_land(picture, ridge(dice, 500, 70, 230), rgb("634c94"), rgb("b87c9c"), 140)
    rolling = ridge(dice, 560, 26, 260)

    def hill(x):
        return rolling(x) - 105 * math.exp(-(((x - 1130) / 190) ** 2))

    paint_castle(picture, 1130, int(hill(1130)) + 8, rgb("37336f"))
    paint_land(picture, hill, rgb("37336f"), rgb("5c4c8a"), 190)
    for level, sizes, count, color in [(600, (26, 58), 150, rgb("232555")), (665, (50, 110), 46, rgb("131736"))]:
        ground = ridge(dice, level, 22, 300)
        for _ in range(count):
            x = dice.uniform(0, 1600)
            paint_pine(picture, x, ground(x) + 6, dice.uniform(*sizes) * (0.6 + abs(x - 800) / 700), color)
        paint_land(picture, ground, color, color, 1)
    for _ in range(60):
        x, y = dice.uniform(0, 1600), dice.uniform(500, 700)
        picture.glow(x, y, dice.uniform(7, 15), rgb("ffd56b", 0.55))
        picture.glow(x, y, 3.5, rgb("fffbe0"))
    return picture


if __name__ == "__main__":
    for name, sprite in skin().items():
        sprite.save(SAMPLE / "builtin" / "Skin" / f"{name}.png")
    loading_picture().save(SAMPLE / "package" / "loading.png")
