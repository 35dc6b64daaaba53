#!/usr/bin/env python3
"""Makes the scene of the meadow's streamed scenery, in bundles/scenes/wilds.ab/. The packer cuts it into chunks."""
import json
from pathlib import Path

from make_meadow import Props, meadow_props
from meadow_shape import SIZE

OUTPUT = Path(__file__).resolve().parent.parent / "bundles/scenes/wilds.ab/Wilds.scene.json"
STREAMING = {
    "SceneNodeData": {"mapSize": 128, "mapDensity": 6, "mapMinWidth": 16},
    "SceneDynLoadManager": {"checkDistance": 4, "loadDistance": 28, "unloadDistance": 44},
    "SceneAssetsManager": {"createSceneNodeCount": 4},
}


def scenery():
    props = Props(seed=11, bundle="scenes/meadow.ab:")
    props.spots = meadow_props().spots
    props.put("Wall", 6.5, 0.5, turn=75)
    props.put("Waystone", -7.4, 5.5)["components"]["SphereCollider"] = {"isTrigger": True, "radius": 4}
    props.scatter(["Oak", "Pine", "Cherry"], 26, 22, 48, (0.35, 0.6), room=2.5)
    props.scatter(["Rock", "Rock", "Bush"], 50, 10, 50, (0.5, 1.1), room=2)
    for prop in props.placed:
        # The navigation mesh is built before any chunk is there, so each cuts its own holes into it.
        if box := prop["components"].get("BoxCollider"):
            prop["components"]["NavMeshObstacle"] = {"carving": True, **box}
    return props.placed


def fence():
    """Unseen walls at the rim. They have no renderers, so they stay in the scene."""
    rim = SIZE / 2 - 3
    return [{"name": "Fence", "layer": "Collider", "position": [x * rim, 10, z * rim],
             "components": {"BoxCollider": {"size": [1 if x else SIZE, 30, 1 if z else SIZE]}}}
            for x, z in ((-1, 0), (1, 0), (0, -1), (0, 1))]


def main():
    children = ",\n".join("  " + json.dumps(child) for child in fence() + scenery())
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    OUTPUT.write_text(f'{{"objects": [{{"name": "Wilds", "components": {json.dumps(STREAMING)}, "children": [\n'
                      f"{children}\n]}}]}}\n")


if __name__ == "__main__":
    main()
