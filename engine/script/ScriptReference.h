#pragma once

#include <string>

namespace engine {

/// What the scripts can reach of the registered types, as annotations that a Lua editor reads for completion
/// and checking.
std::string ScriptReference();

}  // namespace engine
