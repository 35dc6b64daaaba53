#!/usr/bin/env python3
"""Models, rigs and animates the sample's hero, a small lamplighter, into bundles/characters/hero.ab/.

Everything below is in the engine's space (x right, y up, z forward, metres); `Glb` mirrors it into glTF's.
"""
import json
import math
import pathlib
import struct
import zlib

OUTPUT = pathlib.Path(__file__).resolve().parent.parent / "bundles/characters/hero.ab"
KEYS_PER_SECOND = 24

PALETTE = {
    "coat": (52, 104, 186), "hat": (44, 78, 158), "gold": (255, 200, 84), "skin": (244, 192, 152),
    "cheek": (255, 150, 140), "eye": (40, 34, 52), "white": (255, 255, 250), "hair": (214, 112, 52),
    "scarf": (226, 70, 66), "leather": (104, 66, 48), "trousers": (236, 226, 204), "wood": (146, 100, 62),
    "light": (255, 244, 170),
}
PALETTE_WIDTH = 16

# Name, parent and position at rest. No bone is turned at rest.
SKELETON = [
    ("Hips", None, (0, 0.46, 0)), ("Chest", "Hips", (0, 0.6, 0)), ("Head", "Chest", (0, 0.88, 0)),
    ("Hat", "Head", (0, 1.5, -0.04)), ("HatTip", "Hat", (0, 1.72, -0.26)),
    ("Scarf", "Chest", (-0.07, 0.87, -0.17)), ("ScarfTip", "Scarf", (-0.11, 0.52, -0.33)),
    ("ArmL", "Chest", (-0.18, 0.82, 0)), ("HandL", "ArmL", (-0.34, 0.54, 0.03)),
    ("ArmR", "Chest", (0.18, 0.82, 0)), ("HandR", "ArmR", (0.36, 0.56, 0.1)),
    ("Lantern", "HandR", (0.44, 1.2, 0.22)),
    ("LegL", "Hips", (-0.1, 0.44, 0)), ("ShinL", "LegL", (-0.1, 0.24, 0)),
    ("LegR", "Hips", (0.1, 0.44, 0)), ("ShinR", "LegR", (0.1, 0.24, 0)),
]
BONES = [name for name, _, _ in SKELETON]
REST = {name: position for name, _, position in SKELETON}


def add(a, b):
    return tuple(x + y for x, y in zip(a, b))


def subtract(a, b):
    return tuple(x - y for x, y in zip(a, b))


def face_normal(corners):
    a, b = subtract(corners[2], corners[0]), subtract(corners[3], corners[1])
    normal = (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])
    length = math.hypot(*normal) or 1
    return tuple(x / length for x in normal)


class Body:
    """Flat-shaded quads, each corner bound to one bone and coloured by a cell of the palette."""

    def __init__(self):
        self.positions, self.normals, self.uvs, self.bones, self.indices = [], [], [], [], []

    def quad(self, colour, corners):
        first = len(self.positions)
        normal = face_normal([position for position, _ in corners])
        for position, bone in corners:
            self.positions.append(position)
            self.normals.append(normal)
            self.uvs.append(((list(PALETTE).index(colour) + 0.5) / PALETTE_WIDTH, 0.5))
            self.bones.append(BONES.index(bone))
        self.indices += [first + corner for corner in (0, 1, 2, 0, 2, 3)]

    def tube(self, colour, rings, sides=8, depth=1.0):
        """Skins level rings of (centre, radius, bone), listed from the bottom up."""
        def corner(ring, side):
            centre, radius, bone = ring
            angle = 2 * math.pi * (side + 0.5) / sides
            return add(centre, (radius * math.sin(angle), 0, depth * radius * math.cos(angle))), bone

        for lower, upper in zip(rings, rings[1:]):
            for side in range(sides):
                self.quad(colour, [corner(lower, side), corner(lower, side + 1),
                                   corner(upper, side + 1), corner(upper, side)])

    def ball(self, colour, bone, centre, size, sides=6, bands=3):
        angles = [math.pi * band / bands for band in range(bands + 1)]
        rings = [(add(centre, (0, -size[1] * math.cos(a), 0)), size[0] * math.sin(a), bone) for a in angles]
        self.tube(colour, rings, sides, size[2] / size[0])


