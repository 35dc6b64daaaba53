#pragma once

#include <string_view>

namespace engine {

/// The file name of the script that defines the three beats. The packer adds it to the launch bundle, and it
/// is run through the loader like any script of the game.
inline constexpr const char* BaseScriptName = "EngineBase.lua";

std::string_view BaseScriptSource();

}  // namespace engine
