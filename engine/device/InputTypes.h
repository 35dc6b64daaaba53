#pragma once

namespace engine {

/// Describes `Input`, with its keys and touches, for the scripts.
void RegisterInputTypes();

}  // namespace engine