def model_head(body):
    body.ball("skin", "Head", (0, 1.1, 0.01), (0.27, 0.24, 0.25), sides=10, bands=6)
    body.ball("hair", "Head", (0, 1.13, -0.07), (0.3, 0.23, 0.25), sides=8, bands=5)
    for side in (-1, 1):
        body.ball("eye", "Head", (side * 0.095, 1.1, 0.232), (0.034, 0.052, 0.024), bands=4)
        body.ball("white", "Head", (side * 0.095 + 0.01, 1.12, 0.252), (0.013, 0.014, 0.008), sides=4, bands=2)
        body.ball("cheek", "Head", (side * 0.155, 1.025, 0.178), (0.042, 0.026, 0.03))
        body.ball("hair", "Head", (side * 0.11, 1.235, 0.17), (0.13, 0.06, 0.08))
    body.tube("hat", [((0, 1.27, -0.02), 0, "Head"), ((0, 1.255, -0.03), 0.41, "Head"),
                      ((0, 1.28, -0.03), 0.41, "Head"), ((0, 1.32, -0.02), 0.24, "Head"),
                      (REST["Hat"], 0.15, "Head"), ((0, 1.65, -0.12), 0.08, "Hat"),
                      (REST["HatTip"], 0, "Hat")], sides=10)
    body.tube("gold", [((0, 1.31, -0.02), 0.26, "Head"), ((0, 1.38, -0.027), 0.222, "Head")], sides=10)
    body.ball("gold", "Hat", REST["HatTip"], (0.05, 0.05, 0.05))


def model_coat(body):
    body.tube("gold", [((0, 0.4, 0), 0, "Hips"), ((0, 0.34, 0), 0.28, "Hips"), ((0, 0.39, 0), 0.262, "Hips")],
              depth=0.85)
    body.tube("coat", [((0, 0.39, 0), 0.262, "Hips"), ((0, 0.58, 0), 0.19, "Hips"),
                       ((0, 0.8, 0), 0.18, "Chest"), ((0, 0.9, 0), 0.08, "Chest")], depth=0.85)
    body.tube("leather", [((0, 0.54, 0), 0.215, "Hips"), ((0, 0.6, 0), 0.2, "Hips")], depth=0.85)
    body.ball("gold", "Hips", (0, 0.57, 0.165), (0.045, 0.045, 0.02), sides=4, bands=2)
    body.ball("scarf", "Chest", (0, 0.87, 0), (0.21, 0.075, 0.2), sides=8, bands=4)
    body.tube("scarf", [(REST["ScarfTip"], 0, "Scarf"), ((-0.105, 0.57, -0.31), 0.1, "Scarf"),
                        (REST["Scarf"], 0.06, "Chest")], sides=4, depth=0.35)


def model_limbs(body):
    for side, x in (("L", -0.1), ("R", 0.1)):
        arm, hand, leg, shin = (part + side for part in ("Arm", "Hand", "Leg", "Shin"))
        cuff = add(REST[hand], (0, 0.04, 0))
        body.tube("coat", [(cuff, 0, arm), (cuff, 0.085, arm), (REST[arm], 0.065, arm),
                           (add(REST[arm], (-x / 2, 0.04, 0)), 0, "Chest")], sides=6)
        body.ball("skin", hand, REST[hand], (0.062, 0.062, 0.062), bands=4)
        body.tube("trousers", [((x, 0.18, 0), 0.058, shin), (REST[shin], 0.066, leg), (REST[leg], 0.08, leg)], 6)
        body.tube("leather", [((x, 0.04, 0), 0.066, shin), ((x, 0.2, 0), 0.08, shin), ((x, 0.2, 0), 0, shin)], 6)
        body.ball("leather", shin, (x, 0.055, 0.04), (0.085, 0.06, 0.135), bands=4)


def model_staff(body):
    def at(height):
        return add(REST["Lantern"], (0, height, 0))

    body.tube("wood", [((0.31, 0.14, 0.02), 0, "HandR"), ((0.31, 0.16, 0.02), 0.022, "HandR"),
                       (at(-0.1), 0.026, "HandR")], sides=5)
    body.tube("gold", [(at(-0.14), 0, "Lantern"), (at(-0.08), 0.07, "Lantern"), (at(-0.08), 0, "Lantern")], 6)
    body.ball("light", "Lantern", at(0), (0.085, 0.105, 0.085), bands=4)
    body.tube("gold", [(at(0.07), 0, "Lantern"), (at(0.07), 0.095, "Lantern"), (at(0.16), 0, "Lantern")], 6)


# A pose gives Euler degrees by bone, and under "lift" how far the hips rise. `phase` runs from 0 to 1.

def wave(phase, lag=0.0):
    return math.sin(2 * math.pi * (phase - lag))


def idle(phase):
    breath = wave(phase)
    return {"lift": 0.008 * breath - 0.008, "Chest": (1.5 * breath, 0, 0),
            "Head": (2 * wave(phase, 0.1) - 4, 7 * wave(phase, 0.3), 2 * breath),
            "ArmL": (0, 0, -3 * breath), "ArmR": (-8 - 2 * breath, 0, 0), "HandR": (6, 0, -4)}


