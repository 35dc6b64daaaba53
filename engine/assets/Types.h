#pragma once

namespace engine {

/// Registers this folder's types, and the asset kinds of texts, templates and scenes.
void RegisterAssetsTypes();

}  // namespace engine
