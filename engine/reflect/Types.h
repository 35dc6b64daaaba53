#pragma once

namespace engine {

/// Registers `Object` and the value types of engine/base.
void RegisterReflectTypes();

}  // namespace engine