def stride(phase, swing, lean):
    step = wave(phase)
    return {"lift": swing / 800 * (abs(step) - 0.4), "Hips": (lean / 2, 0.15 * swing * step, 0),
            "Chest": (lean / 2, -0.3 * swing * step, 0), "Head": (-0.8 * lean, 0.15 * swing * step, 0),
            "LegL": (-swing * step - lean / 2, 0, 0), "LegR": (swing * step - lean / 2, 0, 0),
            "ShinL": (1.4 * swing * max(0, wave(phase, -0.3)), 0, 0),
            "ShinR": (1.4 * swing * max(0, wave(phase, 0.2)), 0, 0),
            "ArmL": (swing * step, 0, -8), "ArmR": (-25 - 0.3 * swing * step, 0, 8), "HandR": (25, 0, -14)}


def keyed(keys):
    """Eases through poses given by phase."""
    def pose(phase):
        (start, first), (end, second) = next(pair for pair in zip(keys, keys[1:]) if phase <= pair[1][0])
        t = (phase - start) / (end - start)
        t = t * t * (3 - 2 * t)
        blended = {bone: tuple(a + (b - a) * t for a, b in zip(first.get(bone, (0, 0, 0)),
                                                               second.get(bone, (0, 0, 0))))
                   for bone in BONES}
        return {**blended, "lift": first["lift"] + (second["lift"] - first["lift"]) * t}
    return pose


def turned(pose, degrees):
    return {**pose, "Hips": (0, degrees, 0)}


CROUCH = {"lift": -0.05, "Chest": (16, 25, 0), "Head": (-10, -15, 0), "ArmL": (30, 0, -15), "ArmR": (25, 0, 30),
          "HandR": (10, 0, -70), "LegL": (-35, 0, -6), "LegR": (-35, 0, 6), "ShinL": (60, 0, 0),
          "ShinR": (60, 0, 0)}
WHIRL = {"lift": 0.22, "Chest": (-6, 0, 0), "ArmL": (0, 0, -60), "ArmR": (0, 0, 55), "HandR": (0, 0, -125),
         "LegL": (-30, 0, -8), "ShinL": (70, 0, 0), "LegR": (10, 0, 6), "ShinR": (25, 0, 0)}
CHEER = {"lift": 0.02, "Chest": (-8, 0, 5), "Head": (-14, 0, 4), "ArmL": (15, 0, -25), "ArmR": (-20, 0, 85),
         "HandR": (15, 0, -95), "LegL": (0, 0, -10), "LegR": (0, 0, 4)}
LEAP = {"lift": 0, "Chest": (-6, 0, 0), "ArmL": (0, 0, -75), "ArmR": (-15, 0, 40), "HandR": (10, 0, -45),
        "LegL": (-45, 0, 0), "ShinL": (70, 0, 0), "LegR": (20, 0, 0), "ShinR": (35, 0, 0)}

SKILL = keyed([(0, idle(0)), (0.15, turned(CROUCH, 30)), (0.3, turned(WHIRL, -90)), (0.58, turned(WHIRL, -360)),
               (0.68, turned(CHEER, -360)), (0.85, turned(CHEER, -360)), (1, turned(idle(0), -360))])

# Name, seconds, pose by phase, and what the engine reads from the animation's "extras".
CLIPS = [
    ("idle_001", 2.5, idle, {"wrapMode": "Loop"}),
    ("walk_001", 0.75, lambda phase: stride(phase, 26, 4), {"wrapMode": "Loop"}),
    ("run_001", 0.5, lambda phase: stride(phase, 50, 16), {"wrapMode": "Loop"}),
    ("jump_001", 0.25, keyed([(0, CROUCH), (1, LEAP)]), {"wrapMode": "ClampForever"}),
    ("h1001_skill_001", 1.25, SKILL,
     {"events": [{"time": 0.75, "functionName": "AnimationMessage", "stringParameter": "burst"}]}),
]


def quaternion(degrees):
    """Turns about z, then x, then y."""
    (sx, cx), (sy, cy), (sz, cz) = ((math.sin(math.radians(a) / 2), math.cos(math.radians(a) / 2)) for a in degrees)
    return (cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz,
            cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz)


def mirrored(vector):
    return (-vector[0], vector[1], vector[2])


def mirrored_rotation(rotation):
    return (rotation[0], -rotation[1], -rotation[2], rotation[3])


