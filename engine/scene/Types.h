#pragma once

namespace engine {

/// Registers scene objects, components, transforms, templates, layers, time and scene loading.
void RegisterSceneTypes();

}  // namespace engine
