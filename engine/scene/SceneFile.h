#pragma once

#include <vector>

#include "engine/base/Json.h"
#include "engine/reflect/Storage.h"
#include "engine/scene/Asset.h"
#include "engine/scene/SceneObject.h"

/// Scenes and templates as JSON. A template is one object, and a scene lists its roots under "objects".
///
///     {"name": "Lamp", "active": true, "tag": "Prop", "layer": "Default",
///      "position": [0, 2, 0], "rotation": [0, 90, 0], "scale": [1, 1, 1],
///      "components": {"Blink": {"target": "Bulb", "times": 2}},
///      "children": [{"name": "Bulb", "template": "props/bulb"}]}
///
/// Every key is optional. Several components of one type are an array under that type's name. An object
/// with a "template" starts as a copy of it; its components and same-named children then change the copy's.
///
/// A field names an asset as the resolver knows it. It names an object, or a component by its object, with
/// a path that is tried from the component's own object ("." is that object), then from each ancestor, then
/// from the file's roots; "template:NAME" is the root of a template.
namespace engine {

/// Builds dormant roots. Throws an error that names the object and the field, and leaves nothing behind.
std::vector<Ref<SceneObject>> BuildObjects(std::span<const Json> roots, const AssetResolver& assets);

/// Reads references to assets by name, for `ReadFields`.
ReferenceReader AssetReferences(AssetResolver assets);

}  // namespace engine
