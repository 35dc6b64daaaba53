#!/usr/bin/env python3
"""Makes the meadow's models, its pictures and the template that places its props, in bundles/scenes/meadow.ab/."""
import json
import math
import random
from pathlib import Path

from make_hero import Glb, mirrored
from make_ui_art import Picture, clamp, ramp, rgb
from meadow_models import all_models
from meadow_shape import (COTTAGE, POND, SIZE, WATER_LEVEL, grid_height, noise, path_distance, path_middle,
                          pond_distance, smoothstep)

OUTPUT = Path(__file__).resolve().parent.parent / "bundles/scenes/meadow.ab"
LAMPS = [(-4.6, 2.5), (-3.2, 9), (-9.6, 18.5)]
TRUNK = {"center": [0, 1.5, 0], "size": [0.5, 4, 0.5]}
# The box of each model that the hero cannot walk through.
SOLIDS = {"Oak": TRUNK, "Pine": TRUNK, "Cherry": TRUNK, "LampPost": {"center": [0, 1, 0], "size": [0.2, 3, 0.2]},
          "Rock": {"center": [0, 0.15, 0], "size": [1.2, 1, 1]}, "Wall": {"center": [0, 1, 0], "size": [6, 3, 0.7]},
          "Cottage": {"center": [0, 1.6, 0], "size": [5.3, 4.4, 4.7]}}


def models_file():
    glb, meshes = Glb(), []
    for name, model in all_models().items():
        positions, normals, colours = zip(*model.vertices)
        attributes = {
            "POSITION": glb.accessor(map(mirrored, positions), bounded=True),
            "NORMAL": glb.accessor(map(mirrored, normals)),
            "COLOR_0": glb.accessor([[round(255 * x) for x in colour] for colour in colours], "B", normalized=True),
        }
        indices = glb.accessor([(index,) for index in reversed(model.indices)], "H")
        meshes.append({"name": name, "primitives": [{"attributes": attributes, "indices": indices}]})
    return glb.file({"scene": 0, "scenes": [{"nodes": [0]}], "nodes": [{"name": "Ground", "mesh": 0}], "meshes": meshes})


def painted(edge, colour_at):
    """`colour_at` takes u and v, with v running upwards."""
    picture = Picture(edge, edge)
    picture.rows = [[tuple(map(clamp, colour_at((x + 0.5) / edge, 1 - (y + 0.5) / edge))) for x in range(edge)]
                    for y in range(edge)]
    return picture


def mixed(first, second, share):
    return ramp([(0, first), (1, second)], share)


def ground_colour(u, v):
    """Its alpha says how thickly grass grows."""
    x, z = (u - 0.5) * SIZE, (v - 0.5) * SIZE
    greens = [(0.2, rgb("4c9440")), (0.5, rgb("74b042")), (0.8, rgb("a4c44e"))]
    colour = ramp(greens, 0.65 * noise(x / 8, z / 8) + 0.35 * noise(x / 2.7, z / 2.7))
    fray = noise(x * 0.9, z * 0.9) - 0.5
    colour = mixed(colour, rgb("d2b27c", 0), smoothstep(1.35, 0.75, path_distance(x, z) + 0.6 * fray))
    above_water = grid_height(x, z) - WATER_LEVEL if pond_distance(x, z) < 4 else 1
    colour = mixed(colour, rgb("dccb9a", 0), smoothstep(0.3, 0.14, above_water + 0.12 * fray))
    colour = mixed(colour, rgb("3c8a80", 0), smoothstep(0, -0.9, above_water))
    return mixed(colour, (*colour[:3], 0), smoothstep(4, 3, math.dist((x, z), COTTAGE)))


def noise_colour(u, v):
    """Tiles without a seam: clouds in red, a web of light in green, fine grain in blue."""
    def layers(period, weights):
        return sum(weight * noise(u * (period << k), v * (period << k), period << k) for k, weight in enumerate(weights))

    web = (1 - 2 * abs(layers(6, (0.7, 0.3)) - 0.5)) ** 7
    return layers(4, (0.5, 0.26, 0.15, 0.09)), web, layers(16, (0.6, 0.4)), 1


def dot_colour(u, v):
    return 1, 1, 1, smoothstep(0.5, 0, math.hypot(u - 0.5, v - 0.5)) ** 1.5


