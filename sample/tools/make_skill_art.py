#!/usr/bin/env python3
"""Paints the pictures of the hero's skill into bundles/effects/skill.ab/. They are white; materials tint them."""
import math
from pathlib import Path

from make_ui_art import Picture, clamp

OUTPUT = Path(__file__).resolve().parent.parent / "bundles/effects/skill.ab"
FLASH_TILES = 8


def sheet(edge, tiles):
    """A row of square tiles. Each is a function that gives the opacity at x and y, both from -1 to 1."""
    def place(pixel):
        return 2 * (pixel + 0.5) / edge - 1

    picture = Picture(edge * len(tiles), edge)
    picture.rows = [[(1, 1, 1, clamp(tile(place(x), place(y)))) for tile in tiles for x in range(edge)]
                    for y in range(edge)]
    return picture


def line(distance, half_width, softness=0.012):
    return clamp((half_width - abs(distance)) / softness + 0.5)


def star(x, y):
    """Four points around a soft glow."""
    points = clamp(4 * (1 - math.sqrt(abs(x)) - math.sqrt(abs(y))))
    return points + 0.6 * clamp(1 - math.hypot(x, y)) ** 3


def flash(progress):
    """A star that swells, breaks into rays and is gone in the last tile."""
    def tile(x, y):
        radius, angle = math.hypot(x, y), math.atan2(y, x)
        reach = 0.45 + 0.52 * math.sqrt(progress)
        rays = abs(math.cos(4 * angle)) ** 12 * (0.8 + 0.2 * math.cos(4 * angle))
        edge = reach * (0.3 + 0.7 * rays)
        hollow = 0.95 * progress ** 1.5
        burst = clamp((edge - radius) * 14) * clamp((radius - hollow) * 14 + 1)
        return (burst + 0.8 * clamp(1 - radius / reach) ** 2) * (1 - progress ** 3)
    return tile


def circle(x, y):
    """Two rings with a band of stars between them, and petals within."""
    radius, angle = math.hypot(x, y), math.atan2(y, x)
    step = 2 * math.pi / 12
    beside = (angle % step - step / 2) * radius
    stars = star(beside / 0.1, (radius - 0.82) / 0.1)
    petals = line(radius - 0.42 - 0.27 * abs(math.sin(3 * angle)), 0.01)
    glow = 0.3 * clamp(radius / 0.95) ** 5 * clamp((1 - radius) * 20)
    return line(radius - 0.94, 0.016) + line(radius - 0.7, 0.008) + stars + petals + glow


def streak(_, across):
    return clamp(1.6 * (1 - abs(across))) ** 2


def main():
    sheet(64, [star]).save(OUTPUT / "Star.png")
    sheet(16, [streak]).save(OUTPUT / "Streak.png")
    sheet(256, [circle]).save(OUTPUT / "Circle.png")
    sheet(128, [flash(tile / (FLASH_TILES - 1)) for tile in range(FLASH_TILES)]).save(OUTPUT / "Flash.png")


if __name__ == "__main__":
    main()
