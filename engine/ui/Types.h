#pragma once

namespace engine {

/// Registers the toolkit's types and asset kinds, and gives it its places in the frame.
void RegisterUiTypes();

}  // namespace engine