class Glb:
    COMPONENT_TYPES = {"B": 5121, "H": 5123, "f": 5126}
    SHAPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}

    def __init__(self):
        self.data, self.views, self.accessors = b"", [], []

    def accessor(self, rows, code="f", bounded=False, normalized=False):
        rows = [[round(value, 5) + 0 for value in row] for row in rows]
        packed = b"".join(struct.pack(f"<{len(row)}{code}", *row) for row in rows)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(packed)})
        self.data += packed + bytes(-len(packed) % 4)
        accessor = {"bufferView": len(self.views) - 1, "componentType": self.COMPONENT_TYPES[code],
                    "count": len(rows), "type": self.SHAPES[len(rows[0])]}
        if bounded:
            accessor.update(min=[min(column) for column in zip(*rows)], max=[max(column) for column in zip(*rows)])
        if normalized:
            accessor["normalized"] = True
        self.accessors.append(accessor)
        return len(self.accessors) - 1

    def mesh(self, body):
        attributes = {
            "POSITION": self.accessor(map(mirrored, body.positions), bounded=True),
            "NORMAL": self.accessor(map(mirrored, body.normals)),
            "TEXCOORD_0": self.accessor(body.uvs),
            "JOINTS_0": self.accessor([(bone, 0, 0, 0) for bone in body.bones], "B"),
            "WEIGHTS_0": self.accessor([(255, 0, 0, 0)] * len(body.bones), "B", normalized=True),
        }
        # Mirroring turns every triangle inside out, and reversing the list turns it back.
        indices = self.accessor([(index,) for index in reversed(body.indices)], "H")
        return {"name": "Body", "primitives": [{"attributes": attributes, "indices": indices}]}

    def skin(self):
        inverses = [(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, *subtract((0, 0, 0), mirrored(REST[bone])), 1)
                    for bone in BONES]
        return {"joints": list(range(len(BONES))), "skeleton": 0, "inverseBindMatrices": self.accessor(inverses)}

    def animation(self, name, seconds, pose_at, extras):
        steps = round(seconds * KEYS_PER_SECOND)
        poses = [pose_at(step / steps) for step in range(steps + 1)]
        times = self.accessor([(seconds * step / steps,) for step in range(steps + 1)], bounded=True)
        tracks = [("Hips", "translation", [add(REST["Hips"], (0, pose["lift"], 0)) for pose in poses])]
        for bone in BONES:
            if any(any(pose.get(bone, ())) for pose in poses):
                turns = [mirrored_rotation(quaternion(pose.get(bone, (0, 0, 0)))) for pose in poses]
                tracks.append((bone, "rotation", turns))
        return {"name": name, "extras": extras,
                "samplers": [{"input": times, "output": self.accessor(values)} for _, _, values in tracks],
                "channels": [{"sampler": index, "target": {"node": BONES.index(bone), "path": path}}
                             for index, (bone, path, _) in enumerate(tracks)]}

    def file(self, document):
        document.update(asset={"version": "2.0"}, accessors=self.accessors, bufferViews=self.views,
                        buffers=[{"byteLength": len(self.data)}])
        text = json.dumps(document, separators=(",", ":")).encode()
        text += b" " * (-len(text) % 4)
        chunks = struct.pack("<I4s", len(text), b"JSON") + text + struct.pack("<I4s", len(self.data), b"BIN")
        return struct.pack("<4sII", b"glTF", 2, 12 + len(chunks) + len(self.data)) + chunks + self.data


def bone_node(name, parent, position):
    node = {"name": name, "translation": [round(x, 5) for x in mirrored(subtract(position, REST.get(parent, (0, 0, 0))))]}
    children = [index for index, (_, owner, _) in enumerate(SKELETON) if owner == name]
    return {**node, "children": children} if children else node


def palette_png():
    def chunk(kind, content):
        return struct.pack(">I", len(content)) + kind + content + struct.pack(">I", zlib.crc32(kind + content))

    row = bytes(channel for colour in PALETTE.values() for channel in colour).ljust(3 * PALETTE_WIDTH, b"\0")
    header = struct.pack(">IIBBBBB", PALETTE_WIDTH, 1, 8, 2, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(b"\0" + row)) + chunk(b"IEND", b"")


def main():
    body = Body()
    for model in (model_head, model_coat, model_limbs, model_staff):
        model(body)
    glb = Glb()
    document = {"scene": 0, "scenes": [{"nodes": [0, len(BONES)]}],
                "nodes": [bone_node(*bone) for bone in SKELETON] + [{"name": "Body", "mesh": 0, "skin": 0}],
                "meshes": [glb.mesh(body)], "skins": [glb.skin()],
                "animations": [glb.animation(*clip) for clip in CLIPS]}
    OUTPUT.mkdir(parents=True, exist_ok=True)
    (OUTPUT / "HeroModel.glb").write_bytes(glb.file(document))
    (OUTPUT / "HeroPalette.png").write_bytes(palette_png())


if __name__ == "__main__":
    main()