class Props:
    def __init__(self, seed=7, bundle=""):
        """`bundle` goes before the names of the meadow's assets, for props that lie in another."""
        self.dice, self.bundle, self.placed, self.spots = random.Random(seed), bundle, [], []

    def put(self, model, x, z, scale=1.0, turn=None, y=None, material="Scenery", name=None):
        turn = self.dice.randrange(360) if turn is None else turn
        position = [round(value, 2) for value in (x, grid_height(x, z) if y is None else y, z)]
        self.spots.append((x, z))
        name = name or model
        components = {"MeshRenderer": {"sharedMesh": f"{self.bundle}Models/{model}",
                                       "sharedMaterials": [self.bundle + material]}}
        if name in SOLIDS:
            components["BoxCollider"] = SOLIDS[name]
        prop = {"name": name, "layer": "Stone", "position": position, "rotation": [0, turn, 0],
                "scale": [round(scale, 2)] * 3, "components": components}
        if name in ("Cottage", "Wall"):
            prop["tag"] = "BlocksView"
        self.placed.append(prop)
        return prop

    def scatter(self, models, count, nearest, farthest, scales, room):
        """Keeps off the path, the pond, the yard and what stands already."""
        while count > 0:
            angle, away = self.dice.uniform(0, 2 * math.pi), self.dice.uniform(nearest, farthest)
            x, z = away * math.sin(angle), away * math.cos(angle)
            clearance = min(path_distance(x, z) - 1, pond_distance(x, z) - 1, math.dist((x, z), COTTAGE) - 4,
                            *(math.dist((x, z), spot) for spot in self.spots))
            if clearance > room:
                self.put(self.dice.choice(models), x, z, self.dice.uniform(*scales))
                count -= 1


def meadow_props():
    props = Props()
    props.put("Cottage", *COTTAGE, turn=-20)
    props.put("Windows", *COTTAGE, turn=-20, material="Glass")
    for x, z in LAMPS:
        props.put("LampPost", x, z, turn=0)
        props.put("LampGlass", x, z, turn=0, material="Glass")
    for model, x, z, scale in (("Cherry", 10.5, 23.5, 1.45), ("Cherry", 17.5, 17, 1.05), ("Oak", -13.5, 15, 1.35),
                               ("Oak", 0.5, 29, 1.1), ("Pine", -14, 29, 1.5), ("Cherry", -12, -6, 1.1),
                               ("Rock", 13.5, 10, 1.7), ("Rock", 12, 8.6, 0.8), ("Rock", -1.4, 15.5, 1.1),
                               ("Rock", 4, 21.4, 1.4), ("Rock", 5.6, 21.6, 0.7), ("Bush", -3.6, 23, 1.3),
                               ("Bush", -11.6, 21, 1.2), ("Bush", 14, 21.5, 1.3), ("Bush", -8.5, 8, 1)):
        props.put(model, x, z, scale)
    for dx, dz in ((-3.6, -3.2), (-2.5, -4.1), (-4.3, -1.9), (3.5, -3.4), (4.6, -2.4), (2.4, 4.2), (-3, 3.5)):
        props.put("LilyPad", POND[0] + dx, POND[1] + dz, props.dice.uniform(0.8, 1.3), y=WATER_LEVEL + 0.02)
    for z in range(-4, 20):
        props.put("Rock", path_middle(z) + props.dice.choice((-1, 1)) * props.dice.uniform(0.5, 1), z,
                  props.dice.uniform(0.07, 0.18), name="Pebble")
    props.scatter(["Oak", "Oak", "Pine"], 14, 24, 38, (0.9, 1.4), room=4)
    props.scatter(["Pine", "Pine", "Pine", "Oak"], 52, 38, 53, (0.8, 1.35), room=2.5)
    props.scatter(["Bush", "Rock"], 20, 12, 36, (0.6, 1.3), room=2)
    return props


def props_template():
    children = ",\n".join("  " + json.dumps(prop) for prop in meadow_props().placed)
    return '{"name": "Props", "children": [\n' + children + "\n]}\n"


def main():
    (OUTPUT / "pictures").mkdir(parents=True, exist_ok=True)
    (OUTPUT / "Models.glb").write_bytes(models_file())
    (OUTPUT / "Props.template.json").write_text(props_template())
    painted(256, ground_colour).save(OUTPUT / "pictures/GroundColors.png")
    painted(128, noise_colour).save(OUTPUT / "pictures/Noise.png")
    painted(32, dot_colour).save(OUTPUT / "pictures/Dot.png")


if __name__ == "__main__":
    main()
